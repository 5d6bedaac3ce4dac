/*
 * Creates, converts and extends the shop's stored layout, working only on the values passed in and
 * writing to the log. convertOlderLayout tells old layouts apart by the length of BoughtPlanes
 * alone, while growLayout goes by the two stored counts; both pad the flags through
 * fillBoughtParts. Conversion has to run before growth: growth would take a bare flag string such
 * as 1101 for the first plane's part and lengthen it, and its length would then no longer identify
 * it.
 */
#include "progression/ShopLayout.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"

namespace progression {

using platform::Log;
using platform::printable;

namespace {

constexpr std::size_t kOlderFlagsLength = 4;
// Four parts with five flags and three separators, as in 1,11,0,0, make eight characters.
constexpr std::size_t kFourPlaneLayoutLength = 8;

int skinCount(const ShopItem& plane) {
    return static_cast<int>(plane.SkinList.size());
}

}  // namespace

std::vector<std::string> splitParts(std::string_view value, std::string_view separator) {
    // An empty separator is found at every position without moving the search on, so the loop
    // below would never end.
    if (separator.empty()) return {std::string(value)};
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = value.find(separator); at != std::string_view::npos;
         at = value.find(separator, from)) {
        parts.emplace_back(value.substr(from, at - from));
        from = at + separator.size();
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // part.
    parts.emplace_back(value.substr(from));
    return parts;
}

std::string joinParts(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

int totalSkins(const std::vector<ShopItem>& catalogue) {
    int total = 0;
    for (const ShopItem& plane : catalogue) total += skinCount(plane);
    return total;
}

ShopLayout firstLayout(const std::vector<ShopItem>& catalogue) {
    if (catalogue.empty()) return {};
    // The first skin is already counted and owned here, so the loop starts at 1. Planes with 2 and
    // 3 skins end as 10,000 with shown skins 0,0 and the counts 2 and 5.
    ShopLayout layout{"1", "0", static_cast<int>(catalogue.size()), 1};
    for (int s = 1; s < skinCount(catalogue.front()); ++s) {
        layout.BoughtPlanes += "0";
        ++layout.NumberOfSkins;
    }
    Log::info("Number Of Skins: " + std::to_string(layout.NumberOfSkins));
    for (std::size_t i = 1; i < catalogue.size(); ++i) {
        Log::info("Current Plane:" + printable(catalogue[i].Name));
        layout.BoughtPlanes += ",";
        layout.SelectedSkin += ",0";
        layout.BoughtPlanes.append(catalogue[i].SkinList.size(), '0');
        layout.NumberOfSkins += skinCount(catalogue[i]);
    }
    Log::info("shop initiated");
    Log::info("Bought Planes: " + layout.BoughtPlanes);
    Log::info("Selected Skin: " + layout.SelectedSkin);
    Log::info("Number Of Skins: " + std::to_string(layout.NumberOfSkins));
    return layout;
}

// Items 2 and 3 swap places on the way, since the flag of item 3 joins that of item 1: 1011
// becomes 1,01,1,0,0. The flag of item 0 is not read.
std::string convertOlderFlags(std::string_view flags) {
    const auto owned = [flags](std::size_t item) {
        return item < flags.size() && flags[item] == '1';
    };
    // Spike and spike DX become the first two skins of one plane.
    return std::string("1") + (owned(1) ? ",1" : ",0") + (owned(3) ? "1" : "0") +
           (owned(2) ? ",1" : ",0") + ",0,0";
}

void convertOlderLayout(ShopLayout& layout, const std::vector<ShopItem>& catalogue) {
    if (layout.BoughtPlanes.size() == kOlderFlagsLength) {
        // The conversion stores the catalogue's skin total, so the growth steps
        // never fill this value later: it is filled out here, or the skins the
        // older shop never knew could not be shown or bought.
        std::vector<std::string> parts = splitParts(convertOlderFlags(layout.BoughtPlanes));
        fillBoughtParts(parts, catalogue);
        layout.BoughtPlanes = joinParts(parts);
        Log::info("BoughtPlanes Temp: " + layout.BoughtPlanes);

        layout.NumberOfPlanes = static_cast<int>(catalogue.size());
        layout.SelectedSkin = "0";
        layout.NumberOfSkins = 1;
        if (!catalogue.empty()) layout.NumberOfSkins += skinCount(catalogue.front()) - 1;
        Log::info("Number Of Skins: " + std::to_string(layout.NumberOfSkins));
        for (std::size_t i = 1; i < catalogue.size(); ++i) {
            Log::info("Current Plane:" + printable(catalogue[i].Name));
            layout.SelectedSkin += ",0";
            layout.NumberOfSkins += skinCount(catalogue[i]);
        }
    }
    // A value converted just above cannot match here, because convertOlderFlags returns ten
    // characters and filling only adds to them.
    if (layout.BoughtPlanes.size() == kFourPlaneLayoutLength) layout.BoughtPlanes += ",0";
}

void growLayout(ShopLayout& layout, const std::vector<ShopItem>& catalogue) {
    const int planes = static_cast<int>(catalogue.size());
    // When the stored count is higher than the catalogue's, the loop does not run: the count
    // drops, but the entries stay. Growing from 2 planes to 4 turns 0,2 into 0,2,0,0.
    if (layout.NumberOfPlanes != planes) {
        // A negative count is damage; it cannot mean more planes than none.
        for (int p = std::max(layout.NumberOfPlanes, 0); p < planes; ++p) {
            layout.SelectedSkin += ",0";
            Log::info("Selected Skin: " + printable(layout.SelectedSkin));
        }
        layout.NumberOfPlanes = planes;
    }
    const int total = totalSkins(catalogue);
    Log::info("Total Skins: " + std::to_string(total));
    if (layout.NumberOfSkins == total) return;

    std::vector<std::string> parts = splitParts(layout.BoughtPlanes);
    fillBoughtParts(parts, catalogue);
    // Indexing by plane is in range only because fillBoughtParts has just ensured a part for each
    // one.
    for (std::size_t j = 0; j < catalogue.size(); ++j) {
        Log::info("tempShopDataArray; " + printable(parts[j]));
    }
    layout.BoughtPlanes = joinParts(parts);
    Log::info("BoughtPlanes Temp: " + printable(layout.BoughtPlanes));
}

bool fillBoughtParts(std::vector<std::string>& parts, const std::vector<ShopItem>& catalogue) {
    bool added = false;
    for (std::size_t j = 0; j < catalogue.size(); ++j) {
        const std::size_t skins = catalogue[j].SkinList.size();
        if (j >= parts.size()) {
            // Parts are added in plane order, so the new one lands exactly at index j.
            parts.emplace_back(skins, '0');
            added = true;
        } else if (parts[j].size() < skins) {
            // Zeros go at the end so that existing flags keep their skin index: 11 for a plane
            // with four skins becomes 1100.
            parts[j].append(skins - parts[j].size(), '0');
            added = true;
        }
    }
    return added;
}

bool fillShownParts(std::vector<std::string>& entries, std::size_t planes) {
    if (entries.size() >= planes) return false;
    entries.resize(planes, "0");
    return true;
}

std::optional<int> shownIndex(std::string_view entry, std::size_t skins) {
    // The digit check comes first because from_chars would accept a minus sign, and a negative
    // index would turn into a huge value in the cast below.
    if (entry.empty() ||
        !std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int index = 0;
    const auto [end, problem] = std::from_chars(entry.data(), entry.data() + entry.size(), index);
    // Digits too large for an int, such as 99999999999, are reported as a problem here and give no
    // index.
    if (problem != std::errc{} || end != entry.data() + entry.size()) return std::nullopt;
    // Indexes start at 0, so with three skins 2 is the last one accepted and 3 is refused.
    if (static_cast<std::size_t>(index) >= skins) return std::nullopt;
    return index;
}

}  // namespace progression
