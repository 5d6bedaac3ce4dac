#include "platform/text/Rounding.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

float roundHalfToEven(float value) {
    if (!std::isfinite(value)) return value;
    const float below = std::floor(value);
    // Exact: the fraction of a float is itself a float.
    const float fraction = value - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) {
        rounded = below + 1.0f;
    }
    // Keeps the sign of a zero result (-0.3 -> -0), as hardware rounding would.
    return std::copysign(rounded, value);
}

float roundToStep(float value, int factor) {
    if (factor < 1) {
        Log::warning("roundToStep: factor " + std::to_string(factor) +
                     " is not positive; value left unrounded");
        return value;
    }
    const float step = static_cast<float>(factor);
    const float product = value * step;
    if (std::isinf(product)) return value;
    return roundHalfToEven(product) / step;
}

}  // namespace platform
