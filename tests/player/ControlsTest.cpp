// Controls and the power button in the real "Arcade" scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/ArcadeFixture.h"
#include "player/joystickposition.h"
#include "shared/PrefKeys.h"

using namespace platform;
namespace keys = shared::keys;
using testing_support::Arcade;

// The side is stored on the first touch, so each case needs a fresh scene that knows no side yet.
// The values 400 and 401 sit right at the split.
TEST(Controls, FirstTouchRecordsTheSideWithExactly400CountingAsLeft) {
    struct Case {
        float x;
        const char* side;
    };
    for (const Case c : {Case{400.0f, "left"}, Case{401.0f, "right"}, Case{120.0f, "left"}}) {
        Arcade arcade;
        arcade.frames(1);
        EXPECT_FALSE(arcade.pc().powerbutton->activeSelf());  // no side known yet
        arcade.pointers.push_back({1, PointerEvent::Action::Down, {c.x, 200.0f}});
        arcade.frames(1);
        EXPECT_EQ(read(arcade.world.engine.prefs(), keys::automaticcontrol), c.side) << c.x;
        arcade.pointers.push_back({1, PointerEvent::Action::Up, {c.x, 200.0f}});
        // The button needs both a known side and slow motion. The touch gave the first, but while
        // it is held the game runs at full speed, so the button can only show after the release.
        arcade.frames(2);
        // Released again: slow motion, and now the power button shows.
        EXPECT_TRUE(arcade.pc().powerbutton->activeSelf()) << c.x;
    }
}

TEST(Controls, OnA21x9ScreenTheHalvesAndThePowerButtonStillFollowTheScreensWidth) {
    // 2560 x 1080: pointers come in units of 2.4 pixels, the thumbs' canvas
    // has 3.2 pixels to a unit (800 across).
    struct Case {
        float pixelX;
        const char* side;
    };
    // The screen is 2560 / 2.4, about 1067, pointer units wide, so its middle is near 533. Pixel
    // 1200 becomes 500, which is left here but would be right if the split were fixed at 400;
    // pixel 1400 becomes 583, which is right.
    for (const Case c : {Case{1200.0f, "left"}, Case{1400.0f, "right"}, Case{2400.0f, "right"}}) {
        Arcade arcade;
        arcade.world.engine.screen() = {2560, 1080};
        arcade.frames(1);
        arcade.pointers.push_back({1, PointerEvent::Action::Down, {c.pixelX / 2.4f, 200.0f}});
        arcade.frames(1);
        EXPECT_EQ(read(arcade.world.engine.prefs(), keys::automaticcontrol), c.side) << c.pixelX;
    }
    // The next game puts the button in that side's corner, 120 of 800 units in.
    for (const char* side : {"left", "right"}) {
        Arcade arcade;
        // The size is set before the first frame, so the layout and the placing of the button both
        // work from the wide screen.
        arcade.world.engine.screen() = {2560, 1080};
        write(arcade.world.engine.prefs(), keys::control, "automatic");
        write(arcade.world.engine.prefs(), keys::automaticcontrol, side);
        arcade.frames(1);
        const Rect button =
            arcade.object("PowerButton").getComponent<RectTransform>()->screenRect();
        // The right corner is 800 - 120 = 680 units, so the centres are expected at 384 and 2176
        // pixels.
        const float expected = side == std::string("left") ? 120.0f * 3.2f : 680.0f * 3.2f;
        EXPECT_NEAR(button.centre().x, expected, 1.0f) << side;
        // The pause button keeps the size it has on any screen 1080 pixels high.
        const Rect pause = arcade.object("PauseButton").getComponent<RectTransform>()->screenRect();
        // This canvas scales with the height: 84 units make 201.6 pixels. Scaled by width like the
        // thumbs' canvas, the button would grow to 268.8.
        EXPECT_NEAR(pause.width(), 84.0f * 2.4f, 1.0f);
    }
}

TEST(Controls, ThePowerButtonGoesAndComesBackWithTheRestOfTheInterface) {
    Arcade arcade;
    arcade.frames(1);
    GameObject& thumbs = arcade.object("ThumbUI");
    ASSERT_TRUE(thumbs.activeSelf());
    arcade.pc().gameUI->setActive(false);
    // ThumbUI is a separate object that takes over the state of gameUI during a frame, so the
    // change shows only after one has run.
    arcade.frames(1);
    EXPECT_FALSE(thumbs.activeSelf());
    arcade.pc().gameUI->setActive(true);
    arcade.frames(1);
    EXPECT_TRUE(thumbs.activeSelf());
}

TEST(Controls, PowerButtonSitsOnTheChosenSide) {
    struct Case {
        const char* control;
        const char* automatic;
        bool left;
        bool moved;
    };
    // Under "automatic" the remembered side decides; an explicit "left" or "right" wins over it,
    // which is why those rows store the opposite side. A setting that is none of the three moves
    // nothing.
    const Case cases[] = {{"automatic", "left", true, true}, {"automatic", "right", false, true},
                          {"automatic", "", false, true},    {"left", "right", true, true},
                          {"right", "left", false, true},    {"sideways", "left", false, false}};
    for (const Case& c : cases) {
        Arcade arcade;
        auto& prefs = arcade.world.engine.prefs();
        write(prefs, keys::control, c.control);
        write(prefs, keys::automaticcontrol, c.automatic);
        auto* rect = arcade.object("PowerButton").getComponent<RectTransform>();
        // A position no side uses, so a rect that still holds it was plainly not written to.
        const Vec2 unmoved{-1.0f, -1.0f};
        rect->anchoredPosition = unmoved;
        arcade.frames(1);
        const Vec2 expected = !c.moved ? unmoved
                              : c.left ? Vec2{120.0f, 130.0f}
                                       : Vec2{680.0f, 130.0f};
        EXPECT_EQ(rect->anchoredPosition, expected) << c.control << " / " << c.automatic;
    }
}

TEST(Controls, PowerButtonTintShowsWhetherThereIsEnergy) {
    Arcade arcade;
    auto& image = *arcade.object("PowerButton").getComponent<UiImage>();
    // A first touch finds the side; then the button shows in slow motion.
    arcade.pointers.push_back({1, PointerEvent::Action::Down, {200.0f, 200.0f}});
    arcade.frames(1);
    arcade.pointers.push_back({1, PointerEvent::Action::Up, {200.0f, 200.0f}});
    arcade.frames(1);
    arcade.pc().energy = 100.0f;
    arcade.frames(2);
    // The colours mean something only while the button is shown, so a hidden one stops the test
    // here.
    ASSERT_TRUE(arcade.object("PowerButton").activeInHierarchy());
    const Color full = image.color;
    arcade.pc().energy = 20.0f;
    arcade.frames(2);
    // Only a difference from the full-energy colour is required, so the tints themselves can be
    // changed freely.
    EXPECT_FALSE(image.color == full);
}

TEST(Controls, BarsFollowThePlaneAndShowHealthAndEnergy) {
    Arcade arcade;
    arcade.pc().health = 40.0f;
    arcade.pc().energy = 75.0f;
    arcade.frames(2);
    auto& health = arcade.object("HealthBar");
    auto* slider = health.getComponent<Slider>();
    EXPECT_NEAR(slider->value(), 0.4f, 1e-6f);
    // Energy recovers a little during the two frames, hence a wider tolerance than for health.
    EXPECT_NEAR(arcade.object("EnergyBar").getComponent<Slider>()->value(), 0.75f, 1e-3f);
    const Vec3 plane = arcade.pc().gameObject().transform().position();
    EXPECT_NEAR(health.transform().position().y, plane.y - 1.0f, 0.05f);
    // With the stick untouched the plane moves only up and down, so x can be held to a much
    // tighter tolerance than y.
    EXPECT_NEAR(health.transform().position().x, plane.x, 1e-4f);
}

// The move is recognised by its cost: the boost plane spends its full 100 energy on it, so 0
// afterwards means it ran and 100 means it was refused.
TEST(Controls, SpaceOrThePadsADoesTheMoveExceptBehindThePauseMenuOrAfterTheEnd) {
    struct Case {
        const char* what;
        const char* key;
        void (*set)(player::Playercontroller&);
        bool moves;
    };
    const Case cases[] = {
        {"flying", "Space", [](player::Playercontroller&) {}, true},
        {"flying, pad", "Pad 1 A", [](player::Playercontroller&) {}, true},
        {"flying, the other pad", "Pad 2 A", [](player::Playercontroller&) {}, false},
        {"paused", "Space", [](player::Playercontroller& pc) { pc.Pause(); }, false},
        {"game over", "Space", [](player::Playercontroller& pc) { pc.health = -1.0f; }, false},
    };
    for (const Case& c : cases) {
        Arcade arcade;
        // The plane's kind is stored before the first frame so that the run starts with it.
        shared::write(arcade.world.engine.prefs(), shared::keys::Plane, "boost");
        arcade.frames(2);
        // Recovery is switched off, or the energy would already be above 0 again when it is
        // compared.
        arcade.pc().energyrecovery = 0.0f;
        c.set(arcade.pc());
        // The key is only queued here; the fixture's input phase presses it at the start of the
        // next frame, when the pause or the end set above is already in force.
        arcade.keys.push_back(c.key);
        arcade.frames(1);
        EXPECT_FLOAT_EQ(arcade.pc().energy, c.moves ? 0.0f : 100.0f) << c.what;
    }
}

TEST(Controls, EscapeOrThePadsStartPausesAndResumesFromThePauseMenuOnly) {
    Arcade arcade;
    arcade.frames(2);
    auto& pc = arcade.pc();
    arcade.keys.push_back("Escape");
    arcade.frames(1);
    EXPECT_TRUE(pc.ispaused);
    EXPECT_TRUE(pc.pausemenu->activeSelf());
    arcade.keys.push_back("Pad 1 Start");
    arcade.frames(1);
    EXPECT_FALSE(pc.ispaused);
    EXPECT_FALSE(pc.pausemenu->activeSelf());
    // Paused without the pause menu (a tuning panel's pause): Escape leaves it.
    pc.ispaused = true;
    arcade.keys.push_back("Escape");
    arcade.frames(1);
    // The flag is set but pausemenu is hidden, so Escape has to go by the menu and not by ispaused
    // alone.
    EXPECT_TRUE(pc.ispaused);
    // After the end there is nothing to pause.
    pc.ispaused = false;
    // Below 0 on purpose, since a plane at exactly 0 health is still alive.
    pc.health = -1.0f;
    arcade.keys.push_back("Escape");
    arcade.frames(1);
    EXPECT_FALSE(pc.ispaused);
}

TEST(Controls, TheFlightHintGreetsANewPlayerUntilTheFirstSteer) {
    for (float highscore : {0.0f, 12.0f}) {
        // The highscore is written before the scene is built, so it is there whenever the hint
        // looks for it. The Arcade fixture builds its scene first and leaves no room for that.
        testing_support::TestWorld world{[highscore](platform::Scene& s) {
                                             shared::write(s.engine().prefs(),
                                                           shared::keys::Highscore, highscore);
                                             scenes::buildArcadeScene(s);
                                         },
                                         "Arcade"};
        world.frames(2);
        platform::GameObject* hint = world.scene().find("HintBack");
        SCOPED_TRACE(highscore);
        if (highscore > 0.0f) {
            EXPECT_EQ(hint, nullptr);  // hidden objects are not found
            continue;
        }
        ASSERT_NE(hint, nullptr);
        world.engine.input().setHeldStick(1, {1.0f, 0.0f});
        world.frames(2);
        EXPECT_EQ(world.scene().find("HintBack"), nullptr);
        // Letting go must not bring the hint back: the first steer ends it for good in this run.
        world.engine.input().setHeldStick(1, {});
        world.frames(2);
        EXPECT_EQ(world.scene().find("HintBack"), nullptr);
    }
}

TEST(Controls, TheMoveKeyHintBesideTheEnergyBarShowsOnlyForKeyAndPadPlayers) {
    Arcade arcade;
    arcade.frames(2);
    GameObject& bar = arcade.object("EnergyBar");
    GameObject& hint = arcade.object("MoveHint");
    ASSERT_EQ(hint.parent(), &bar);
    // A hidden hint reads as an empty string, so one comparison covers both whether it shows and
    // which key it names.
    const auto shownKey = [&hint]() -> std::string {
        if (!hint.activeInHierarchy()) return {};
        return hint.getComponentInChildren<Text>()->text;
    };
    EXPECT_EQ(shownKey(), "") << "a new player is taken for a finger on the screen";

    // Each step is one frame of input; what the hint says after it.
    struct Step {
        const char* what;
        std::function<void(Arcade&)> use;
        const char* key;
    };
    const Vec2 corner{120.0f, 90.0f};
    // The steps share one scene and build on each other, so their order matters. Letting go of the
    // keys keeps "Space", because an idle stick is no new kind of input. The finger is never
    // lifted, so the last step also shows that a key press takes over while a touch is still down.
    const Step steps[] = {
        {"steering with the keys",
         [](Arcade& a) {
             a.stick({1.0f, 0.0f});
         },
         "Space"},
        {"letting go of the keys", [](Arcade& a) { a.stick({}); }, "Space"},
        {"a pad's button", [](Arcade& a) { a.keys.push_back("Pad 1 A"); }, "A"},
        {"a finger lands",
         [corner](Arcade& a) {
             a.pointers.push_back({3, PointerEvent::Action::Down, corner});
         },
         ""},
        {"the finger drags",
         [corner](Arcade& a) {
             a.pointers.push_back({3, PointerEvent::Action::Move, corner + Vec2{40.0f, 0.0f}});
         },
         ""},
        {"the move key", [](Arcade& a) { a.keys.push_back("Space"); }, "Space"},
    };
    for (const Step& s : steps) {
        // Keys and pointers are queued and the stick is set at once; the frame below then handles
        // either kind.
        s.use(arcade);
        arcade.frames(1);
        EXPECT_EQ(shownKey(), s.key) << s.what;
    }
}
