// A colour that varies over 0..1, authored as colour keys and alpha keys on
// separate tracks (as trails, particles and the combo colour are designed):
// between keys the value blends linearly, before the first key and after the
// last it holds the end key. Cheap to copy and to evaluate every frame.
#pragma once

#include <vector>

#include "platform/render/Color.h"

namespace platform {

struct ColorKey {
    float time = 0.0f;  // 0..1
    Color color;        // its alpha is ignored: alpha has its own keys
};

struct AlphaKey {
    float time = 0.0f;  // 0..1
    float alpha = 1.0f;
};

class ColorGradient {
  public:
    // Opaque white everywhere.
    ColorGradient() = default;
    // Keys may come in any order. A key time outside 0..1 is clamped into it
    // and a key that is not finite is dropped, each with a warning. No colour
    // keys reads white; no alpha keys reads opaque.
    ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    // One colour, alpha included, at every t.
    static ColorGradient solid(Color color);
    // From `from` at t = 0 to `to` at t = 1, alpha included.
    static ColorGradient between(Color from, Color to);

    // Straight (not premultiplied) colour at t, clamped to 0..1.
    Color evaluate(float t) const;

    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

  private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

}  // namespace platform
