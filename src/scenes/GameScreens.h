// The screens laid over play: the pause menu and the game-over screen, with
// their buttons bound to the player's operations.
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Playercontroller.h"
#include "scenes/UiBuilder.h"
#include "scoring/RunTally.h"
#include "scoring/coinspawn.h"

namespace scenes {

struct GameScreens {
    platform::GameObject* pausemenu;
    platform::GameObject* gameoverobjects;
    platform::GameObject* highscoreCaption;
    platform::GameObject* coincount;
    platform::Button* restart;
    platform::Button* menu;
};

// The pause menu (its main page and its settings page), hidden, on `canvas`,
// over `area` of it: it takes the taps there and leaves the rest of the
// screen to whoever is still playing.
platform::GameObject& buildPauseMenu(platform::Scene& scene, platform::GameObject& canvas,
                                     player::Playercontroller& pc,
                                     const Placement& area = Placement::fill());

// Both screens, hidden, on `canvas`.
GameScreens buildGameScreens(platform::Scene& scene, platform::GameObject& canvas,
                             player::Playercontroller& pc);

// The game-over screen's summary of the run, between the highscore and the
// wallet: the kills and the longest chain from `tally`, and the coins the
// run pays through `payout`; its numbers take the fonts of the Fontcontroller on `fonts`.
void buildRunSummary(platform::Scene& scene, const GameScreens& screens,
                     platform::GameObject& fonts, scoring::RunTally& tally,
                     scoring::coinspawn& payout);

// The rewarded video's two buttons on the game-over screen, "ContinueButton"
// (carrying the progression::RewardedAdsButton) and "DoubleCoinsButton", with
// the game-over banner on `banner`: every button that leaves the screen hides
// the banner.
void buildRewardButtons(platform::Scene& scene, const GameScreens& screens,
                        player::Playercontroller& pc, platform::GameObject& banner);

struct DuelOver {
    platform::GameObject* gameoverobjects;
    platform::Text* winner;  // shows the winning player's name
};

// The two-player game-over screen, hidden: who won, restart and menu.
DuelOver buildDuelOver(platform::Scene& scene, platform::GameObject& canvas,
                       player::Playercontroller& pc);

}  // namespace scenes
