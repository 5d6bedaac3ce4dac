// The real "Creative" scene: the first visit's defaults reach the plane
// before it flies, later visits keep what is stored, the tuning panel's
// sliders change the player's flight, the next missile and the enemy planes'
// ranges, the settings string goes out and back in through its buttons, and
// the stats button shows the live values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "enemies/Missilecontrol.h"
#include "enemies/Missilephysics.h"
#include "enemies/Planecontrol.h"
#include "platform/device/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Playercontroller.h"
#include "scenes/CreativeScene.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Each test builds a fresh scene around one preference store and follows a value from there to the
// object that uses it. The constructor fills the store and then runs the first frame, in which the
// scene decides between stored values and defaults. After that, a test changes the store through
// sliders, text fields or buttons, looked up by object name, and advances the world frame by
// frame. The order matters: the player, the spawners and the labels are compared only after the
// frames in which they take up the new values.
struct Creative {
    testing_support::TestWorld world;

    // `setUp` fills the store before the scene's first frame.
    template <typename SetUp>
    explicit Creative(SetUp setUp) : world(scenes::buildCreativeScene, "Creative") {
        // The store has to be filled before the frame below, because that frame already reads
        // "init" and may write defaults over the other keys.
        setUp(world.engine.prefs());
        world.frames(1);
    }
    Creative() : Creative([](PreferenceStore& store) { store.setString("language", "en"); }) {}

    // Returns the first object with that name, hidden ones included, so a closed panel can still
    // be asked whether it is active. An unknown name throws with the name as its message instead
    // of handing back a null.
    GameObject& object(const std::string& name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(name);
    }
    template <typename T>
    T& find(const std::string& name) {
        T* found = object(name).getComponent<T>();
        if (!found) throw std::logic_error(name);
        return *found;
    }
    // Presses the button and runs one frame so that its effects can be checked. A failed press
    // ends only this helper, not the calling test, which carries on with its next line.
    void click(const std::string& name) {
        ASSERT_TRUE(find<Button>(name).click()) << name;
        world.frames(1);
    }
    player::Playercontroller& pc() {
        return *world.scene().findComponent<player::Playercontroller>();
    }
    float stored(const char* key) { return world.engine.prefs().getFloat(key); }
};

}  // namespace

TEST(CreativeScene, TheFirstVisitsDefaultsReachThePlaneAndLaterVisitsKeepTheStore) {
    struct Case {
        float init;
        float expectedMaxacc;
    };
    // With "init" missing, the stored 33 and 77 give way to the defaults 22 and 9.5; with "init"
    // at 1 both stored values survive.
    for (const Case& c : {Case{0.0f, 22.0f}, Case{1.0f, 33.0f}}) {
        Creative creative([&c](PreferenceStore& store) {
            // Zero stands for a first visit, so the key is left out rather than stored as 0.
            if (c.init != 0.0f) store.setFloat("init", c.init);
            store.setFloat("Maxacc", 33.0f);
            store.setFloat("MissileTermvel", 77.0f);
        });
        EXPECT_EQ(creative.stored("init"), 1.0f);
        EXPECT_EQ(creative.pc().maxaccelleration, c.expectedMaxacc) << c.init;
        // A later visit keeps even a missing key rather than writing defaults.
        EXPECT_EQ(creative.pc().terminalvelocity, c.init == 0.0f ? 11.0f : 0.0f) << c.init;
        // The missile spawner takes its tuning from the store in its own update, so it gets
        // another frame before it is compared.
        creative.world.frames(1);
        auto& missiles = *creative.world.scene().findComponent<enemies::Missilecontrol>();
        EXPECT_EQ(missiles.terminalvelocity, c.init == 0.0f ? 9.5f : 77.0f) << c.init;
    }
}

TEST(CreativeScene, TuningSlidersChangeTheFlightTheNextMissileAndThePlanesRanges) {
    Creative creative;
    creative.click("Tuning");
    EXPECT_TRUE(creative.object("TuningPanel").activeSelf());
    EXPECT_EQ(creative.world.engine.time().timeScale, 0.0f);

    // The odd 0.04 is there to be dropped: the store must hold exactly 40 afterwards.
    creative.find<Slider>("MaxaccSlider").setValue(40.04f);
    creative.find<Slider>("MissileTermvelSlider").setValue(15.0f);
    // Pressed directly instead of through click(), so no frame passes until all the edits are in
    // and the single frame below has to be enough for them.
    ASSERT_TRUE(creative.find<Button>("Max").click());
    creative.find<Slider>("PlaneMaxaccMaxSlider").setValue(7.0f);
    // The plane starts with the default terminal velocity of 11, so an upper limit of 8 must pull
    // it down; the check after "Close" expects 8.
    creative.find<InputField>("Termvelmax").enterText("8");
    creative.world.frames(1);
    EXPECT_EQ(creative.stored("Maxacc"), 40.0f);
    EXPECT_EQ(creative.stored("Termvelmax"), 8.0f);

    // The spawners read the store at their next update.
    creative.world.frames(1);
    auto& missiles = *creative.world.scene().findComponent<enemies::Missilecontrol>();
    // Spawned by hand, since the open panel holds the clock at zero. The new missile must carry
    // the 15 set on the slider.
    missiles.spawn();
    ASSERT_TRUE(missiles.missile);
    EXPECT_EQ(missiles.missile->getComponent<enemies::Missilephysics>()->terminalvelocity, 15.0f);
    auto& planes = *creative.world.scene().findComponent<enemies::Planecontrol>();
    EXPECT_EQ(planes.maxaccelerationrange.y, 7.0f);

    creative.click("Close");
    EXPECT_FALSE(creative.object("TuningPanel").activeSelf());
    EXPECT_EQ(creative.pc().maxaccelleration, 40.0f);
    EXPECT_EQ(creative.pc().terminalvelocity, 8.0f);
    // With the stick fully to the right, the acceleration along x is the whole tuned maximum, 1 x
    // 40 = 40.
    creative.world.engine.input().setHeldStick(1, {1.0f, 0.0f});
    creative.world.frames(1);
    EXPECT_EQ(creative.pc().acceleration.x, 40.0f);
    EXPECT_GT(creative.world.engine.time().timeScale, 0.0f);
}

TEST(CreativeScene, TheSettingsStringGoesOutAndBackInThroughItsButtons) {
    Creative creative;
    creative.click("Tuning");
    // Overwriting the clipboard first makes sure the text read below comes from the button and not
    // from an earlier test.
    setClipboardText("");
    creative.click("CopySettings");
    const std::string copied = clipboardText();
    // The string begins with Maxaccmin and then Maxacc, so the default 22 is its second number.
    EXPECT_EQ(copied.substr(0, 8), "0,22,60,");

    // Two settings are moved off their copied values so that the paste has something to undo: 50
    // must return to 22, and 0.5 to 0.02.
    creative.find<Slider>("MaxaccSlider").setValue(50.0f);
    creative.find<Slider>("PlaneGravityMinSlider").setValue(0.5f);
    creative.world.frames(1);
    // Without this check, the later 22 could pass merely because the slider had never reached the
    // store.
    ASSERT_EQ(creative.stored("Maxacc"), 50.0f);
    creative.click("PasteSettings");
    EXPECT_EQ(creative.find<InputField>("SettingsString").text, copied);
    EXPECT_EQ(creative.stored("Maxacc"), 22.0f);
    // The slider must follow the store, or the panel would go on showing 50 for a stored 22.
    EXPECT_EQ(creative.find<Slider>("MaxaccSlider").value(), 22.0f);
    EXPECT_EQ(creative.stored("PlaneGravityrangemin"), 0.02f);

    // A broken paste is imported up to the field that broke it.
    setClipboardText("7,oops");
    creative.click("PasteSettings");
    EXPECT_EQ(creative.stored("Maxaccmin"), 7.0f);
    // The second field is not a number, so Maxacc keeps the 22 from the previous paste while the 7
    // before it stays imported. The warning counts fields from 1.
    EXPECT_EQ(creative.stored("Maxacc"), 22.0f);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Settings string stopped at field 2 (Maxacc)"));
}

TEST(CreativeScene, TheStatsButtonShowsTheLiveValuesAndHidesThemAgain) {
    Creative creative;
    EXPECT_FALSE(creative.object("StatsMenu").activeSelf());
    creative.click("Stats");
    creative.world.frames(1);
    EXPECT_TRUE(creative.object("StatsMenu").activeSelf());
    EXPECT_TRUE(creative.object("Xval").activeSelf());
    const std::string& player =
        creative.object("PlayerStats").child("Text")->getComponent<Text>()->text;
    // Only the first 30 characters are compared, which ends the match after the first digit of the
    // terminal velocity, 11. The English wording relies on the language stored by the default
    // constructor.
    EXPECT_EQ(player.substr(0, 30), "Player: \nMaxacc: 22\nTermvel: 1");
    const std::string& planes =
        creative.object("EnemyPlaneStats").child("Text")->getComponent<Text>()->text;
    EXPECT_EQ(planes.substr(0, 40), "Enemy Plane: \nMaxacc Range: \n(2.5, 3.5)\n");
    creative.click("Stats");
    EXPECT_FALSE(creative.object("StatsMenu").activeSelf());
}

// Tuning that no slider makes, from a paste or a tampered save, still flies:
// every plane and missile stays at a finite place and the game keeps running.
TEST(CreativeScene, AbsurdStoredTuningIsHeldToWhatTheWorldCanFly) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const float absurd : {1e30f, -3e38f, inf, std::numeric_limits<float>::quiet_NaN()}) {
        Creative creative([absurd](PreferenceStore& store) {
            // Marks the visit as a later one; otherwise the defaults would replace the absurd
            // values before anything used them.
            store.setFloat("init", 1.0f);
            for (const char* key :
                 {"Maxacc", "Termvel", "Gravity", "MissileMaxacc", "MissileTermvel",
                  "MissileGravity", "PlaneMaxaccrangemin", "PlaneMaxaccrangemax",
                  "PlaneTermVelrangemin", "PlaneTermVelrangemax", "PlaneGravityrangemin",
                  "PlaneGravityrangemax"})
                store.setFloat(key, absurd);
        });
        // A slanted stick of full length (0.36 + 0.64 = 1) drives both axes at once.
        creative.world.engine.input().setHeldStick(1, {0.6f, 0.8f});
        auto& missiles = *creative.world.scene().findComponent<enemies::Missilecontrol>();
        auto& planes = *creative.world.scene().findComponent<enemies::Planecontrol>();
        // Five rounds of 60 frames. Each round spawns after its first frame, so the spawners have
        // read the store by then, and the newcomers fly for at least 59 frames before positions
        // are checked.
        for (int second = 0; second < 5; ++second) {
            creative.world.frames(1);
            missiles.spawn();
            planes.spawn();
            creative.world.frames(59);
        }
        // This also catches NaN, because any comparison with NaN is false.
        EXPECT_LE(std::abs(creative.pc().gravity), 1000.0f) << absurd;
        EXPECT_FALSE(std::isnan(missiles.gravity)) << absurd;
        for (const auto& o : creative.world.scene().objects()) {
            const Vec3 at = o->transform().position();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << o->name << " " << absurd;
        }
    }
}
