// One payout coin: bursts out in a random direction, then homes on the coin
// counter with a pull of fixed size (no gravity, no drag, no speed limit).
// Within kCatchRadius of the counter it adds one to the saved money, rings
// the counter's sound source if it has one, and is gone at the end of the
// frame. Positions are canvas units: the coin lives on the counter's canvas
// (whose object sits at the origin), and its widget rectangle, if it has one,
// follows its body.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"

namespace scoring {

class coin : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(coin)

    // A coin this near the counter is caught.
    static constexpr float kCatchRadius = 50.0f;
    // Each axis of the first velocity is drawn from ±kBurstSpeed.
    static constexpr float kBurstSpeed = 50.0f;

    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::Rigidbody> coinrb;
    platform::Vec3 targetpos;
    float distancetotarget = 0.0f;
    float maxaccelleration = 0.0f;
    platform::Vec2 acceleration;

    void start() override;
    void update() override;

    // money += value.
    void addmoney(int value);

    void describe(platform::Description& out) const override;

  private:
    void followOnCanvas();
    void ring();

    bool warned_ = false;
};

}  // namespace scoring
