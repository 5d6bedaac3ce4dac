// Interface pictures: the stick, buttons, panels, bars and icons. Most are
// white so widgets tint them with their own colour.
#pragma once

#include "platform/render/VectorPicture.h"

namespace art {

platform::VectorPicture drawJoystickRing();  // in a 2 × 2 box
platform::VectorPicture drawJoystickKnob();  // in a 2 × 2 box
platform::VectorPicture drawRoundedPanel();  // in a 4 × 2 box, white
platform::VectorPicture drawBar();           // in a 8 × 1 box, white
platform::VectorPicture drawKnob();          // in a 2 × 2 box, white with a dark rim
platform::VectorPicture drawPauseIcon();     // in a 2 × 2 box
platform::VectorPicture drawBoltIcon();      // in a 2 × 2 box: the power button's default icon
platform::VectorPicture drawVignette();      // in a 2 × 2 box, white, clear in the middle

}  // namespace art
