/*
 * Turns a kill's credit into score changes and measures the result as the score's difference, so
 * the bonus added inside combo() is included.
 */
#include "scoring/KillCredit.h"

#include "scoring/Combo.h"

namespace scoring {

int creditKill(PlayerView& player, Combo* combo, const std::string& credit, bool arcade) {
    const bool chained = credit == "bullet" || credit == "missile";
    if (!chained && credit != "player") return 0;
    const int before = player.currentScore();
    if (arcade && combo) {
        if (chained) {
            // At health exactly 0 this adds nothing, yet the point below still counts, so 1 is
            // returned.
            combo->combo();
        } else {
            combo->dropcombo();
        }
    }
    // Checked after the combo step, which never changes health.
    if (player.currentHealth() >= 0.0f) player.addscore(1);
    return player.currentScore() - before;
}

}  // namespace scoring
