// The desktop's copies of the game's icon, drawn by the game itself so the
// package carries no picture files: a build step runs `skylull --write-icons
// DIR` and installs what it writes.
#pragma once

#include <filesystem>

namespace app {

// Writes the icon in each size a desktop looks for, laid out as the icon
// theme expects: DIR/hicolor/<N>x<N>/apps/<app id>.png. Folders are made as
// needed. 0 when every file was written; 1, with the reason logged as an
// error, as soon as one cannot be.
int writeIconFiles(const std::filesystem::path& folder);

}  // namespace app
