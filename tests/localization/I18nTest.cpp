// The language table: the line rules of the language files, the English fallback, the error
// line when no file is there, duplicate keys, and the device language code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "localization/I18n.h"
#include "platform/core/Log.h"
#include "platform/device/Resources.h"
#include "platform/device/SystemLanguage.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "shared/PrefKeys.h"

namespace localization {
namespace {

using platform::Log;
using platform::LogLevel;
using Table = I18n::Table;

// Each test gets its own resource folder, and ship and unship add or remove one language file in
// it. A check usually ships files, calls load, then reads the result through fields and the log.
// The table is reached through static I18n calls, so a test must load before it trusts what fields
// returns.
class I18nTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "I18n");
        platform::setResourceRoot(root);
    }
    // Clears the root set in SetUp, so that no later test goes on reading from this test's folder.
    void TearDown() override { platform::setResourceRoot({}); }

    // The bytes must reach the file unchanged, because the CR and LF cases depend on the exact
    // line ends.
    void ship(std::string_view code, std::string_view text) {
        platform::testing::writeBytes(root / "I18n" / (std::string(code) + ".txt"), text);
    }
    void unship(std::string_view code) {
        std::filesystem::remove(root / "I18n" / (std::string(code) + ".txt"));
    }
    // The language has to be stored before the load, as LoadLanguage takes it from the
    // preferences. A false result still leaves a table to read, either empty or cut short.
    bool load(std::string_view language) {
        shared::write(prefs, shared::keys::language, language);
        return I18n::LoadLanguage(prefs);
    }
    const Table& fields() { return I18n::Fields(prefs); }

    // Declared before root because members are initialised in this order and root is built from
    // it.
    platform::testing::TempFolder folder;
    std::filesystem::path root = folder / "Resources";
    platform::PreferenceStore prefs;
};

TEST_F(I18nTest, LinesAreReadByTheFileRules) {
    struct Case {
        std::string_view what;
        std::string_view file;
        Table expected;
    };
    // Both sides are C++ literals, so each backslash is doubled. In the "other backslashes" row
    // the file holds two backslashes before the n: the first stays and the second joins the n as a
    // line break, so a backslash does not escape another one.
    const Case cases[] = {
        {"only the first = splits", "a=b=c", {{"a", "b=c"}}},
        {"a line starting with = has the empty key", "=x", {{"", "x"}}},
        {"nothing after = is the empty text", "k=", {{"k", ""}}},
        {"blanks belong to key and text", " k = v ", {{" k ", " v "}}},
        {"# first is a comment, # after a blank is not", "#c=1\n #d=2", {{" #d", "2"}}},
        {"backslash-n breaks the text, never the key", "k\\n=a\\nb", {{"k\\n", "a\nb"}}},
        {"other backslashes stay", "k=a\\tb\\\\nc\\", {{"k", "a\\tb\\\nc\\"}}},
        {"CR LF ends lines", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"LF ends lines", "a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        {"a lone CR stays in its line", "a=1\rb=2\r", {{"a", "1\rb=2\r"}}},
        {"only the CR next to the LF is part of the break",
         "a=1\r\r\nb=2",
         {{"a", "1\r"}, {"b", "2"}}},
        {"the last line needs no line end", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"lines without = are skipped", "\n\nplain\n  \r\n\na=1\n", {{"a", "1"}}},
        {"an empty file is an empty table", "", {}},
        {"UTF-8 passes through", "天空=晴朗的天空", {{"天空", "晴朗的天空"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ship("en", c.file);
        Log::clear();
        EXPECT_TRUE(load("en"));
        // The same en.txt is rewritten for every row, so a match also shows that nothing is left
        // from the row before. The empty file, for one, must not keep the a=1 of the preceding
        // row.
        EXPECT_EQ(fields(), c.expected);
        // Comments, blank lines and lines without = are dropped without a word in the log.
        EXPECT_TRUE(Log::lines().empty());
    }
}

TEST_F(I18nTest, EveryLoadReplacesTheWholeTable) {
    ship("en", "a=1\nb=2");
    ship("zh", "a=一");
    ASSERT_TRUE(load("en"));
    const Table* before = &fields();
    ASSERT_TRUE(load("zh"));
    // A load changes the contents but not the address, so a reference from Fields sees the new
    // language after the next load.
    EXPECT_EQ(&fields(), before);
    // The key b exists only in the English file and must be gone: tables are not merged, and
    // English does not fill in single missing keys.
    EXPECT_EQ(fields(), (Table{{"a", "一"}}));
}

TEST_F(I18nTest, ChangingTheStoredLanguageAloneChangesNothing) {
    ship("en", "a=1");
    ship("zh", "a=一");
    ASSERT_TRUE(load("en"));
    // Fields takes the preferences too, yet does not compare the stored language with the loaded
    // one. Code that changes the language has to call LoadLanguage itself.
    shared::write(prefs, shared::keys::language, "zh");
    EXPECT_EQ(fields().at("a"), "1");
}

TEST_F(I18nTest, ALanguageWithoutAFileGetsEnglishSilently) {
    ship("en", "a=English");
    // The zh file is there to catch a loader that trims, lowers case or follows the path: each of
    // those would show 中文 instead of the English text.
    ship("zh", "a=中文");
    // Codes are used exactly as stored, and a stored path reaches no file.
    for (const std::string_view language : {"fr", "", "ZH", "zh ", "../I18n/zh", "z\nh"}) {
        SCOPED_TRACE(language);
        Log::clear();
        EXPECT_TRUE(load(language));
        EXPECT_EQ(fields(), (Table{{"a", "English"}}));
        // The message is only built when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
    }
}

TEST_F(I18nTest, StoredZhWithoutAZhFileLoadsEnglish) {
    ship("en", "a=English");
    EXPECT_TRUE(load("zh"));
    EXPECT_EQ(fields(), (Table{{"a", "English"}}));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(I18nTest, NoFileAtAllEmptiesTheTableWithTheErrorLine) {
    ship("en", "a=1");
    ASSERT_TRUE(load("en"));
    // With en.txt gone as well, both the requested file and the fallback are missing, and the a=1
    // loaded earlier must not survive.
    unship("en");
    Log::clear();
    EXPECT_FALSE(load("zh"));
    EXPECT_TRUE(fields().empty());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().front().level, LogLevel::Error);
    // The line names the file of the requested language, not the English fallback, and uses a
    // fixed Assets/Resources prefix instead of the real folder.
    EXPECT_EQ(Log::lines().front().text, "File not found for I18n: Assets/Resources/I18n/zh.txt");

    // A load that finds its file again fills the table again.
    ship("zh", "a=一");
    EXPECT_TRUE(load("zh"));
    EXPECT_EQ(fields(), (Table{{"a", "一"}}));
}

TEST_F(I18nTest, TheErrorLineShowsControlCharactersAsEscapes) {
    Log::clear();
    // The line feed in the code must appear as \x0a, which keeps the error on a single log line.
    EXPECT_FALSE(load("x\ny"));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().front().text,
              "File not found for I18n: Assets/Resources/I18n/x\\x0ay.txt");
}

TEST_F(I18nTest, ADuplicateKeyStopsTheLoadKeepingWhatCameBefore) {
    ship("en", "a=1\nb=2\na=3\nc=4\n");
    Log::clear();
    EXPECT_FALSE(load("en"));
    EXPECT_EQ(fields(), (Table{{"a", "1"}, {"b", "2"}}));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().front().level, LogLevel::Error);
    EXPECT_NE(Log::lines().front().text.find("\"a\""), std::string::npos);
    EXPECT_NE(Log::lines().front().text.find("line 3"), std::string::npos);
}

TEST_F(I18nTest, KeysDifferingOnlyInCaseOrBlanksAreNotDuplicates) {
    // The third key is "a" with a trailing blank, so all three lines have different keys.
    ship("en", "a=1\nA=2\na =3\n");
    EXPECT_TRUE(load("en"));
    EXPECT_EQ(fields().size(), 3u);
}

TEST(I18nLanguageCode, FollowsTheDeviceLanguageInTheOlderTwoLetterForms) {
    using platform::SystemLanguage;
    struct Case {
        SystemLanguage device;
        std::string_view upper;
        std::string_view lower;
    };
    // Hebrew, Indonesian and Belarusian expect IW, IN and BY where current ISO 639 lists HE, ID
    // and BE. All three Chinese values share ZH, and an unknown device language counts as English.
    const Case cases[] = {
        {SystemLanguage::English, "EN", "en"},
        {SystemLanguage::ChineseTraditional, "ZH", "zh"},
        {SystemLanguage::ChineseSimplified, "ZH", "zh"},
        {SystemLanguage::Chinese, "ZH", "zh"},
        {SystemLanguage::Hebrew, "IW", "iw"},
        {SystemLanguage::Indonesian, "IN", "in"},
        {SystemLanguage::Belarusian, "BY", "by"},
        {SystemLanguage::SerboCroatian, "SH", "sh"},
        {SystemLanguage::Greek, "EL", "el"},
        {SystemLanguage::Ukrainian, "UK", "uk"},
        {SystemLanguage::Unknown, "EN", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        platform::setSystemLanguageOverride(c.device);
        EXPECT_EQ(I18n::Get2LetterISOCodeFromSystemLanguage(), c.upper);
        EXPECT_EQ(I18n::GetLanguage(), c.lower);
    }
    // There is no fixture to clear the override, so it is done here. The loop uses only EXPECT
    // checks, which do not leave the test early when they fail.
    platform::setSystemLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace localization
