/*
 * Copies the run's counters into their captions each frame, assigning a text only when its digits
 * differ, so an unchanged caption is left untouched.
 */
#include "scoring/RunSummary.h"

#include <string>

namespace scoring {

namespace {

void show(platform::Text* text, int value) {
    if (!text) return;
    const std::string shown = std::to_string(value);
    if (text->text != shown) text->text = shown;
}

}  // namespace

void RunSummary::lateUpdate() {
    show(killstext.get(), tally ? tally->kills : 0);
    show(bestcombotext.get(), tally ? tally->bestcombo : 0);
    show(coinstext.get(), payout ? payout->launched : 0);
}

}  // namespace scoring
