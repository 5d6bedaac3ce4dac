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
// Skins and effects. Spooky skins share the dusk's night colours so they
// still sit in the same sky.
inline constexpr Color night = Color::fromHex(0x3b2a5a);   // bats, reapers, spooky bodies
inline constexpr Color violet = Color::fromHex(0x8e6fd8);  // pulse, magic
inline constexpr Color bone = Color::fromHex(0xeee3c8);    // skulls and ribs
inline constexpr Color boneShade = Color::fromHex(0xc9b994);
inline constexpr Color pumpkin = Color::fromHex(0xff8c32);
inline constexpr Color leaf = Color::fromHex(0x4f9a55);   // pumpkin leaves, stitched hide
inline constexpr Color slime = Color::fromHex(0x9ad36a);  // monster green, eerie glow
inline constexpr Color ice = Color::fromHex(0xdaf3ff);    // frost, ice dragon
inline constexpr Color iceDeep = Color::fromHex(0x6cc3f0);
inline constexpr Color flame = Color::fromHex(0xff8a3d);  // between coral and sun
inline constexpr Color steel = Color::fromHex(0xb4bfd0);  // blades, barrels, nozzles
inline constexpr Color steelDark = Color::fromHex(0x5d6680);
inline constexpr Color copper = Color::fromHex(0xd0844a);   // coils and pipes
inline constexpr Color gold = Color::fromHex(0xf0a630);     // coin rims, deluxe trim
inline constexpr Color blossom = Color::fromHex(0xffc6d3);  // the katana's paint
inline constexpr Color ghost = Color::fromHex(0xe6e3ff);    // see-through phantoms
inline constexpr Color smoke = Color::fromHex(0x8a8fa3);    // soot, smoke shade
inline constexpr Color wood = Color::fromHex(0xa8683a);     // the gift chest
}  // namespace palette

}  // namespace art
