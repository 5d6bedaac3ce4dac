/*
 * Pins the contract of Random's draws. Integer ranges leave out their upper bound, while float
 * ranges include both ends and accept bounds in either order. Each test seeds its own generators,
 * so a statistical check gives the same result on every run. The later tests compare generators
 * draw by draw, which also fixes how much of the sequence a call uses up, and the last one holds
 * the sequence to recorded values.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

TEST(RandomTest, IntRangeCoversItsValuesAndExcludesTheUpperBound) {
    struct Case {
        int min;
        int max;
    };
    // The last two cases touch the ends of int, where careless arithmetic on the bounds would
    // overflow. No case has more than five values, so 1000 draws are ample to see each one.
    const Case cases[] = {{0, 4}, {-3, 2}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    Random random(7);
    for (const auto& c : cases) {
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 1000; ++i) {
            const int value = random.range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[static_cast<std::size_t>(value - c.min)];
        }
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_GT(seen[k], 0) << c.min + static_cast<int>(k) << " never drawn";
        }
    }
}

TEST(RandomTest, IntRangeSpansTheWholeIntType) {
    Random random(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so max - min cannot be worked
        // out in that type.
        const int value = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        // Values beyond 2^30 on either side make up about a quarter of the range each, so 1000
        // draws should land in both.
        negative = negative || value < -(1 << 30);
        positive = positive || value > (1 << 30);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
    Random random(3);
    std::array<int, 10> counts{};
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<std::size_t>(random.range(0, 10))];
    // 20000 draws over ten values average 2000 each, with a standard deviation of about 42, so the
    // limits of 200 either way are wide for a fair generator.
    for (int count : counts) {
        EXPECT_GT(count, 1800);
        EXPECT_LT(count, 2200);
    }
}

TEST(RandomTest, FloatRangeReachesBothBounds) {
    // A range a few floats wide, so each end comes up within a moderate number of draws.
    const float low = 1.0f;
    // Three steps up from 1.0f leave just four representable values, both bounds among them.
    const float high = std::nextafter(std::nextafter(std::nextafter(low, 2.0f), 2.0f), 2.0f);
    Random random(5);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        const float value = random.range(low, high);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        sawLow = sawLow || value == low;
        sawHigh = sawHigh || value == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(RandomTest, FloatRangeStaysInsideAnyBounds) {
    struct Case {
        float first;
        float second;
    };
    const float largest = std::numeric_limits<float>::max();
    // From -largest to largest the width overflows a float to infinity, which the isfinite check
    // would catch. Two cases give the larger bound first.
    const Case cases[] = {
        {0.0f, 1.0f}, {-1e6f, 1e6f},          {0.1f, 0.7f},     {-largest, largest},
        {5.0f, 2.0f}, {largest, largest / 2}, {-3.0f, -2.999f},
    };
    Random random(9);
    for (const auto& c : cases) {
        const float low = std::fmin(c.first, c.second);
        const float high = std::fmax(c.first, c.second);
        // Held as a double because 2000 draws near the largest float would overflow a float sum.
        double sum = 0.0;
        for (int i = 0; i < 2000; ++i) {
            const float value = random.range(c.first, c.second);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, low) << c.first << ".." << c.second;
            ASSERT_LE(value, high) << c.first << ".." << c.second;
            sum += value;
        }
        // The draws fill the range rather than cling to one end.
        const double mean = sum / 2000.0;
        const double middle = low / 2.0 + high / 2.0;
        EXPECT_NEAR(mean, middle, (static_cast<double>(high) - low) * 0.05)
            << c.first << ".." << c.second;
    }
}

TEST(RandomTest, DegenerateRangesReturnTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // A reversed integer range gives back its first argument, unlike a reversed float range, which
    // draws between the two.
    EXPECT_EQ(random.range(5, 3), 5);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, EmptyIntRangesDrawNothing) {
    Random plain(21);
    Random interrupted(21);
    for (int i = 0; i < 20; ++i) {
        // Had either empty range used up a draw, interrupted would fall out of step with plain and
        // the comparison below would fail.
        interrupted.range(4, 4);
        interrupted.range(9, -9);
        EXPECT_EQ(interrupted.range(0, 1000), plain.range(0, 1000));
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(123);
    Random b(123);
    Random other(124);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int fromA = a.range(0, 1 << 30);
        EXPECT_EQ(fromA, b.range(0, 1 << 30));
        EXPECT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f));
        if (fromA != other.range(0, 1 << 30)) ++differences;
        // The result is dropped; the call keeps other making the same kinds of draws as a and b,
        // so only the seed sets them apart.
        other.range(-1.0f, 1.0f);
    }
    EXPECT_GT(differences, 90);
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
    Random fresh(77);
    Random reused(3);
    // Moves the generator off its starting state, so that seed() has something to discard.
    for (int i = 0; i < 10; ++i) reused.range(0, 100);
    reused.seed(77);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(reused.range(0, 1000000), fresh.range(0, 1000000));

    Random defaulted;
    Random zero(0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(defaulted.range(0, 1000000), zero.range(0, 1000000));
}

// Recorded scripts and seeded headless runs replay only if these never change.
TEST(RandomTest, SequenceIsPinned) {
    Random random(42);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(random.range(0, 1000000));
    std::vector<float> floats;
    // These continue the same generator, so they also depend on how much of the sequence the five
    // integers used.
    for (int i = 0; i < 3; ++i) floats.push_back(random.range(0.0f, 1.0f));
    EXPECT_EQ(ints, (std::vector<int>{83862, 378980, 680043, 924692, 991803}));
    EXPECT_EQ(floats, (std::vector<float>{0.769739509f, 0.719258606f, 0.850008488f}));
}

}  // namespace
}  // namespace platform
