// The device language: locale names of every shape the systems write, old and new language
// codes, the Chinese variants, and which environment variable decides.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/device/SystemLanguage.h"

namespace platform {
namespace {

// A locale name as a system would write it, and the language it must be read as.
struct NamedLocale {
    const char* name;
    SystemLanguage language;
};

TEST(SystemLanguageFromLocaleName, ReadsCodesWithRegionScriptEncodingAndModifier) {
    using L = SystemLanguage;
    // Letter case does not matter and both "_" and "-" separate parts. The language code has to
    // match as a whole, so "enx" and "english" are unknown although they begin with "en". In
    // "zh-Hans-HK" the script gives Simplified even though HK alone gives Traditional, while the
    // US in "zh_US" settles nothing and leaves plain Chinese.
    const NamedLocale cases[] = {
        {"en", L::English},
        {"en_US.UTF-8", L::English},
        {"EN_gb", L::English},
        {"en-US", L::English},
        {"fr_CA.ISO-8859-1", L::French},
        {"de_DE@euro", L::German},
        {"pt_BR.utf8", L::Portuguese},
        {"ca_ES@valencia", L::Catalan},
        {"sr_RS@latin", L::SerboCroatian},
        {"af", L::Afrikaans},
        {"ar_EG", L::Arabic},
        {"eu_ES", L::Basque},
        {"be_BY", L::Belarusian},
        {"bg", L::Bulgarian},
        {"cs_CZ", L::Czech},
        {"da", L::Danish},
        {"nl_BE", L::Dutch},
        {"et", L::Estonian},
        {"fo_FO", L::Faroese},
        {"fi", L::Finnish},
        {"el_GR", L::Greek},
        {"hu", L::Hungarian},
        {"is_IS", L::Icelandic},
        {"it_IT", L::Italian},
        {"ja_JP.eucJP", L::Japanese},
        {"ko_KR", L::Korean},
        {"lv", L::Latvian},
        {"lt_LT", L::Lithuanian},
        {"pl", L::Polish},
        {"ro_RO", L::Romanian},
        {"ru_RU.KOI8-R", L::Russian},
        {"sk", L::Slovak},
        {"sl_SI", L::Slovenian},
        {"es_MX", L::Spanish},
        {"sv_FI", L::Swedish},
        {"th_TH", L::Thai},
        {"tr", L::Turkish},
        {"uk_UA", L::Ukrainian},
        {"vi_VN", L::Vietnamese},
        // Old and new codes for the same language.
        {"he_IL", L::Hebrew},
        {"iw_IL", L::Hebrew},
        {"id_ID", L::Indonesian},
        {"in_ID", L::Indonesian},
        {"nb_NO", L::Norwegian},
        {"nn_NO", L::Norwegian},
        {"no_NO", L::Norwegian},
        {"sh", L::SerboCroatian},
        {"hr_HR", L::SerboCroatian},
        {"bs_BA", L::SerboCroatian},
        {"sr_Cyrl_RS", L::SerboCroatian},
        // Chinese: the script decides, then the region; neither leaves plain Chinese.
        {"zh", L::Chinese},
        {"zh.UTF-8", L::Chinese},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-MO", L::ChineseTraditional},
        {"zh_Hant", L::ChineseTraditional},
        {"zh-hant-CN", L::ChineseTraditional},
        {"zh_CN.GB18030", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh_Hans", L::ChineseSimplified},
        {"zh-Hans-HK", L::ChineseSimplified},
        {"zh_US", L::Chinese},
        // Nothing the platform can tell.
        {"", L::Unknown},
        {"C", L::Unknown},
        {"C.UTF-8", L::Unknown},
        {"POSIX", L::Unknown},
        {"xx_YY", L::Unknown},
        {"english", L::Unknown},
        {"e1_US", L::Unknown},
        {"_US", L::Unknown},
        {".UTF-8", L::Unknown},
        {"@euro", L::Unknown},
        {"enx", L::Unknown},
    };
    for (const NamedLocale& locale : cases) {
        // The name is quoted in the message so that a failure on the empty name can still be
        // recognised.
        EXPECT_EQ(systemLanguageFromLocaleName(locale.name), locale.language)
            << "locale \"" << locale.name << "\"";
    }
}

// The variables read, in order, each set or cleared as a case says; the old values come back
// at the end so the rest of the run sees the machine's own locale.
class SystemLanguageEnvironment : public ::testing::Test {
  protected:
    // The order is the order of precedence, and the tests address the variables by position:
    // set(0, ...) is LANGUAGE and set(3, ...) is LANG. Reordering the list would silently change
    // what the cases mean.
    static constexpr const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (std::size_t i = 0; i < std::size(variables); ++i) {
            // Copied into a string because later setenv calls may invalidate the pointer. A
            // variable that was not set leaves its slot without a value.
            if (const char* value = ::getenv(variables[i])) saved[i] = value;
        }
    }
    void TearDown() override {
        // The override outlives a single call, so it is cleared here even when a test stops before
        // clearing it itself.
        setSystemLanguageOverride(std::nullopt);
        for (std::size_t i = 0; i < std::size(variables); ++i) set(i, saved[i]);
    }
    // No value removes the variable, while an empty string sets it to empty. The two must stay
    // apart because the cases below test both.
    static void set(std::size_t index, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(variables[index], value->c_str(), 1);
        } else {
            ::unsetenv(variables[index]);
        }
    }

    // Same positions as variables; no value means the variable was not set when the test began.
    std::optional<std::string> saved[std::size(variables)];
};

struct EnvironmentCase {
    // In the same order as variables, so a row reads from the strongest setting to the weakest.
    std::optional<std::string> language, lcAll, lcMessages, lang;
    SystemLanguage expected;
};

TEST_F(SystemLanguageEnvironment, TheFirstVariableThatIsSetAndNotEmptyDecides) {
    using L = SystemLanguage;
    const std::nullopt_t unset = std::nullopt;
    // LANGUAGE is a list split at colons: "fr_CA:en_US" gives its first entry, ":ja_JP:en" skips
    // the empty one and gives Japanese, and ":" holds no entry, so LANG decides and gives German.
    // A value that names no language still ends the search: with LC_ALL at "POSIX" the answer is
    // Unknown, although LANG says German.
    const EnvironmentCase cases[] = {
        {"fr_CA:en_US", "de_DE.UTF-8", "es_ES", "it_IT", L::French},
        {":ja_JP:en", unset, unset, "de_DE", L::Japanese},
        {":", unset, unset, "de_DE", L::German},
        {"", "es_ES.UTF-8", "ru_RU", "de_DE", L::Spanish},
        {unset, "", "ru_RU.UTF-8", "de_DE", L::Russian},
        {unset, unset, "", "zh_TW.UTF-8", L::ChineseTraditional},
        {unset, "POSIX", unset, "de_DE", L::Unknown},
        {unset, unset, unset, "C.UTF-8", L::Unknown},
        {unset, unset, unset, unset, L::Unknown},
    };
    // Each pass writes the four variables, so nothing from the previous row or the machine's own
    // locale takes part.
    for (const EnvironmentCase& c : cases) {
        set(0, c.language);
        set(1, c.lcAll);
        set(2, c.lcMessages);
        set(3, c.lang);
        // The environment has to be read afresh on each call; an answer kept from the first row
        // would fail the next ones.
        EXPECT_EQ(systemLanguage(), c.expected)
            << "LANGUAGE=" << c.language.value_or("(unset)")
            << " LC_ALL=" << c.lcAll.value_or("(unset)")
            << " LC_MESSAGES=" << c.lcMessages.value_or("(unset)")
            << " LANG=" << c.lang.value_or("(unset)");
    }
}

TEST_F(SystemLanguageEnvironment, TheOverrideWinsUntilCleared) {
    set(0, std::nullopt);
    set(1, std::nullopt);
    set(2, std::nullopt);
    set(3, "de_DE.UTF-8");
    // LANG still says German, so Hebrew can come from the override alone.
    setSystemLanguageOverride(SystemLanguage::Hebrew);
    EXPECT_EQ(systemLanguage(), SystemLanguage::Hebrew);
    // Unknown is a real override value and hides the environment too. Clearing takes nullopt,
    // after which LANG decides again.
    setSystemLanguageOverride(SystemLanguage::Unknown);
    EXPECT_EQ(systemLanguage(), SystemLanguage::Unknown);
    setSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(systemLanguage(), SystemLanguage::German);
}

}  // namespace
}  // namespace platform
