/*
 * Converts between calendar fields and ticks by way of a day count and a time of day, and chooses
 * where the current moment comes from: the override if one is set, otherwise the device's local
 * time. The fixed and the running clock share one stored value, and clockRuns decides whether
 * advanceRunningClock() may move it. A moment that cannot be counted is logged and becomes 0
 * ticks, which parseLocalDateTime() turns into an empty result.
 */
#include "platform/device/Clock.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;

constexpr std::uint64_t ticksPerMillisecond = ticksPerSecond / 1000;
constexpr std::uint64_t ticksPerDay = ticksPerSecond * 86'400;
// Days from 1 January of year 1 to 1 January 1970, the zero of daysFromCivil.
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;

// Empty means that the device clock is read.
std::optional<std::uint64_t> clockOverride;
bool clockRuns = false;
// Ticks owed to a running clock below one tick, so 1/60 s frames never drift.
double owedTicks = 0.0;
// Sixty frames of 1/60 s add up to a hair under a second's ticks in doubles;
// what is this close to a whole tick counts as one.
constexpr double kTickSlack = 1e-3;

// Days since 1970-01-01 of a proleptic Gregorian date; counts in 400-year eras so that every
// year, leap rules included, is exact without tables.
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is taken to begin in March, so a leap day comes last and shifts no month's start;
    // January and February count to the year before.
    year -= month <= 2 ? 1 : 0;
    // Integer division rounds toward zero; taking off 399 first makes it round down for negative
    // years, so year -1 falls in era -1 and not in era 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719,468 days lie between 1 March of year 0 and 1 January 1970. That date gives era 4 and day
    // 135,080 of the era: 584,388 + 135,080 - 719,468 = 0.
    return era * 146'097 + dayOfEra - 719'468;
}

struct CivilDate {
    std::int64_t year;
    int month, day;
};

// The inverse of daysFromCivil.
constexpr CivilDate civilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t dayOfEra = days - era * 146'097;
    // The leap days are taken out before dividing by 365. For the era's last day, 146,096, this is
    // (146,096 - 100 + 4 - 1) / 365 = 399; without the correction it would be 400, a year the era
    // does not have.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Turns the month formula round: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157
    // / 153 = 1, April.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int daysInMonth(std::int64_t year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool fieldsInRange(const LocalDateTime& moment) {
    // The month is tested before daysInMonth() uses it as an array index, so the order matters.
    // The year has no upper limit here; ticksOf() catches one that is too large.
    return moment.year >= 1 && moment.month >= 1 && moment.month <= 12 && moment.day >= 1 &&
           moment.day <= daysInMonth(moment.year, moment.month) && moment.hour >= 0 &&
           moment.hour <= 23 && moment.minute >= 0 && moment.minute <= 59 && moment.second >= 0 &&
           moment.second <= 59 && moment.millisecond >= 0 && moment.millisecond <= 999;
}

std::string describe(const LocalDateTime& moment) {
    // Refused fields can hold any int: seven of up to 11 characters, six separators and the NUL
    // need 84.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", moment.year,
                  moment.month, moment.day, moment.hour, moment.minute, moment.second,
                  moment.millisecond);
    return text;
}

// Ticks of a day count plus a time of day, or nothing when the moment lies before year 1 or
// past what 64 bits can count.
std::optional<std::uint64_t> ticksOf(std::int64_t daysSinceYearOne, std::uint64_t timeOfDay) {
    if (daysSinceYearOne < 0) return std::nullopt;
    const auto days = static_cast<std::uint64_t>(daysSinceYearOne);
    // Tested by division before multiplying, because the product itself could wrap around
    // unnoticed.
    if (days > (std::numeric_limits<std::uint64_t>::max() - timeOfDay) / ticksPerDay) {
        return std::nullopt;
    }
    return days * ticksPerDay + timeOfDay;
}

std::uint64_t deviceTicksNow() {
    const auto now = std::chrono::system_clock::now();
    // Rounded down and not toward zero, so the fraction is not negative before 1970 either; the
    // unsigned cast below would turn a negative one into a huge count.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto fraction =
        static_cast<std::uint64_t>(std::chrono::duration_cast<Ticks>(now - wholeSeconds).count());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSeconds);
    std::tm fields{};
    std::optional<std::uint64_t> ticks;
    if (::localtime_r(&seconds, &fields) != nullptr) {
        const std::int64_t days =
            daysFromCivil(std::int64_t{fields.tm_year} + 1900, fields.tm_mon + 1, fields.tm_mday) +
            daysBeforeUnixEpoch;
        // A leap second (tm_sec 60) simply runs into the next minute.
        const auto secondOfDay =
            static_cast<std::uint64_t>(fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec);
        ticks = ticksOf(days, secondOfDay * ticksPerSecond + fraction);
    }
    if (!ticks) {
        Log::warning("Clock: the device clock is set outside the years it can count; using 0");
        return 0;
    }
    return *ticks;
}

}  // namespace

std::uint64_t localTicksNow() {
    return clockOverride ? *clockOverride : deviceTicksNow();
}

LocalDateTime localNow() {
    return localDateTimeFromTicks(localTicksNow());
}

std::uint64_t ticksFromLocalDateTime(const LocalDateTime& moment) {
    std::optional<std::uint64_t> ticks;
    if (fieldsInRange(moment)) {
        const std::uint64_t timeOfDay =
            static_cast<std::uint64_t>((moment.hour * 60 + moment.minute) * 60 + moment.second) *
                ticksPerSecond +
            static_cast<std::uint64_t>(moment.millisecond) * ticksPerMillisecond;
        ticks = ticksOf(daysFromCivil(moment.year, moment.month, moment.day) + daysBeforeUnixEpoch,
                        timeOfDay);
    }
    if (!ticks) {
        Log::warning("Clock: " + describe(moment) +
                     " is not a moment the clock can count; using 0");
        return 0;
    }
    return *ticks;
}

LocalDateTime localDateTimeFromTicks(std::uint64_t ticks) {
    const CivilDate date =
        civilFromDays(static_cast<std::int64_t>(ticks / ticksPerDay) - daysBeforeUnixEpoch);
    const std::uint64_t timeOfDay = ticks % ticksPerDay;
    const auto secondOfDay = static_cast<int>(timeOfDay / ticksPerSecond);
    // Second 3725 of the day gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    return {static_cast<int>(date.year),
            date.month,
            date.day,
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60,
            static_cast<int>(timeOfDay % ticksPerSecond / ticksPerMillisecond)};
}

void setClockOverride(std::optional<std::uint64_t> ticks) {
    clockOverride = ticks;
    // Without this, a clock that was running would go on moving the fixed moment.
    clockRuns = false;
}

void setRunningClock(std::uint64_t ticks) {
    clockOverride = ticks;
    clockRuns = true;
    owedTicks = 0.0;
}

void advanceRunningClock(double realSeconds) {
    // A negative length is ignored too, as it could not be cast to unsigned ticks.
    if (!clockRuns || !clockOverride || realSeconds <= 0.0) return;
    owedTicks += realSeconds * static_cast<double>(ticksPerSecond);
    // A frame of 1/60 s owes 166,666.67 ticks: 166,666 are added now and about 0.67 is carried, so
    // three frames add 500,000. When the slack rounds up, owedTicks goes slightly below zero and
    // the next frame makes up for it.
    const auto whole = static_cast<std::uint64_t>(owedTicks + kTickSlack);
    owedTicks -= static_cast<double>(whole);
    *clockOverride += whole;
}

std::optional<std::uint64_t> parseLocalDateTime(std::string_view text) {
    LocalDateTime moment{};
    char tail = 0;
    const std::string copy(text);
    // Exactly the digits and separators of the form; %c catches trailing text.
    const int read =
        std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &moment.year, &moment.month,
                    &moment.day, &moment.hour, &moment.minute, &moment.second, &tail);
    // The widths in the pattern are only upper limits, so the length is checked as well: "2024-1-5
    // 10:00:00" fills six fields but has 17 characters.
    if (read != 6 || copy.size() != 19) {
        Log::warning("Clock: \"" + copy +
                     "\" is not a date and time of the form YYYY-MM-DD HH:MM:SS");
        return std::nullopt;
    }
    const std::uint64_t ticks = ticksFromLocalDateTime(moment);
    if (ticks == 0) return std::nullopt;
    return ticks;
}

}  // namespace platform
