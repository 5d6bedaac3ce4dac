#include "platform/device/Desktop.h"

#include <SDL.h>

#include <string_view>

namespace platform {

bool isDesktop() {
    // SDL names the system it was built for; it needs no start-up for this.
    const std::string_view system = SDL_GetPlatform();
    return system != "Android" && system != "iOS";
}

}  // namespace platform
