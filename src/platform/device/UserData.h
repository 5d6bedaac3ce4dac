// The folder where the game keeps the player's own data (the save file), private to this
// user and this game, and created when it does not exist yet.
#pragma once

#include <filesystem>

namespace platform {

// The platform's folder for the game's user data; when the platform has none to give, the
// current folder, with a warning in the log.
std::filesystem::path userDataDir();

}  // namespace platform
