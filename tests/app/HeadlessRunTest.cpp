// The real game binary run headless, as tools outside the code run it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameBinaryRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct HeadlessRun : testing_support::GameBinaryRun {
    HeadlessRun() : GameBinaryRun("skylull-headless-") {}
};

const json* findObject(const json& dump, const std::string& name) {
    for (const auto& o : dump["objects"]) {
        if (o["name"] == name) return &o;
    }
    return nullptr;
}

}  // namespace

TEST_F(HeadlessRun, ScriptedStickMovesTheFlyerAndTheDumpShowsTheWorld) {
    const auto script = write("script.json", R"({"events": [
        {"frame": 1, "stick": {"player": 1, "x": 1.0, "y": 0.0}},
        {"frame": 61, "stick": {"player": 1, "x": 0.0, "y": 0.0}}]})");
    const auto prefs = folder / "prefs.json";
    ASSERT_EQ(run("--headless --scene Demo --frames 150 --seed 3 --prefs " + prefs.string() +
                  " --script " + script.string() + " --dump " + (folder / "dump.json").string()),
              0)
        << output();
    const json dump = readJson("dump.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["scene"], "Demo");
    EXPECT_EQ(dump["frame"], 150);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_TRUE(dump["prefs"].is_object());
    EXPECT_TRUE(dump["log"].is_array());

    const json* flyer = findObject(dump, "Flyer");
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ((*flyer)["active"], true);
    EXPECT_EQ((*flyer)["parent"], nullptr);
    // 2.5 s at 8 units per second to the right: let go after one, it keeps
    // its speed and sinks.
    EXPECT_NEAR((*flyer)["position"][0].get<double>(), 20.0, 0.3);
    EXPECT_NEAR((*flyer)["position"][1].get<double>(), -0.5 * 3.0 * 1.5 * 1.5, 0.2);
    const json& fields = (*flyer)["components"]["DemoFlyer"];
    EXPECT_EQ(fields["ringscollected"], 1);  // the ring at x = 3 lay on its path
    EXPECT_EQ(fields["speed"], 8.0);
    EXPECT_TRUE((*flyer)["components"].contains("Rigidbody"));
    EXPECT_NE(findObject(dump, "Ring(Clone)"), nullptr);  // its replacement

    const json* sparks = findObject(dump, "Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ((*sparks)["components"]["SparkFountain"]["sparks"], 1);  // one every 2 s
}

// Text from outside ends up in log lines: a damaged language file's key that
// is not UTF-8, a script's click name with a control character. The dump still
// writes them, as valid JSON, and the log shows the control character escaped.
TEST_F(HeadlessRun, TheDumpWritesLogLinesThatAreNotUtf8) {
    fs::create_directories(folder / "res" / "I18n");
    write("res/I18n/en.txt", "Play=Play\n\xff\xfe=a\n\xff\xfe=b\n");
    write("click.json", R"({"events": [{"frame": 2, "click": "No\u0001Such"}]})");
    ASSERT_EQ(run("--headless --scene Menu --frames 3 --prefs " + (folder / "prefs.json").string() +
                  " --resources " + (folder / "res").string() + " --script " +
                  (folder / "click.json").string() + " --dump " + (folder / "dump.json").string()),
              0)
        << output();
    const json dump = readJson("dump.json");
    ASSERT_FALSE(dump.is_discarded());
    bool replacedKey = false;
    bool escapedClick = false;
    for (const auto& line : dump["log"]) {
        const std::string text = line["text"];
        replacedKey = replacedKey || text.find("\xef\xbf\xbd") != std::string::npos;
        escapedClick = escapedClick || text.find("No\\x01Such") != std::string::npos;
    }
    EXPECT_TRUE(replacedKey) << dump["log"].dump();
    EXPECT_TRUE(escapedClick) << dump["log"].dump();
}

TEST_F(HeadlessRun, BadArgumentsAndBadScriptsExitWithTwoAndSayWhy) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    write("junk.json", "{not json");
    write("noframe.json", R"({"events": [{"stick": {"player": 1, "x": 1, "y": 0}}]})");
    write("twokinds.json", R"({"events": [{"frame": 1, "key": "F3", "click": "Play"}]})");
    const std::string base = "--headless --scene Demo --frames 5 ";
    const Case cases[] = {
        {"--headless --frames 5", "--scene"},
        {"--headless --scene Demo", "--frames"},
        {base + "--frames zero", "--frames"},
        {base + "--bogus 1", "unknown argument"},
        {"--headless --scene Nowhere --frames 5", "Nowhere"},
        {base + "--script " + (folder / "missing.json").string(), "cannot read"},
        {base + "--script " + (folder / "junk.json").string(), "not valid JSON"},
        {base + "--script " + (folder / "noframe.json").string(), "frame"},
        {base + "--script " + (folder / "twokinds.json").string(), "exactly one"},
        {base + "--script " + folder.string(), "it is a folder"},
        {"--headless --scene Demo --frames 100000001", "--frames"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), 2) << c.arguments;
        EXPECT_NE(output().find(c.message), std::string::npos) << c.arguments << "\n" << output();
    }
}

// A normal start says nothing on the console unless something is wrong; the
// dump's log still holds the info lines, and --verbose prints them.
TEST_F(HeadlessRun, TheConsoleStaysQuietUnlessAskedToSpeak) {
    const std::string arguments = "--headless --scene Menu --frames 3 --prefs " +
                                  (folder / "prefs.json").string() + " --dump " +
                                  (folder / "dump.json").string();
    ASSERT_EQ(run(arguments), 0) << output();
    EXPECT_EQ(output(), "");
    const json dump = readJson("dump.json");
    bool infoKept = false;
    for (const auto& line : dump["log"]) infoKept |= line["level"] == "info";
    EXPECT_TRUE(infoKept);

    ASSERT_EQ(run(arguments + " --verbose"), 0) << output();
    EXPECT_NE(output().find("[info] "), std::string::npos) << output();
}

// The desktop's icons come from the game's own art, one square file per size
// in the icon theme's layout.
TEST_F(HeadlessRun, WriteIconsDrawsEverySizeTheDesktopLooksFor) {
    ASSERT_EQ(run("--write-icons " + (folder / "icons").string()), 0) << output();
    std::vector<int> sides;
    for (const auto& size : fs::directory_iterator(folder / "icons" / "hicolor")) {
        const std::string name = size.path().filename().string();
        const int side = std::stoi(name);
        EXPECT_EQ(name, std::to_string(side) + "x" + std::to_string(side));
        sides.push_back(side);
        const fs::path file = size.path() / "apps" / (std::string(SKYLULL_APP_ID) + ".png");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << file;
        SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->w, side);
        EXPECT_EQ(icon->h, side);
        // The plane fills the middle; the corners stay clear for the desktop's own backdrop.
        const auto alpha = [icon](int x, int y) {
            return static_cast<const Uint8*>(icon->pixels)[y * icon->pitch + x * 4 + 3];
        };
        EXPECT_GT(alpha(side / 2, side / 2), 200) << file;
        EXPECT_EQ(alpha(0, 0), 0) << file;
        SDL_FreeSurface(icon);
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 64, 128, 256, 512}));
}

// Without a display a windowed start says so and ends, instead of running
// for ever where nobody can see it.
TEST_F(HeadlessRun, AWindowedStartWithoutADisplayExitsAndPointsAtHeadless) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    const std::string command = noDisplay + SKYLULL_BINARY + " --scene Menu --frames 600 >" +
                                (folder / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << output();
    EXPECT_NE(output().find("no display"), std::string::npos) << output();
    EXPECT_NE(output().find("--headless"), std::string::npos) << output();
}

// The menu's Quit button ends a headless run as it ends a window's: after the
// frame it was pressed in, with the store saved as at any exit (the mode
// picked a frame before quitting is in the file) and that frame's picture.
TEST_F(HeadlessRun, QuitEndsTheRunAfterItsFrameAndSaves) {
    const auto script = write("script.json", R"({"events": [
        {"frame": 3, "click": "ModeRight"},
        {"frame": 4, "click": "ModeRight"},
        {"frame": 6, "click": "Quit"}]})");
    const auto prefs = folder / "prefs.json";
    ASSERT_EQ(run("--headless --scene Menu --frames 600 --prefs " + prefs.string() + " --script " +
                  script.string() + " --dump " + (folder / "dump.json").string() +
                  " --screenshot " + (folder / "last.png").string()),
              0)
        << output();
    const json dump = readJson("dump.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["frame"], 6);
    const json saved = readJson(prefs);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["prefs"]["gamemodeplayerpref"]["value"], "Creative") << saved.dump();
    EXPECT_EQ(saved["prefs"]["gamemodenum"], dump["prefs"]["gamemodenum"]);
    EXPECT_TRUE(fs::exists(folder / "last.png"));
    EXPECT_GT(fs::file_size(folder / "last.png"), 0u);
}
