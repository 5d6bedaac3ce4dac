// The local clock: calendar arithmetic against dates worked out independently, every day of
// many centuries in sequence, refusal of impossible dates, the test override, and that "now"
// is the local wall clock of the time zone in force rather than UTC.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Clock.h"

namespace platform {

// Internal linkage keeps this test's printer out of other test files' way.
static void PrintTo(const LocalDateTime& m, std::ostream* out) {
    *out << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":"
         << m.second << "." << m.millisecond;
}

namespace {

constexpr std::uint64_t unixEpochTicks = 621'355'968'000'000'000;

class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override {
        setClockOverride(std::nullopt);
        Log::setEcho(true);
    }
};

struct KnownMoment {
    LocalDateTime moment;
    std::uint64_t ticks;
};

TEST_F(ClockTest, KnownMomentsConvertBothWays) {
    const KnownMoment cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 1, 0, 0, 0, 1}, 10'000},
        {{1, 12, 31, 0, 0, 0, 1}, 314'496'000'010'000},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
        {{1600, 2, 29, 23, 59, 59, 999}, 504'646'847'999'990'000},
        {{1900, 3, 1, 0, 0, 0, 0}, 599'317'056'000'000'000},
        {{2024, 2, 29, 12, 34, 56, 789}, 638'448'068'967'890'000},
        {{2100, 2, 28, 6, 7, 8, 9}, 662'430'748'280'090'000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3'155'378'975'999'990'000},
    };
    for (const KnownMoment& known : cases) {
        SCOPED_TRACE(::testing::PrintToString(known.moment));
        EXPECT_EQ(ticksFromLocalDateTime(known.moment), known.ticks);
        EXPECT_EQ(localDateTimeFromTicks(known.ticks), known.moment);
    }
    EXPECT_TRUE(Log::lines().empty());
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Walks midday of every day from year 1 to 2800 and checks each against a plain day-by-day
// calendar, so a slip at any month end, leap day or century rule shows up.
TEST_F(ClockTest, EveryDayFollowsThePreviousOne) {
    constexpr std::uint64_t day = 86'400 * ticksPerSecond;
    constexpr std::uint64_t midday = day / 2;
    LocalDateTime expected{1, 1, 1, 12, 0, 0, 0};
    int leapDays = 0;
    for (std::uint64_t ticks = midday; expected.year <= 2800; ticks += day) {
        const LocalDateTime got = localDateTimeFromTicks(ticks);
        ASSERT_EQ(got, expected) << "at tick " << ticks;
        ASSERT_EQ(ticksFromLocalDateTime(got), ticks);
        if (got.month == 2 && got.day == 29) ++leapDays;
        const int monthLength[] = {
            31, isLeap(expected.year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (++expected.day > monthLength[expected.month - 1]) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
    // 700 years divisible by 4, less the 28 centuries, plus the 7 divisible by 400.
    EXPECT_EQ(leapDays, 700 - 28 + 7);
}

TEST_F(ClockTest, TheLastCountableMomentRoundTripsAndOnePastItIsRefused) {
    constexpr std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    const LocalDateTime moment = localDateTimeFromTicks(last);
    EXPECT_EQ(ticksFromLocalDateTime(moment), last - last % 10'000);
    EXPECT_TRUE(Log::lines().empty());

    LocalDateTime next = moment;
    ASSERT_LT(next.millisecond, 999);
    ++next.millisecond;
    EXPECT_EQ(ticksFromLocalDateTime(next), 0u);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Clock:"));
}

TEST_F(ClockTest, ImpossibleFieldsAreLoggedAndGiveZero) {
    const LocalDateTime cases[] = {
        {0, 1, 1, 0, 0, 0, 0},     {-5, 6, 1, 0, 0, 0, 0},    {2000, 0, 1, 0, 0, 0, 0},
        {2000, 13, 1, 0, 0, 0, 0}, {2000, 1, 0, 0, 0, 0, 0},  {2000, 1, 32, 0, 0, 0, 0},
        {2000, 2, 30, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
        {2000, 4, 31, 0, 0, 0, 0}, {2000, 1, 1, 24, 0, 0, 0}, {2000, 1, 1, -1, 0, 0, 0},
        {2000, 1, 1, 0, 60, 0, 0}, {2000, 1, 1, 0, 0, 60, 0}, {2000, 1, 1, 0, 0, 0, 1000},
        {2000, 1, 1, 0, 0, 0, -1}, {60000, 1, 1, 0, 0, 0, 0}, {2147483647, 12, 31, 0, 0, 0, 0},
    };
    for (const LocalDateTime& moment : cases) {
        SCOPED_TRACE(::testing::PrintToString(moment));
        Log::clear();
        EXPECT_EQ(ticksFromLocalDateTime(moment), 0u);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "is not a moment the clock can count"));
    }
}

TEST_F(ClockTest, TheOverrideFixesNowUntilCleared) {
    const LocalDateTime moment{2031, 7, 4, 18, 30, 15, 250};
    const std::uint64_t ticks = ticksFromLocalDateTime(moment) + 1234;
    setClockOverride(ticks);
    EXPECT_EQ(localTicksNow(), ticks);
    EXPECT_EQ(localNow(), moment);

    setClockOverride(std::nullopt);
    // Back on the device clock, which no test machine has set to 2031.
    EXPECT_LT(localTicksNow(), ticks);
    EXPECT_GT(localTicksNow(), ticksFromLocalDateTime({2020, 1, 1, 0, 0, 0, 0}));
}

TEST_F(ClockTest, NowAsTicksAndAsFieldsAgree) {
    const std::uint64_t before = localTicksNow();
    const LocalDateTime fields = localNow();
    const std::uint64_t after = localTicksNow();
    const std::uint64_t fromFields = ticksFromLocalDateTime(fields);
    // The fields drop the sub-millisecond part, so they may read up to a millisecond early.
    EXPECT_GE(fromFields + 10'000, before);
    EXPECT_LE(fromFields, after);
}

// Sets TZ for one test and puts the old value back, so the rest of the run keeps its zone.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = ::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> old_;
};

std::uint64_t utcTicksNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return unixEpochTicks + static_cast<std::uint64_t>(sinceEpoch.count());
}

TEST_F(ClockTest, NowIsTheLocalWallClockOfTheTimeZone) {
    struct ZoneCase {
        const char* zone;
        std::int64_t offsetSeconds;
    };
    // POSIX zone strings count west of Greenwich as positive, hence the signs.
    const ZoneCase cases[] = {{"UTC0", 0}, {"IST-5:30", 19'800}, {"PST8", -28'800}};
    for (const ZoneCase& zone : cases) {
        SCOPED_TRACE(zone.zone);
        const TimeZone inForce(zone.zone);
        const std::uint64_t utc = utcTicksNow();
        const std::int64_t offset = static_cast<std::int64_t>(localTicksNow() - utc);
        // The two readings are taken one after the other; allow for a slow machine.
        EXPECT_NEAR(static_cast<double>(offset) / ticksPerSecond,
                    static_cast<double>(zone.offsetSeconds), 5.0);
    }
}

}  // namespace
TEST_F(ClockTest, ASetClockRunsOnWithTheFramesWithoutDrift) {
    const std::uint64_t start = ticksFromLocalDateTime({2030, 12, 31, 23, 59, 59, 0});
    setRunningClock(start);
    for (int i = 0; i < 60; ++i) advanceRunningClock(1.0 / 60.0);
    EXPECT_EQ(localNow(), (LocalDateTime{2031, 1, 1, 0, 0, 0, 0}));
    for (int i = 0; i < 60 * 3600; ++i) advanceRunningClock(1.0 / 60.0);
    EXPECT_EQ(localTicksNow(), start + 3601 * ticksPerSecond);

    // A fixed moment stays fixed whatever the frames do.
    setClockOverride(start);
    advanceRunningClock(5.0);
    EXPECT_EQ(localTicksNow(), start);
}

TEST_F(ClockTest, ADateAndTimeIsReadOnlyInItsOneForm) {
    EXPECT_EQ(parseLocalDateTime("2027-03-04 05:06:07"),
              ticksFromLocalDateTime({2027, 3, 4, 5, 6, 7, 0}));
    for (const char* bad : {"", "2027-03-04", "2027-03-04 05:06:07x", "2027-02-30 00:00:00",
                            "2027-03-04T05:06:07", "2027-13-01 00:00:00", "27-03-04 05:06:07"}) {
        EXPECT_EQ(parseLocalDateTime(bad), std::nullopt) << bad;
    }
}

}  // namespace platform
