// What the shop sells: one ShopItem per plane, each with its skins in order
// (the first skin carries the plane's name). shopCatalogue() is the game's own
// list of nine planes and seventeen skins, with prices and starting availability.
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

// Catalogue order is part of the saved layout: never reorder, only append.
std::vector<ShopItem> shopCatalogue();

}  // namespace progression
