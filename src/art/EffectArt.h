// Pieces for particle effects: explosions, the smokey move's cloud and the
// ice burst. Each is centred in a 2 × 2 box so emitters can scale and spin it.
#pragma once

#include "art/PictureFrame.h"
#include "platform/render/VectorPicture.h"

namespace art {

// A cartoon ball of fire, hot in the middle.
inline constexpr PictureFrame kFirePuffFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawFirePuff();

// A four-pointed glint, white hot with a warm glow.
inline constexpr PictureFrame kSparkFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 48, 48};
platform::VectorPicture drawSpark();

// The big soft grey-white cloud the smokey plane hides in.
inline constexpr PictureFrame kSmokeCloudFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 256, 256};
platform::VectorPicture drawSmokeCloud();

// A frosty puff with glints of ice.
inline constexpr PictureFrame kIcePuffFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawIcePuff();

}  // namespace art
