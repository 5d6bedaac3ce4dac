/*
 * Pins down rounding to the nearest integer with halves going to the even neighbour, and rounding
 * to steps of 1/factor built on the same rule. The step tests depend on the product of value and
 * factor being formed in single precision, and they cover products that overflow and factors that
 * cannot be used.
 */
#include "platform/text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        float expected;
    };
    // 2.4999998f and 2.5000002f are the floats next to 2.5, so they show that exact halves alone
    // get the even rule. From 8388608 upward floats have no fraction; adding 0.5 to 8388609 would
    // move it to 8388610.
    const Case cases[] = {
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {2.4999998f, 2.0f},
        {2.5000002f, 3.0f},
        // The largest float below one half: adding 0.5 and flooring gets this wrong.
        {0.49999997f, 0.0f},
        {-0.7f, -1.0f},
        {8388609.0f, 8388609.0f},
        {1e30f, 1e30f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
    }
    // Negative zero equals zero, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(roundHalfToEven(-0.3f)));
    EXPECT_TRUE(std::isnan(roundHalfToEven(std::nanf(""))));
    EXPECT_EQ(roundHalfToEven(-std::numeric_limits<float>::infinity()),
              -std::numeric_limits<float>::infinity());
}

// The products below are exact halves only in single precision: doing the
// multiplication in double (or rounding halves away from zero) gives a
// different step.
TEST(RoundingTest, StepRoundingWorksInSinglePrecision) {
    struct Case {
        float value;
        int factor;
        float half;
        float expected;
    };
    // 0.35f is slightly below 0.35. In float the product rounds to exactly 3.5, goes to 4 and
    // gives 0.4; in double it stays below 3.5 and would give 0.3.
    const Case cases[] = {
        {0.25f, 10, 2.5f, 0.2f},         {0.35f, 10, 3.5f, 0.4f},
        {0.45f, 10, 4.5f, 0.4f},         {-0.25f, 10, -2.5f, -0.2f},
        {0.025f, 100, 2.5f, 0.02f},      {0.0025f, 1000, 2.5f, 0.002f},
        {0.0045f, 1000, 4.5f, 0.004f},   {0.0015f, 1000, 1.5f, 0.002f},
        {12.345f, 100, 1234.5f, 12.34f},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.value * static_cast<float>(c.factor), c.half) << "case is not an exact half";
        EXPECT_EQ(roundToStep(c.value, c.factor), c.expected) << c.value << " at " << c.factor;
    }
}

TEST(RoundingTest, StepRoundingKeepsTheStepsDecimals) {
    struct Case {
        float value;
        int factor;
        float expected;
    };
    // Here value times 1000 is infinite, and dividing back would not recover the value.
    const float largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {2.34f, 10, 2.3f},
        {2.36f, 10, 2.4f},
        {1.23456f, 1000, 1.235f},
        {-7.0009f, 1000, -7.001f},
        {12.346f, 100, 12.35f},
        {5.0f, 10, 5.0f},
        // The product overflows: the value is far coarser than the step already.
        {largest, 1000, largest},
        {-3e37f, 1000, -3e37f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToStep(c.value, c.factor), c.expected) << c.value << " at " << c.factor;
    }
}

TEST(RoundingTest, NonPositiveFactorLeavesTheValueAndWarns) {
    // The checks below use EXPECT, so the test reaches the line that turns echo back on.
    Log::setEcho(false);
    for (int factor : {0, -10}) {
        Log::clear();
        EXPECT_EQ(roundToStep(2.34f, factor), 2.34f);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "factor"));
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace platform
