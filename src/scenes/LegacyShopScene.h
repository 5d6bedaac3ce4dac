// "Legacy Shop": the older whole-item shop on a page of its own, with the
// money read-out and four cards ("boost", "spike", "pulse", "spike DX"), the
// items whose flag string the current shop knows how to upgrade.
#pragma once

#include <vector>

#include "progression/Shop.h"

namespace platform {
class Scene;
}

namespace scenes {

// The four items in flag order, one skin each, priced as the plane catalogue
// prices that skin; each item's Name is the plane that skin belongs to.
std::vector<progression::Shop::ShopItem> legacyShopItems();

void buildLegacyShopScene(platform::Scene& scene);

}  // namespace scenes
