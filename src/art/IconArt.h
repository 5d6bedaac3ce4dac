// Coins, shop and reward icons, the power button's glyph for each plane, and
// the game's own icon (window and desktop). Glyphs are white for the button to
// tint; the rest carry their own colours and ink outlines so they read on any
// panel.
#pragma once

#include <string_view>

#include "art/PictureFrame.h"
#include "platform/render/Image.h"
#include "platform/render/VectorPicture.h"
#include "shared/PlaneCatalogue.h"

namespace art {

inline constexpr PictureFrame kIconFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 96, 96};

// A gold coin stamped with a star, in a 2 × 2 box.
inline constexpr PictureFrame kCoinFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 64, 64};
platform::VectorPicture drawCoin();

// The money read-out's icon: a little stack of coins (icon frame).
platform::VectorPicture drawCoinCounter();

// The power button's glyph (icon frame).
platform::VectorPicture drawPowerIcon(shared::PowerGlyph glyph);

// The glyph of the catalogue's plane of that name; an unknown plane logs a
// warning and gives the flame.
platform::VectorPicture drawPowerIcon(std::string_view plane);

inline constexpr PictureFrame kChestFrame{{-1.0f, -1.0f, 1.0f, 1.0f}, 128, 128};
platform::VectorPicture drawGiftChest(bool open);

// The game's icon: the first plane of the shop, level and centred on a
// transparent square of `sidePx` pixels (1..Image::maxSide; outside that an
// empty image with a warning). The window and the desktop show the same one.
platform::Image drawGameIcon(int sidePx);

// Padlock and star (icon frame).
platform::VectorPicture drawLock();
platform::VectorPicture drawStar();

}  // namespace art
