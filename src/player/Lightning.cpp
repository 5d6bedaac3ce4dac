#include "player/Lightning.h"

#include "enemies/Planephysics.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace player {

namespace {
constexpr double kLifetime = 0.2;
// It sits this far to the right of the plane it is on.
constexpr platform::Vec2 kOffset{1.5f, 0.0f};
// Health drained from an enemy host per frame at full speed.
constexpr float kDrainPerFrame = 2.0f;
}  // namespace

void Lightning::start() {
    scene().destroy(gameObject(), kLifetime);
    if (!originalOwner) return;
    if (auto* host = originalOwner->getComponent<enemies::Planephysics>()) {
        host->zap = gameObject();
    }
}

void Lightning::update() {
    if (!originalOwner) {
        scene().destroy(gameObject());
        return;
    }
    gameObject().transform().setPosition(originalOwner->transform().position().xy() + kOffset);
    if (auto* host = originalOwner->getComponent<enemies::Planephysics>()) {
        host->health -= kDrainPerFrame * time().timeScale;
        host->lasthitbyplayer = "bullet";
    }
}

void Lightning::onTriggerEnter(const platform::Contact& contact) {
    platform::Log::info("Lightning collision detected");
    auto* plane = contact.other.getComponent<enemies::Planephysics>();
    if (!plane || &contact.other == originalOwner.get() || plane->zap) return;
    const platform::TemplateRef& recipe = gameObject().sourceTemplate();
    if (!recipe) return;
    platform::GameObject& copy =
        scene().instantiate(recipe, gameObject().transform().position(),
                            gameObject().transform().rotation(), playerparent.get());
    // Claimed at once, so a second bolt touching the plane in the same step
    // does not put another copy on it.
    plane->zap = copy;
    if (auto* chain = copy.getComponent<Lightning>()) {
        chain->originalOwner = contact.other;
        chain->playerparent = playerparent;
    }
}

void Lightning::describe(platform::Description& out) const {
    out.field("originalOwner", originalOwner.get());
    out.field("playerparent", playerparent.get());
}

}  // namespace player
