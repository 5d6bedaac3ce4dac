/*
 * Works out the player's language from locale names in the environment, unless an override is set.
 * systemLanguage picks one variable and hands its value to systemLanguageFromLocaleName, which
 * cuts it into lower-case subtags and looks the first one up in a table; for Chinese the other
 * subtags decide the variant. The override is the only state kept between calls, and the
 * environment is read anew each time.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

// Empty lets the environment decide. A stored Unknown still counts as an override and is returned
// as it stands.
std::optional<SystemLanguage> languageOverride;

// The lookup compares code with a subtag already in lower case, so entries must be in lower case
// too. Several codes may share one language, as "he" and "iw" do.
struct CodeLanguage {
    std::string_view code;
    SystemLanguage language;
};

// Chinese is missing on purpose: its variant depends on the script and region.
constexpr CodeLanguage languagesByCode[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Changes ASCII letters only, so the result does not depend on the C locale and other bytes pass
// through untouched.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// True for empty text as well, so the caller has to check the length itself.
bool allLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The script subtag decides when there is one, because Simplified Chinese is also written in
// Hong Kong and Traditional in mainland settings; otherwise the region's usual script does.
SystemLanguage chineseVariant(const std::vector<std::string>& subtags) {
    // All subtags are searched for a script before any region counts: "zh-Hans-HK" gives
    // Simplified, although "hk" alone would give Traditional. The subtags must already be in lower
    // case.
    for (const std::string& subtag : subtags) {
        if (subtag == "hant") return SystemLanguage::ChineseTraditional;
        if (subtag == "hans") return SystemLanguage::ChineseSimplified;
    }
    for (const std::string& subtag : subtags) {
        if (subtag == "tw" || subtag == "hk" || subtag == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
        if (subtag == "cn" || subtag == "sg" || subtag == "my") {
            return SystemLanguage::ChineseSimplified;
        }
    }
    return SystemLanguage::Chinese;
}

// LANGUAGE holds a priority list such as "fr_CA:fr:en"; the user's first choice counts.
std::string_view firstListEntry(std::string_view list) {
    // Empty entries are skipped, so ":fr:en" gives "fr". A list of nothing but colons gives an
    // empty view, and systemLanguage then tries its next variable.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) return entry;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace

SystemLanguage systemLanguageFromLocaleName(std::string_view localeName) {
    // Without "." or "@" the search gives npos and substr keeps the whole name. The modifier plays
    // no part: "sr_RS@latin" is read as "sr_RS".
    const std::string_view tags = localeName.substr(0, localeName.find_first_of(".@"));
    std::vector<std::string> subtags;
    std::size_t start = 0;
    // Runs at least once, so subtags.front() exists even for an empty name; its length check then
    // gives Unknown.
    for (;;) {
        const std::size_t end = tags.find_first_of("_-", start);
        // For the last subtag end is npos, and the huge count that results makes substr stop at
        // the end of tags.
        subtags.push_back(lowerCase(tags.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string& code = subtags.front();
    // "C" and "POSIX" fall out here: neither is a language code.
    if (code.size() < 2 || code.size() > 3 || !allLetters(code)) return SystemLanguage::Unknown;
    // Must come before the table search, which has no "zh" entry and would end in Unknown.
    if (code == "zh") return chineseVariant(subtags);
    for (const CodeLanguage& entry : languagesByCode) {
        if (entry.code == code) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguage() {
    if (languageOverride) return *languageOverride;
    // The order in which gettext looks for the language of messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) continue;
        const std::string_view name = variable == std::string_view("LANGUAGE")
                                          ? firstListEntry(value)
                                          : std::string_view(value);
        // The first name that is not empty settles it, even when it is not recognised: with
        // LANGUAGE unset, LC_ALL=C and LANG=fr_FR the result is Unknown, and LANG is not tried.
        if (!name.empty()) return systemLanguageFromLocaleName(name);
    }
    return SystemLanguage::Unknown;
}

void setSystemLanguageOverride(std::optional<SystemLanguage> language) {
    languageOverride = language;
}

}  // namespace platform
