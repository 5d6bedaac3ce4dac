// The moves that last a while, each a sequence of steps with waits between.
// The plane runs them, so a plane destroyed mid-move ends them too.
#include <algorithm>
#include <iterator>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "player/FlameTrails.h"
#include "player/MoveSet.h"
#include "player/Playercontroller.h"
#include "player/katanaSwords.h"
#include "shared/AnimatorNames.h"

namespace player {

using platform::show;
using platform::TemplateRef;

namespace {

constexpr double kKatanaExitTime = 0.03;
constexpr double kFlameTime = 2.0;
// The smoke's looks: the plain skin keeps its trail, the phantom swaps it.
constexpr std::size_t kPhantomLook = 1;

void tint(GameObject& object, Color colour) {
    if (auto* sprite = object.getComponent<platform::SpriteRenderer>()) sprite->color = colour;
}

// A wait that lasts `seconds` of real time at the present time scale. A
// stopped clock (paused) counts as full speed, or the wait would never end.
double scaledWait(double seconds, float timeScale) {
    return timeScale > 0.0f ? seconds / timeScale : seconds;
}

FlameTrails* flameOf(const Playercontroller& plane) {
    const auto& flame = plane.RedPhoenixParticleSystem;
    return flame ? flame->getComponent<FlameTrails>() : nullptr;
}

}  // namespace

platform::Sequence MoveSet::Spike(float magnitude, float duration) {
    if (!hasEnergyForMove()) co_return;
    pc().SpikeDirection = platform::Vec3(pc().gameObject().transform().right(), 0.0f);
    if (pc().playerrb) pc().playerrb->addImpulse(pc().SpikeDirection.xy() * magnitude);
    pc().spiking = true;
    spend();
    if (pc().trail) pc().trail->gradient = pc().boostgradient;
    if (pc().spiketipprefab) {
        pc().spiketip =
            pc().scene().instantiate(pc().spiketipprefab, pc().gameObject().transform().position(),
                                     pc().gameObject().transform().rotation(), &pc().gameObject());
    }

    co_await platform::waitSeconds(duration);

    // The brake never takes more than the plane has, so it never flies backwards.
    if (pc().playerrb) {
        pc().playerrb->addImpulse(pc().SpikeDirection.xy() * -std::min(magnitude, pc().velocity));
    }
    pc().spiking = false;
    if (pc().spiketip) pc().scene().destroy(*pc().spiketip);
}

platform::Sequence MoveSet::Smokey(float duration) {
    if (!hasEnergyForMove()) co_return;
    if (pc().smokeysmokeprefab) {
        pc().scene().instantiate(pc().smokeysmokeprefab, pc().gameObject().transform().position(),
                                 0.0f);
    }
    spend();
    pc().smokeying = true;
    tint(pc().gameObject(), pc().SmokeyingColor);
    if (lookFor(shared::Move::Smokey) == kPhantomLook) {
        show(pc().normalTrails, false);
        show(pc().smokey1Trails, true);
    }

    co_await platform::waitSeconds(duration);

    pc().smokeying = false;
    if (lookFor(shared::Move::Smokey) == kPhantomLook) {
        show(pc().normalTrails, true);
        show(pc().smokey1Trails, false);
    }
    tint(pc().gameObject(), pc().NormalColor);
}

platform::Sequence MoveSet::Katana(float duration) {
    if (!hasEnergyForMove()) co_return;
    const TemplateRef* blades[] = {&pc().katanaSwords, &pc().KatanaScythes};
    const auto look = lookFor(shared::Move::Katana);
    if (look && *look < std::size(blades) && *blades[*look]) {
        pc().swords = pc().scene().instantiate(
            *blades[*look], pc().gameObject().transform().position(),
            pc().gameObject().transform().rotation(), pc().playerparent.get());
    }
    spend();
    if (pc().swords) {
        if (auto* swords = pc().swords->getComponent<katanaSwords>())
            swords->player = pc().gameObject();
        if (auto* looks = pc().swords->getComponent<platform::Animator>()) {
            looks->setTrigger(shared::anim::kEnterNormal);
        }
    }

    co_await platform::waitSeconds(scaledWait(duration, pc().engine().time().timeScale));

    if (pc().swords) {
        if (auto* looks = pc().swords->getComponent<platform::Animator>()) {
            looks->setTrigger(shared::anim::kExitAnimation);
        }
    }

    co_await platform::waitSeconds(scaledWait(kKatanaExitTime, pc().engine().time().timeScale));

    if (pc().swords) pc().scene().destroy(*pc().swords);
}

platform::Sequence MoveSet::RedPhoenix() {
    if (!hasEnergyForMove()) co_return;
    spend();
    if (FlameTrails* flame = flameOf(pc())) flame->IsFlaming = true;

    co_await platform::waitSeconds(kFlameTime);

    // Looked up again: the flame object may have gone during the wait.
    if (FlameTrails* flame = flameOf(pc())) flame->IsFlaming = false;
}

}  // namespace player
