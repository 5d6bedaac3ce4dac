// The game's debug log: plain lines at three levels, kept in memory so that
// tests and state dumps can read what was said, and printed to stderr from the
// console level up (warnings and errors unless the player asks for more), so a
// normal start stays quiet while the log still holds every line.
//
// Each engine owns a Log, and so may a test. A Log, while it lives, is the
// current one: the static calls below write to and read from the newest Log
// still alive, so code anywhere (a behaviour, a picture loader, the store)
// logs without being handed one. With no Log alive lines are only printed.
// Logs are made and destroyed in nested order on the main thread; work handed
// to another thread reaches its owner's log through Log::Lent.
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
    // Becomes the current log until it is destroyed; it echoes to stderr as
    // the log it covers does (on when it covers none).
    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    // The log it covered is current again and keeps the lines this one kept
    // after its own (so a test still reads what its engines said).
    ~Log();

    // The most recent lines, oldest first; at most `capacity` are kept so a long
    // session cannot grow without bound.
    const std::deque<LogLine>& kept() const { return lines_; }
    // True when some kept line of `level` contains `fragment`.
    bool has(LogLevel level, std::string_view fragment) const;
    void setEchoing(bool echo) { echo_ = echo; }

    // Writes to the current log.
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // The same questions and settings for the current log; with none alive
    // there are no lines and setEcho changes nothing.
    static const std::deque<LogLine>& lines();
    static void clear();
    static bool contains(LogLevel level, std::string_view fragment);
    static void setEcho(bool echo);

    // The lowest level printed to stderr, for every log and for lines written
    // with no log alive; kept lines are not affected. Warning by default.
    static void setConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();

    static constexpr std::size_t capacity = 2000;

    // Makes `log` the current one on the thread that makes this, until it is
    // destroyed: for work another thread does on the log owner's behalf. The
    // owner writes nothing to that log meanwhile, since a Log has no lock.
    class Lent {
      public:
        explicit Lent(Log& log);
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;
        ~Lent();

      private:
        Log* covered_;
    };

  private:
    void append(LogLine line);
    void keep(LogLevel level, std::string_view text);

    std::deque<LogLine> lines_;
    bool echo_ = true;
    Log* covered_ = nullptr;
};

}  // namespace platform
