// The two shipped language files: each loads whole, they hold the same ids, and every id the
// game gives a translated text at run time is there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "localization/I18n.h"
#include "platform/core/Log.h"
#include "platform/device/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "shared/PrefKeys.h"

namespace localization {
namespace {

using platform::Log;

class LanguageFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::setResourceRoot(SKYLULL_SOURCE_RESOURCES); }
    void TearDown() override { platform::setResourceRoot({}); }

    I18n::Table load(std::string_view language) {
        shared::write(prefs, shared::keys::language, language);
        Log::clear();
        EXPECT_TRUE(I18n::LoadLanguage(prefs)) << language;
        EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
        return I18n::Fields(prefs);
    }
    static std::set<std::string> idsOf(const I18n::Table& table) {
        std::set<std::string> ids;
        for (const auto& [id, text] : table) ids.insert(id);
        return ids;
    }

    platform::PreferenceStore prefs;
};

TEST_F(LanguageFilesTest, BothLoadWholeWithTheSameIds) {
    const I18n::Table english = load("en");
    const I18n::Table chinese = load("zh");
    EXPECT_EQ(idsOf(english), idsOf(chinese));
    // Not the English fallback in disguise.
    EXPECT_NE(english.at("Buy"), chinese.at("Buy"));
    for (const auto* table : {&english, &chinese}) {
        for (const auto& [id, text] : *table) EXPECT_FALSE(text.empty()) << id;
    }
}

TEST_F(LanguageFilesTest, EveryIdTheGameAssignsIsTranslated) {
    const std::string_view needed[] = {
        // Power button side, highscore captions and the score title.
        "automatic", "left", "right", "Highscore", "NewHighscore", "Score",
        // Shop captions and the unavailable plane's name.
        "Buy", "Choose", "Selected", "Not available", "?",
        // Planes and skins, named as the shop stores them.
        "boost", "undead boost", "spike", "spike DX", "bat spike", "pulse", "jack-o-pulse",
        "shotgun", "wizard shotgun", "smokey", "phantom smokey", "katana", "death katana", "zappy",
        "frankenstine zappy", "ice dragon", "red phoenix",
        // The duel's verdicts.
        "Player 1 wins", "Player 2 wins", "Draw",
        // Game modes and the new-plane event.
        "Arcade", "Creative", "recieve", "recieved", "Event ended",
        // Creative slider titles.
        "Maxacc", "Termvel", "Gravity", "MissileMaxacc", "MissileTermvel", "MissileGravity",
        "PlaneMaxaccrangemin", "PlaneMaxaccrangemax", "PlaneTermVelrangemin",
        "PlaneTermVelrangemax", "PlaneGravityrangemin", "PlaneGravityrangemax"};
    for (const std::string_view language : {"en", "zh"}) {
        const I18n::Table table = load(language);
        for (const std::string_view id : needed) {
            EXPECT_TRUE(table.contains(std::string(id))) << language << " lacks " << id;
        }
    }
}

}  // namespace
}  // namespace localization
