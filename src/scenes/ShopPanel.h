// The shop's page content: inside an already-made panel (about 700 x 400 canvas
// units) a sideways-scrolling row of plane cards, the money read-out with its
// "NoCoins" shake, and the NewShop behaviour that fills and drives the cards.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

#include "scenes/UiBuilder.h"

namespace platform {
class GameObject;
class GridLayout;
class Scene;
}  // namespace platform

namespace scenes {

// The line under a shop's coin read-out that says a buy could not be paid for.
inline constexpr std::string_view kNoCoinsMessage = "NotEnoughMoney";

// The coin read-out of a shop, `fromTopRight` of `parent`, that shakes and
// flashes on its "NoCoins" trigger (the Animator on the returned object).
platform::GameObject& buildShopWallet(platform::Scene& scene, platform::GameObject& parent,
                                      platform::Vec2 fromTopRight);

// A shop's sideways-scrolling row of cards at `placement` of `parent`: the
// "ShopScrollView" viewport, a dark strip, and inside it "ShopContent",
// `contentSize` from the viewport's top-left corner until its grid (the
// returned component, on the content) sizes it to the cards.
platform::GridLayout& buildCardRow(platform::Scene& scene, platform::GameObject& parent,
                                   const Placement& placement, platform::Vec2 contentSize);

// Returns the object carrying the NewShop behaviour. It sits at the scene's
// root, not in the panel, so the shop lays out the store and takes the event
// grants as soon as the scene starts, even while its page is hidden.
platform::GameObject& buildShopPanel(platform::Scene& scene, platform::GameObject& panel);

}  // namespace scenes
