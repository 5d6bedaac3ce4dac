// The saved money: every change reads the stored amount, adds to it and
// writes it back, so changes from the coins, the gift chest and the shop
// never overwrite one another.
#pragma once

#include "platform/prefs/PreferenceStore.h"

namespace scoring {

// money += value (a negative value spends), held to the int range rather than
// overflowing, so no amount of coins wraps the saved money round.
void addmoney(platform::PreferenceStore& prefs, int value);

}  // namespace scoring
