// The game's debug log: plain lines at three levels, printed to stderr and kept
// in memory so that tests and state dumps can read what was said.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// "info", "warning" or "error".
std::string_view logLevelName(LogLevel level);

// Text from outside (a stored value, a pasted name) as it may appear in a log
// line: control characters become \xNN escapes, so they can neither break the
// line nor forge another one.
std::string printable(std::string_view text);

class Log {
  public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // The most recent lines, oldest first; at most `capacity` are kept so a long
    // session cannot grow without bound.
    static const std::deque<LogLine>& lines();
    static void clear();
    // True when some kept line of `level` contains `fragment`.
    static bool contains(LogLevel level, std::string_view fragment);
    // Printing to stderr is on by default; tests may silence it.
    static void setEcho(bool echo);

    static constexpr std::size_t capacity = 2000;
};

}  // namespace platform
