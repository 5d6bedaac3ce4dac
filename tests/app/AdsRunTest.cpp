// The ads and the set clock through the real game binary, as a player's
// tools run it: each forced report decides whether the scripted continue
// happens, and the gift chest remembers the moment of the press on the clock
// the command line set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/device/Clock.h"
#include "support/GameBinaryRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct AdsRun : testing_support::GameBinaryRun {
    AdsRun() : GameBinaryRun("skylull-ads-") {}
};

const json* componentOf(const json& dump, const std::string& object, const std::string& type) {
    for (const auto& o : dump["objects"]) {
        if (o["name"] == object && o["components"].contains(type)) return &o["components"][type];
    }
    return nullptr;
}

}  // namespace

TEST_F(AdsRun, TheScriptedContinueHappensExactlyWhenTheVideoIsWatched) {
    // The run ends at frame 102; the video opens at 140 and its countdown ends at 440.
    const auto script = write("script.json", R"({"events": [
        {"frame": 100, "key": "Escape"}, {"frame": 102, "click": "Self-destruct"},
        {"frame": 140, "click": "ContinueButton"}]})");
    struct Case {
        const char* ads;
        bool continued;
    };
    for (const Case& c : {Case{"", true}, Case{"--ads finish", true}, Case{"--ads skip", false},
                          Case{"--ads fail", false}, Case{"--ads unready", false}}) {
        const fs::path dump = folder / "dump.json";
        ASSERT_EQ(run("--headless --scene Arcade --frames 450 --script " + script.string() +
                      " --dump " + dump.string() + " " + c.ads),
                  0)
            << output();
        const json state = readJson(dump);
        const json* player = componentOf(state, "Player", "Playercontroller");
        ASSERT_NE(player, nullptr) << c.ads;
        EXPECT_EQ((*player)["continuedGame"], c.continued) << c.ads;
        EXPECT_EQ((*player)["health"] == 100.0, c.continued) << c.ads;
    }
}

TEST_F(AdsRun, TheChestKeepsTheMomentOfThePressOnTheSetClock) {
    const auto script = write("script.json", R"({"events": [
        {"frame": 5, "click": "GiftButton"}, {"frame": 100, "click": "ChestButton"}]})");
    const fs::path prefs = folder / "prefs.json";
    ASSERT_EQ(run("--headless --scene Menu --frames 420 --script " + script.string() + " --prefs " +
                  prefs.string() + " --clock \"2026-12-24 10:00:00\""),
              0)
        << output();
    const json saved = readJson(prefs);
    ASSERT_FALSE(saved.is_discarded()) << output();
    // The press comes in frame 100, after 99 frames of 1/60 s on the clock.
    const std::uint64_t pressed = platform::ticksFromLocalDateTime({2026, 12, 24, 10, 0, 0, 0}) +
                                  99 * platform::ticksPerSecond / 60;
    EXPECT_EQ(saved["prefs"]["LastAdWatched"]["value"], std::to_string(pressed));
    EXPECT_EQ(saved["prefs"]["money"]["value"], 500);
}

TEST_F(AdsRun, AnUnknownReportOrAMalformedClockIsRefusedWithItsReason) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    for (const Case& c : {Case{"--ads later", "--ads takes"},
                          Case{"--clock \"2026-02-30 10:00:00\"", "--clock takes"},
                          Case{"--clock tomorrow", "--clock takes"}}) {
        EXPECT_NE(run(std::string("--headless --scene Menu --frames 2 ") + c.arguments), 0)
            << c.arguments;
        EXPECT_NE(output().find(c.reason), std::string::npos) << output();
    }
}
