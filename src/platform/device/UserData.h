// The folders the game keeps the player's files in: its own data folder (the
// save file), private to this user and this game and created when missing,
// and the user's pictures folder for screenshots.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The platform's folder for the game's user data (on Linux
// $XDG_DATA_HOME/Skylull, by default ~/.local/share/Skylull); when the platform
// has none to give, the current folder, with a warning in the log. What an
// older version kept in the doubled folder below it (…/Skylull/Skylull) is
// moved up first (see moveOldUserData).
std::filesystem::path userDataDir();

// The save file of a windowed run: prefs.json in userDataDir().
std::filesystem::path saveFilePath();

// Moves every file and folder of `oldFolder` into `newFolder` (made when
// missing), then removes `oldFolder` once it is empty. Nothing is replaced:
// an entry whose name is already taken in `newFolder`, or that cannot be
// moved, stays where it is with a warning, so no save is ever lost. A missing
// `oldFolder` does nothing.
void moveOldUserData(const std::filesystem::path& oldFolder,
                     const std::filesystem::path& newFolder);

// Where screenshots go: the pictures folder that the XDG user-dirs file
// `userDirs` (the text of ~/.config/user-dirs.dirs) names as XDG_PICTURES_DIR,
// either absolute or starting with $HOME/; without such a line,
// `home`/Pictures. Made when missing, by whoever saves into it.
std::filesystem::path picturesDirFrom(std::string_view userDirs, const std::filesystem::path& home);

// picturesDirFrom with this user's file and home folder; with no home folder
// known, the game's data folder.
std::filesystem::path userPicturesDir();

}  // namespace platform
