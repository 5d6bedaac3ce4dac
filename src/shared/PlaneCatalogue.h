// Every plane the player can fly, once: its skins with their prices, art
// styles and trails, its special move, its power-button glyph and how it is
// obtained. The art, the shop, the moves, the power button and the pickers all
// loop over this table instead of spelling planes out themselves.
//
// The order of planes and of each plane's skins is part of every saved layout
// ("BoughtPlanes", "Selected Skin"): append new planes and skins at the end,
// never reorder or remove one. Each plane's first skin carries its name.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace shared {

// The special move a plane fires from the power button.
enum class Move { Boost, Spike, Pulse, Shotgun, Smokey, Katana, Zappy, IceDragon, RedPhoenix };

// The move and its tuning. `magnitude` is the push of Boost, Spike and
// Shotgun; `duration` the seconds Spike dashes, Smokey hides and Katana's
// blades stay. Moves that take neither ignore them.
struct MoveEntry {
    Move move;
    float magnitude = 0.0f;
    float duration = 0.0f;
};

// The white glyph on the power button, one per plane.
enum class PowerGlyph { Flame, Spike, Ring, TwoDots, Cloud, Blade, Bolt, Snowflake, Feather };

// The picture a skin is drawn as; art holds the shapes and colours of each.
enum class SkinStyle {
    Boost,
    UndeadBoost,
    Spike,
    SpikeDx,
    BatSpike,
    Pulse,
    JackOPulse,
    Shotgun,
    WizardShotgun,
    Smokey,
    PhantomSmokey,
    Katana,
    DeathKatana,
    Zappy,
    FrankenstineZappy,
    IceDragon,
    RedPhoenix,
};

// The trail a skin flies with instead of the plain one (the player's
// "NormalTrails", "Shotgun1Trails" and "SnowTrails").
enum class SkinTrail { Normal, Wizard, Snow };

// A plane is bought in the shop, or granted by a dated event and locked until then.
enum class Availability { Shop, Event };

struct SkinEntry {
    std::string_view name;
    int price;
    SkinStyle style;
    SkinTrail trail = SkinTrail::Normal;
};

// A move that comes in several looks (the pulse's two spheres, the two
// lightnings, the swords and the scythes, the phantom's smoke trail) gives a
// plane's n-th skin its n-th look.
struct PlaneEntry {
    std::string_view name;
    std::vector<SkinEntry> skins;
    MoveEntry move;
    PowerGlyph glyph;
    Availability availability = Availability::Shop;
};

// The event planes, which the shop grants by name.
inline constexpr std::string_view kIceDragon = "ice dragon";
inline constexpr std::string_view kRedPhoenix = "red phoenix";

// All planes, in shop order.
const std::vector<PlaneEntry>& planes();

// Where a skin sits: its plane, its place in the plane's list, and its place
// in the list of every skin of every plane in shop order.
struct SkinPlace {
    const PlaneEntry* plane;
    std::size_t index;
    std::size_t overall;

    const SkinEntry& skin() const { return plane->skins[index]; }
};

// The plane or skin of that exact name (case and blanks count); nothing for
// any other name.
std::optional<std::size_t> planeIndex(std::string_view name);
const PlaneEntry* findPlane(std::string_view name);
std::optional<SkinPlace> findSkin(std::string_view name);

// Every skin of every plane, in shop order.
std::vector<SkinPlace> allSkins();

}  // namespace shared
