// A whole run of the real game binary: a scripted pilot circles so that the
// chasing missiles and planes meet, scores, dies, and is paid in coins that
// reach the save file with the highscore.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/prefs/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The stick going round once every `period` frames, updated every 10 frames.
json circlingPilot(int period, int frames) {
    json events = json::array();
    for (int f = 1; f < frames; f += 10) {
        const double a = 2.0 * 3.14159265358979 * f / period;
        events.push_back(
            {{"frame", f}, {"stick", {{"player", 1}, {"x", std::cos(a)}, {"y", std::sin(a)}}}});
    }
    return {{"events", events}};
}

}  // namespace

TEST(WholeGame, APilotScoresDiesAndIsPaidInSavedCoins) {
    // A folder of its own, so runs from several checkouts on one machine never share files.
    const platform::testing::TempFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const fs::path& folder = temp.path();
    constexpr int kFrames = 4800;  // 80 s of play, most of it in slow motion
    std::ofstream(folder / "script.json") << circlingPilot(180, kFrames).dump();
    const std::string command =
        std::string(SKYLULL_BINARY) + " --headless --scene Arcade --seed 5 --frames " +
        std::to_string(kFrames) + " --prefs " + (folder / "prefs.json").string() + " --script " +
        (folder / "script.json").string() + " --dump " + (folder / "dump.json").string() +
        " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream dumpFile(folder / "dump.json");
    const json dump = json::parse(dumpFile, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    json pc;
    for (const auto& o : dump["objects"]) {
        if (o["name"] == "Player") pc = o["components"]["Playercontroller"];
    }
    const int score = pc["score"];
    EXPECT_GE(score, 1);
    EXPECT_LT(pc["health"].get<double>(), 0.0);  // the run is over
    EXPECT_TRUE(pc["gameovercoinsspawned"].get<bool>());

    // What reached the disk: the coins that flew to the counter, and the record.
    std::ifstream saved(folder / "prefs.json");
    const json prefs = json::parse(saved, nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["prefs"]["money"]["value"], score);
    EXPECT_EQ(prefs["prefs"]["Highscore"]["value"], static_cast<double>(score));
}
