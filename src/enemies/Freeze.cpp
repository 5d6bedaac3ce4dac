/*
 * Freezes an object by means of a coroutine that changes its state, waits, and then undoes the
 * change. The first ice burst is the caller's job, through spawnAt(); the sequence itself makes
 * only the one on release.
 */
#include "enemies/Freeze.h"

#include "enemies/Chaser.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace enemies {

namespace {
constexpr platform::Color kFrozenTint{1.0f, 1.0f, 1.0f, 0.5f};
constexpr platform::Color kThawedTint{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

platform::GameObject* spawnAt(platform::Behaviour& owner, const platform::TemplateRef& recipe,
                              const char* what) {
    platform::GameObject& object = owner.gameObject();
    if (!recipe) {
        platform::Log::warning(std::string(owner.typeName()) + " on \"" + object.name + "\": no " +
                               what + " to copy");
        return nullptr;
    }
    // The copy appears where the owner is at the moment of the call, with rotation 0 whatever the
    // owner's heading.
    return &owner.scene().instantiate(recipe, object.transform().position(), 0.0f);
}

platform::Sequence freezeFor(platform::Behaviour& owner,
                             const platform::Ref<platform::Rigidbody>& body, bool& frozen,
                             const platform::TemplateRef& icePuff, float duration) {
    // An object without a sprite still freezes, just without the tint; likewise one without a body
    // only gets the flag and the tint.
    const platform::Ref<platform::SpriteRenderer> sprite =
        owner.gameObject().getComponent<platform::SpriteRenderer>();
    // Flag, tint and lock are set with no wait between them, so no frame sees a locked body while
    // frozen is still false.
    frozen = true;
    if (sprite) sprite->color = kFrozenTint;
    if (body) body->lockCompletely();

    co_await platform::waitSeconds(duration);

    // A locked body ignores a new velocity, so the lock goes first.
    if (body) {
        body->unlock();
        // The speed from before the freeze is not restored: a chaser that flew at (3, -4) leaves
        // at (0, 1).
        body->setVelocity(Chaser::kLaunchVelocity);
    }
    if (sprite) sprite->color = kThawedTint;
    frozen = false;
    spawnAt(owner, icePuff, "icePuff");
}

}  // namespace enemies
