// The user data folder comes from the platform and exists once asked for; when the platform
// cannot give one, the game still gets a usable folder and the log says so. What an older
// version saved moves into it, and screenshots go to the user's pictures folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/UserData.h"
#include "platform/prefs/TempFolder.h"

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// SDL finds the data folder through XDG_DATA_HOME on desktop Linux; each test points it into
// its own folder and the old value comes back afterwards.
class UserDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        if (const char* old = ::getenv("XDG_DATA_HOME")) saved = old;
    }
    void TearDown() override {
        if (saved) {
            ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        Log::setEcho(true);
    }

    std::optional<std::string> saved;
    TempFolder folder;
};

TEST_F(UserDataTest, IsTheGamesOwnFolderAndExists) {
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const std::filesystem::path dir = userDataDir();
    EXPECT_EQ(dir, folder / "Skylull");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(saveFilePath(), folder / "Skylull" / "prefs.json");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(UserDataTest, FallsBackToTheCurrentFolderWithAWarning) {
    // A file where the data folder's parent should be makes creating the folder fail.
    writeBytes(folder / "a-file", "");
    ::setenv("XDG_DATA_HOME", (folder / "a-file").c_str(), 1);
    EXPECT_EQ(userDataDir(), std::filesystem::current_path());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "User data:"));

    // Started where a folder happens to be called Skylull: that folder is not an old save.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::create_directories(folder / "Skylull");
    writeBytes(folder / "Skylull" / "notes.txt", "mine");
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(userDataDir(), folder.path());
    std::filesystem::current_path(started);
    EXPECT_EQ(readBytes(folder / "Skylull" / "notes.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(folder / "notes.txt"));
}

// Earlier builds kept everything one folder deeper, in Skylull/Skylull.
TEST_F(UserDataTest, AnOldSaveAndItsSetAsideFilesMoveUpOnTheFirstStart) {
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const std::filesystem::path old = folder / "Skylull" / "Skylull";
    std::filesystem::create_directories(old / "notes");
    const std::vector<std::pair<std::string, std::string>> files{
        {"prefs.json", R"({"Coins":{"type":"int","value":950}})"},
        {"prefs.json.damaged-20261201-101010", "{broken"},
        {"prefs.json.damaged-20261201-101010-2", "{also broken"},
        {"notes/kept.txt", "a folder moves whole"},
    };
    for (const auto& [name, bytes] : files) writeBytes(old / name, bytes);

    const std::filesystem::path dir = userDataDir();
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(readBytes(dir / name), bytes) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_FALSE(Log::contains(LogLevel::Warning, "User data:"));
    // A later start finds nothing more to move and leaves the files be.
    EXPECT_EQ(userDataDir(), dir);
    EXPECT_EQ(readBytes(dir / "prefs.json"), files[0].second);
}

TEST_F(UserDataTest, AMoveNeverReplacesWhatTheNewFolderAlreadyHas) {
    const std::filesystem::path old = folder / "old";
    const std::filesystem::path now = folder / "new";
    std::filesystem::create_directories(old);
    std::filesystem::create_directories(now);
    writeBytes(old / "prefs.json", "old save");
    writeBytes(old / "prefs.json.damaged-20261201-101010", "old damaged");
    writeBytes(now / "prefs.json", "new save");

    moveOldUserData(old, now);
    EXPECT_EQ(readBytes(now / "prefs.json"), "new save");
    EXPECT_EQ(readBytes(old / "prefs.json"), "old save");
    EXPECT_EQ(readBytes(now / "prefs.json.damaged-20261201-101010"), "old damaged");
    EXPECT_FALSE(std::filesystem::exists(old / "prefs.json.damaged-20261201-101010"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "already exists"));

    // Nothing there: nothing made, nothing said.
    Log::clear();
    moveOldUserData(folder / "never", now);
    EXPECT_FALSE(std::filesystem::exists(folder / "never"));
    EXPECT_TRUE(Log::lines().empty());
}

TEST(UserPictures, ComeFromTheUserDirsFileOrElseThePicturesFolderAtHome) {
    struct Case {
        const char* userDirs;
        const char* expected;
    };
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/pilot/Bilder"},
        {"XDG_PICTURES_DIR=\"/media/photos/shots\"\n", "/media/photos/shots"},
        {"", "/home/pilot/Pictures"},
        // Lines not in the file's own form are not guessed at.
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", "/home/pilot/Pictures"},
        {"XDG_PICTURES_DIR=\"relative/folder\"\n", "/home/pilot/Pictures"},
        {"  XDG_PICTURES_DIR=\"$HOME/Indented\"\n", "/home/pilot/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Unterminated\n", "/home/pilot/Pictures"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picturesDirFrom(c.userDirs, "/home/pilot"), std::filesystem::path(c.expected))
            << c.userDirs;
    }
}

}  // namespace
}  // namespace platform
