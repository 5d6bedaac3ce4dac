// Text files packaged with the game in its Resources/ folder, such as the language files.
// A resource name can come from saved or pasted data, so no name ever reaches a file outside
// that folder, whether by "..", an absolute path or a symbolic link leading out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Uses `root` as the Resources folder from now on; an empty path goes back to the search below.
void setResourceRoot(std::filesystem::path root);

// The folder set with setResourceRoot, or else the first that exists of "Resources" beside the
// executable (a build), the installed data folder as seen from the executable (for example
// ../share/skylull/Resources) and the source tree's Resources folder; empty when none exists.
std::filesystem::path resourceRoot();

// The whole text of a resource named relative to the Resources folder with "/" between
// folders, for example "I18n/en.txt". A name that is not a plain relative path (absolute, with
// a drive letter, "..", empty segments, backslashes or control characters), one that resolves
// outside the folder, and a file that is missing or cannot be read each give nullopt with a
// warning in the log.
std::optional<std::string> loadTextResource(std::string_view name);

}  // namespace platform
