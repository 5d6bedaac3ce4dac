// The homing missile and what goes with it: its flame and smoke, the marker
// that shows it off screen and the radar arrow that points at enemy planes.
// Nose and pointing direction are +x, like the planes.
#pragma once

#include "art/PictureFrame.h"
#include "platform/render/VectorPicture.h"

namespace art {

// Body from x = -0.8 (nozzle) to 1 (warhead tip); fins reach y = ±0.3.
inline constexpr PictureFrame kMissileFrame{{-1.05f, -0.33f, 1.05f, 0.33f}, 128, 40};
platform::VectorPicture drawMissile();

// Burns toward -x: its base at x = 0.8 sits on the nozzle, its tip at x = -1.
inline constexpr PictureFrame kMissileFlameFrame{{-1.0f, -0.5f, 1.0f, 0.5f}, 64, 32};
platform::VectorPicture drawMissileFlame();

// A soft round puff, pale so particles can tint and fade it.
inline constexpr PictureFrame kSmokePuffFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawSmokePuff();

// A rounded triangle pointing +x; white, tinted by who uses it.
inline constexpr PictureFrame kMarkerFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawOffscreenMarker();

// A notched arrowhead pointing +x; white, for tinting.
inline constexpr PictureFrame kRadarArrowFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawRadarArrow();

}  // namespace art
