// Writing a surface as a PNG file. The image library that encodes it (and the
// half a dozen picture formats it pulls in) is opened the first time a PNG is
// written, not when the game starts: only screenshots and picture dumps need
// it, and loading it with the game cost every start about 1.5 ms and 1.5 MB.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Writes `surface` to `path` as a PNG. False, with why in `error`, when the
// image library cannot be opened or the file cannot be written. Main thread.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace platform
