// What follows the end of a run (the player's health below 0): the
// game-over screen replaces the game's bars and buttons and, in "Arcade",
// the highscore is kept, the coins earned since the last continue are paid
// out once and the banner is asked for once. A continue brings the plane
// back and clears both, so a second game over in the same run pays out and
// asks again. Plain state that the player's behaviour drives.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"

namespace player {

class GameOverFlow {
  public:
    platform::Ref<platform::GameObject> gameoverobjects;
    platform::Ref<platform::GameObject> gameUI;
    platform::Ref<platform::GameObject> healthbar;
    platform::Ref<platform::GameObject> energybar;
    platform::Ref<platform::GameObject> coincount;
    // Carries the scoring::coinspawn that pays the coins out.
    platform::Ref<platform::GameObject> coinspawn;
    // Carries the highscore caption's localization::I18nTextTranslator.
    platform::Ref<platform::GameObject> I18nTextmanager;
    // Carries the progression::GameOverBanner.
    platform::Ref<platform::GameObject> GameOverBanner;
    // Carry the enemy-plane and missile spawners a continue clears.
    platform::Ref<platform::GameObject> planecontroller;
    platform::Ref<platform::GameObject> missilecontroller;

    bool gameovercoinsspawned = false;
    // A continue (or a double-coins reward) has been used in this run.
    bool continuedGame = false;
    // The score at the moment of the last continue.
    int oldScore = 0;
    bool bannerAdShown = false;

    // One frame of the game-over screen for a run that ended at `score`.
    void gameOverDisplay(platform::PreferenceStore& prefs, bool arcade, int score);
    // Lets the next game over ask for the banner again.
    void resetBannerAdShown();
    // The screens' side of a continue at `score`: the game's bars and buttons
    // come back, only points from here on pay out, the sky is cleared of
    // enemy planes on screen and of every missile, and the next game over
    // pays and asks for the banner again.
    void continueGame(int score);
    // Launches `count` coins towards the money through coinspawn (the
    // game-over payout, and a doubling reward's second one).
    void payOutCoins(int count);

  private:
    // Asked for once per game over in "Arcade".
    void showGameOverBanner();
    void clearSky();
};

}  // namespace player
