/*
 * Compares the combo count with last frame's and turns a rise into a decaying font size.
 */
#include "scoring/ComboPop.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace scoring {

void ComboPop::update() {
    if (!combo || !text) return;
    if (combo->combocount > seen_) pop_ = 1.0f;
    seen_ = combo->combocount;
    // Squared, so at pop_ 0.5 only a quarter of the swelling is left.
    text->fontSize = fontSize * (1.0f + popgrowth * pop_ * pop_);
    pop_ = std::max(0.0f, pop_ - time().unscaledDeltaTime / poptime);
}

}  // namespace scoring
