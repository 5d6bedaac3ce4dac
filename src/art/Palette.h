// The game's colours: one palette for sky, planes, threats and interface so
// everything looks like one game. Warm dusk sky, cream and coral planes,
// inky outlines.
#pragma once

#include "platform/render/Color.h"

namespace art {

using platform::Color;

namespace palette {
inline constexpr Color ink = Color::fromHex(0x1d2340);      // outlines and dark text
inline constexpr Color cream = Color::fromHex(0xfff4e0);    // light surfaces, text on dark
inline constexpr Color coral = Color::fromHex(0xff6f59);    // the hero colour
inline constexpr Color sun = Color::fromHex(0xffc857);      // highlights, coins, energy
inline constexpr Color teal = Color::fromHex(0x2ec4b6);     // friendly accents
inline constexpr Color sky = Color::fromHex(0x6fa8dc);      // mid sky
inline constexpr Color skyHigh = Color::fromHex(0x2b3a67);  // top of the sky
inline constexpr Color skyLow = Color::fromHex(0xf7b267);   // horizon glow
inline constexpr Color cloud = Color::fromHex(0xfdf6ec);    // clouds
inline constexpr Color cloudShade = Color::fromHex(0xd9d4e7);
inline constexpr Color grass = Color::fromHex(0x5b8c5a);  // the ground
inline constexpr Color soil = Color::fromHex(0x7a5c3e);
inline constexpr Color threatRed = Color::fromHex(0xe63946);     // missiles, red planes
inline constexpr Color threatBlue = Color::fromHex(0x3a86ff);    // blue planes
inline constexpr Color glass = Color::fromHex(0xbde0fe);         // canopies
inline constexpr Color panel = Color::fromHex(0x1d2340, 0.72f);  // interface panels
}  // namespace palette

}  // namespace art
