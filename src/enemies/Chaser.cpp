/*
 * Measures the homing law each frame, steps the body's velocity by it and turns the nose. launch()
 * has to run first, because it fetches the body that the other methods work on. chase()
 * dereferences the player and the body unchecked, so a non-null result from targetPlayer() must
 * come before it. The frozen flag links chase() to the freeze sequence, which raises and clears
 * it.
 */
#include "enemies/Chaser.h"

#include <cmath>
#include <string>

#include "enemies/Freeze.h"
#include "enemies/Homing.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "scoring/Combo.h"
#include "shared/ActiveScene.h"
#include "shared/SceneNames.h"

namespace enemies {

void Chaser::launch() {
    missilerb = gameObject().getComponent<platform::Rigidbody>();
    if (missilerb) missilerb->setVelocity(kLaunchVelocity);
}

platform::GameObject* Chaser::spawnCopy(const platform::TemplateRef& recipe, const char* what) {
    return spawnAt(*this, recipe, what);
}

void Chaser::Frozen(float duration) {
    spawnCopy(icePuff, "icePuff");
    // The sequence gets missilerb, frozen and icePuff by reference, so it works directly on this
    // chaser's fields over several frames. The burst above is the first of two; the sequence makes
    // the second on release.
    startSequence(freezeFor(*this, missilerb, frozen, icePuff, duration));
}

scoring::PlayerView* Chaser::targetPlayer() {
    auto* pc = playerView_.on(player.get());
    if ((!pc || !missilerb) && !warned_) {
        warned_ = true;
        platform::Log::warning(std::string(typeName()) + " on \"" + gameObject().name +
                               "\": needs a rigid body and a player to chase; "
                               "it does not fly");
    }
    // A missing body also gives null, even when the player was found, so one null check covers
    // both needs of chase().
    return missilerb ? pc : nullptr;
}

void Chaser::chase(float headingOffset) {
    targetpos = player->transform().position();
    const platform::Vec2 here = gameObject().transform().position().xy();
    const platform::Vec2 v = missilerb->velocity();
    const HomingPull pull =
        homingPull(here, targetpos.xy(), v, maxaccelleration, terminalvelocity, gravity);
    // The measurement is copied into the fields before the frozen check, so radarDistance() and
    // the state dump stay current while the chaser hangs still.
    distancetotarget = pull.distancetotarget;
    acceleration = pull.acceleration;
    velocity = pull.velocity;
    resistance = pull.resistance;
    airresistance = pull.airresistance;
    missileacceleration = pull.missileacceleration;
    if (frozen) return;

    // The step starts from v, the same velocity the pull was measured with; mixing in a newer one
    // would make the drag limit in homingStep() wrong.
    missilerb->setVelocity(homingStep(v, pull, time().deltaTime));
    // This is the bearing from the target back to the chaser, and headingOffset turns it to suit
    // the sprite. With the chaser at (0, 0) and the target at (0, 5), atan2(-5, 0) gives -90; an
    // offset of 180 makes it 90, straight up.
    direction =
        std::atan2(here.y - targetpos.y, here.x - targetpos.x) * platform::kDegreesPerRadian +
        headingOffset;
    gameObject().transform().setRotation(direction);
}

void Chaser::dropCombo() {
    // The scene is checked first, so in other scenes a hit leaves the combo alone even if
    // combocontroller is set.
    if (!shared::activeSceneIs(engine(), shared::kArcade)) return;
    if (auto* combo = combocontroller ? combocontroller->getComponent<scoring::Combo>() : nullptr) {
        combo->dropcombo();
    }
}

void Chaser::describeFlight(platform::Description& out) const {
    out.field("maxaccelleration", maxaccelleration);
    out.field("terminalvelocity", terminalvelocity);
    out.field("gravity", gravity);
    out.field("velocity", velocity);
    out.field("acceleration", acceleration);
    out.field("resistance", resistance);
    out.field("airresistance", airresistance);
    out.field("missileacceleration", missileacceleration);
    out.field("targetpos", targetpos);
    out.field("player", player.get());
    out.field("distancetotarget", distancetotarget);
    out.field("direction", direction);
    out.field("damage", damage);
    out.field("indicatorbuffer", indicatorbuffer);
    out.field("onscreen", onscreen);
    out.field("frozen", frozen);
    out.field("combocontroller", combocontroller.get());
}

}  // namespace enemies
