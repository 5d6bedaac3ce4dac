#include "player/Joystickvalindicators.h"

#include "platform/text/Rounding.h"

namespace player {

namespace {
constexpr int kHundredths = 100;
}

void Joystickvalindicators::update() {
    if (!joystick) return;
    if (Xval) Xval->text = xLabel_.text(platform::roundToStep(joystick->horizontal(), kHundredths));
    if (Yval) Yval->text = yLabel_.text(platform::roundToStep(joystick->vertical(), kHundredths));
}

}  // namespace player
