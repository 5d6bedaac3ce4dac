// Seedable uniform random ranges. The generator is our own (xoshiro256**, seeded
// through splitmix64), so one seed gives the same sequence on every machine and
// compiler, which headless runs and recorded scripts rely on.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0);

    // Restarts the sequence: after seed(s) the draws are those of Random(s).
    void seed(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive), every value equally likely.
    // When maxExclusive <= minInclusive the range is empty: returns minInclusive
    // and draws nothing.
    int range(int minInclusive, int maxExclusive);

    // A float in [minInclusive, maxInclusive], both ends reachable. Bounds given
    // the wrong way round still give a value between them. Always one draw.
    float range(float minInclusive, float maxInclusive);

  private:
    std::uint64_t next();
    // Unbiased integer in [0, bound), bound > 0.
    std::uint32_t below(std::uint32_t bound);

    std::array<std::uint64_t, 4> state_{};
};

}  // namespace platform
