// The game's one table of translated texts, by text id, filled from the language file that the
// stored "language" names (Resources/I18n/<code>.txt; the English file when that one is missing).
// A static holder: one table for the whole run, replaced whole by every load and never touched
// between loads, so a language change reaches the screen exactly when the table is reloaded.
#pragma once

#include <string>
#include <unordered_map>

namespace platform {
class PreferenceStore;
}

namespace localization {

class I18n {
  public:
    using Table = std::unordered_map<std::string, std::string>;

    I18n() = delete;

    // The texts of the last load. The first read of the run loads the table from `prefs` first,
    // so a lookup never meets a table that was never filled; later reads only read.
    static const Table& Fields(const platform::PreferenceStore& prefs);

    // Empties the table and refills it from "I18n/" + the stored "language", exactly as stored,
    // or silently from "I18n/en" when there is no such file. The file is read line by line:
    // lines end at LF or CR LF (a lone CR stays in its line); a line whose first character is
    // "#" or that has no "=" is skipped; otherwise the key is everything before the first "=",
    // blanks included, and the text everything after it, in which each backslash-n becomes a
    // line break. Returns false when the load stopped short, each time with an error line in
    // the log: no English file either (the table stays empty), or a key seen twice (the entries
    // before that line stay, the lines from it on are not read).
    static bool LoadLanguage(const platform::PreferenceStore& prefs);

    // The device's system language as an upper-case two-letter code in the older forms
    // ("IW" Hebrew, "IN" Indonesian, "BY" Belarusian, "SH" Serbo-Croatian, "ZH" for every
    // Chinese); "EN" when the device does not say. Neither code touches the table.
    static std::string Get2LetterISOCodeFromSystemLanguage();
    // The same code in lower case ("en", "zh", "iw", ...).
    static std::string GetLanguage();
};

}  // namespace localization
