// The settings string: the thirty creative values as one line of text that
// leaves the game (clipboard, chat, another player's device), so its order
// and separators never change. Thirty numbers in the float text form joined by
// single commas, in nine groups: the player's three, the enemy planes' three
// ranges, the missiles' three; each group from its lower bound to its upper.
//
// The numbers always use a point as the decimal separator, whatever the
// device's conventions: a comma there would collide with the field separator,
// and a string must read back on any device it is pasted into.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/text/FloatText.h"
#include "shared/PrefKeys.h"

namespace creative {

inline constexpr std::size_t kSettingsFieldCount = 30;
inline constexpr std::size_t kSettingsGroupCount = 9;
// Pasted text longer than this is refused rather than read: a real settings
// string is well under half of it, even with blanks around every number.
inline constexpr std::size_t kLongestSettingsText = 1000;

// The keys in string order.
extern const std::array<shared::FloatKey, kSettingsFieldCount> kSettingsFields;
// One past the last field of each group, in string order.
extern const std::array<std::size_t, kSettingsGroupCount> kSettingsGroupEnds;

using SettingsValues = std::array<float, kSettingsFieldCount>;

// The conventions the string is written and read with.
platform::NumberConventions settingsConventions();

// The string of the stored values (a missing key reads 0).
std::string settingsString(const platform::PreferenceStore& store);

// The first thirty numbers of `text`, blanks around each allowed and fields
// after the thirtieth ignored; nothing, with a warning that says why, when the
// text holds fewer or one of them is not a number. Empty text is no settings
// string but no mistake either, so it is refused without a warning.
std::optional<SettingsValues> parseSettingsString(std::string_view text);

}  // namespace creative
