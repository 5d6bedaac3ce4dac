// The enemy planes as the spawner copies them: a quick, fragile red plane and
// a slow-to-kill blue one, each with its two solid hit shapes, a gravity-free
// body that never spins by itself, the heading animation, an off-screen arrow
// and a floating health bar. Their flight values and scene references are
// filled in by whoever copies them; each brings its own damage and health.
#pragma once

#include "platform/core/Template.h"

namespace scenes {

platform::TemplateRef redPlaneTemplate();
platform::TemplateRef bluePlaneTemplate();
// A red plane most of the time and now and then a blue one, drawn anew for
// every copy.
platform::TemplateRef enemyPlaneTemplate();
// The bar that floats under an enemy plane and shows its health.
platform::TemplateRef enemyHealthBarTemplate();

}  // namespace scenes
