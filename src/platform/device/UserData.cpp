#include "platform/device/UserData.h"

#include <SDL.h>

#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

std::filesystem::path userDataDir() {
    if (char* folder = SDL_GetPrefPath("Skylull", "Skylull")) {
        const std::string text(folder);
        SDL_free(folder);
        std::filesystem::path path(std::u8string(text.begin(), text.end()));
        // SDL ends the folder with a separator; without it the path compares and prints plainly.
        if (!path.has_filename()) path = path.parent_path();
        return path;
    }
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error) current = ".";
    Log::warning(std::string("User data: the platform gives no folder for saved data (") +
                 SDL_GetError() + "); using \"" + current.string() + "\"");
    return current;
}

}  // namespace platform
