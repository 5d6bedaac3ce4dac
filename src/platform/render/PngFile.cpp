#include "platform/render/PngFile.h"

#include <array>

namespace platform {

namespace {

// The image library's file name on each system the game builds for.
constexpr std::array kImageLibraryNames{"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.0.dylib",
                                        "SDL2_image.dll"};

using SavePng = int (*)(SDL_Surface*, const char*);

struct PngEncoder {
    void* library = nullptr;
    SavePng save = nullptr;
    std::string failure;
};

// Opened once and kept open: the function stays valid for the whole run.
const PngEncoder& encoder() {
    static const PngEncoder opened = [] {
        PngEncoder e;
        for (const char* name : kImageLibraryNames) {
            e.library = SDL_LoadObject(name);
            if (e.library != nullptr) break;
        }
        if (e.library == nullptr) {
            e.failure = std::string("the image library is not installed: ") + SDL_GetError();
            return e;
        }
        e.save = reinterpret_cast<SavePng>(SDL_LoadFunction(e.library, "IMG_SavePNG"));
        if (e.save == nullptr) {
            e.failure = std::string("the image library cannot write PNG files: ") + SDL_GetError();
        }
        return e;
    }();
    return opened;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    const PngEncoder& png = encoder();
    if (png.save == nullptr) {
        error = png.failure;
        return false;
    }
    if (png.save(surface, path.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
