/*
 * Checks the colour arithmetic and the validation behind fills. Colours are first built and mixed
 * directly, then looked up along gradient stops with premultipliedColorAt, and finally whole Paint
 * values go through paintProblem. The last two are driven by tables, where a trace of the position
 * or index names the failing row.
 */
#include "platform/render/Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Compares within 1e-5 because mixed floats are seldom exact.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(PaintTest, HexColoursReadAsPaletteEntries) {
    expectColor(Color::fromHex(0xff8000), {1.0f, 128.0f / 255.0f, 0.0f, 1.0f});
    expectColor(Color::fromHex(0x0000ff, 0.25f), {0.0f, 0.0f, 1.0f, 0.25f});
    // lerp mixes straight components, alpha included: a quarter of the way, blue is 0.25 although
    // its own alpha is 0. Gradient stops behave differently, as the next test shows.
    expectColor(Color::lerp(kRed, kBlue.withAlpha(0.0f), 0.25f), {0.75f, 0.0f, 0.25f, 0.75f});
}

TEST(PaintTest, StopsMixPremultipliedBetweenNeighbours) {
    struct Case {
        std::vector<ColorStop> stops;
        float t;
        Color expected;
    };
    // Results are premultiplied. Halfway from red to transparent blue, (1, 0, 0, 1) and (0, 0, 0,
    // 0) give (0.5, 0, 0, 0.5), with no blue leaking in. A lone half-transparent red stop gives
    // the same value at any t.
    const Case cases[] = {
        {{{0.0f, kRed}, {1.0f, kBlue}}, 0.25f, {0.75f, 0.0f, 0.25f, 1.0f}},
        {{{0.0f, kRed}, {1.0f, kBlue}}, -1.0f, kRed},
        {{{0.0f, kRed}, {1.0f, kBlue}}, 2.0f, kBlue},
        // Before the first and after the last stop the end colours hold.
        {{{0.4f, kRed}, {0.6f, kBlue}}, 0.2f, kRed},
        {{{0.4f, kRed}, {0.6f, kBlue}}, 0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},
        // Two stops at one offset: a hard edge that shows the later one there.
        {{{0.0f, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1.0f, kBlue}}, 0.5f, kBlue},
        {{{0.0f, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1.0f, kBlue}}, 0.49f, kRed},
        {{{0.0f, kRed}, {1.0f, kBlue.withAlpha(0.0f)}}, 0.5f, {0.5f, 0.0f, 0.0f, 0.5f}},
        {{{0.0f, kRed.withAlpha(0.5f)}}, 0.7f, {0.5f, 0.0f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        expectColor(premultipliedColorAt(c.stops, c.t), c.expected);
    }
}

TEST(PaintTest, ProblemsAreNamed) {
    struct Case {
        Paint paint;
        std::string fragment;  // empty: the paint is fine
    };
    // A fully transparent colour and a one-stop gradient are valid. NaN must be refused along with
    // 1.1, although it compares false with both limits.
    const Case cases[] = {
        {kRed, ""},
        {Color{0.0f, 0.0f, 0.0f, 0.0f}, ""},
        {Color{1.1f, 0.0f, 0.0f, 1.0f}, "0..1"},
        {Color{0.0f, std::nanf(""), 0.0f, 1.0f}, "0..1"},
        {LinearGradient{{0, 0}, {1, 0}, {{0.0f, kRed}, {1.0f, kBlue}}}, ""},
        {LinearGradient{{0, 0}, {1, 0}, {}}, "at least one"},
        {LinearGradient{{1, 1}, {1, 1}, {{0.0f, kRed}}}, "distinct"},
        {LinearGradient{{0, 0}, {1, 0}, {{0.6f, kRed}, {0.4f, kBlue}}}, "order"},
        {LinearGradient{{0, 0}, {1, 0}, {{0.0f, kRed}, {1.2f, kBlue}}}, "offsets"},
        {LinearGradient{{0, 0}, {1, 0}, {{0.0f, Color{0, 0, 2, 1}}}}, "0..1"},
        {RadialGradient{{0, 0}, 1.0f, {{0.0f, kRed}}}, ""},
        {RadialGradient{{0, 0}, 0.0f, {{0.0f, kRed}}}, "radius"},
        {RadialGradient{{INFINITY, 0}, 1.0f, {{0.0f, kRed}}}, "finite"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto problem = paintProblem(cases[i].paint);
        if (cases[i].fragment.empty()) {
            // The message is only evaluated when the check fails, so the optional is not read
            // while empty.
            EXPECT_FALSE(problem) << *problem;
        } else {
            // Must stop the test here, since the next line dereferences the optional.
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(cases[i].fragment), std::string::npos) << *problem;
        }
    }
}

}  // namespace
}  // namespace platform
