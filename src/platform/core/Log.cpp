/*
 * Keeps debug lines in memory and prints the more severe ones to stderr. Each thread has its own
 * current pointer, and every Log or Lent saves the previous value and restores it when destroyed,
 * so they form a stack that must unwind in reverse order. Static calls go through write to the
 * current log, which stores the line and then prints it if its echo flag and the shared console
 * level allow.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace platform {

namespace {

// Which log the static calls reach: only a pointer, the lines stay with
// their owners.
thread_local Log* current = nullptr;

// Info lines (counts, what was loaded) help when looking into a problem; on a
// normal start they would bury the warnings that matter.
std::atomic<LogLevel> console = LogLevel::Warning;

void print(LogLevel level, std::string_view text) {
    if (level < console) return;
    // The lengths are passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()),
                 logLevelName(level).data(), static_cast<int>(text.size()), text.data());
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20;
        // the cast leaves UTF-8 text intact, while a newline becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

Log::Log() : echo_(current ? current->echo_ : true), covered_(current) {
    current = this;
}

Log::~Log() {
    current = covered_;
    if (!covered_) return;
    // Uses append, not keep, so echoed lines aren't printed twice. Capacity still holds: 1500
    // lines here plus 600 handed over drop the oldest 100.
    for (auto& line : lines_) covered_->append(std::move(line));
}

Log::Lent::Lent(Log& log) : covered_(current) {
    current = &log;
}

Log::Lent::~Lent() {
    current = covered_;
}

bool Log::has(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::append(LogLine line) {
    if (lines_.size() >= capacity) lines_.pop_front();
    lines_.push_back(std::move(line));
}

void Log::keep(LogLevel level, std::string_view text) {
    append({level, std::string(text)});
    if (echo_) print(level, text);
}

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    if (current) {
        current->keep(level, text);
    } else {
        print(level, text);
    }
}

const std::deque<LogLine>& Log::lines() {
    // Gives callers a valid reference to return when this thread has no log.
    static const std::deque<LogLine> none;
    return current ? current->lines_ : none;
}
void Log::clear() {
    if (current) current->lines_.clear();
}
bool Log::contains(LogLevel level, std::string_view fragment) {
    return current && current->has(level, fragment);
}
void Log::setEcho(bool echo) {
    if (current) current->echo_ = echo;
}
void Log::setConsoleLevel(LogLevel level) {
    console = level;
}
LogLevel Log::consoleLevel() {
    return console;
}

}  // namespace platform
