// The objects the gun and the special moves put in the sky. Pointing
// direction is +x. Pictures the game tints (bullet, pellet, pulse sphere) are
// white or nearly so.
#pragma once

#include "art/PictureFrame.h"
#include "platform/render/VectorPicture.h"

namespace art {

// A small bright capsule from x = -0.8 to 0.8 with a soft glow.
inline constexpr PictureFrame kBulletFrame{{-1.0f, -0.4f, 1.0f, 0.4f}, 50, 20};
platform::VectorPicture drawBullet();

// A round shotgun pellet with an ink rim.
inline constexpr PictureFrame kPelletFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 32, 32};
platform::VectorPicture drawPellet();

// The glowing spear tip worn on the spike dash; its point at x = 1.
inline constexpr PictureFrame kSpikeTipFrame{{-1.0f, -0.5f, 1.0f, 0.5f}, 96, 48};
platform::VectorPicture drawSpikeTip();

// A ring with a glow, radius 1 at its outer edge; near white for tinting.
inline constexpr PictureFrame kSphereFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 256, 256};
platform::VectorPicture drawPulseSphere();
// An icy ring studded with crystals, in the same frame.
platform::VectorPicture drawIceSphere();

// Two crossed weapons filling a circle of radius 1, to spin about the centre.
inline constexpr PictureFrame kCrossedFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 192, 192};
platform::VectorPicture drawKatanaSwords();
platform::VectorPicture drawScythes();

// A jagged bolt from x = 0 to x = 1 along y = 0, to be stretched between two
// planes.
inline constexpr PictureFrame kLightningFrame{{0.0f, -0.1f, 1.0f, 0.1f}, 250, 50};
platform::VectorPicture drawLightning();

// One flame of the phoenix's trail.
inline constexpr PictureFrame kFlameParticleFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 48, 48};
platform::VectorPicture drawFlameParticle();

}  // namespace art
