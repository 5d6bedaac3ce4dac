// The layer of the house ad and the banner, over every other canvas of a
// scene that shows ads; see progression::HouseAdScreen.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void buildAdLayer(platform::Scene& scene);

}  // namespace scenes
