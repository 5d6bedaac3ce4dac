// The fuzz targets make millions of warnings: one silent log for the whole
// run keeps them off the terminal (it holds only the latest few).
#pragma once

#include "platform/core/Log.h"

namespace fuzz {

inline void silenceLog() {
    static platform::Log log;
    log.setEchoing(false);
}

}  // namespace fuzz
