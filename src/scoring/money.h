// The saved money: every change reads the stored amount, adds to it and
// writes it back, so changes from the coins, the gift chest and the shop
// never overwrite one another.
#pragma once

#include "platform/prefs/PreferenceStore.h"

namespace scoring {

// money += value (a negative value spends).
void addmoney(platform::PreferenceStore& prefs, int value);

}  // namespace scoring
