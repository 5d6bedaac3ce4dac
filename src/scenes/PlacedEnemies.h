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

// What a turret stands on: nothing (the ground, with a body of its own), or a
// carrier whose body it rides, on top of it or hanging upside down below.
struct Mount {
    platform::GameObject* carrier = nullptr;
    bool hanging = false;
};

// `at` is where the turret's base meets what it stands on or hangs from: in
// the world, or in the carrier's space.
enemies::MachineGunTurret& buildGunTurret(platform::Scene& scene, platform::Vec2 at,
                                          const ForcesContext& forces, const Mount& mount = {});
enemies::MissileTurret& buildMissileTurret(platform::Scene& scene, platform::Vec2 at,
                                           const ForcesContext& forces, const Mount& mount = {});
// `at` is where the jeep's wheels meet the ground.
enemies::JeepController& buildJeep(platform::Scene& scene, platform::Vec2 at,
                                   const ForcesContext& forces);
enemies::blimpcontroller& buildBlimp(platform::Scene& scene, platform::Vec2 at,
                                     const ForcesContext& forces);

// The forces along "Arcade"'s ground around the start, and a blimp above.
void placeArcadeForces(platform::Scene& scene, const ForcesContext& forces, float groundTop);

}  // namespace scenes
