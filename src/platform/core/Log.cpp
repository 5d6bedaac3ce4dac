#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace platform {

namespace {
std::deque<LogLine>& keptLines() {
    static std::deque<LogLine> lines;
    return lines;
}
bool& echoOn() {
    static bool echo = true;
    return echo;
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
    auto& lines = keptLines();
    if (lines.size() >= capacity) lines.pop_front();
    lines.push_back({level, std::string(text)});
    if (echoOn()) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()),
                     logLevelName(level).data(), static_cast<int>(text.size()), text.data());
    }
}

const std::deque<LogLine>& Log::lines() {
    return keptLines();
}
void Log::clear() {
    keptLines().clear();
}
void Log::setEcho(bool echo) {
    echoOn() = echo;
}

bool Log::contains(LogLevel level, std::string_view fragment) {
    for (const auto& line : keptLines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace platform
