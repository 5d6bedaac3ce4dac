/*
 * Turns the shared plane catalogue into the shop's own item list, built afresh on every call, so a
 * caller may change its copy freely.
 */
#include "progression/ShopCatalogue.h"

#include <string>

#include "art/ArtNames.h"
#include "shared/PlaneCatalogue.h"

namespace progression {

std::vector<ShopItem> shopCatalogue() {
    std::vector<ShopItem> items;
    for (const shared::PlaneEntry& plane : shared::planes()) {
        ShopItem& item = items.emplace_back();
        item.Name = plane.name;
        item.isAvailable = plane.availability == shared::Availability::Shop;
        for (const shared::SkinEntry& skin : plane.skins) {
            item.SkinList.push_back(
                {std::string(skin.name), art::names::plane(skin.name), skin.price});
        }
        // front() needs at least one skin, so every plane in the catalogue must list one.
        const Skin& first = item.SkinList.front();
        item.Skin = first.Name;
        item.Image = first.Image;
        item.Price = first.Price;
    }
    return items;
}

}  // namespace progression
