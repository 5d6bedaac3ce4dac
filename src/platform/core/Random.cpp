#include "platform/core/Random.h"

#include <algorithm>

namespace platform {

namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state and never
    // yields the all-zero state xoshiro cannot leave.
    for (auto& word : state_) word = splitMix64(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the few low products that would make
    // some values more likely than others.
    std::uint64_t product = (next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = (next() >> 32) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The width of any int range fits in 32 unsigned bits.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(width));
}

float Random::range(float minInclusive, float maxInclusive) {
    // 24 bits are all a float in [0, 1] can hold evenly; dividing by 2^24 - 1
    // rather than 2^24 makes 1 itself reachable.
    constexpr float kLargest = 16777215.0f;
    const float t = static_cast<float>(next() >> 40) / kLargest;
    // Plain single-precision arithmetic rather than std::lerp, whose rounding
    // differs between standard libraries: the same seed must give the same floats
    // everywhere. The weighted sum is exact at both ends and stays finite for huge
    // bounds of opposite sign; the clamp absorbs the last-bit drift in between.
    const float value = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

}  // namespace platform
