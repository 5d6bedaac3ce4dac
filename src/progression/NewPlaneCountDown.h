// The new-plane event panel: counts down to the event, lets the player take
// the event plane while it runs, and then says it has ended or was received.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace progression {

class NewPlaneCountDown : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(NewPlaneCountDown)

    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> CountDownText;
    // Carries the translated label of the event state.
    platform::Ref<platform::GameObject> recieveText;

    void start() override;
    void update() override;
    void recievePlane();

    // "3d 4h 5m 6s" for the time from `now` to `start`, both in clock ticks.
    static std::string countdown(std::uint64_t now, std::uint64_t start);
};

}  // namespace progression
