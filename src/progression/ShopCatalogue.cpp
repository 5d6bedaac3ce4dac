#include "progression/ShopCatalogue.h"

#include <initializer_list>

#include "art/ArtNames.h"

namespace progression {

namespace {

// A decent run pays 10 to 40 coins, so the second plane is a few runs away and
// each further plane a few more; a plane's extra skins cost more than the plane
// itself, since they change only its looks. The event planes are granted, and
// their price only matters if a store makes the ice dragon purchasable.
struct Priced {
    const char* name;
    int price;
};

ShopItem plane(std::initializer_list<Priced> skins, bool available = true) {
    ShopItem item;
    item.Name = skins.begin()->name;
    item.isAvailable = available;
    for (const Priced& s : skins) {
        item.SkinList.push_back({s.name, art::names::plane(s.name), s.price});
    }
    const Skin& first = item.SkinList.front();
    item.Skin = first.Name;
    item.Image = first.Image;
    item.Price = first.Price;
    return item;
}

}  // namespace

std::vector<ShopItem> shopCatalogue() {
    constexpr bool kEventPlane = false;
    return {
        plane({{"boost", 0}, {"undead boost", 150}}),
        plane({{"spike", 100}, {"spike DX", 200}, {"bat spike", 250}}),
        plane({{"pulse", 150}, {"jack-o-pulse", 250}}),
        plane({{"shotgun", 200}, {"wizard shotgun", 300}}),
        plane({{"smokey", 250}, {"phantom smokey", 350}}),
        plane({{"katana", 300}, {"death katana", 400}}),
        plane({{"zappy", 350}, {"frankenstine zappy", 450}}),
        plane({{"ice dragon", 600}}, kEventPlane),
        plane({{"red phoenix", 600}}, kEventPlane),
    };
}

}  // namespace progression
