/*
 * Bounds tuned flight values as they are read and leaves the store unchanged. readFlyable() passes
 * the stored number through flyable() and warns when the result differs.
 */
#include "shared/FlightLimits.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/text/FloatText.h"

namespace shared {

float flyable(float value) {
    // Must come before the clamp, which would turn an infinity into 1000 rather than 0.
    if (!std::isfinite(value)) return 0.0f;
    return std::clamp(value, -kLargestFlightValue, kLargestFlightValue);
}

float readFlyable(const platform::PreferenceStore& store, FloatKey key) {
    const float stored = read(store, key);
    const float held = flyable(stored);
    // NaN compares unequal to every number, so a stored NaN is reported too.
    if (held != stored) {
        static std::set<std::string, std::less<>> warned;
        if (warned.insert(std::string(key.name)).second) {
            platform::Log::warning("Flight value \"" + std::string(key.name) + "\" of " +
                                   platform::formatFloat(stored, {'.', ','}) +
                                   " cannot be flown; using " +
                                   platform::formatFloat(held, {'.', ','}));
        }
    }
    return held;
}

}  // namespace shared
