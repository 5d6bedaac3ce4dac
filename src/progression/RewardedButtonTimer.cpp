/*
 * Keeps the time of the last press as clock ticks, in memory and in the preferences, and derives
 * the rest from it. start() restores the stored value, ButtonClick() replaces it, and update()
 * shows the countdown or the invitation depending on IsChestReady().
 */
#include "progression/RewardedButtonTimer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/core/Description.h"
#include "platform/device/Clock.h"
#include "progression/AdSettings.h"
#include "shared/PrefKeys.h"

namespace progression {

namespace keys = shared::keys;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

RewardedButtonTimer::RewardedButtonTimer() : WaitTime(ads::kChestWaitSeconds) {}

void RewardedButtonTimer::start() {
    const std::string& stored = read(prefs(), keys::LastAdWatched);
    std::uint64_t ticks = 0;
    // The whole string must parse: "12x" stops before the x and is rejected, as is a number too
    // large for 64 bits. lastChestOpened then keeps its value.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (!stored.empty() && error == std::errc() && end == stored.data() + stored.size()) {
        lastChestOpened = ticks;
    }
}

std::uint64_t RewardedButtonTimer::elapsedSeconds() const {
    return (platform::localTicksNow() - lastChestOpened) / platform::ticksPerSecond;
}

bool RewardedButtonTimer::IsChestReady() const {
    // The comparison is strict: with a WaitTime of 60 the chest is still waiting at 60 seconds and
    // ready at 61.
    return WaitTime - static_cast<float>(elapsedSeconds()) < 0.0f;
}

std::string RewardedButtonTimer::timer() const {
    // A ready chest has nothing left to wait; the clamp also keeps a wrapped
    // count (a clock set back) inside what an int holds.
    float left = std::max(0.0f, WaitTime - static_cast<float>(elapsedSeconds()));
    // Each unit is taken out before the next: 3725 seconds give 1 hour, then 125 left give 2
    // minutes, then 5 seconds.
    const int hours = static_cast<int>(left) / kSecondsPerHour;
    left -= static_cast<float>(hours * kSecondsPerHour);
    const int minutes = static_cast<int>(left) / kSecondsPerMinute;
    left -= static_cast<float>(minutes * kSecondsPerMinute);
    const int seconds = static_cast<int>(left);
    char text[48];
    std::snprintf(text, sizeof text, "%02dh %02dm %02ds", hours, minutes, seconds);
    return text;
}

void RewardedButtonTimer::update() {
    const bool ready = IsChestReady();
    if (timerText) {
        timerText->gameObject().setActive(!ready);
        if (!ready) timerText->text = timer();
    }
    platform::show(watchad, ready);
}

void RewardedButtonTimer::ButtonClick() {
    lastChestOpened = platform::localTicksNow();
    // Stored at the press itself, so closing the game during the video does not bring the chest
    // back early.
    write(prefs(), keys::LastAdWatched, std::to_string(lastChestOpened));
    if (button) button->interactable = false;
}

void RewardedButtonTimer::describe(platform::Description& out) const {
    out.field("lastChestOpened", std::to_string(lastChestOpened));
    out.field("WaitTime", WaitTime);
    out.field("IsChestReady", IsChestReady());
}

}  // namespace progression
