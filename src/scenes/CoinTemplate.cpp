#include "scenes/CoinTemplate.h"

#include <string>

#include "art/ArtNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "scoring/coin.h"

namespace scenes {

using namespace platform;

namespace {

// Canvas units: a coin a little smaller than the counter's icon, so the
// stream of coins reads as pouring into it.
constexpr Vec2 kCoinSize{34.0f, 34.0f};
// Inside this distance the pull grows with the offset like a spring, and the
// whole game-over screen is inside it: the coins swing in fast from wherever
// the burst threw them. In the slow motion of a game over the physics steps
// are short, so the coins still arrive within about a second.
constexpr float kCoinPull = 1500.0f;

}  // namespace

TemplateRef coinTemplate() {
    return makeTemplate("Coin", [](GameObject& root) {
        auto& rect = root.addComponent<RectTransform>();
        rect.anchorAt({0.0f, 0.0f});
        rect.sizeDelta = kCoinSize;
        const Vec2 at = root.transform().position().xy();
        rect.anchoredPosition = at;
        auto& picture = root.addComponent<UiImage>();
        picture.picture = std::string(art::names::coin);
        picture.preserveAspect = true;
        auto& body = root.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        auto& flying = root.addComponent<scoring::coin>();
        flying.coinrb = body;
        flying.maxaccelleration = kCoinPull;
    });
}

}  // namespace scenes
