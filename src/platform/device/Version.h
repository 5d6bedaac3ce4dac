// The application's version string as the build stamped it (for example "0.1.0"), shown to the
// player; "0.0.0" when the build gave none.
#pragma once

#include <string_view>

namespace platform {

std::string_view versionString();

}  // namespace platform
