#include "scoring/money.h"

#include "shared/PrefKeys.h"

namespace scoring {

void addmoney(platform::PreferenceStore& prefs, int value) {
    namespace keys = shared::keys;
    write(prefs, keys::money, read(prefs, keys::money) + value);
}

}  // namespace scoring
