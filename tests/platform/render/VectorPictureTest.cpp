/*
 * Checks how a vector picture records shapes together with their transform and style, without
 * drawing anything. Adding a shape captures the current transform and returns an editor whose
 * chained calls style that shape. Bad shapes, styles and transforms must leave the earlier state
 * intact and log a message, which the table-driven tests confirm by clearing the log before each
 * call.
 */
#include "platform/render/VectorPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void expectNear(Vec2 actual, Vec2 expected) {
    // Rotation in floats does not give exact zeros, so a small tolerance replaces equality.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class VectorPictureTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    // The echo setting belongs to Log and not to the fixture, so it is turned back on for whatever
    // runs next.
    void TearDown() override { Log::setEcho(true); }
};

TEST_F(VectorPictureTest, ShapesKeepTheTransformCurrentWhenAdded) {
    VectorPicture picture;
    picture.push();
    // Traced for the point (1, 0): the scale gives (2, 0), the quarter turn (0, 2) and the
    // translation (10, 2). Reversing the order would give another point.
    picture.translate(10.0f, 0.0f);
    picture.rotate(90.0f);
    picture.scale(2.0f);
    picture.circle({0.0f, 0.0f}, 1.0f);
    picture.pop();
    picture.circle({0.0f, 0.0f}, 1.0f);

    ASSERT_EQ(picture.shapes().size(), 2u);
    // Scale first, then rotate, then translate: the last call applies first.
    expectNear(picture.shapes()[0].transform.apply({1.0f, 0.0f}), {10.0f, 2.0f});
    expectNear(picture.shapes()[1].transform.apply({1.0f, 0.0f}), {1.0f, 0.0f});
    expectNear(picture.currentTransform().apply({3.0f, 4.0f}), {3.0f, 4.0f});
}

TEST_F(VectorPictureTest, StyleCallsSetTheShapeJustAdded) {
    VectorPicture picture;
    picture.circle({0.0f, 0.0f}, 1.0f);
    // The chain styles the polygon alone. The circle before it must keep its default of opaque
    // black fill and no outline.
    picture.polygon({{0, 0}, {1, 0}, {0, 1}}).fill(kRed).outline(kRed, 0.5f).opacity(0.25f);
    picture.roundedRect({0, 0, 1, 1}, 0.1f).noFill().outline(kRed, 0.1f);

    const auto& shapes = picture.shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(std::get<Color>(*shapes[0].fill), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(shapes[0].outline);
    EXPECT_EQ(std::get<Color>(*shapes[1].fill), kRed);
    ASSERT_TRUE(shapes[1].outline);
    EXPECT_FLOAT_EQ(shapes[1].outline->width, 0.5f);
    EXPECT_FLOAT_EQ(shapes[1].opacity, 0.25f);
    EXPECT_FALSE(shapes[2].fill);
}

TEST_F(VectorPictureTest, CornerRadiusIsLimitedToHalfTheShorterSide) {
    VectorPicture picture;
    // The shorter side is 1, so the requested radius of 3 becomes 0.5 and the two arcs on a short
    // side just meet.
    picture.roundedRect({0, 0, 4, 1}, 3.0f);
    EXPECT_FLOAT_EQ(std::get<RoundedRectGeometry>(picture.shapes()[0].geometry).cornerRadius, 0.5f);
}

TEST_F(VectorPictureTest, BadShapesAreNotAddedAndSayWhy) {
    const float nan = std::nanf("");
    // Each entry breaks one rule: too few points, a non-finite coordinate, a zero or negative
    // radius, left and right swapped, a negative corner radius, an empty line, or a line of zero
    // width.
    const std::function<ShapeEditor(VectorPicture&)> calls[] = {
        [](VectorPicture& p) {
            return p.polygon({{0, 0}, {1, 1}});
        },
        [=](VectorPicture& p) {
            return p.polygon({{0, 0}, {1, nan}, {0, 1}});
        },
        [](VectorPicture& p) {
            return p.circle({0, 0}, 0.0f);
        },
        [](VectorPicture& p) {
            return p.ellipse({0, 0}, 1.0f, -1.0f);
        },
        [=](VectorPicture& p) {
            return p.circle({nan, 0}, 1.0f);
        },
        [](VectorPicture& p) {
            return p.roundedRect({1, 0, 0, 1}, 0.0f);
        },
        [](VectorPicture& p) {
            return p.roundedRect({0, 0, 1, 1}, -0.1f);
        },
        [](VectorPicture& p) { return p.polyline({}, 1.0f); },
        [](VectorPicture& p) {
            return p.polyline({{0, 0}, {1, 0}}, 0.0f);
        },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        // Without this, a warning from the previous entry could satisfy the check for the current
        // one.
        Log::clear();
        VectorPicture picture;
        ShapeEditor editor = calls[i](picture);
        EXPECT_FALSE(editor.valid());
        // Callers chain styles without testing the result first, so an editor with no shape has to
        // accept these calls and change nothing.
        editor.fill(kRed).outline(kRed, 1.0f).opacity(0.5f);
        EXPECT_TRUE(picture.shapes().empty());
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "shape not added"));
    }
}

TEST_F(VectorPictureTest, BadStylesKeepThePreviousStyle) {
    const float nan = std::nanf("");
    const std::function<void(ShapeEditor&)> calls[] = {
        [](ShapeEditor& e) {
            e.fill(Color{1.5f, 0, 0, 1});
        },
        [](ShapeEditor& e) {
            e.fill(LinearGradient{{0, 0}, {0, 0}, {{0, kRed}}});
        },
        [](ShapeEditor& e) { e.outline(kRed, 0.0f); },
        [=](ShapeEditor& e) { e.outline(kRed, nan); },
        [](ShapeEditor& e) {
            e.outline(Color{0, 0, 0, -1}, 1.0f);
        },
        [](ShapeEditor& e) { e.opacity(1.5f); },
        [=](ShapeEditor& e) { e.opacity(nan); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        Log::clear();
        VectorPicture picture;
        ShapeEditor editor = picture.circle({0, 0}, 1.0f);
        // Sets values that differ from the defaults, so the checks below tell a kept style from
        // one that was reset.
        editor.fill(kRed).outline(kRed, 0.2f).opacity(0.75f);
        calls[i](editor);
        const PictureShape& shape = picture.shapes()[0];
        EXPECT_EQ(std::get<Color>(*shape.fill), kRed);
        EXPECT_FLOAT_EQ(shape.outline->width, 0.2f);
        EXPECT_FLOAT_EQ(shape.opacity, 0.75f);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "ignored"));
    }
}

TEST_F(VectorPictureTest, BadTransformCallsKeepTheTransform) {
    const float inf = INFINITY;
    const std::function<void(VectorPicture&)> calls[] = {
        [](VectorPicture& p) { p.pop(); },
        [=](VectorPicture& p) { p.translate(inf, 0.0f); },
        [=](VectorPicture& p) { p.rotate(std::nanf("")); },
        [=](VectorPicture& p) { p.scale(1.0f, inf); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        Log::clear();
        VectorPicture picture;
        picture.translate(1.0f, 2.0f);
        calls[i](picture);
        expectNear(picture.currentTransform().apply({0.0f, 0.0f}), {1.0f, 2.0f});
        // The first check covers the offset; this one covers rotation and scale, because a vector
        // is not moved by the translation.
        expectNear(picture.currentTransform().applyToVector({1.0f, 0.0f}), {1.0f, 0.0f});
        // Exactly one line: the bad call must report itself once, and the valid translate must
        // report nothing.
        EXPECT_EQ(Log::lines().size(), 1u);
    }
}

}  // namespace
}  // namespace platform
