// Registers every picture of the game in the picture library under its name
// (see ArtNames.h). Nothing is drawn here: each picture is rasterised the
// first time it is used.
#pragma once

#include <string>
#include <vector>

namespace platform {
class PictureLibrary;
}

namespace art {

// Into the shared library. Safe to call more than once; only the first call
// registers.
void registerArt();
// Into `library`; a second call on one library warns about every name taken.
void registerArt(platform::PictureLibrary& library);

// Every name registerArt() registers, in a stable order.
const std::vector<std::string>& pictureNames();

}  // namespace art
