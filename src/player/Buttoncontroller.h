// The power button: its icon follows the plane, its tint shows whether there
// is energy for a special move, and it sits on the side the player's free
// thumb is on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace player {

class Buttoncontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Buttoncontroller)

    platform::Ref<platform::UiImage> buttonimage;
    platform::Ref<platform::UiImage> logoimage;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::RectTransform> specialbutton;
    platform::Color activecolor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color inactivecolor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string boostsprite, spikesprite, pulsesprite, shotgunsprite, smokeysprite, katanasprite,
        zappysprite, iceDragonSprite, redPhoenix;
    // The icons of planes the catalogue gained after those nine, in its order.
    std::vector<std::string> laterPlanes;
    platform::Vec3 leftSideCoordinates;
    platform::Vec3 rightSideCoordinates;

    // The icon field of a catalogue plane's name; nothing for any other name.
    std::string* iconFor(std::string_view plane);

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;
};

}  // namespace player
