// The shop's stored layout as plain strings, with no engine: the first layout
// for a catalogue, the conversion of the two older layouts, the growth steps
// that bring a layout made for a smaller catalogue up to the current one, and
// the split and join of the stored lists. Every step only appends: a stored
// value never loses a part or a flag. Steps log what they do, as the shop's
// debug trace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/ShopCatalogue.h"

namespace progression {

// The four stored values the layout is made of ("BoughtPlanes", "Selected Skin",
// "NumberOfPlanes", "NumberOfSkins").
struct ShopLayout {
    std::string BoughtPlanes;
    std::string SelectedSkin;
    int NumberOfPlanes = 0;
    int NumberOfSkins = 0;

    bool operator==(const ShopLayout&) const = default;
};

inline constexpr std::string_view kLayoutSeparator = ",";

// Parts between separators, empty ones included: "" gives one empty part and
// "1,,0" three. An empty separator gives the whole value as one part.
std::vector<std::string> splitParts(std::string_view value,
                                    std::string_view separator = kLayoutSeparator);
std::string joinParts(const std::vector<std::string>& parts,
                      std::string_view separator = kLayoutSeparator);

int totalSkins(const std::vector<ShopItem>& catalogue);

// The layout of a fresh store: the first skin of the first plane owned, every
// plane showing its first skin. Empty for an empty catalogue.
ShopLayout firstLayout(const std::vector<ShopItem>& catalogue);

// The older shop's flag string (one character per item: "boost", "spike",
// "pulse", "spike DX") as five plane parts: 1101 gives 1,11,0,0,0. The free
// first plane is always owned; a missing character counts as not owned.
std::string convertOlderFlags(std::string_view flags);

// The older-layout conversion: a 4-character "BoughtPlanes" is the older
// shop's flags, converted and then filled out to the catalogue (every plane
// one part, every part one flag per skin), with a fresh "Selected Skin" and
// the catalogue's counts; an 8-character one is a four-plane layout and gains
// the fifth plane's part. Anything else is left alone.
void convertOlderLayout(ShopLayout& layout, const std::vector<ShopItem>& catalogue);

// The catalogue-growth steps: "Selected Skin" gains an entry per plane added
// since "NumberOfPlanes", and unless "NumberOfSkins" already matches the
// catalogue, "BoughtPlanes" is filled out to it. A current layout is unchanged.
void growLayout(ShopLayout& layout, const std::vector<ShopItem>& catalogue);

// Brings `parts` (the split "BoughtPlanes") up to one part per plane with at
// least one flag per skin, appending "0"s and whole parts of "0"s. Extra parts
// and extra flags stay. True when anything was added.
bool fillBoughtParts(std::vector<std::string>& parts, const std::vector<ShopItem>& catalogue);

// Brings `entries` (the split "Selected Skin") up to `planes` entries with "0".
// True when anything was added.
bool fillShownParts(std::vector<std::string>& entries, std::size_t planes);

// A shown-skin entry read as a skin index: plain decimal digits naming one of
// the plane's `skins`; nullopt for anything else.
std::optional<int> shownIndex(std::string_view entry, std::size_t skins);

}  // namespace progression
