/*
 * Drives the screens, payout and banner after a run ends. gameOverDisplay is built to be called
 * every frame: gameovercoinsspawned and bannerAdShown limit the payout and the banner to one each,
 * while the rest is simply set again. continueGame resets both flags and remembers the score, from
 * which the next payout counts.
 */
#include "player/GameOverFlow.h"

#include <string>

#include "enemies/Missilecontrol.h"
#include "enemies/Planecontrol.h"
#include "localization/I18nTextTranslator.h"
#include "platform/core/Log.h"
#include "progression/GameOverBanner.h"
#include "scoring/coinspawn.h"
#include "shared/PrefKeys.h"

namespace player {

using platform::show;

namespace keys = shared::keys;

void GameOverFlow::gameOverDisplay(platform::PreferenceStore& prefs, bool arcade, int score) {
    if (arcade) {
        // The comparison must include equality: the first frame stores the score as the highscore,
        // and the next frame then compares equal values. With a plain less-than, the record
        // caption would be switched off again after one frame.
        const bool record = read(prefs, keys::Highscore) <= static_cast<float>(score);
        if (record) write(prefs, keys::Highscore, static_cast<float>(score));
        if (I18nTextmanager) {
            if (auto* caption = I18nTextmanager->getComponent<localization::I18nTextTranslator>()) {
                caption->newhighscore = record;
            }
        }
        if (!gameovercoinsspawned) {
            // After a continue at 40, a run ending at 65 pays out 25 coins.
            payOutCoins(continuedGame ? score - oldScore : score);
            // Set even when no launcher was found, so the warning in payOutCoins isn't logged
            // every frame.
            gameovercoinsspawned = true;
        }
        show(coincount, true);
    }
    show(gameoverobjects, true);
    if (arcade && !bannerAdShown) {
        showGameOverBanner();
        bannerAdShown = true;
    }
    show(gameUI, false);
    show(healthbar, false);
    show(energybar, false);
}

void GameOverFlow::resetBannerAdShown() {
    bannerAdShown = false;
}

void GameOverFlow::continueGame(int score) {
    show(gameoverobjects, false);
    show(gameUI, true);
    show(healthbar, true);
    show(energybar, true);
    oldScore = score;
    gameovercoinsspawned = false;
    clearSky();
    resetBannerAdShown();
    continuedGame = true;
}

void GameOverFlow::payOutCoins(int count) {
    auto* launcher = coinspawn ? coinspawn->getComponent<scoring::coinspawn>() : nullptr;
    // Without a launcher a count of 0 stays silent, since nothing is lost.
    if (!launcher) {
        if (count > 0) {
            platform::Log::warning("Playercontroller: no coin payout launcher on coinspawn; " +
                                   std::to_string(count) + " coins not paid out");
        }
        return;
    }
    launcher->spawncoin(count);
}

void GameOverFlow::showGameOverBanner() {
    if (!GameOverBanner) return;
    if (auto* banner = GameOverBanner->getComponent<progression::GameOverBanner>())
        banner->showAd();
}

void GameOverFlow::clearSky() {
    if (planecontroller) {
        if (auto* planes = planecontroller->getComponent<enemies::Planecontrol>()) {
            planes->deleteOnScreenChildren();
        }
    }
    if (missilecontroller) {
        if (auto* missiles = missilecontroller->getComponent<enemies::Missilecontrol>()) {
            missiles->deleteAllMissiles();
        }
    }
}

}  // namespace player
