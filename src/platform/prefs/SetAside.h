// Puts a damaged file out of the game's way without ever deleting or overwriting anything: the
// file, or a copy of it, goes next to it as "<name>.damaged-<stamp>", with "-2", "-3" ... added
// when that name is taken.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The local time as YYYYMMDD-HHMMSS, the stamp the game uses.
std::string setAsideStamp();

// Renames `file` (a file or a folder) to a free name; returns that name, or nothing with a
// reason when it cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view stamp, std::string& whyNot);

// Writes `bytes` (the file's contents as read) under a free name next to `file`, which stays
// where it is; returns that name, or nothing with a reason.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file,
                                               std::string_view bytes, std::string_view stamp,
                                               std::string& whyNot);

}  // namespace platform
