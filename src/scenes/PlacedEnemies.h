// The enemies placed in a scene rather than spawned: gun turrets and missile
// launchers on the ground, a jeep that drives after the player, and a blimp
// that carries turrets. Nothing destroys them.
#pragma once

#include "enemies/JeepController.h"
#include "enemies/MachineGunTurret.h"
#include "enemies/MissileTurret.h"
#include "enemies/blimpcontroller.h"
#include "platform/core/Scene.h"

namespace scenes {

struct ForcesContext {
    platform::GameObject* player;
    // The missile spawner: launched missiles become its children.
    platform::GameObject* missileSpawner;
    platform::GameObject* combo;  // "Arcade" only
};

// `at` is where the turret stands (its base's bottom centre). With a
// `carrier` it rides on the carrier's body instead of a body of its own.
enemies::MachineGunTurret& buildGunTurret(platform::Scene& scene, platform::Vec2 at,
                                          const ForcesContext& forces,
                                          platform::GameObject* carrier = nullptr);
enemies::MissileTurret& buildMissileTurret(platform::Scene& scene, platform::Vec2 at,
                                           const ForcesContext& forces,
                                           platform::GameObject* carrier = nullptr);
// `at` is where the jeep's wheels meet the ground.
enemies::JeepController& buildJeep(platform::Scene& scene, platform::Vec2 at,
                                   const ForcesContext& forces);
enemies::blimpcontroller& buildBlimp(platform::Scene& scene, platform::Vec2 at,
                                     const ForcesContext& forces);

// The forces along "Arcade"'s ground around the start, and a blimp above.
void placeArcadeForces(platform::Scene& scene, const ForcesContext& forces, float groundTop);

}  // namespace scenes
