// Translated texts, fonts, the language button and the credits in a running scene, over small
// language files made for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Fontchanger.h"
#include "localization/Fontcontroller.h"
#include "localization/I18n.h"
#include "localization/I18nTextTranslator.h"
#include "localization/languagebuttoncontroller.h"
#include "localization/scrollviewtranslator.h"
#include "platform/core/Log.h"
#include "platform/device/Resources.h"
#include "platform/device/SystemLanguage.h"
#include "platform/prefs/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

namespace localization {
namespace {

using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::Scene;
using platform::Text;
using testing_support::TestWorld;

// The texts end right after their colon or word, so a blank seen before a number comes from the
// translator and not from the file.
constexpr std::string_view kEnglish =
    "Buy=Buy\nChoose=Choose\nHighscore=Highscore\nNewHighscore=New highscore!\n"
    "Maxacc=Max acceleration:\n";
// Has the same keys as the English text, so a switch of language replaces every label used here.
constexpr std::string_view kChinese =
    "Buy=購買\nChoose=選用\nHighscore=最高分\nNewHighscore=新紀錄！\nMaxacc=最大推力：\n";

// A test passes TestWorld a setup function that builds the scene with canvas and label, then runs
// frames and reads the Text components. The language files are written before any world exists, so
// the first load already finds them.
class TranslatorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "I18n");
        platform::testing::writeBytes(root / "I18n" / "en.txt", kEnglish);
        platform::testing::writeBytes(root / "I18n" / "zh.txt", kChinese);
        platform::setResourceRoot(root);
    }
    // Both settings outlive the test's own objects. The language override is cleared here for
    // every test, although only the ISOCode test sets it.
    void TearDown() override {
        platform::setResourceRoot({});
        platform::setSystemLanguageOverride(std::nullopt);
    }

    // The scene's Canvas with its Fontcontroller, after storing `language` (none when empty).
    Fontcontroller& canvas(Scene& scene, std::string_view language) {
        // An empty argument leaves the key absent instead of storing an empty text. The language
        // button test needs this to see what happens on a save that never had a language.
        if (!language.empty()) {
            shared::write(scene.engine().prefs(), shared::keys::language, language);
        }
        // The object's name matters: a translator looks for an object called "Canvas" and logs a
        // warning when there is none.
        auto& fonts = scene.createObject("Canvas").addComponent<Fontcontroller>();
        fonts.enfont = "Latin";
        fonts.zhfont = "Han";
        // A marker that matches neither language font. If it is still there after some frames, no
        // font was chosen for the stored language.
        fonts.currentfont = "Authored";
        return fonts;
    }
    // Points at components that belong to the scene, so a Label must not be used once its
    // TestWorld is gone.
    struct Label {
        Text* text;
        I18nTextTranslator* translator;
    };
    // The object name is part of the behaviour under test: "slider title" and "range Text" make a
    // label append its stored number, while "caption" does not.
    static Label label(Scene& scene, const std::string& name, std::string id) {
        GameObject& object = scene.createObject(name);
        Text& text = object.addComponent<Text>();
        auto& translator = object.addComponent<I18nTextTranslator>();
        translator.TextId = std::move(id);
        return {&text, &translator};
    }

    platform::testing::TempFolder folder;
    std::filesystem::path root = folder / "Resources";
};

TEST_F(TranslatorsTest, ALabelFollowsItsTextIdFromTheNextFrameAndKeepsItsTextForUnknownIds) {
    // Lives outside the setup function, which fills it by reference while the world is being
    // built, so the test can reach the components afterwards.
    Label shown{};
    TestWorld world([&](Scene& s) {
        canvas(s, "en");
        shown = label(s, "caption", "Buy");
    });
    world.frames(1);
    EXPECT_EQ(shown.text->text, "Buy");
    EXPECT_EQ(shown.text->fontFamily, "Latin");
    EXPECT_FALSE(shown.translator->istitle);

    shown.translator->TextId = "Choose";
    // Assigning TextId does nothing by itself; the text is looked up when the next frame runs.
    EXPECT_EQ(shown.text->text, "Buy");
    world.frames(1);
    EXPECT_EQ(shown.text->text, "Choose");

    shown.translator->TextId = "No such id";
    // Emptied so that its return shows the font is set again even on a frame where the id is
    // unknown and the text is left alone.
    shown.text->fontFamily.clear();
    world.frames(1);
    EXPECT_EQ(shown.text->text, "Choose");
    EXPECT_EQ(shown.text->fontFamily, "Latin");
}

TEST_F(TranslatorsTest, TitlesAppendTheFloatStoredUnderTheirId) {
    struct Case {
        std::string_view language;
        std::string name;
        std::string id;
        // Handed to changenewhighscore. It swaps the caption for the NewHighscore text only on a
        // title, as the last row shows with a plain caption.
        bool newhighscore;
        std::string_view expected;
    };
    // In English a title is the text, a blank and the number: "Max acceleration:" and 12 give "Max
    // acceleration: 12". Chinese leaves the blank out, except with the new highscore caption.
    // Choose has no stored float and so shows 0. With the new highscore caption the number still
    // comes from Highscore, giving 25.
    const Case cases[] = {
        {"en", "slider title", "Maxacc", false, "Max acceleration: 12"},
        {"zh", "slider title", "Maxacc", false, "最大推力：12"},
        // Neither "en" nor "zh": the English table, and no blank before the number.
        {"fr", "slider title", "Maxacc", false, "Max acceleration:12"},
        {"en", "range Text", "Choose", false, "Choose 0"},
        {"en", "range Text", "Highscore", false, "Highscore 25"},
        {"en", "range Text", "Highscore", true, "New highscore! 25"},
        {"zh", "slider title", "Highscore", true, "新紀錄！ 25"},
        {"en", "caption", "Highscore", true, "Highscore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.id + " in " + std::string(c.language));
        Label shown{};
        TestWorld world([&](Scene& s) {
            canvas(s, c.language);
            s.engine().prefs().setFloat("Maxacc", 12.0f);
            s.engine().prefs().setFloat("Highscore", 25.0f);
            shown = label(s, c.name, c.id);
        });
        // Set after the scene is built but before the first frame, so the very first text already
        // has the right caption.
        shown.translator->changenewhighscore(c.newhighscore);
        world.frames(1);
        EXPECT_EQ(shown.text->text, c.expected);
    }
}

TEST_F(TranslatorsTest, TheTitleFollowsItsValueEveryFrame) {
    Label shown{};
    TestWorld world([&](Scene& s) {
        canvas(s, "en");
        shown = label(s, "slider title", "Maxacc");
    });
    world.frames(1);
    // A float that was never stored shows as 0; the title does not hide the number.
    EXPECT_EQ(shown.text->text, "Max acceleration: 0");
    // Only the preference changes here. Nothing tells the label, which has to read the value again
    // on its next frame.
    world.engine.prefs().setFloat("Maxacc", 40.0f);
    world.frames(1);
    EXPECT_EQ(shown.text->text, "Max acceleration: 40");
}

TEST_F(TranslatorsTest, ISOCodeShowsTheDeviceLanguageWhateverIsStored) {
    platform::setSystemLanguageOverride(platform::SystemLanguage::ChineseTraditional);
    Label shown{};
    TestWorld world([&](Scene& s) {
        canvas(s, "en");
        // Neither language file has this id, and the object name would normally append a number.
        // The expected text is the bare device code, so the id is handled apart from both the
        // table and the titles.
        shown = label(s, "slider title", "ISOCode");
    });
    world.frames(1);
    EXPECT_EQ(shown.text->text, "zh");
}

// The whole menu corner at once: a translated label, an untranslated number, the credits and
// the language button, clicked as the player would.
struct LanguageCorner {
    // These pointers are null until buildCorner sets them, and the components they name belong to
    // the scene.
    Fontcontroller* fonts = nullptr;
    Text* caption = nullptr;
    Text* number = nullptr;
    Text* credits = nullptr;
    Text* buttonLabel = nullptr;
    platform::Button* button = nullptr;
};

// Needs the Canvas to exist already, because the number, the credits and the button are all given
// that object as their source of the font.
LanguageCorner buildCorner(Scene& scene, Fontcontroller& fonts) {
    LanguageCorner corner;
    corner.fonts = &fonts;
    GameObject& canvasObject = fonts.gameObject();

    GameObject& caption = scene.createObject("caption");
    corner.caption = &caption.addComponent<Text>();
    caption.addComponent<I18nTextTranslator>().TextId = "Buy";

    GameObject& number = scene.createObject("coins");
    corner.number = &number.addComponent<Text>();
    corner.number->text = "120";
    // This label gets only a font and no translator, so its 120 must stay the same in every
    // language.
    number.addComponent<Fontchanger>().fontcontroller = canvasObject;

    GameObject& credits = scene.createObject("credits");
    corner.credits = &credits.addComponent<Text>();
    // A marker text: it stays visible if the credits are not replaced for the stored language.
    corner.credits->text = "as authored";
    auto& scroller = credits.addComponent<scrollviewtranslator>();
    scroller.text = *corner.credits;
    scroller.fontcontroller = canvasObject;

    GameObject& button = scene.createObject("language button");
    corner.button = &button.addComponent<platform::Button>();
    corner.buttonLabel = &button.addComponent<Text>();
    auto& toggle = button.addComponent<languagebuttoncontroller>();
    toggle.fontcontroller = canvasObject;
    toggle.text = *corner.buttonLabel;
    // Holds a reference to the component on the button's own object, so the callback must not run
    // after that object is destroyed.
    corner.button->onClick.add([&toggle] { toggle.Changelanguage(); });
    return corner;
}

TEST_F(TranslatorsTest, TheLanguageButtonSwitchesEveryTextAndFontAndBack) {
    LanguageCorner corner;
    // The canvas call is an argument of buildCorner and therefore runs first, which puts the
    // Fontcontroller in place before anything refers to it.
    TestWorld world([&](Scene& s) { corner = buildCorner(s, canvas(s, "")); });
    world.frames(1);
    auto& prefs = world.engine.prefs();
    // Never stored: the button stores English.
    EXPECT_EQ(shared::read(prefs, shared::keys::language), "en");
    EXPECT_EQ(corner.caption->text, "Buy");
    // The button names the language in use: A for English and 中 for Chinese.
    EXPECT_EQ(corner.buttonLabel->text, "A");
    EXPECT_EQ(corner.credits->text, scrollviewtranslator::kEnglishCredits);
    for (const Text* text : {corner.caption, corner.number, corner.credits, corner.buttonLabel}) {
        EXPECT_EQ(text->fontFamily, "Latin");
    }

    // The remaining checks mean nothing if the click was refused, so the test stops here in that
    // case.
    ASSERT_TRUE(corner.button->click());
    // Preference, font and table are done within the click; the texts follow next frame.
    EXPECT_EQ(shared::read(prefs, shared::keys::language), "zh");
    EXPECT_EQ(corner.fonts->currentfont, "Han");
    EXPECT_EQ(I18n::Fields(prefs).at("Buy"), "購買");
    // The table already holds the Chinese text at this point, but the label still shows the old
    // one until a frame has run.
    EXPECT_EQ(corner.caption->text, "Buy");
    world.frames(1);
    EXPECT_EQ(corner.caption->text, "購買");
    EXPECT_EQ(corner.number->text, "120");
    EXPECT_EQ(corner.buttonLabel->text, "中");
    EXPECT_EQ(corner.credits->text, scrollviewtranslator::kChineseCredits);
    for (const Text* text : {corner.caption, corner.number, corner.credits, corner.buttonLabel}) {
        EXPECT_EQ(text->fontFamily, "Han");
    }

    ASSERT_TRUE(corner.button->click());
    // Going back follows the same path: the table is English again before any frame, and the
    // labels catch up afterwards.
    EXPECT_EQ(I18n::Fields(prefs).at("Buy"), "Buy");
    world.frames(1);
    EXPECT_EQ(shared::read(prefs, shared::keys::language), "en");
    EXPECT_EQ(corner.caption->text, "Buy");
    EXPECT_EQ(corner.buttonLabel->text, "A");
    EXPECT_EQ(corner.credits->text, scrollviewtranslator::kEnglishCredits);
    EXPECT_EQ(corner.number->fontFamily, "Latin");
}

TEST_F(TranslatorsTest, AnUnknownStoredLanguageKeepsFontsAndCreditsAndTheButtonGoesToEnglish) {
    LanguageCorner corner;
    // There is no fr file, so the texts come from the English table while the stored code stays
    // "fr". That separates choices made from the code, such as font and credits, from those made
    // from the table.
    TestWorld world([&](Scene& s) { corner = buildCorner(s, canvas(s, "fr")); });
    world.frames(2);
    EXPECT_EQ(corner.fonts->currentfont, "Authored");
    EXPECT_EQ(corner.caption->text, "Buy");
    EXPECT_EQ(corner.caption->fontFamily, "Authored");
    EXPECT_EQ(corner.number->fontFamily, "Authored");
    EXPECT_EQ(corner.credits->text, "as authored");
    // The label shows 中 for a code that is neither en nor zh, just as for zh.
    EXPECT_EQ(corner.buttonLabel->text, "中");

    // A click on anything but English goes to English: zh and fr both lead to en, and only en
    // leads to zh.
    ASSERT_TRUE(corner.button->click());
    world.frames(1);
    EXPECT_EQ(shared::read(world.engine.prefs(), shared::keys::language), "en");
    EXPECT_EQ(corner.buttonLabel->text, "A");
    EXPECT_EQ(corner.caption->fontFamily, "Latin");
}

TEST_F(TranslatorsTest, ATranslatorWithoutACanvasSaysSoAndStillTranslates) {
    Label shown{};
    TestWorld world([&](Scene& s) {
        shared::write(s.engine().prefs(), shared::keys::language, "zh");
        // Without a Fontcontroller in the scene the test loads the table itself. It must come
        // after the write, since storing a language does not change the loaded table.
        I18n::LoadLanguage(s.engine().prefs());
        shown = label(s, "caption", "Buy");
    });
    world.frames(1);
    EXPECT_EQ(shown.text->text, "購買");
    // A missing Canvas costs only the font and is logged as a warning; the text is translated all
    // the same.
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "no object named \"Canvas\""));
}

TEST(CreditsText, BothLanguagesHaveTheSameSixSectionsInTheSamePlaces) {
    struct Shape {
        // Line positions, counted from 0 after the six leading line breaks.
        std::vector<std::size_t> headings;
        std::vector<std::size_t> blanks;
        std::size_t lines = 0;
    };
    // Reduces a credits text to the positions of its headings and blank lines, so the two
    // languages can be compared without comparing words.
    const auto shapeOf = [](std::string_view credits) {
        Shape shape;
        EXPECT_TRUE(credits.starts_with("\n\n\n\n\n\n"));
        std::string_view rest = credits.substr(6);
        for (std::size_t i = 0;; ++i) {
            const std::size_t end = rest.find('\n');
            // On the last line end is npos and substr returns all that is left, so the line is
            // counted before the loop ends. A text that ended in a line break would add one more
            // blank line and fail the comparison below.
            const std::string_view line = rest.substr(0, end);
            if (line.empty()) shape.blanks.push_back(i);
            // Accepts the ASCII colon and the full-width one used in Chinese. Any credit line that
            // ends in a colon therefore counts as a heading.
            if (line.ends_with(":") || line.ends_with("：")) shape.headings.push_back(i);
            ++shape.lines;
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return shape;
    };
    const Shape english = shapeOf(scrollviewtranslator::kEnglishCredits);
    const Shape chinese = shapeOf(scrollviewtranslator::kChineseCredits);
    // Must stop the test on failure, because the code below reads headings up to index 5.
    ASSERT_EQ(english.headings.size(), 6u);
    EXPECT_EQ(english.headings.front(), 0u);
    // A blank line before the second, fifth and sixth sections only.
    const std::vector<std::size_t> blanks = {english.headings[1] - 1, english.headings[4] - 1,
                                             english.headings[5] - 1};
    EXPECT_EQ(english.blanks, blanks);
    // Since positions are compared line by line, a line added to the credits of one language needs
    // a partner at the same place in the other.
    EXPECT_EQ(chinese.headings, english.headings);
    EXPECT_EQ(chinese.blanks, english.blanks);
    EXPECT_EQ(chinese.lines, english.lines);
}

}  // namespace
}  // namespace localization
