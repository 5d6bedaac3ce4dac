// The language the device's user has chosen for the system, as far as the platform can tell.
// Unknown means the device did not say or said something that is not one of these languages.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

// The device's language: the override when one is set, otherwise the first of the variables
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set and not empty decides.
SystemLanguage systemLanguage();

// Reads a locale name such as "pt_BR.UTF-8", "zh-Hant-TW" or "sr_RS@latin": an ISO 639 language
// code, then optionally a script and a region separated by "_" or "-", an encoding after "."
// and a modifier after "@". Letter case does not matter. Chinese is told apart by script first,
// then by region; bare "zh" is plain Chinese. Old codes ("iw", "in", "no", "sh") are read too.
SystemLanguage systemLanguageFromLocaleName(std::string_view localeName);

// Makes systemLanguage() report a fixed language, for tests; nullopt returns to the device's.
void setSystemLanguageOverride(std::optional<SystemLanguage> language);

}  // namespace platform
