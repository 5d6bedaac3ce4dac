// The enemy plane spawner of a playing scene, with its templates, the tuning
// that sets how hard the planes press the player, and the "space" ceiling
// above the sky limit that the planes bounce off.
#pragma once

#include "enemies/Planecontrol.h"
#include "platform/core/Scene.h"
#include "player/Playercontroller.h"

namespace scenes {

// The spawner object "PlaneSpawner", aimed at `player`, and the ceiling
// object "Space" following the player sideways. The spawner's
// combocontroller and coinprefab are left empty for the scene to set
// ("Arcade" hands them to each plane).
enemies::Planecontrol& buildPlaneSpawner(platform::Scene& scene, player::Playercontroller& player);

}  // namespace scenes
