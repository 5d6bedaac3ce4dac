#include "scoring/KillCredit.h"

#include "player/Playercontroller.h"
#include "scoring/Combo.h"

namespace scoring {

void creditKill(player::Playercontroller& player, Combo* combo, const std::string& credit,
                bool arcade) {
    const bool chained = credit == "bullet" || credit == "missile";
    if (!chained && credit != "player") return;
    if (arcade && combo) {
        if (chained) {
            combo->combo();
        } else {
            combo->dropcombo();
        }
    }
    // Checked after the combo step, which never changes health.
    if (player.health >= 0.0f) player.score += 1;
}

}  // namespace scoring
