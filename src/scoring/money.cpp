#include "scoring/money.h"

#include "progression/PrefKeys.h"

namespace scoring {

void addmoney(platform::PreferenceStore& prefs, int value) {
    using namespace progression;
    write(prefs, keys::money, read(prefs, keys::money) + value);
}

}  // namespace scoring
