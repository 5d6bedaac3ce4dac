// The homing missile as the spawners and turrets copy it: a red missile
// nose +x with a flickering flame and a smoke trail, a trigger shape, a
// gravity-free body that never spins, its off-screen marker and a sound
// source. Its flight values and scene references are filled in by whoever
// copies it; it brings its own damage and ice puff.
#pragma once

#include "platform/core/Template.h"

namespace scenes {

platform::TemplateRef missileTemplate();

}  // namespace scenes
