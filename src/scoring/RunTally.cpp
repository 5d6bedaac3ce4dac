/*
 * Counts the kills that scored and keeps the longest chain as a running maximum, so a later,
 * shorter chain cannot lower it.
 */
#include "scoring/RunTally.h"

#include <algorithm>

#include "platform/core/Description.h"

namespace scoring {

void RunTally::credited(int points) {
    if (points <= 0) return;
    ++kills;
    if (combo) bestcombo = std::max(bestcombo, combo->combocount);
}

void RunTally::describe(platform::Description& out) const {
    out.field("kills", kills);
    out.field("bestcombo", bestcombo);
}

}  // namespace scoring
