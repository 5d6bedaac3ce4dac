// Loading packaged text from a Resources folder made for each test, next to a "secret" file
// outside it that no name, however hostile, may reach.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/device/Resources.h"
#include "platform/prefs/TempFolder.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::writeBytes;

// Sets up the folder tree the tests load from. Every load goes through the chosen root, so a test
// that changes the root needs TearDown to undo it for whatever runs next.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        std::filesystem::create_directories(root / "I18n");
        writeBytes(root / "I18n" / "en.txt", english);
        writeBytes(root / "empty.txt", "");
        // This lies one level above the root, so "../secret.txt" would name it if parent steps
        // were followed.
        writeBytes(folder / "secret.txt", "outside");
        setResourceRoot(root);
    }
    void TearDown() override {
        // An empty path drops the chosen root and brings back the default search, which the last
        // test relies on too.
        setResourceRoot({});
        Log::setEcho(true);
    }

    // A refused or failed load gives nothing and says why in one warning.
    void expectRefused(std::string_view name, std::string_view why) {
        // Start from an empty log, so the count of one below belongs to this load alone.
        Log::clear();
        EXPECT_EQ(loadTextResource(name), std::nullopt);
        // Must stop here on a wrong count, because front() on an empty list is undefined. ASSERT
        // leaves just this helper; the calling test goes on.
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines().front().level, LogLevel::Warning);
        EXPECT_NE(Log::lines().front().text.find(why), std::string::npos)
            << Log::lines().front().text;
    }

    // Mixes a CRLF ending, LF endings and multi-byte characters, so newline translation or
    // re-encoding would show up as a difference.
    static constexpr std::string_view english = "hello=Hello\r\ntitle=天空\n# note\n";
    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path root = folder / "Resources";
};

TEST_F(ResourcesTest, LoadsFilesWholeAndExactly) {
    EXPECT_EQ(loadTextResource("I18n/en.txt"), std::string(english));
    // An empty file is a success and gives an empty string, distinct from the nullopt of a
    // refusal.
    EXPECT_EQ(loadTextResource("empty.txt"), std::string());
    EXPECT_EQ(loadTextResource("./I18n/en.txt"), std::string(english));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ResourcesTest, HostileNamesAreRefusedBeforeAnythingIsRead) {
    struct Hostile {
        std::string name;
        // A fragment the warning must contain, not its whole text.
        std::string_view why;
    };
    // Any ".." is refused, even in "I18n/../I18n/en.txt", which would end up inside the root. The
    // name with a NUL gives its length, 11 + 1 + 4 = 16; without it the string would stop at the
    // NUL and become the valid "I18n/en.txt".
    const Hostile cases[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {(folder / "secret.txt").string(), "absolute"},
        {"//server/share/file.txt", "absolute"},
        {"../secret.txt", "\"..\""},
        {"I18n/../../secret.txt", "\"..\""},
        {"I18n/../I18n/en.txt", "\"..\""},
        {"..", "\"..\""},
        {"I18n//en.txt", "empty path segment"},
        {"I18n/", "empty path segment"},
        {"..\\secret.txt", "backslash"},
        {"I18n\\en.txt", "backslash"},
        {std::string("I18n/en.txt\0.png", 16), "control character"},
        {"I18n/en\n.txt", "control character"},
        {"I18n/en.txt\x7f", "control character"},
        {"C:/Windows/win.ini", "drive letter"},
        {"c:secret.txt", "drive letter"},
    };
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        expectRefused(hostile.name, hostile.why);
    }
}

TEST_F(ResourcesTest, ControlCharactersInANameCannotForgeLogLines) {
    expectRefused("x\nerror: forged", "control character");
    EXPECT_EQ(Log::lines().front().text.find('\n'), std::string::npos);
    // The newline byte 0x0a is logged as the four characters \x0a, so the text stays visible on a
    // single line.
    EXPECT_NE(Log::lines().front().text.find("x\\x0aerror: forged"), std::string::npos);
}

TEST_F(ResourcesTest, LinksLeadingOutOfTheFolderAreRefused) {
    std::filesystem::create_symlink(folder / "secret.txt", root / "secret-link.txt");
    // Points at the root's parent, so "way-out/secret.txt" looks ordinary segment by segment. Its
    // resolved location is what gives it away.
    std::filesystem::create_directory_symlink(folder.path(), root / "way-out");
    std::filesystem::create_symlink(root / "I18n" / "en.txt", root / "inner-link.txt");

    expectRefused("secret-link.txt", "outside");
    expectRefused("way-out/secret.txt", "outside");
    // A link that stays inside is an ordinary name.
    EXPECT_EQ(loadTextResource("inner-link.txt"), std::string(english));
}

TEST_F(ResourcesTest, ARootReachedThroughALinkStillLoads) {
    // The file resolves to a path under the real root, not under linked-root. The inside check
    // therefore has to compare against the resolved root, or this load would be refused.
    std::filesystem::create_directory_symlink(root, folder / "linked-root");
    setResourceRoot(folder / "linked-root");
    EXPECT_EQ(loadTextResource("I18n/en.txt"), std::string(english));
}

TEST_F(ResourcesTest, MissingOrUnreadableFilesGiveNothingWithAWarning) {
    expectRefused("I18n/xx.txt", "not found");
    expectRefused("nowhere/en.txt", "not found");
    expectRefused("I18n", "folder");
    // "." resolves to the root itself, which is reported as outside rather than as a folder.
    expectRefused(".", "outside");

    setResourceRoot(folder / "no-such-folder");
    expectRefused("I18n/en.txt", "cannot be used");
}

TEST_F(ResourcesTest, WithoutAChosenRootTheDefaultFoldersAreSearched) {
    EXPECT_EQ(resourceRoot(), root);
    setResourceRoot({});
    const std::filesystem::path found = resourceRoot();
    // SDL may return null here, and the caller owns the string. It is copied into a path before
    // being freed.
    char* base = SDL_GetBasePath();
    const std::filesystem::path besideExecutable =
        base ? std::filesystem::path(base) / "Resources" : std::filesystem::path();
    SDL_free(base);
#ifdef SKYLULL_SOURCE_RESOURCES
    const std::filesystem::path sourceTree = SKYLULL_SOURCE_RESOURCES;
#else
    const std::filesystem::path sourceTree;
#endif
    // The expected answer depends on what this machine has: the folder beside the executable comes
    // first, then the source tree if the build names one, then nothing. Whichever holds, the
    // matching branch checks it.
    if (std::filesystem::is_directory(besideExecutable)) {
        EXPECT_EQ(found, besideExecutable);
    } else if (!sourceTree.empty() && std::filesystem::is_directory(sourceTree)) {
        EXPECT_EQ(found, sourceTree);
    } else {
        EXPECT_TRUE(found.empty());
        expectRefused("I18n/en.txt", "no Resources folder");
    }
}

}  // namespace
}  // namespace platform
