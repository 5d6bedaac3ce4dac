#include "app/IconFiles.h"

#include <string>
#include <system_error>

#include "art/IconArt.h"
#include "platform/core/Log.h"

namespace app {

namespace {

// The sizes desktops and software centres ask for, from panel and menu
// entries up to the large tiles of a store page.
constexpr int kIconSides[] = {16, 32, 48, 64, 128, 256, 512};

// The icon's name in the theme, which the desktop entry and the metainfo
// name too; the build sets it from the one place it is written.
constexpr const char* kIconName = SKYLULL_APP_ID;

}  // namespace

int writeIconFiles(const std::filesystem::path& folder) {
    for (const int side : kIconSides) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path apps = folder / "hicolor" / size / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        if (error) {
            platform::Log::error("Icons: cannot make the folder \"" + apps.string() +
                                 "\": " + error.message());
            return 1;
        }
        const platform::Image icon = art::drawGameIcon(side);
        if (!icon.savePng((apps / (std::string(kIconName) + ".png")).string())) return 1;
    }
    return 0;
}

}  // namespace app
