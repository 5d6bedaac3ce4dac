#include "scoring/KillCredit.h"

#include "scoring/Combo.h"

namespace scoring {

void creditKill(PlayerView& player, Combo* combo, const std::string& credit, bool arcade) {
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
    if (player.currentHealth() >= 0.0f) player.addscore(1);
}

}  // namespace scoring
