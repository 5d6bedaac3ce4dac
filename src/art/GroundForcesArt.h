// The placed enemies: gun turrets, missile launchers, jeeps and blimps, in
// the same inked, rounded style as the planes. Guns point along +x.
#pragma once

#include "art/PictureFrame.h"
#include "platform/render/VectorPicture.h"

namespace art {

// A squat armoured dome on a plinth, its flat bottom at y = -1.
inline constexpr PictureFrame kTurretBaseFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 96, 96};
platform::VectorPicture drawTurretBase();

// Twin barrels from the pivot at x = -0.2 to the muzzles at x = 1.
inline constexpr PictureFrame kTurretGunFrame{{-0.5f, -0.5f, 1.1f, 0.5f}, 96, 60};
platform::VectorPicture drawTurretGuns();

// A stubby launch tube with a red-banded missile nose at x = 1.
inline constexpr PictureFrame kLauncherFrame{{-0.5f, -0.5f, 1.1f, 0.5f}, 96, 60};
platform::VectorPicture drawLauncher();

// A little army jeep seen from the side, facing +x, wheels left off.
inline constexpr PictureFrame kJeepFrame{{-1.0f, -0.5f, 1.0f, 0.7f}, 160, 96};
platform::VectorPicture drawJeep();

// A chunky tyre with a hub, radius 1.
inline constexpr PictureFrame kWheelFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 48, 48};
platform::VectorPicture drawWheel();

// A striped blimp with fins and a gondola, facing +x.
inline constexpr PictureFrame kBlimpFrame{{-1.0f, -0.55f, 1.0f, 0.5f}, 256, 136};
platform::VectorPicture drawBlimp();

}  // namespace art
