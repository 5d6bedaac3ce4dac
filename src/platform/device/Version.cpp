/*
 * Hands out the version text fixed when this is compiled.
 */
#include "platform/device/Version.h"

#ifndef SKYLULL_VERSION
#define SKYLULL_VERSION "0.0.0"
#endif

namespace platform {

std::string_view versionString() {
    return SKYLULL_VERSION;
}

}  // namespace platform
