// Menus from the keyboard and a pad, on a real engine: the open panel's focus
// moves to the nearest widget in the pressed direction, press keys click it,
// left and right move a focused slider, back keys click the panel's back
// button, the keys a panel acts on never reach the game, only the top-most
// panel listens, scrolled lists follow the focus, and the ring shows only for
// a player who uses keys.
#include "platform/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// An 800 x 450 screen, one pixel per canvas unit. The panel's widgets, by
// their lower-left corners:
//     A (100, 300)     B (350, 300)     C (600, 300)      buttons 100 x 50
//     D (100, 150)     S (350, 150) slider, 300 x 40
//                      Back (350, 30)
struct Panel {
    testing_support::TestWorld world;
    FocusNavigator navigator;
    std::vector<std::string> pressed;
    std::vector<PointerEvent> pointers;
    // The keys the game would still see after the menu had its turn.
    std::vector<std::string> leftForGame;
    std::vector<std::string> clicks;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    FocusScope* scope = nullptr;
    Slider* slider = nullptr;

    Panel() {
        world.engine.screen() = {800, 450};
        Scene& scene = world.scene();
        canvas = &ui_test::makeCanvas(scene);
        panel = &ui_test::makeWidget(scene, "Panel", *canvas, {0, 0}, {800, 450});
        scope = &panel->addComponent<FocusScope>();
        for (const auto& [name, corner] : {std::pair{"A", Vec2{100, 300}},
                                           {"B", {350, 300}},
                                           {"C", {600, 300}},
                                           {"D", {100, 150}},
                                           {"Back", {350, 30}}}) {
            addButton(*panel, name, corner);
        }
        slider =
            &ui_test::makeWidget(scene, "S", *panel, {350, 150}, {300, 40}).addComponent<Slider>();
        world.engine.inputPhase = [this] {
            Input& input = world.engine.input();
            for (const auto& k : pressed) input.pressKey(k);
            for (const auto& p : pointers) input.pushPointer(p);
            navigator.route(world.scene(), input, input.pointerEvents(),
                            world.engine.keyboardFocus());
            leftForGame.clear();
            for (const auto& k : pressed) {
                if (input.keyPressed(k)) leftForGame.push_back(k);
            }
            pressed.clear();
            pointers.clear();
        };
        settle();
    }
    // Past the moment after a panel opens in which press keys press nothing.
    void settle() { world.frames(static_cast<int>(FocusNavigator::kOpenGuardSeconds * 60.0) + 1); }
    Button& addButton(GameObject& parent, const std::string& name, Vec2 corner) {
        auto& b = ui_test::makeWidget(world.scene(), name, parent, corner, {100, 50})
                      .addComponent<Button>();
        b.onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    Component& widget(const std::string& name) {
        GameObject* o = world.scene().find(name);
        if (auto* b = o->getComponent<Button>()) return *b;
        if (auto* f = o->getComponent<InputField>()) return *f;
        return *o->getComponent<Slider>();
    }
    void press(const std::string& key) {
        pressed.push_back(key);
        world.frames(1);
    }
    std::string focused() const {
        return scope->focused() ? scope->focused()->gameObject().name : "";
    }
};

}  // namespace

TEST(FocusNavigator, TheFirstKeyShowsTheFocusAndArrowsMoveToTheNearestWidgetThatWay) {
    Panel p;
    p.world.frames(1);
    EXPECT_FALSE(p.scope->ringShown());
    // Nothing was seen before this key: it shows the focus on the widget
    // highest on the panel (the leftmost of the top row) and moves nothing.
    p.press("Down");
    EXPECT_EQ(p.focused(), "A");
    EXPECT_TRUE(p.scope->ringShown());

    struct Case {
        const char* from;
        const char* key;
        const char* to;
    };
    for (const Case& c : {Case{"A", "Right", "B"}, Case{"B", "Right", "C"}, Case{"C", "Right", "C"},
                          Case{"B", "Left", "A"}, Case{"A", "Down", "D"}, Case{"D", "Up", "A"},
                          // The slider is in line with D across, and with B and C below them.
                          Case{"D", "Right", "S"}, Case{"B", "Down", "S"}, Case{"C", "Down", "S"},
                          // Up from the slider: B and C are both in line; B is straighter above.
                          Case{"S", "Up", "B"}, Case{"S", "Down", "Back"},
                          // Nothing in line below D: the nearest off to the side.
                          Case{"D", "Down", "Back"}, Case{"A", "Up", "A"},
                          // The pad's d-pad does what the arrows do.
                          Case{"A", "Pad 1 Dpright", "B"}, Case{"B", "Pad 1 Dpdown", "S"}}) {
        p.scope->setFocus(&p.widget(c.from));
        p.press(c.key);
        EXPECT_EQ(p.focused(), c.to) << c.from << " " << c.key;
        EXPECT_TRUE(p.leftForGame.empty()) << c.key << " reached the game";
    }

    // Hidden and disabled widgets are passed over.
    p.world.scene().find("B")->setActive(false);
    p.scope->setFocus(&p.widget("A"));
    p.press("Right");
    EXPECT_EQ(p.focused(), "C");
    p.world.scene().find("C")->getComponent<Button>()->interactable = false;
    p.press("Left");
    EXPECT_EQ(p.focused(), "A");
    // The focus on a widget that went away moves back to the first one.
    p.scope->first = &p.widget("D");
    p.world.scene().find("A")->setActive(false);
    p.world.frames(1);
    EXPECT_EQ(p.focused(), "D");
    p.press("Down");
    EXPECT_EQ(p.focused(), "Back");
}

TEST(FocusNavigator, PressKeysClickTheFocusAndAreTakenFromTheGame) {
    Panel p;
    // A panel that has just opened takes its press keys but presses nothing:
    // the move key a player was still pressing does not click unseen.
    p.panel->setActive(false);
    p.press("Right");
    p.panel->setActive(true);
    p.press("Return");
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_TRUE(p.leftForGame.empty());
    p.settle();
    for (const char* key : {"Return", "Space", "Pad 1 A"}) {
        p.clicks.clear();
        p.press(key);
        EXPECT_EQ(p.clicks, std::vector<std::string>{"A"}) << key;
        EXPECT_TRUE(p.leftForGame.empty()) << key;
    }
    // A panel over a game that goes on for someone else leaves their keys alone.
    p.scope->pressKeys = {"Space"};
    p.clicks.clear();
    p.press("Return");
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_EQ(p.leftForGame, std::vector<std::string>{"Return"});

    // With no panel shown, every key is the game's.
    p.panel->setActive(false);
    for (const char* key : {"Space", "Up", "Escape", "Pad 1 A"}) {
        p.press(key);
        EXPECT_EQ(p.leftForGame, std::vector<std::string>{key});
    }
    EXPECT_TRUE(p.clicks.empty());
}

TEST(FocusNavigator, LeftAndRightMoveAFocusedSliderAndUpLeavesIt) {
    Panel p;
    p.press("Down");
    p.scope->setFocus(p.slider);
    std::vector<float> changes;
    p.slider->onValueChanged.add([&changes](float v) { changes.push_back(v); });
    p.press("Right");
    p.press("Right");
    EXPECT_FLOAT_EQ(p.slider->value(), 2.0f / FocusNavigator::kSliderSteps);
    EXPECT_EQ(changes.size(), 2u);
    for (int i = 0; i < 4; ++i) p.press("Left");
    EXPECT_FLOAT_EQ(p.slider->value(), 0.0f);
    // Whole numbers move by one at least, and the bounds still hold.
    p.slider->wholeNumbers = true;
    p.slider->setMaxValue(5.0f);
    p.press("Right");
    EXPECT_FLOAT_EQ(p.slider->value(), 1.0f);
    for (int i = 0; i < 7; ++i) p.press("Pad 1 Dpright");
    EXPECT_FLOAT_EQ(p.slider->value(), 5.0f);
    EXPECT_EQ(p.focused(), "S");
    p.press("Up");
    EXPECT_EQ(p.focused(), "B");
}

TEST(FocusNavigator, BackKeysClickThePanelsBackButtonOrPassToTheGame) {
    Panel p;
    p.world.frames(1);
    // Without a back button Escape is the game's (a pause key, say).
    p.press("Escape");
    EXPECT_EQ(p.leftForGame, std::vector<std::string>{"Escape"});
    p.scope->back = p.world.scene().find("Back")->getComponent<Button>();
    for (const char* key : {"Escape", "Pad 1 B"}) {
        p.clicks.clear();
        p.press(key);
        EXPECT_EQ(p.clicks, std::vector<std::string>{"Back"}) << key;
        EXPECT_TRUE(p.leftForGame.empty()) << key;
    }
    // A back button that cannot be clicked now leaves the key to the game.
    p.scope->back->interactable = false;
    p.clicks.clear();
    p.press("Escape");
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_EQ(p.leftForGame, std::vector<std::string>{"Escape"});
}

TEST(FocusNavigator, OnlyTheTopMostPanelListensAndAPointerHidesTheRing) {
    Panel p;
    // A dialog on a canvas drawn over the panel's, made first: draw order, not
    // creation order, decides.
    GameObject& top = ui_test::makeCanvas(p.world.scene(), 5, "Dialog");
    GameObject& dialog =
        ui_test::makeWidget(p.world.scene(), "DialogPanel", top, {0, 0}, {800, 450});
    auto& dialogScope = dialog.addComponent<FocusScope>();
    p.addButton(dialog, "OK", {350, 200});
    p.settle();
    p.press("Down");
    p.press("Return");
    EXPECT_EQ(p.clicks, std::vector<std::string>{"OK"});
    EXPECT_TRUE(dialogScope.ringShown());
    EXPECT_FALSE(p.scope->ringShown());

    // The dialog closes: the panel beneath takes over.
    dialog.setActive(false);
    p.press("Down");
    EXPECT_TRUE(p.scope->ringShown());
    // A finger or the mouse hides the ring; the next key only shows it again.
    p.pointers.push_back(ui_test::down(1, 10, 10));
    p.pointers.push_back(ui_test::up(1, 10, 10));
    p.world.frames(1);
    EXPECT_FALSE(p.scope->ringShown());
    const std::string before = p.focused();
    p.clicks.clear();
    p.press("Return");
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_EQ(p.focused(), before);
    EXPECT_TRUE(p.scope->ringShown());
}

TEST(FocusNavigator, AWidgetScrolledOutOfViewIsScrolledInAndANestedPanelKeepsItsOwn) {
    Panel p;
    for (const char* name : {"A", "B", "C", "D", "Back", "S"}) {
        p.world.scene().find(name)->setActive(false);
    }
    // A list showing y 200..300 of its content (y 100..300): a row in view
    // and one below it; and a nested panel, hidden, with a button of its own.
    Scene& scene = p.world.scene();
    GameObject& view = ui_test::makeWidget(scene, "View", *p.panel, {100, 200}, {200, 100});
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& content = ui_test::makeWidget(scene, "Content", view, {0, -100}, {200, 200});
    scroll.content = ui_test::rectOf(content);
    p.addButton(content, "InView", {50, 125});
    p.addButton(content, "Below", {50, 25});
    GameObject& nested = ui_test::makeWidget(scene, "Nested", *p.panel, {500, 0}, {300, 450});
    nested.addComponent<FocusScope>();
    p.addButton(nested, "Inner", {0, 250});
    nested.setActive(false);
    p.press("Down");
    EXPECT_EQ(p.focused(), "InView");
    for (const char* key : {"Right", "Left", "Up"}) {
        p.press(key);
        EXPECT_EQ(p.focused(), "InView") << key;
    }
    const Rect viewport = ui_test::rectOf(view).rect();
    p.press("Down");
    EXPECT_EQ(p.focused(), "Below");
    const Rect below = ui_test::rectOf(*scene.find("Below")).rect();
    EXPECT_GE(below.min.y, viewport.min.y - 0.01f);
    EXPECT_LE(below.max.y, viewport.max.y + 0.01f);
    // And back up: the first row scrolls back in.
    p.press("Up");
    EXPECT_EQ(p.focused(), "InView");
    EXPECT_LE(ui_test::rectOf(*scene.find("InView")).rect().max.y, viewport.max.y + 0.01f);
}

TEST(FocusNavigator, AListWithNothingToFocusTakesTheFocusAndTheArrowsScrollIt) {
    Panel p;
    for (const char* name : {"A", "B", "C", "D", "S"}) p.world.scene().find(name)->setActive(false);
    // A page of text: a view of y 150..350 over content 500 high, its top in view.
    Scene& scene = p.world.scene();
    GameObject& view = ui_test::makeWidget(scene, "Text view", *p.panel, {300, 150}, {200, 200});
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& content = ui_test::makeWidget(scene, "Text", view, {0, -300}, {200, 500});
    content.addComponent<UiImage>();
    scroll.content = ui_test::rectOf(content);
    p.press("Down");
    EXPECT_EQ(p.focused(), "Text view");
    const float top = scroll.content->anchoredPosition.y;
    p.press("Down");
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, top + scroll.scrollSensitivity);
    EXPECT_EQ(p.focused(), "Text view");
    // 300 units to scroll at 40 a notch: the eighth press finds the end, the
    // next one moves on to the button below.
    for (int i = 0; i < 7; ++i) p.press("Pad 1 Dpdown");
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, top + 300.0f);
    EXPECT_EQ(p.focused(), "Text view");
    p.press("Down");
    EXPECT_EQ(p.focused(), "Back");
    p.press("Up");
    p.press("Up");
    EXPECT_EQ(p.focused(), "Text view");
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, top + 300.0f - scroll.scrollSensitivity);
    // Sideways it does not scroll: the focus just looks for a neighbour.
    p.press("Left");
    EXPECT_EQ(p.focused(), "Text view");
    // Content that fits needs no focus of its own.
    ui_test::rectOf(content).sizeDelta = {200, 150};
    p.world.frames(1);
    EXPECT_EQ(p.focused(), "Back");
}

TEST(FocusNavigator, EnterStartsTypingInAFocusedFieldAndTheReturnThatEndsItIsTheFields) {
    Panel p;
    for (const char* name : {"A", "B", "C", "D", "S"}) p.world.scene().find(name)->setActive(false);
    auto& field = ui_test::makeWidget(p.world.scene(), "Field", *p.panel, {300, 300}, {200, 40})
                      .addComponent<InputField>();
    KeyboardFocus& typing = p.world.engine.keyboardFocus();
    p.press("Up");
    EXPECT_EQ(p.focused(), "Field");
    p.press("Return");
    EXPECT_EQ(typing.field(), &field);
    // While the field takes typing, the keys are its own: no moving away.
    p.press("Down");
    EXPECT_EQ(p.focused(), "Field");
    EXPECT_EQ(p.leftForGame, std::vector<std::string>{"Down"});
    // The window ends the edit on the Return it also reports as a key press.
    typing.enter();
    p.press("Return");
    EXPECT_EQ(typing.field(), nullptr);
    p.press("Return");
    EXPECT_EQ(typing.field(), &field);
}

TEST(FocusRing, IsDrawnAroundTheFocusOverEverythingOnlyWhileShown) {
    Panel p;
    ui_test::Offscreen screen{800, 450};
    p.scope->ringColour = {1.0f, 0.0f, 0.0f, 1.0f};
    // A picture drawn after the panel, over where the ring goes around B.
    auto& cover = ui_test::makeWidget(p.world.scene(), "Cover", *p.canvas, {340, 290}, {120, 70})
                      .addComponent<UiImage>();
    cover.color = {0.0f, 0.0f, 1.0f, 1.0f};
    const auto red = [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    // B spans canvas x 350..450, y 300..350: pixels y 100..150 (y down). Its
    // ring's band lies kFocusRingGap beyond it, kFocusRingWidth wide.
    const int band = static_cast<int>(kFocusRingGap + kFocusRingWidth);
    const SDL_Rect above{350, 100 - band, 100, band};
    screen.draw(p.world.scene());
    EXPECT_EQ(screen.count(0, 0, 800, 450, red), 0);
    p.press("Down");
    p.scope->setFocus(&p.widget("B"));
    screen.draw(p.world.scene());
    EXPECT_GT(screen.count(above.x, above.y, above.x + above.w, above.y + above.h, red),
              above.w * static_cast<int>(kFocusRingWidth) / 2);
    // Nothing of the ring inside the widget itself.
    EXPECT_EQ(screen.count(352, 102, 448, 148, red), 0);
    // A pointer hides it again.
    p.pointers.push_back(ui_test::down(1, 10, 10));
    p.world.frames(1);
    screen.draw(p.world.scene());
    EXPECT_EQ(screen.count(0, 0, 800, 450, red), 0);
}
