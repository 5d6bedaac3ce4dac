/*
 * Pins down what ColorGradient::evaluate returns inside, between and beyond its keys. Colour and
 * alpha keys are read as separate tracks, and each test builds a gradient and passes its samples
 * through expectColor, which allows 1e-5 a channel and prints the time that failed. The last test
 * looks at the stored keys and the log instead.
 */
#include "platform/render/ColorGradient.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void expectColor(Color got, Color want, float t) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << "t = " << t;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << "t = " << t;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << "t = " << t;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << "t = " << t;
}

TEST(ColorGradient, BlendsColourAndAlphaKeysOnTheirOwnTracks) {
    // Keys given out of order on purpose.
    const ColorGradient g({{1.0f, kBlue}, {0.25f, kRed}}, {{0.0f, 1.0f}, {0.5f, 0.0f}});
    struct Case {
        float t;
        Color want;
    };
    // At 0.625 the colour is halfway from 0.25 to 1.0, so half red and half blue, while alpha is
    // past its last key and stays 0. Times beyond the keys hold the end values.
    for (const Case& c : {Case{-1.0f, kRed}, Case{0.0f, kRed}, Case{0.25f, kRed.withAlpha(0.5f)},
                          Case{0.625f, {0.5f, 0.0f, 0.5f, 0.0f}}, Case{1.0f, kBlue.withAlpha(0.0f)},
                          Case{7.0f, kBlue.withAlpha(0.0f)}}) {
        expectColor(g.evaluate(c.t), c.want, c.t);
    }
}

TEST(ColorGradient, MissingTracksReadWhiteAndOpaque) {
    expectColor(ColorGradient().evaluate(0.3f), kWhite, 0.3f);
    // The colour key's own alpha of 0.2 must not count: the result is opaque.
    expectColor(ColorGradient({{0.0f, kRed.withAlpha(0.2f)}}, {}).evaluate(0.3f), kRed, 0.3f);
    expectColor(ColorGradient({}, {{0.0f, 0.2f}}).evaluate(0.3f), kWhite.withAlpha(0.2f), 0.3f);
}

TEST(ColorGradient, KeysAtOneTimeMakeAHardEdge) {
    const ColorGradient g({{0.0f, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1.0f, kBlue}}, {});
    expectColor(g.evaluate(0.49f), kRed, 0.49f);
    expectColor(g.evaluate(0.51f), kBlue, 0.51f);
}

TEST(ColorGradient, BadKeyTimesAreWarnedClampedOrDropped) {
    Log::setEcho(false);
    const ColorGradient g({{-2.0f, kRed}, {std::nanf(""), kWhite}, {3.0f, kBlue}}, {});
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.colorKeys()[0].time, 0.0f);
    EXPECT_EQ(g.colorKeys()[1].time, 1.0f);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "clamped"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "not a number"));
}

}  // namespace
}  // namespace platform
