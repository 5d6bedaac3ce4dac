#include "platform/render/ColorGradient.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Drops keys with a time that is not finite, clamps the rest into 0..1 and
// sorts them; stable, so two keys at one time make a hard edge in the order
// they were given.
template <typename Key>
void tidy(std::vector<Key>& keys, const char* track) {
    const auto before = keys.size();
    std::erase_if(keys, [](const Key& k) { return !std::isfinite(k.time); });
    if (keys.size() != before) {
        Log::warning(std::string("ColorGradient: dropped ") + track +
                     " keys whose time is not a number");
    }
    bool clamped = false;
    for (Key& k : keys) {
        const float t = std::clamp(k.time, 0.0f, 1.0f);
        clamped = clamped || t != k.time;
        k.time = t;
    }
    if (clamped) {
        Log::warning(std::string("ColorGradient: ") + track +
                     " key times outside 0..1 were clamped");
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The key pair around t and the blend between them; `value(key)` reads what
// is blended. Keys are sorted and non-empty.
template <typename Key, typename Value, typename Mix>
auto sample(const std::vector<Key>& keys, float t, Value value, Mix mix) {
    if (t <= keys.front().time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (t > next.time) continue;
        const Key& prev = keys[i - 1];
        const float span = next.time - prev.time;
        const float f = span > 0.0f ? (t - prev.time) / span : 1.0f;
        return mix(value(prev), value(next), f);
    }
    return value(keys.back());
}

}  // namespace

ColorGradient::ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
    tidy(colorKeys_, "colour");
    tidy(alphaKeys_, "alpha");
}

ColorGradient ColorGradient::solid(Color color) {
    return ColorGradient({{0.0f, color}}, {{0.0f, color.a}});
}

ColorGradient ColorGradient::between(Color from, Color to) {
    return ColorGradient({{0.0f, from}, {1.0f, to}}, {{0.0f, from.a}, {1.0f, to.a}});
}

Color ColorGradient::evaluate(float t) const {
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    Color c{1.0f, 1.0f, 1.0f, 1.0f};
    if (!colorKeys_.empty()) {
        c = sample(
            colorKeys_, t, [](const ColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Color::lerp(a, b, f); });
    }
    if (!alphaKeys_.empty()) {
        c.a = sample(
            alphaKeys_, t, [](const AlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return a + (b - a) * f; });
    } else {
        c.a = 1.0f;
    }
    return c;
}

}  // namespace platform
