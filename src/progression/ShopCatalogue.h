// What the shop sells: one ShopItem per plane, each with its skins in order
// (the first skin carries the plane's name), with the shop's state of each.
#pragma once

#include <string>
#include <vector>

namespace progression {

struct Skin {
    std::string Name;
    // Picture name in the picture library.
    std::string Image;
    int Price = 0;
    // Taken from "BoughtPlanes" each time the entry is refreshed.
    bool SkinIsPurchased = false;
    // Set when the entry shows this skin; kept for state dumps only.
    bool SkinIsSelected = false;
};

struct ShopItem {
    std::string Name;
    // The shown skin's name, picture and price, copied by the shop at every refresh.
    std::string Skin;
    std::string Image;
    int Price = 0;
    bool isSelected = false;
    // Only ever switched on by the shop (an owned skin, a grant); never back off.
    bool isAvailable = true;
    std::vector<progression::Skin> SkinList;
};

// The game's planes, as the plane catalogue lists them: every skin with its
// price and picture, each plane showing its first skin, the event planes locked.
std::vector<ShopItem> shopCatalogue();

}  // namespace progression
