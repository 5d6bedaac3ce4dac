// The menu's pickers and the new-plane event panel on a real engine and
// store: wrap-around stepping, what each position writes, and the event
// panel's states around its two dated ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "localization/I18nTextTranslator.h"
#include "platform/device/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GameModeSelect.h"
#include "progression/NewPlaneCountDown.h"
#include "progression/PlaneSelect.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace progression;
namespace keys = shared::keys;
using testing_support::TestWorld;

namespace {

localization::I18nTextTranslator& translated(TestWorld& w, const char* name) {
    GameObject& o = w.scene().createObject(name);
    o.addComponent<Text>();
    return o.addComponent<localization::I18nTextTranslator>();
}

std::uint64_t at(int year, int month, int day, int hour, int minute, int second) {
    return ticksFromLocalDateTime({year, month, day, hour, minute, second, 0});
}

struct ClockOverride {
    explicit ClockOverride(std::uint64_t ticks) { setClockOverride(ticks); }
    ~ClockOverride() { setClockOverride(std::nullopt); }
};

}  // namespace

TEST(GameModeSelect, StepsWrapAndEachModeIsWrittenAndPlayed) {
    TestWorld w;
    w.engine.registerScene("Arcade", [](Scene&) {});
    w.engine.registerScene("Creative", [](Scene&) {});
    PreferenceStore& store = w.engine.prefs();
    write(store, keys::gamemodeplayerpref, "Arcade");
    auto& label = translated(w, "PlayText");
    auto& picker = w.scene().createObject("Modes").addComponent<GameModeSelect>();
    picker.playbuttontext = label.gameObject();
    w.frames(1);
    EXPECT_EQ(label.TextId, "Arcade");
    picker.clickleft();  // from 0 (never moved) to the last mode
    EXPECT_EQ(read(store, keys::gamemodenum), 2);
    w.frames(1);
    EXPECT_EQ(read(store, keys::gamemodeplayerpref), "Creative");
    picker.clickright();  // past the last wraps to the first
    EXPECT_EQ(read(store, keys::gamemodenum), 1);
    w.frames(2);
    EXPECT_EQ(label.TextId, "Arcade");

    // Positions past the known modes keep the scene last written.
    picker.totalgamemodes = 3;
    picker.clickright();
    w.frames(1);
    picker.clickright();
    EXPECT_EQ(read(store, keys::gamemodenum), 3);
    w.frames(1);
    EXPECT_EQ(read(store, keys::gamemodeplayerpref), "Creative");
    picker.play();
    w.frames(1);
    EXPECT_EQ(w.engine.activeSceneName(), "Creative");
}

TEST(PlaneSelect, MovingNeverWritesThePlaneAndTheLabelNamesThePlaneInUse) {
    TestWorld w;
    PreferenceStore& store = w.engine.prefs();
    write(store, keys::BoughtPlanes, "10,100,00,00,00,00,00,0,0");
    write(store, keys::Plane, "katana");
    write(store, keys::Skin, "katana");
    auto& label = translated(w, "PlaneText");
    auto& picker = w.scene().createObject("Planes").addComponent<PlaneSelect>();
    picker.buttontext = label.gameObject();
    w.frames(2);
    EXPECT_EQ(label.TextId, "katana");
    picker.clickright();
    w.frames(2);
    // The shop's choice stands however long the picker sits on an owned plane.
    EXPECT_EQ(read(store, keys::planenum), 1);
    EXPECT_EQ(read(store, keys::Plane), "katana");
    picker.clickleft();  // wraps below the first position to the last
    EXPECT_EQ(read(store, keys::planenum), 3);
    picker.clickleft();
    picker.choose();
    EXPECT_EQ(read(store, keys::Plane), "spike");
    EXPECT_EQ(read(store, keys::Skin), "spike");
    EXPECT_EQ(label.TextId, "katana");  // the label follows on the next frame
    w.frames(1);
    EXPECT_EQ(label.TextId, "spike");
    picker.clickright();
    picker.clickright();  // from the last position back to the first
    EXPECT_EQ(read(store, keys::planenum), 1);
}

TEST(PlaneSelect, ChooseTakesOnlyAnOwnedPlaneAndFliesItInAnOwnedSkin) {
    struct Case {
        const char* bought;
        int position;
        const char* planeBefore;
        const char* skinBefore;
        const char* plane;  // "Plane" and "Skin" after choose
        const char* skin;
    };
    const Case cases[] = {
        // The first owned skin, not the plane's first skin.
        {"10,011,00,00,00,00,00,0,0", 2, "boost", "boost", "spike", "spike DX"},
        {"01,000,00,00,00,00,00,0,0", 1, "katana", "katana", "boost", "undead boost"},
        // Choosing the plane in use keeps the owned skin it flies with...
        {"10,011,00,00,00,00,00,0,0", 2, "spike", "bat spike", "spike", "bat spike"},
        // ...but never a skin of another plane or one not owned.
        {"10,011,00,00,00,00,00,0,0", 2, "spike", "boost", "spike", "spike DX"},
        {"10,011,00,00,00,00,00,0,0", 2, "spike", "spike", "spike", "spike DX"},
        // Planes not owned, positions that name no plane, and lists too short
        // to say change nothing.
        {"10,000,00,00,00,00,00,0,0", 2, "boost", "boost", "boost", "boost"},
        {"10,011,00,00,00,00,00,0,0", 3, "katana", "death katana", "katana", "death katana"},
        {"11,111,11,00,00,00,00,0,0", 0, "katana", "katana", "katana", "katana"},
        {"11,111,11,00,00,00,00,0,0", 4, "katana", "katana", "katana", "katana"},
        {"", 1, "spike", "spike", "spike", "spike"},
        {"10,1", 3, "boost", "boost", "boost", "boost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bought) + " at " + std::to_string(c.position));
        TestWorld w;
        PreferenceStore& store = w.engine.prefs();
        write(store, keys::BoughtPlanes, c.bought);
        write(store, keys::planenum, c.position);
        write(store, keys::Plane, c.planeBefore);
        write(store, keys::Skin, c.skinBefore);
        write(store, keys::SelectedSkin, "0,0,0,0,0,0,0,0,0");
        auto& picker = w.scene().createObject("Planes").addComponent<PlaneSelect>();
        picker.totalplanes = 4;
        picker.choose();
        w.frames(1);
        EXPECT_EQ(read(store, keys::Plane), c.plane);
        EXPECT_EQ(read(store, keys::Skin), c.skin);
        EXPECT_EQ(read(store, keys::SelectedSkin), "0,0,0,0,0,0,0,0,0");
        EXPECT_EQ(read(store, keys::planenum), c.position);
    }
}

TEST(NewPlaneCountDown, CountsDownOpensOnBothEndsOfTheEventThenSaysWhatHappened) {
    struct Case {
        std::uint64_t now;
        bool received;
        bool interactable;
        std::optional<std::string> countdown;  // shown only before the start
        const char* state;                     // the receive text's id when shown
    };
    const Case cases[] = {
        {at(2021, 2, 1, 19, 54, 53), false, false, "3d 4h 5m 7s", nullptr},
        {at(2021, 2, 5, 0, 0, 0), false, true, std::nullopt, "recieve"},
        {at(2021, 2, 19, 0, 0, 0), false, true, std::nullopt, "recieve"},
        {at(2021, 2, 19, 0, 0, 1), false, false, std::nullopt, "Event ended"},
        {at(2021, 2, 10, 12, 0, 0), true, false, std::nullopt, "recieved"},
        {at(2020, 1, 1, 0, 0, 0), true, false, std::nullopt, "recieved"},
    };
    for (const Case& c : cases) {
        const ClockOverride clock(c.now);
        TestWorld w;
        auto& button = w.scene().createObject("Receive").addComponent<Button>();
        auto& countdown = w.scene().createObject("CountDown").addComponent<Text>();
        auto& state = translated(w, "State");
        auto& panel = w.scene().createObject("Event").addComponent<NewPlaneCountDown>();
        panel.button = button;
        panel.CountDownText = countdown;
        panel.recieveText = state.gameObject();
        w.frames(1);
        EXPECT_EQ(read(w.engine.prefs(), keys::HasIceDragon), "false");
        if (c.received) panel.recievePlane();
        w.frames(1);
        SCOPED_TRACE(localDateTimeFromTicks(c.now).day);
        EXPECT_EQ(button.interactable, c.interactable);
        EXPECT_EQ(countdown.gameObject().activeSelf(), c.countdown.has_value());
        if (c.countdown) {
            EXPECT_EQ(countdown.text, *c.countdown);
        }
        EXPECT_EQ(state.gameObject().activeSelf(), c.state != nullptr);
        if (c.state) {
            EXPECT_EQ(state.TextId, c.state);
        }
    }
}

TEST(NewPlaneCountDown, TheCountdownTruncatesEachField) {
    const std::uint64_t start = at(2021, 2, 5, 0, 0, 0);
    const std::uint64_t now =
        start - (3 * 86400 + 4 * 3600 + 5 * 60 + 6) * ticksPerSecond - ticksPerSecond * 7 / 10;
    EXPECT_EQ(NewPlaneCountDown::countdown(now, start), "3d 4h 5m 6s");
}
