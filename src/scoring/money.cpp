#include "scoring/money.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "shared/PrefKeys.h"

namespace scoring {

void addmoney(platform::PreferenceStore& prefs, int value) {
    namespace keys = shared::keys;
    // Summed wide and held to the int range, so a rich save stays rich at the
    // top instead of wrapping round to a debt.
    const long long sum = static_cast<long long>(read(prefs, keys::money)) + value;
    const long long held = std::clamp<long long>(sum, INT_MIN, INT_MAX);
    if (held != sum) {
        platform::Log::warning("Money: " + std::to_string(sum) + " is past what can be saved; " +
                               std::to_string(held) + " is kept");
    }
    write(prefs, keys::money, static_cast<int>(held));
}

}  // namespace scoring
