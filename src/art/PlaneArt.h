// Side views of the planes, nose to the right, drawn in code. A style names
// the colours and the shapes that make one skin recognisable at phone size.
#pragma once

#include "art/Palette.h"
#include "platform/render/PictureRect.h"
#include "platform/render/VectorPicture.h"

namespace art {

struct PlaneStyle {
    enum class Nose { Round, Spike, Blade };
    enum class Wings { Swept, Straight, Bat, Flame };
    enum class Decal { None, Stripe, Bolt, Stars };

    Color body = palette::cream;
    Color accent = palette::coral;
    Color wing = palette::coral;
    Color canopy = palette::glass;
    Color outline = palette::ink;
    Nose nose = Nose::Round;
    Wings wings = Wings::Swept;
    Decal decal = Decal::Stripe;
    bool propeller = true;
};

// The area every plane picture covers, in picture units (the plane spans x
// from -1 to 1), and its pixel size: wide enough to stay crisp on phones.
inline constexpr platform::PictureRect kPlaneView{-1.1f, -0.55f, 1.15f, 0.55f};
inline constexpr int kPlaneWidthPx = 256;
inline constexpr int kPlaneHeightPx = 125;

// `flipped` mirrors it top to bottom, for flying leftwards without being upside down.
platform::VectorPicture drawPlane(const PlaneStyle& style, bool flipped = false);

}  // namespace art
