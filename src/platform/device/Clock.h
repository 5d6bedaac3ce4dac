// The device's local wall clock (local time with its zone offset and daylight saving, not UTC),
// as calendar fields and as 100-nanosecond ticks since midnight, 1 January of year 1 (proleptic
// Gregorian). Saved moments use these ticks, so a wait measured in them survives restarts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct LocalDateTime {
    int year, month, day, hour, minute, second, millisecond;

    bool operator==(const LocalDateTime&) const = default;
};

inline constexpr std::uint64_t ticksPerSecond = 10'000'000;

// The current local moment. While a clock override is set, these report that moment instead.
LocalDateTime localNow();
std::uint64_t localTicksNow();

// Pure calendar arithmetic, no time zone involved. Fields must name a real moment (month 1-12,
// a day that month has, hour 0-23, minute and second 0-59, millisecond 0-999, year 1 or later
// and small enough for the ticks to fit); anything else is logged and gives 0.
std::uint64_t ticksFromLocalDateTime(const LocalDateTime& moment);
// Every tick count names a moment; sub-millisecond ticks are dropped from the fields.
LocalDateTime localDateTimeFromTicks(std::uint64_t ticks);

// Makes the clock report a fixed moment, for tests of timed events; nullopt returns to the
// device clock. Main thread only, like the rest of the game.
void setClockOverride(std::optional<std::uint64_t> ticks);
// Sets the clock to `ticks` from where it runs on as the game's frames move it
// (advanceRunningClock), so a set date behaves like the device's own.
void setRunningClock(std::uint64_t ticks);
// Moves a running clock on by `realSeconds`; a fixed or absent override stays.
void advanceRunningClock(double realSeconds);
// "YYYY-MM-DD HH:MM:SS" as ticks, or nothing (logged) for any other text.
std::optional<std::uint64_t> parseLocalDateTime(std::string_view text);

}  // namespace platform
