/*
 * Loads a language file into one process-wide table and maps the device language to a two-letter
 * code. LoadLanguage empties the table, reads the stored language's file or else the English one,
 * and hands the text to fill, which splits it into keys and texts. Fields triggers that load on
 * the first read and afterwards returns the table as it stands, so a changed preference shows only
 * after another LoadLanguage. The table and the loaded flag are plain shared state with no
 * locking.
 */
#include "localization/I18n.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/Resources.h"
#include "platform/device/SystemLanguage.h"
#include "shared/PrefKeys.h"

namespace localization {

namespace {

constexpr std::string_view kFolder = "I18n";
constexpr std::string_view kExtension = ".txt";
constexpr std::string_view kFallbackCode = "en";
// Where the language files sit in the game's resource tree, as the not-found line names them.
constexpr std::string_view kShippedFolder = "Assets/Resources/I18n/";

// Built on first use, so the table exists even when another static object asks for it during
// start-up.
I18n::Table& table() {
    static I18n::Table fields;
    return fields;
}

// Records that a load was attempted, not that it succeeded; otherwise a missing file would be
// looked for and logged again at every lookup.
bool everLoaded = false;

std::string fileName(std::string_view code) {
    return std::string(kFolder) + "/" + std::string(code) + std::string(kExtension);
}

// Only a code that names a file directly inside the language folder can have a file; any other
// saved value (empty, a path, control characters) simply has none, like any unshipped code.
bool canNameAFile(std::string_view code) {
    if (code.empty()) return false;
    for (const char c : code) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as below 0x20, so
        // a non-ASCII code would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

// The file of `code`, or nullopt when it is not shipped. A code without a file is an ordinary
// case (it falls back to English without a word), so existence is checked before the loader,
// which would warn about a missing file; the loader still guards the folder's bounds.
std::optional<std::string> readLanguageFile(std::string_view code) {
    if (!canNameAFile(code)) return std::nullopt;
    const std::filesystem::path root = platform::resourceRoot();
    // With an empty root the path below would be relative and resolve against the working
    // directory.
    if (root.empty()) return std::nullopt;
    const std::string name = std::string(code) + std::string(kExtension);
    // The u8string makes the path take the bytes as UTF-8 instead of the platform's narrow
    // encoding.
    const std::filesystem::path file =
        root / kFolder / std::filesystem::path(std::u8string(name.begin(), name.end()));
    // With an error_code, a failed file query counts as no file instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return platform::loadTextResource(fileName(code));
}

// Replaces each backslash and n pair with one line feed, so the four characters a\nb become three.
// Any other backslash is kept, including one at the very end, where the bounds check stops the
// look-ahead.
std::string withLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Adds every entry of `text` in order; false at the first key already in the table.
bool fill(I18n::Table& fields, std::string_view text, std::string_view code) {
    std::size_t start = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        // For "a=1\r\nb=2" the first pass finds the line feed at 4, drops end to 3 for the CR,
        // reads "a=1" and moves start to 5. The second pass finds no line feed, so it takes the
        // rest, "b=2", and is the last.
        const std::size_t lineFeed = text.find('\n', start);
        const bool last = lineFeed == std::string_view::npos;
        std::size_t end = last ? text.size() : lineFeed;
        // Only the CR of a CR LF pair belongs to the break.
        if (!last && end > start && text[end - 1] == '\r') --end;
        const std::string_view line = text.substr(start, end - start);
        // Only the first "=" splits: "a=b=c" gives key "a" and text "b=c". A line "=x" is accepted
        // too, under the empty key.
        const std::size_t equals = line.find('=');
        if (!line.empty() && line.front() != '#' && equals != std::string_view::npos) {
            const std::string_view key = line.substr(0, equals);
            // emplace never overwrites, so the first text of a repeated key stays in the table and
            // the false result ends the load.
            if (!fields.emplace(key, withLineBreaks(line.substr(equals + 1))).second) {
                platform::Log::error("I18n: the key \"" + platform::printable(key) +
                                     "\" appears again in " + fileName(platform::printable(code)) +
                                     " at line " + std::to_string(lineNumber) +
                                     "; the rest of the file was not read");
                return false;
            }
        }
        // Checked after the line is handled, so a last line without a line feed still counts. A
        // text that ends in a line feed gets one more pass over an empty line, which is skipped.
        if (last) return true;
        start = lineFeed + 1;
    }
}

// The codes are string literals, so the returned view stays valid. The return after the switch
// covers a value outside the listed languages.
std::string_view codeOf(platform::SystemLanguage language) {
    using platform::SystemLanguage;
    switch (language) {
        case SystemLanguage::Afrikaans:
            return "AF";
        case SystemLanguage::Arabic:
            return "AR";
        case SystemLanguage::Basque:
            return "EU";
        case SystemLanguage::Belarusian:
            return "BY";
        case SystemLanguage::Bulgarian:
            return "BG";
        case SystemLanguage::Catalan:
            return "CA";
        case SystemLanguage::Chinese:
            return "ZH";
        case SystemLanguage::ChineseSimplified:
            return "ZH";
        case SystemLanguage::ChineseTraditional:
            return "ZH";
        case SystemLanguage::Czech:
            return "CS";
        case SystemLanguage::Danish:
            return "DA";
        case SystemLanguage::Dutch:
            return "NL";
        case SystemLanguage::English:
            return "EN";
        case SystemLanguage::Estonian:
            return "ET";
        case SystemLanguage::Faroese:
            return "FO";
        case SystemLanguage::Finnish:
            return "FI";
        case SystemLanguage::French:
            return "FR";
        case SystemLanguage::German:
            return "DE";
        case SystemLanguage::Greek:
            return "EL";
        case SystemLanguage::Hebrew:
            return "IW";
        case SystemLanguage::Hungarian:
            return "HU";
        case SystemLanguage::Icelandic:
            return "IS";
        case SystemLanguage::Indonesian:
            return "IN";
        case SystemLanguage::Italian:
            return "IT";
        case SystemLanguage::Japanese:
            return "JA";
        case SystemLanguage::Korean:
            return "KO";
        case SystemLanguage::Latvian:
            return "LV";
        case SystemLanguage::Lithuanian:
            return "LT";
        case SystemLanguage::Norwegian:
            return "NO";
        case SystemLanguage::Polish:
            return "PL";
        case SystemLanguage::Portuguese:
            return "PT";
        case SystemLanguage::Romanian:
            return "RO";
        case SystemLanguage::Russian:
            return "RU";
        case SystemLanguage::SerboCroatian:
            return "SH";
        case SystemLanguage::Slovak:
            return "SK";
        case SystemLanguage::Slovenian:
            return "SL";
        case SystemLanguage::Spanish:
            return "ES";
        case SystemLanguage::Swedish:
            return "SV";
        case SystemLanguage::Thai:
            return "TH";
        case SystemLanguage::Turkish:
            return "TR";
        case SystemLanguage::Ukrainian:
            return "UK";
        case SystemLanguage::Vietnamese:
            return "VI";
        case SystemLanguage::Unknown:
            return "EN";
    }
    return "EN";
}

}  // namespace

// Returns a reference to the live table, which the next load clears and refills in place:
// iterators and references to entries must not be kept across a load. After the first load, prefs
// is not consulted.
const I18n::Table& I18n::Fields(const platform::PreferenceStore& prefs) {
    if (!everLoaded) LoadLanguage(prefs);
    return table();
}

bool I18n::LoadLanguage(const platform::PreferenceStore& prefs) {
    everLoaded = true;
    I18n::Table& fields = table();
    // Cleared before any file is found, so a failed load leaves no texts of the previous language
    // behind.
    fields.clear();
    const std::string& language = shared::read(prefs, shared::keys::language);
    std::string_view code = language;
    std::optional<std::string> text = readLanguageFile(code);
    // With "fr" stored and no such file, code becomes "en", so fill names the file really read if
    // it reports a repeated key. The error below names the stored language instead.
    if (!text) {
        code = kFallbackCode;
        text = readLanguageFile(code);
    }
    if (!text) {
        platform::Log::error("File not found for I18n: " + std::string(kShippedFolder) +
                             platform::printable(language) + std::string(kExtension));
        return false;
    }
    return fill(fields, *text, code);
}

std::string I18n::Get2LetterISOCodeFromSystemLanguage() {
    return std::string(codeOf(platform::systemLanguage()));
}

std::string I18n::GetLanguage() {
    std::string code = Get2LetterISOCodeFromSystemLanguage();
    for (char& c : code) {
        // Shifts only A to Z and ignores the locale: 'I' is 8 past 'A', which gives 'i', so "IW"
        // becomes "iw".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return code;
}

}  // namespace localization
