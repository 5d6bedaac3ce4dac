// A whole "Arcade" run of the real game binary with a scripted stick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/prefs/TempFolder.h"

namespace fs = std::filesystem;

TEST(ArcadeRun, ThePlaneFollowsTheStickAndTheCameraFollowsThePlane) {
    // A folder of its own, so runs from several checkouts on one machine never share files.
    const platform::testing::TempFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const fs::path& folder = temp.path();
    std::ofstream(folder / "script.json") << R"({"events": [
        {"frame": 1, "stick": {"player": 1, "x": 0.8, "y": 0.6}},
        {"frame": 121, "stick": {"player": 1, "x": -1, "y": 0}},
        {"frame": 181, "stick": {"player": 1, "x": 0, "y": 0}}]})";
    const std::string command =
        std::string(SKYLULL_BINARY) + " --headless --scene Arcade --frames 200 --prefs " +
        (folder / "prefs.json").string() + " --script " + (folder / "script.json").string() +
        " --dump " + (folder / "dump.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(folder / "dump.json");
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    nlohmann::json plane, camera;
    for (const auto& o : dump["objects"]) {
        if (o["name"] == "Player") plane = o;
        if (o["name"] == "Main Camera") camera = o;
    }
    ASSERT_TRUE(plane.is_object());
    // Two seconds up and to the right at up to 11 units per second, one back
    // to the left, then let go: slow motion, still heading left.
    const double x = plane["position"][0];
    const double y = plane["position"][1];
    EXPECT_GT(x, 5.0);
    EXPECT_GT(y, 4.0);
    const auto& pc = plane["components"]["Playercontroller"];
    EXPECT_EQ(pc["slomostate"], true);
    EXPECT_NEAR(pc["playerdir"].get<double>(), 180.0, 1e-3);
    EXPECT_LT(plane["components"]["Rigidbody"]["velocity"][0].get<double>(), -5.0);
    EXPECT_EQ(dump["timeScale"], 0.1);
    EXPECT_NEAR(camera["position"][0].get<double>(), x, 1e-4);
    EXPECT_NEAR(camera["position"][1].get<double>(), y, 1e-4);
    EXPECT_EQ(camera["position"][2], -10.0);
    EXPECT_EQ(dump["prefs"]["Score"]["type"], "float");
    fs::remove_all(folder);
}
