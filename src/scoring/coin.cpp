/*
 * Steers a coin by adding an acceleration to its body's velocity each frame, so the burst from
 * start() bends towards the counter instead of being replaced. update() measures the distance in
 * canvas units, pulls, pays on a catch, and then has followOnCanvas() bring the widget to the
 * body's place. Without a target or a body only that last step runs.
 */
#include "scoring/coin.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "scoring/canvasposition.h"
#include "scoring/money.h"

namespace scoring {

using platform::Vec2;

void coin::start() {
    if (!coinrb) coinrb = gameObject().getComponent<platform::Rigidbody>();
    if (!coinrb) return;
    platform::Random& random = this->random();
    const float vx = random.range(-kBurstSpeed, kBurstSpeed);
    const float vy = random.range(-kBurstSpeed, kBurstSpeed);
    coinrb->setVelocity({vx, vy});
}

void coin::update() {
    if (!target || !coinrb) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("coin on \"" + gameObject().name +
                                   "\": needs a rigid body and a target; the coin stays put");
        }
        followOnCanvas();
        return;
    }
    targetpos = canvasPosition(*target);
    const Vec2 here = gameObject().transform().position().xy();
    const Vec2 offset{targetpos.x - here.x, targetpos.y - here.y};
    distancetotarget = offset.length();
    // The missiles' homing rule: inside maxaccelleration the raw offset scaled
    // by it, outside a pull of exactly that length.
    if (distancetotarget < maxaccelleration) {
        // With maxaccelleration 20, a coin 10 away is pulled at 10 * 20 = 200, and one 40 away at
        // 40 * (20 / 40) = 20.
        acceleration = offset * maxaccelleration;
    } else if (distancetotarget > 0.0f) {
        acceleration = offset * (maxaccelleration / distancetotarget);
    } else {
        // Reached at distance 0 with maxaccelleration 0 or less, where the division above would be
        // by zero.
        acceleration = {};
    }
    coinrb->setVelocity(coinrb->velocity() + acceleration * time().deltaTime);
    if (distancetotarget <= kCatchRadius) {
        addmoney(1);
        ring();
        scene().destroy(gameObject());
    }
    followOnCanvas();
}

void coin::followOnCanvas() {
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (!rect) return;
    const Vec2 here = gameObject().transform().position().xy();
    // With both anchors on the parent's minimum corner, the position is an offset from there: a
    // body at 120 and a corner at 20 give 100.
    const Vec2 anchor = rect->parentRect().min;
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = here - anchor;
}

void coin::ring() {
    // target is not tested here: update() calls this only after finding it set.
    auto* source = target->getComponent<platform::AudioSource>();
    if (source && source->clip) source->playOneShot(source->clip);
}

void coin::addmoney(int value) {
    scoring::addmoney(prefs(), value);
}

void coin::describe(platform::Description& out) const {
    out.field("targetpos", targetpos);
    out.field("distancetotarget", distancetotarget);
    out.field("maxaccelleration", maxaccelleration);
    out.field("acceleration", acceleration);
}

}  // namespace scoring
