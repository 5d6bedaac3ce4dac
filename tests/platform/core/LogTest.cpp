// Logs nest: the newest one alive takes the lines, and hands them back to the
// one it covered when it goes.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/Log.h"

using namespace platform;

TEST(Log, TheNewestLogTakesTheLinesAndHandsThemBackWhenItGoes) {
    Log outer;
    Log::info("before");
    {
        Log inner;
        Log::warning("inside");
        EXPECT_EQ(&Log::lines(), &inner.kept());
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "inside"));
        EXPECT_FALSE(Log::contains(LogLevel::Info, "before"));
        EXPECT_FALSE(outer.has(LogLevel::Warning, "inside"));
    }
    ASSERT_EQ(outer.kept().size(), 2u);
    EXPECT_EQ(outer.kept()[0].text, "before");
    EXPECT_EQ(outer.kept()[1].text, "inside");
    EXPECT_EQ(outer.kept()[1].level, LogLevel::Warning);
}

TEST(Log, KeepsOnlyTheNewestLinesUpToItsCapacity) {
    Log log;
    const std::size_t written = Log::capacity + 5;
    for (std::size_t i = 0; i < written; ++i) Log::info("line " + std::to_string(i));
    ASSERT_EQ(log.kept().size(), Log::capacity);
    EXPECT_EQ(log.kept().front().text, "line 5");
    EXPECT_EQ(log.kept().back().text, "line " + std::to_string(written - 1));
}

TEST(Log, ANestedLogEchoesAsTheOneItCovers) {
    Log outer;
    outer.setEchoing(false);
    testing::internal::CaptureStderr();
    {
        Log inner;
        Log::error("quiet");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    outer.setEchoing(true);
    testing::internal::CaptureStderr();
    {
        Log inner;
        Log::error("loud");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] loud\n");
}

// A normal start prints only what the player should act on, while the log
// (and so the state dump) still holds every line; --verbose shows them all.
TEST(Log, TheConsoleShowsLinesFromItsLevelUpWhileTheLogKeepsThemAll) {
    struct Case {
        LogLevel consoleLevel;
        const char* printed;
    };
    const Case cases[] = {
        {LogLevel::Warning, "[warning] w\n[error] e\n"},
        {LogLevel::Info, "[info] i\n[warning] w\n[error] e\n"},
        {LogLevel::Error, "[error] e\n"},
    };
    const LogLevel before = Log::consoleLevel();
    for (const Case& c : cases) {
        Log::setConsoleLevel(c.consoleLevel);
        // Echoing on: the tests' own logs are quiet.
        Log log;
        log.setEchoing(true);
        testing::internal::CaptureStderr();
        Log::info("i");
        Log::warning("w");
        Log::error("e");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed)
            << logLevelName(c.consoleLevel);
        EXPECT_EQ(log.kept().size(), 3u);
    }
    Log::setConsoleLevel(before);
}

// Another thread starts with no log of its own: what it writes under a lent log
// lands in that log, and once the loan ends it only prints again.
TEST(Log, ALentLogTakesTheLinesOfTheThreadThatBorrowsIt) {
    Log owner;
    owner.setEchoing(false);
    std::thread worker([&owner] {
        {
            const Log::Lent lent(owner);
            Log::warning("from the worker");
            EXPECT_EQ(&Log::lines(), &owner.kept());
        }
        EXPECT_TRUE(Log::lines().empty());
    });
    worker.join();
    ASSERT_EQ(owner.kept().size(), 1u);
    EXPECT_EQ(owner.kept()[0].text, "from the worker");
    EXPECT_EQ(owner.kept()[0].level, LogLevel::Warning);
}
