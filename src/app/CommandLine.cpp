/*
 * Turns the program's argument list into an Options value, or into a message saying what is wrong
 * with it. A single left-to-right pass stores each flag's value, checking numbers, sizes, ad
 * results and clock times as it meets them, and the first bad argument ends the parse. Rules that
 * involve two flags wait until the pass is over, so flags may come in any order. Nothing is
 * printed here: errors and the usage text go back to the caller as strings.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/device/Clock.h"

namespace app {

namespace {
// Succeeds only if the digits run to the very end of the text, so "12x", "-3" and " 5" all fail,
// as does a number too large for 64 bits. After a failure `out` may still have changed: "12x"
// leaves 12 in it.
bool parseCount(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}
// "WxH" with both sides whole numbers within the limits.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "1280x720" gives "1280" and "720", while "1x2x3" fails because
    // "2x3" is not a whole number.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (!parseCount(text.substr(0, cross), w) || !parseCount(text.substr(cross + 1), h))
        return false;
    const auto fits = [](std::uint64_t side) {
        return side >= static_cast<std::uint64_t>(kSmallestSide) &&
               side <= static_cast<std::uint64_t>(kLargestSide);
    };
    // Checked while still 64 bits wide, so a huge side cannot wrap into range when narrowed to
    // int. The outputs are written only once both sides pass.
    if (!fits(w) || !fits(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Nothing ties this text to the parser, so a new flag must be added in both places.
std::string usageText() {
    return "usage: skylull [--scene NAME] [--prefs FILE] [--resources DIR] [--seed S]\n"
           "               [--plane NAME] [--skin NAME] [--frames N [--screenshot FILE]]\n"
           "               [--verbose]\n"
           "       skylull --headless --scene NAME --frames N [--seed S] [--prefs FILE]\n"
           "               [--script FILE] [--dump FILE] [--screenshot FILE] [--resources DIR]\n"
           "               [--plane NAME] [--skin NAME] [--verbose]\n"
           "  both also take [--ads finish|skip|fail|unready] [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
           "                 [--size WxH]\n"
           "       skylull --write-icons DIR\n";
}

std::variant<Options, std::string> parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Flags without a value have been dealt with above, so from here an argument needs a
        // successor, which is consumed whatever it looks like.
        if (i + 1 >= arguments.size()) return flag + " is unknown or needs a value";
        const std::string& value = arguments[++i];
        if (flag == "--scene") {
            options.scene = value;
        } else if (flag == "--frames") {
            if (!parseCount(value, options.frames) || options.frames == 0 ||
                options.frames > kMostFrames) {
                return "--frames takes a whole number from 1 to " + std::to_string(kMostFrames) +
                       ", not \"" + value + "\"";
            }
        } else if (flag == "--seed") {
            if (!parseCount(value, options.seed)) {
                return "--seed takes a whole number, not \"" + value + "\"";
            }
            // Zero is a valid seed, so the number alone cannot show whether the flag was given.
            options.seedGiven = true;
        } else if (flag == "--prefs") {
            options.prefs = value;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--dump") {
            options.dump = value;
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--plane") {
            options.plane = value;
        } else if (flag == "--skin") {
            options.skin = value;
        } else if (flag == "--resources") {
            options.resources = value;
        } else if (flag == "--ads") {
            const auto forced = platform::forcedAdResultNamed(value);
            if (!forced) return "--ads takes finish, skip, fail or unready, not \"" + value + "\"";
            options.ads = *forced;
        } else if (flag == "--clock") {
            options.clock = platform::parseLocalDateTime(value);
            if (!options.clock) {
                return "--clock takes a local date and time \"YYYY-MM-DD HH:MM:SS\", not \"" +
                       value + "\"";
            }
        } else if (flag == "--size") {
            if (!parseSize(value, options.width, options.height)) {
                return "--size takes WIDTHxHEIGHT in pixels, each from " +
                       std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
                       ", not \"" + value + "\"";
            }
        } else if (flag == "--write-icons") {
            options.writeIcons = value;
        } else {
            return "unknown argument \"" + flag + "\"";
        }
    }
    // Help skips the combination rules below, but a bad argument anywhere in the list is still
    // reported first.
    if (options.help) return options;
    if (options.headless) {
        if (options.scene.empty()) return "--headless needs --scene NAME";
        // An explicit 0 was refused in the loop, so zero here means that --frames was not given.
        if (options.frames == 0) return "--headless needs --frames N";
    }
    if (!options.script.empty() && !options.headless) return "--script needs --headless";
    if (!options.screenshot.empty() && options.frames == 0) return "--screenshot needs --frames N";
    return options;
}

}  // namespace app
