// The score interface: the points each kill pops up where it happened and
// the run's tally, and in "Arcade" the combo read-out at the top of the
// screen and, on the game-over screen, the coin counter the payout coins fly to,
// their launcher and the money read-out.
#pragma once

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "scoring/Combo.h"
#include "scoring/RunTally.h"
#include "scoring/coinindicator.h"
#include "scoring/coinspawn.h"

namespace scenes {

// "combo X<n>" (it pops at every kill of a chain) over a slider of the time
// left, both tinted from gold to red as the window shrinks, on `canvas`. The
// combo reads the Playercontroller on `player`. Missiles and planes take the
// returned combo's object as their combocontroller.
scoring::Combo& buildComboUi(platform::Scene& scene, platform::GameObject& canvas,
                             platform::GameObject& player);

// The run's tally and the kill popups, on the player's `plane` (which the
// enemy planes it shoots down report their points to); the popups stand on
// `layer`'s canvas over the world drawn by `camera`, their digits in the
// fonts of the Fontcontroller on `fonts`. "Arcade" hands its combo to the tally.
scoring::RunTally& buildKillFeedback(platform::GameObject& plane, platform::GameObject& fonts,
                                     platform::GameObject& layer, platform::Camera& camera);

struct CoinUi {
    // The coins' target: the coin counter's icon, which rings the coin
    // sound for every coin caught, beside the money read-out.
    platform::GameObject* counter;
    scoring::coinindicator* indicator;
    // The payout launcher; the player's `coinspawn` is this object.
    scoring::coinspawn* launcher;
};

// The counter inside `counterParent` (the game-over screen's coin row, shown
// at game over), and the launcher on `canvas` (the game-over screen's), which
// also becomes the parent of every coin, so the coins fly over the game-over
// screen. The numbers follow the language's font from `fonts`.
CoinUi buildCoinUi(platform::Scene& scene, platform::GameObject& canvas,
                   platform::GameObject& fonts, platform::GameObject& counterParent);

}  // namespace scenes
