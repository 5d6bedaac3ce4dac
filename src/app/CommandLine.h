// The game's command line. Everything is optional for a windowed run; the
// headless run needs --scene and --frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ads/AdService.h"

namespace app {

// The longest run, in frames, that --frames or a script may name: about nineteen
// days of play at 60 frames a second, far past any test or soak, and a bound
// that keeps a typo of a few extra digits from running for ever.
inline constexpr std::uint64_t kMostFrames = 100'000'000;

inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 720;
// The sizes --size takes, on each side.
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 8192;

struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;         // empty: the game's first scene
    std::uint64_t frames = 0;  // 0: run until closed (windowed only)
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path prefs;  // empty: the user's data folder
    std::filesystem::path script;
    std::filesystem::path dump;
    std::filesystem::path screenshot;  // saved after the last frame (--frames N)
    std::filesystem::path resources;
    std::string plane;  // stored as "Plane" before the first scene, when given
    std::string skin;   // stored as "Skin"
    // The window's size at start, or the headless frame's, in pixels.
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    // The report every ad placement gives instead of the played one.
    platform::ForcedAdResult ads = platform::ForcedAdResult::None;
    // The local moment the device clock starts from, in clock ticks.
    std::optional<std::uint64_t> clock;

    bool verbose = false;              // info lines on the console too, not only in the log
    std::filesystem::path writeIcons;  // set: draw the desktop icons into it and exit
};

// Options, or the message that explains what is wrong with the arguments.
std::variant<Options, std::string> parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

}  // namespace app
