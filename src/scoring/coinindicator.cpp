/*
 * Holds no amount of its own: the caption and the additions both go through the saved money.
 */
#include "scoring/coinindicator.h"

#include <string>

#include "scoring/money.h"
#include "shared/PrefKeys.h"

namespace scoring {

void coinindicator::lateUpdate() {
    if (text) text->text = std::to_string(read(prefs(), shared::keys::money));
}

void coinindicator::addMoney(int amount) {
    addmoney(prefs(), amount);
}

}  // namespace scoring
