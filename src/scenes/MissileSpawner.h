// The missile spawner of a playing scene, with its templates and the tuning
// that sets how hard the missiles press the player.
#pragma once

#include "enemies/Missilecontrol.h"
#include "platform/core/Scene.h"
#include "player/Playercontroller.h"

namespace scenes {

// The spawner object "MissileSpawner", aimed at `player`. Its combocontroller
// is left empty for the scene to set ("Arcade" hands it to each missile).
enemies::Missilecontrol& buildMissileSpawner(platform::Scene& scene,
                                             player::Playercontroller& player);

}  // namespace scenes
