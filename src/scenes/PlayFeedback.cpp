#include "scenes/PlayFeedback.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "player/HitFeedback.h"
#include "player/SlowMotionTint.h"
#include "player/ViewCover.h"
#include "scenes/DrawOrder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// Slow motion: the interface's ink closing in from the edges, dark enough
// to read at a glance over the bright sky, light over the middle where the
// plane is. It takes a quarter second to come and go, about as long as the
// slow-motion sweep sounds.
constexpr float kTintAlpha = 0.6f;
constexpr float kTintEaseSeconds = 0.25f;
// A hit: the heaviest hit in the game (a blue plane's ram, 25) gives the
// full jolt; a missile or the ground (20) most of it, a turret's bullet a
// tap. The full shake moves the view a fifth of a world unit, about a tenth
// of the plane's length, and is gone within a third of a second; the red
// lingers a little longer so it is seen even in the middle of a turn.
constexpr float kFullHitDamage = 25.0f;
constexpr float kShakeReach = 0.2f;
constexpr float kShakeSwings = 19.0f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kFlashAlpha = 0.7f;
constexpr float kFlashSeconds = 0.45f;

// The vignette over the whole view, off until its behaviour shows it, a
// little larger than the view so a shake never shows its edge.
SpriteRenderer& viewCover(Scene& scene, Camera& camera, const char* name) {
    GameObject& cover = scene.createObject(name, &camera.gameObject());
    auto& sprite = cover.addComponent<SpriteRenderer>(std::string(art::names::vignette));
    sprite.sortingOrder = order::kViewCover;
    sprite.enabled = false;
    auto& fit = cover.addComponent<player::ViewCover>();
    fit.camera = camera;
    fit.sprite = sprite;
    fit.margin = kShakeReach;
    return sprite;
}

}  // namespace

PlayFeedback buildPlayFeedback(Scene& scene, Camera& camera,
                               const std::vector<player::Playercontroller*>& pilots) {
    GameObject& layer = scene.createObject("FeedbackCanvas");
    layer.addComponent<Canvas>().sortingOrder = order::kFeedbackCanvas;

    SpriteRenderer& vignette = viewCover(scene, camera, "SlowMotionTint");
    auto& tint = vignette.gameObject().addComponent<player::SlowMotionTint>();
    if (!pilots.empty()) tint.player = pilots.front();
    tint.tint = vignette;
    tint.color = palette::ink.withAlpha(kTintAlpha);
    tint.easeSeconds = kTintEaseSeconds;

    SpriteRenderer& flash = viewCover(scene, camera, "HitFlash");
    auto& hit = flash.gameObject().addComponent<player::HitFeedback>();
    for (player::Playercontroller* pilot : pilots) hit.players.emplace_back(pilot->gameObject());
    hit.camera = camera;
    hit.flash = flash;
    hit.flashColor = palette::threatRed.withAlpha(kFlashAlpha);
    hit.fullDamage = kFullHitDamage;
    hit.shakeReach = kShakeReach;
    hit.shakeSwings = kShakeSwings;
    hit.shakeSeconds = kShakeSeconds;
    hit.flashSeconds = kFlashSeconds;
    return {&layer};
}

}  // namespace scenes
