// The user data folder comes from the platform and exists once asked for; when the platform
// cannot give one, the game still gets a usable folder and the log says so.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/UserData.h"
#include "platform/prefs/TempFolder.h"

namespace platform {
namespace {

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
    EXPECT_EQ(dir, folder / "Skylull" / "Skylull");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(dir / "prefs.json", folder / "Skylull" / "Skylull" / "prefs.json");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(UserDataTest, FallsBackToTheCurrentFolderWithAWarning) {
    // A file where the data folder's parent should be makes creating the folder fail.
    writeBytes(folder / "a-file", "");
    ::setenv("XDG_DATA_HOME", (folder / "a-file").c_str(), 1);
    EXPECT_EQ(userDataDir(), std::filesystem::current_path());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "User data:"));
}

}  // namespace
}  // namespace platform
