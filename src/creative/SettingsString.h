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
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/text/FloatText.h"
#include "shared/PrefKeys.h"

namespace creative {

inline constexpr std::size_t kSettingsFieldCount = 30;
inline constexpr std::size_t kSettingsGroupCount = 9;
// The most the settings field takes: a real settings string is well under half
// of it, even with blanks around every number. The import itself reads text of
// any length (it stops after thirty fields).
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

// What a pasted text holds: its first `count` fields read as numbers, in
// string order. A whole settings string has all thirty.
struct ParsedSettings {
    SettingsValues values{};
    std::size_t count = 0;
};

// Reads the fields of `text` in order, blanks around each allowed, and stops at
// the first one that is missing or not a finite number, with a warning that
// names it; fields after the thirtieth are never looked at, so text of any
// length costs no more than thirty fields. Text without a comma is no settings
// string but no mistake either: it reads no field and warns nothing.
ParsedSettings parseSettingsString(std::string_view text);

}  // namespace creative
