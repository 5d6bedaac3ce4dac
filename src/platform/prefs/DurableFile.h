// File reads and writes for data the player must not lose: a written file is on disk before
// these calls return, and a replaced file is either wholly old or wholly new after a crash.
// Failures come back as false with a readable reason; nothing here throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Read, Missing, Failed };

// Reads a regular file whole. Anything else in its place (a folder, a pipe) is Failed, and a
// pipe is never waited on.
ReadResult readWholeFile(const std::filesystem::path& file, std::string& bytes,
                         std::string& whyNot);

// Creates `file` holding `bytes` and syncs it to disk. Fails, touching nothing, when something
// of that name exists already; `alreadyExists` tells that case apart from other failures.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool& alreadyExists,
                  std::string& whyNot);

// Writes `bytes` to "<file>.tmp" in the same folder, syncs it and renames it over `file`, then
// syncs the folder where the system allows. A "<file>.tmp" left by an earlier crash is replaced.
// On failure `file` is untouched and no temporary file is left behind.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& whyNot);

// The name replaceFile writes to before renaming.
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

}  // namespace platform
