/*
 * Drives text fields the way a running game does: a tap goes through the PointerRouter, which
 * gives a field the focus, and typed text, backspace, paste and enter then reach that field
 * through the engine's KeyboardFocus. The tests watch two results, the field's text and the list
 * of finished edits that onEndEdit fills. An edit ends by enter, by a press elsewhere, by hiding
 * the field or by enterText, and must be reported once only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A canvas with two fields side by side and a button below them.
struct Form {
    TestWorld world;
    PointerRouter router;
    InputField* left = nullptr;
    InputField* right = nullptr;
    // Both fields write to this one list, so it also shows the order in which edits ended.
    std::vector<std::string> ended;  // "left:text" per end of edit

    Form() {
        Scene& scene = world.scene();
        GameObject& canvas = ui_test::makeCanvas(scene);
        left = &ui_test::makeWidget(scene, "left", canvas, {100, 300}, {200, 40})
                    .addComponent<InputField>();
        right = &ui_test::makeWidget(scene, "right", canvas, {400, 300}, {200, 40})
                     .addComponent<InputField>();
        ui_test::makeWidget(scene, "ok", canvas, {100, 100}, {100, 40}).addComponent<Button>();
        // The callbacks hold this, so a Form must stay where it was built.
        left->onEndEdit.add([this](const std::string& t) { ended.push_back("left:" + t); });
        right->onEndEdit.add([this](const std::string& t) { ended.push_back("right:" + t); });
    }
    // Press and release go through in one call. The left field covers x 100..300, y 300..340, so
    // (150, 320) lands in it; the right one starts at x 400.
    void tap(float x, float y) {
        router.routePointers(world.scene(), {ui_test::down(1, x, y), ui_test::up(1, x, y)});
    }
    KeyboardFocus& keys() { return world.engine.keyboardFocus(); }
};

}  // namespace

TEST(InputField, TypingBackspaceAndEnter) {
    Form form;
    form.keys().typeText("ignored");  // nothing is focused yet
    EXPECT_FALSE(form.keys().wantsTextInput());

    form.tap(150, 320);
    ASSERT_TRUE(form.left->focused());
    EXPECT_TRUE(form.keys().wantsTextInput());
    form.keys().typeText("2.");
    form.keys().typeText("5€");  // the euro sign is three bytes
    EXPECT_EQ(form.left->text, "2.5€");
    // One backspace takes the whole three-byte character, not its last byte.
    form.keys().backspace();
    EXPECT_EQ(form.left->text, "2.5");
    // A bad chunk is dropped whole with a warning; the text and the running edit stay as they
    // were.
    form.keys().typeText("\xff");  // not UTF-8
    EXPECT_EQ(form.left->text, "2.5");
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "not valid UTF-8"));
    EXPECT_TRUE(form.ended.empty());

    form.keys().enter();
    EXPECT_EQ(form.ended, std::vector<std::string>{"left:2.5"});
    EXPECT_FALSE(form.left->focused());
    EXPECT_FALSE(form.keys().wantsTextInput());
    // The edit is over, so this backspace has no field to act on.
    form.keys().backspace();
    EXPECT_EQ(form.left->text, "2.5");
}

TEST(InputField, PasteDropsLineBreaksAndTheLimitCountsCharacters) {
    Form form;
    form.left->characterLimit = 6;
    form.tap(150, 320);
    setClipboardText("1,2.5\r\n");
    form.keys().paste();
    EXPECT_EQ(form.left->text, "1,2.5");
    // Five of the six characters are used, so only the first of these three fits. Counted in
    // bytes, even that one would not: five and three make eight.
    form.keys().typeText("設定值");
    EXPECT_EQ(form.left->text, "1,2.5設");
    form.keys().backspace();
    form.keys().backspace();
    EXPECT_EQ(form.left->text, "1,2.");
}

TEST(InputField, APressElsewhereEndsTheEdit) {
    Form form;
    form.tap(150, 320);
    form.keys().typeText("3");
    // x 200, y 330 is still inside the left field.
    form.tap(200, 330);  // the same field: still editing
    EXPECT_TRUE(form.left->focused());
    EXPECT_TRUE(form.ended.empty());

    form.tap(450, 320);  // the other field takes over
    EXPECT_EQ(form.ended, std::vector<std::string>{"left:3"});
    EXPECT_TRUE(form.right->focused());
    form.keys().typeText("4");
    form.tap(150, 120);  // a button
    // The press on the button already ended the right field's edit, so the list stays at two
    // entries.
    form.tap(700, 20);   // empty canvas: nothing focused, nothing ends again
    EXPECT_EQ(form.ended, (std::vector<std::string>{"left:3", "right:4"}));
    EXPECT_EQ(form.left->text, "3");
    EXPECT_EQ(form.right->text, "4");
}

TEST(InputField, AFieldThatIsHiddenOrDisabledStopsTakingText) {
    Form form;
    form.tap(150, 320);
    form.keys().typeText("7");
    form.left->gameObject().setActive(false);
    EXPECT_FALSE(form.keys().wantsTextInput());
    // Hiding the field cuts off typing at once: the edit reported below still reads 7, not 78.
    form.keys().typeText("8");
    form.router.routePointers(form.world.scene(), {});  // the next frame's input phase
    EXPECT_EQ(form.ended, std::vector<std::string>{"left:7"});

    // A disabled field refuses both ways in, the tap and enterText, and reports no end of edit.
    form.right->interactable = false;
    form.tap(450, 320);
    EXPECT_FALSE(form.right->focused());
    EXPECT_FALSE(form.right->enterText("9"));
    EXPECT_EQ(form.ended.size(), 1u);
}

TEST(InputField, EnterTextEndsTheEditOnceAndRespectsTheLimit) {
    Form form;
    form.right->characterLimit = 3;
    form.tap(450, 320);
    // The text is cut to the limit of three, and the call itself ends the edit, so the later tap
    // has nothing left to end.
    EXPECT_TRUE(form.right->enterText("12345"));
    EXPECT_EQ(form.ended, std::vector<std::string>{"right:123"});
    EXPECT_FALSE(form.right->focused());
    form.tap(700, 20);
    EXPECT_EQ(form.ended.size(), 1u);
}

TEST(InputField, EachEngineHasItsOwnFocus) {
    Form first;
    Form second;
    first.tap(150, 320);
    ASSERT_TRUE(first.left->focused());
    EXPECT_FALSE(second.keys().wantsTextInput());
    second.keys().typeText("x");
    EXPECT_EQ(first.left->text, "");

    // A press in the other game does not end this one's edit.
    second.tap(450, 320);
    EXPECT_TRUE(first.left->focused());
    EXPECT_TRUE(second.right->focused());
    EXPECT_TRUE(first.ended.empty());
}
