/*
 * Copies one bullet speed into each listed machine gun at start, passing over empty references and
 * objects without a MachineGunTurret.
 */
#include "enemies/blimpcontroller.h"

#include "enemies/MachineGunTurret.h"

namespace enemies {

void blimpcontroller::start() {
    for (const auto& turret : machinegunturret) {
        if (!turret) continue;
        if (auto* gun = turret->getComponent<MachineGunTurret>())
            gun->speed = MachineGunBulletspeed;
    }
}

}  // namespace enemies
