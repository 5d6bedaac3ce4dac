#include "scoring/coinindicator.h"

#include <string>

#include "progression/PrefKeys.h"
#include "scoring/money.h"

namespace scoring {

void coinindicator::lateUpdate() {
    if (text) text->text = std::to_string(read(prefs(), progression::keys::money));
}

void coinindicator::addMoney(int amount) {
    addmoney(prefs(), amount);
}

}  // namespace scoring
