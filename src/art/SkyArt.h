// The sky behind the planes: a dusk gradient, clouds for the parallax
// layers, and the ground seen below.
#pragma once

#include "platform/render/VectorPicture.h"

namespace art {

// Tall strip, top (y = 1) to bottom (y = 0): deep blue to warm horizon.
platform::VectorPicture drawSkyGradient();
// A puffy cloud in a 2 × 1 box; `variant` picks one of a few silhouettes.
platform::VectorPicture drawCloud(int variant);
// A strip of hills and grass in a 4 × 1 box, its top edge at y = 0.5.
platform::VectorPicture drawGround();

}  // namespace art
