/*
 * Checks the rasterizer by drawing small vector pictures and comparing pixels with values worked
 * out by hand. Each test fills a VectorPicture with shapes, paints and transforms, turns it into
 * an Image, and then looks at single pixels or at the summed coverage. Together they pin down
 * antialiasing, fill rule, gradients, compositing, outlines, clipping and the mapping from view to
 * image. The closing tests cover reuse of one Rasterizer and input that must be skipped or refused
 * with a warning.
 */
#include "platform/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Pictures in these tests use one picture unit per pixel: a view from (0, 0) to
// (size, size), so picture x is the pixel column and picture y counts up from
// the bottom row.
Image draw(const VectorPicture& picture, int size) {
    return rasterize(picture, size, size,
                     {0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)});
}

// The pixel whose square holds picture point (x, y) in such a view.
Rgba8 at(const Image& image, float x, float y) {
    return image.pixel(static_cast<int>(std::floor(x)),
                       image.height() - 1 - static_cast<int>(std::floor(y)));
}

// Sums alpha, so a half-covered pixel counts as 0.5. This equals the area only when the shapes are
// opaque.
float coveredArea(const Image& image) {
    float area = 0.0f;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) area += image.pixel(x, y).a / 255.0f;
    return area;
}

// Length of lo..hi that falls inside the pixel from cell to cell + 1. For 4.5 .. 11.5, cell 4
// gives 0.5, cell 5 gives 1, and cell 12 would give -0.5, which is raised to 0.
float overlap(float lo, float hi, int cell) {
    return std::max(0.0f, std::min(hi, cell + 1.0f) - std::max(lo, static_cast<float>(cell)));
}

// The default tolerance of 1 allows for rounding to bytes.
void expectColor(Rgba8 actual, Rgba8 expected, int tolerance = 1) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(RasterizerTest, SquareCoversExactlyItsPixels) {
    // The square spans 4.5 .. 11.5 on both axes: its edge pixels are half
    // covered and its corner pixels a quarter.
    const std::function<void(VectorPicture&)> squares[] = {
        [](VectorPicture& p) {
            p.polygon({{4.5f, 4.5f}, {11.5f, 4.5f}, {11.5f, 11.5f}, {4.5f, 11.5f}});
        },
        [](VectorPicture& p) {
            // The same corners in the opposite direction: winding must not change what is filled.
            p.polygon({{4.5f, 11.5f}, {11.5f, 11.5f}, {11.5f, 4.5f}, {4.5f, 4.5f}});
        },
        [](VectorPicture& p) {
            p.roundedRect({4.5f, 4.5f, 11.5f, 11.5f}, 0.0f);
        },
        [](VectorPicture& p) {
            // A width of 7 around y = 8 reaches from 4.5 to 11.5, and butt caps add nothing to the
            // ends, so the line is the same square.
            p.polyline({{4.5f, 8.0f}, {11.5f, 8.0f}}, 7.0f, LineCap::Butt);
        },
    };
    for (std::size_t i = 0; i < std::size(squares); ++i) {
        SCOPED_TRACE(i);
        VectorPicture picture;
        squares[i](picture);
        const Image image = draw(picture, 16);
        for (int row = 0; row < 16; ++row) {
            for (int x = 0; x < 16; ++x) {
                // Overlaps on the two axes multiply to the covered area: a corner pixel has 0.5 *
                // 0.5 = 0.25, or an alpha of about 64.
                const float expected = overlap(4.5f, 11.5f, x) * overlap(4.5f, 11.5f, 15 - row);
                const Rgba8 p = image.pixel(x, row);
                ASSERT_NEAR(p.a, expected * 255.0f, 1.0f) << x << "," << row;
                if (p.a > 0) {
                    // No fill was set, so the colour is black, and partial coverage shows in alpha
                    // alone.
                    EXPECT_EQ(p, (Rgba8{0, 0, 0, p.a}));
                }
            }
        }
    }
}

TEST(RasterizerTest, CoveredAreaMatchesTheShapesArea) {
    struct Case {
        std::string name;
        std::function<void(VectorPicture&)> build;
        float area;
    };
    const float h = 8.0f;  // half the line width in the line cases
    // Each shape fits wholly inside the 128-pixel view, since clipping would lower the measured
    // area.
    const Case cases[] = {
        {"small circle",
         [](VectorPicture& p) {
             p.circle({20.3f, 30.7f}, 3.0f);
         },
         kPi * 9.0f},
        {"circle",
         [](VectorPicture& p) {
             p.circle({60.25f, 64.5f}, 40.0f);
         },
         kPi * 1600.0f},
        {"rotated ellipse",
         [](VectorPicture& p) {
             // The ellipse is built around the origin, so it turns about its own centre, which
             // ends up at (64, 64).
             p.translate(64.0f, 64.0f);
             p.rotate(30.0f);
             p.ellipse({0.0f, 0.0f}, 30.0f, 12.0f);
         },
         kPi * 360.0f},
        {"rounded rectangle",
         [](VectorPicture& p) {
             // Each corner loses the part of a 10 x 10 square outside its quarter disc, in total
             // (4 - pi) * 100, or about 86 of 3200.
             p.roundedRect({10.0f, 20.0f, 90.0f, 60.0f}, 10.0f);
         },
         80.0f * 40.0f - (4.0f - kPi) * 100.0f},
        {"round-capped line",
         [](VectorPicture& p) {
             p.polyline({{20.0f, 64.0f}, {100.0f, 64.0f}}, 16.0f);
         },
         80.0f * 16.0f + kPi * 64.0f},
        // Two quads that overlap by h x h inside the bend, a quarter disc outside it.
        {"line bent square",
         [](VectorPicture& p) {
             // The quads give 1280, the shared square takes off 64, the quarter disc at the bend
             // adds about 50 and the two half-disc caps about 201: roughly 1467.
             p.polyline({{20.0f, 20.0f}, {60.0f, 20.0f}, {60.0f, 60.0f}}, 16.0f);
         },
         2.0f * 40.0f * 2.0f * h - h * h + kPi * h * h / 4.0f + kPi * h * h},
        {"ring from an outline alone",
         [](VectorPicture& p) {
             // The band is centred on the circle, from radius 27 to 33, and 33 * 33 - 27 * 27 =
             // 360 = 2 * 30 * 6.
             p.circle({64.0f, 64.0f}, 30.0f).noFill().outline(kRed, 6.0f);
         },
         2.0f * kPi * 30.0f * 6.0f},
        {"outline of a thick line alone",
         [](VectorPicture& p) {
             // The line is a 60 x 20 rectangle. Its outline reaches 2 units to either side of the
             // edge, so the area is the 64 x 24 outside less the 56 x 16 inside.
             p.polyline({{30.0f, 64.0f}, {90.0f, 64.0f}}, 20.0f, LineCap::Butt)
                 .noFill()
                 .outline(kRed, 4.0f);
         },
         64.0f * 24.0f - 56.0f * 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture;
        c.build(picture);
        // The tolerance is relative, 1 percent of the area, so the small circle is held to about
        // 0.28 of a pixel.
        EXPECT_NEAR(coveredArea(draw(picture, 128)), c.area, 0.01f * c.area);
    }
}

TEST(RasterizerTest, ConcaveNotchesStayEmptyAndCrossingPathsFillByNonZero) {
    struct Probe {
        float x;
        float y;
        bool covered;
    };
    struct Case {
        std::string name;
        std::vector<Vec2> points;
        std::vector<Probe> probes;
    };
    std::vector<Vec2> star;
    std::vector<Vec2> pentagram;
    // Ten points 36 degrees apart, starting at the top, take turns between radius 14 and 6, which
    // makes five tips and five notches.
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi / 2 + kPi * i / 5;
        const float radius = i % 2 == 0 ? 14.0f : 6.0f;
        star.push_back({16.0f + radius * std::cos(angle), 16.0f + radius * std::sin(angle)});
    }
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees join every second point of a regular pentagon, so the edges cross
        // each other.
        const float angle = kPi / 2 + 4 * kPi * i / 5;
        pentagram.push_back({16.0f + 14.0f * std::cos(angle), 16.0f + 14.0f * std::sin(angle)});
    }
    // Probed pixels lie fully inside or outside, so alpha is 255 or 0. The star's last probe is 9
    // units out in the direction of a notch that is only 6 deep from the centre. The pentagram's
    // centre would be empty under an even-odd rule, as its path goes round twice there.
    const Case cases[] = {
        {"L",
         {{2, 2}, {30, 2}, {30, 10}, {10, 10}, {10, 30}, {2, 30}},
         {{20.5f, 20.5f, false}, {28.5f, 28.5f, false}, {25.5f, 5.5f, true}, {5.5f, 25.5f, true}}},
        {"star",
         star,
         {{16.5f, 16.5f, true},
          {16.5f, 24.5f, true},
          {16.0f + 9.0f * std::cos(kPi / 2 + kPi / 5), 16.0f + 9.0f * std::sin(kPi / 2 + kPi / 5),
           false}}},
        // Drawn as one self-crossing path, the middle pentagon winds twice.
        {"pentagram",
         pentagram,
         {{16.5f, 16.5f, true}, {15.5f, 15.5f, true}, {16.5f, 24.5f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture;
        picture.polygon(c.points).fill(kRed);
        const Image image = draw(picture, 32);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(at(image, probe.x, probe.y).a, probe.covered ? 255 : 0)
                << probe.x << "," << probe.y;
    }
}

TEST(RasterizerTest, GradientsReachTheirStopColours) {
    struct Probe {
        float x;
        Rgba8 expected;
    };
    struct Case {
        std::string name;
        Paint paint;
        std::vector<Probe> probes;
    };
    // Along the bottom row of a 17-pixel image; pixel centres sit at x + 0.5.
    const Case cases[] = {
        {"linear",
         LinearGradient{{0.5f, 0.0f}, {16.5f, 0.0f}, {{0.0f, kRed}, {1.0f, kBlue}}},
         {{0.5f, {255, 0, 0, 255}}, {16.5f, {0, 0, 255, 255}}, {8.5f, {128, 0, 128, 255}}}},
        {"linear with three stops",
         LinearGradient{{0.5f, 0.0f}, {8.5f, 0.0f}, {{0.0f, kRed}, {0.5f, kGreen}, {1.0f, kBlue}}},
         {{4.5f, {0, 255, 0, 255}}, {8.5f, {0, 0, 255, 255}}, {14.5f, {0, 0, 255, 255}}}},
        // A fade to transparent keeps its hue: it is mixed premultiplied.
        {"linear to transparent",
         LinearGradient{{0.5f, 0.0f}, {16.5f, 0.0f}, {{0.0f, kRed}, {1.0f, Color::transparent()}}},
         {{8.5f, {255, 0, 0, 128}}}},
        {"radial",
         RadialGradient{{4.5f, 0.5f}, 8.0f, {{0.0f, kRed}, {1.0f, kBlue}}},
         {{4.5f, {255, 0, 0, 255}},
          {12.5f, {0, 0, 255, 255}},
          {15.5f, {0, 0, 255, 255}},
          {8.5f, {128, 0, 128, 255}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture;
        picture.roundedRect({0.0f, 0.0f, 17.0f, 17.0f}, 0.0f).fill(c.paint);
        const Image image = draw(picture, 17);
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(probe.x);
            expectColor(at(image, probe.x, 0.5f), probe.expected, 2);
        }
    }
}

TEST(RasterizerTest, ShapesCompositeOverInOrder) {
    struct Layer {
        Color fill;
        float opacity;
    };
    struct Case {
        std::string name;
        std::vector<Layer> layers;
        Rgba8 expected;
    };
    // Half blue over half red: alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191. Premultiplied, red is 0.25
    // and blue 0.5, and dividing by 0.75 gives 85 and 170. The first two rows show that alpha in
    // the fill and opacity on the shape have the same effect.
    const Case cases[] = {
        {"half blue over red", {{kRed, 1.0f}, {kBlue.withAlpha(0.5f), 1.0f}}, {128, 0, 128, 255}},
        {"faded blue over red", {{kRed, 1.0f}, {kBlue, 0.5f}}, {128, 0, 128, 255}},
        {"half blue over half red",
         {{kRed.withAlpha(0.5f), 1.0f}, {kBlue.withAlpha(0.5f), 1.0f}},
         {85, 0, 170, 191}},
        {"blue over red", {{kRed, 1.0f}, {kBlue, 1.0f}}, {0, 0, 255, 255}},
        {"red over blue", {{kBlue, 1.0f}, {kRed, 1.0f}}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture;
        for (const Layer& layer : c.layers)
            picture.circle({8.0f, 8.0f}, 6.0f).fill(layer.fill).opacity(layer.opacity);
        expectColor(at(draw(picture, 16), 8.5f, 8.5f), c.expected);
    }
}

TEST(RasterizerTest, OutlinesHugTheEdgeAndFadeWithTheirShape) {
    struct Probe {
        float x;
        float y;
        Rgba8 expected;
    };
    struct Case {
        std::string name;
        std::function<void(VectorPicture&)> build;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"square",
         [](VectorPicture& p) {
             // The 8-wide band is centred on the edge at x = 8 and covers 4 .. 12, so 4.5 is blue
             // while 3.5 is empty and 12.5 is fill. Pixel (4.5, 4.5) is about 4.9 from the corner,
             // beyond the band's reach of 4.
             p.roundedRect({8.0f, 8.0f, 24.0f, 24.0f}, 0.0f).fill(kRed).outline(kBlue, 8.0f);
         },
         {{16.5f, 16.5f, {255, 0, 0, 255}},
          {8.5f, 16.5f, {0, 0, 255, 255}},
          {4.5f, 16.5f, {0, 0, 255, 255}},
          {3.5f, 16.5f, {0, 0, 0, 0}},
          {12.5f, 16.5f, {255, 0, 0, 255}},
          {6.5f, 6.5f, {0, 0, 255, 255}},
          // The band turns the corner round: its square tip stays empty.
          {4.5f, 4.5f, {0, 0, 0, 0}}}},
        // Faded as one piece: the fill must not show through the outline.
        {"faded square",
         [](VectorPicture& p) {
             // Fading fill and outline separately would leave alpha 191 with some red at x = 8.5,
             // instead of pure blue at 128.
             p.roundedRect({8.0f, 8.0f, 24.0f, 24.0f}, 0.0f)
                 .fill(kRed)
                 .outline(kBlue, 4.0f)
                 .opacity(0.5f);
         },
         {{8.5f, 16.5f, {0, 0, 255, 128}}, {16.5f, 16.5f, {255, 0, 0, 128}}}},
        {"butt line",
         [](VectorPicture& p) {
             // The line covers y 12 .. 20 and x 8 .. 24. Its outline adds one unit outwards and
             // hides one inwards, also across the flat ends: blue at 7.5, nothing at 6.5 and fill
             // again at 9.5.
             p.polyline({{8.0f, 16.0f}, {24.0f, 16.0f}}, 8.0f, LineCap::Butt)
                 .fill(kRed)
                 .outline(kBlue, 2.0f);
         },
         {{16.5f, 16.5f, {255, 0, 0, 255}},
          {16.5f, 19.5f, {0, 0, 255, 255}},
          {16.5f, 20.5f, {0, 0, 255, 255}},
          {16.5f, 21.5f, {0, 0, 0, 0}},
          {7.5f, 16.5f, {0, 0, 255, 255}},
          {6.5f, 16.5f, {0, 0, 0, 0}},
          {24.5f, 16.5f, {0, 0, 255, 255}},
          {9.5f, 16.5f, {255, 0, 0, 255}}}},
        {"round line",
         [](VectorPicture& p) {
             // The cap carries the line on to x = 4 and the outline spans 2 .. 6 there, so 3.5 is
             // blue and 1.5 empty. Pixel (2.5, 21.5) is about 7.8 from the line's end, outside the
             // outer radius of 6.
             p.polyline({{8.0f, 16.0f}, {24.0f, 16.0f}}, 8.0f, LineCap::Round)
                 .fill(kRed)
                 .outline(kBlue, 4.0f);
         },
         {{7.5f, 16.5f, {255, 0, 0, 255}},
          {3.5f, 16.5f, {0, 0, 255, 255}},
          {1.5f, 16.5f, {0, 0, 0, 0}},
          {2.5f, 21.5f, {0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture;
        c.build(picture);
        const Image image = draw(picture, 32);
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
            const Rgba8 actual = at(image, probe.x, probe.y);
            // Transparent pixels carry a neighbour's colour, so only alpha counts there.
            if (probe.expected.a == 0) {
                EXPECT_EQ(actual.a, 0);
            } else {
                expectColor(actual, probe.expected);
            }
        }
    }
}

TEST(RasterizerTest, RotationTurnsCounterClockwiseWithYUp) {
    // dx and dy are the direction that +x should point to after the turn; 90 degrees gives (0, 1),
    // up the picture.
    struct Case {
        float degrees;
        float dx;
        float dy;
    };
    const Case cases[] = {
        {0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {-90, 0, -1}, {45, 0.7071f, 0.7071f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        VectorPicture picture;
        picture.translate(16.0f, 16.0f);
        picture.rotate(c.degrees);
        // A bar from the centre towards +x, with a gradient along it.
        picture.roundedRect({0.0f, -1.5f, 12.0f, 1.5f}, 0.0f)
            .fill(LinearGradient{{0.0f, 0.0f}, {12.0f, 0.0f}, {{0.0f, kRed}, {1.0f, kBlue}}});
        const Image image = draw(picture, 32);
        // Eleven units along a bar of 12 is nearly all blue, and one unit along is nearly all red.
        // The limits of 200 leave room because the sampled pixel's centre can be half a unit away.
        // This shows that the gradient turns with its shape.
        const Rgba8 nearEnd = at(image, 16.0f + 11.0f * c.dx, 16.0f + 11.0f * c.dy);
        EXPECT_EQ(nearEnd.a, 255);
        EXPECT_GT(nearEnd.b, 200);
        EXPECT_GT(at(image, 16.0f + 1.0f * c.dx, 16.0f + 1.0f * c.dy).r, 200);
        // Behind the pivot there must be nothing. A 90 degree turn in the wrong direction would
        // put the bar here.
        EXPECT_EQ(at(image, 16.0f - 8.0f * c.dx, 16.0f - 8.0f * c.dy).a, 0);
        // Also empty a quarter turn further on, so the bar lies in one direction only.
        EXPECT_EQ(at(image, 16.0f - 8.0f * c.dy, 16.0f + 8.0f * c.dx).a, 0);
    }
}

TEST(RasterizerTest, ShapesCrossingTheBordersAreClippedExactly) {
    // Everything above the diagonal y = x, reaching far past every border.
    VectorPicture picture;
    picture.polygon({{-40.0f, -40.0f}, {60.0f, 60.0f}, {-40.0f, 60.0f}});
    const Image image = draw(picture, 16);
    for (int row = 0; row < 16; ++row) {
        for (int x = 0; x < 16; ++x) {
            const int y = 15 - row;
            // The diagonal cuts the pixels with y = x exactly in half, hence 127.5. All others are
            // full or empty, even though every corner of the triangle lies outside the image.
            const float expected = y > x ? 255.0f : (y == x ? 127.5f : 0.0f);
            ASSERT_NEAR(image.pixel(x, row).a, expected, 1.0f) << x << "," << row;
        }
    }
    VectorPicture cover;
    cover.roundedRect({-5.0f, -5.0f, 21.0f, 21.0f}, 0.0f).fill(kBlue);
    // The square overshoots each border by 5 units, so exactly the 16 * 16 pixels of the image
    // count.
    EXPECT_FLOAT_EQ(coveredArea(draw(cover, 16)), 256.0f);
}

TEST(RasterizerTest, ViewMapsPictureUnitsOntoTheImage) {
    // A unit square in the upper-right quarter of a 2 x 2 view, in a wide image.
    VectorPicture picture;
    picture.roundedRect({0.0f, 0.0f, 1.0f, 1.0f}, 0.0f).fill(kRed);
    // The axes scale separately: one unit is 10 pixels across and 5 down. The square therefore
    // fills columns 10 .. 19 and rows 0 .. 4, which is 50 pixels.
    const Image image = rasterize(picture, 20, 10, {-1.0f, -1.0f, 1.0f, 1.0f});
    ASSERT_EQ(image.width(), 20);
    ASSERT_EQ(image.height(), 10);
    EXPECT_EQ(image.pixel(15, 2).a, 255);
    EXPECT_EQ(image.pixel(4, 2).a, 0);
    EXPECT_EQ(image.pixel(15, 7).a, 0);
    EXPECT_NEAR(coveredArea(image), 50.0f, 0.01f);
}

TEST(RasterizerTest, TransparentPixelsTakeTheirNeighboursColour) {
    VectorPicture picture;
    picture.roundedRect({4.0f, 4.0f, 12.0f, 12.0f}, 0.0f).fill(Color::fromHex(0x3366cc));
    const Image image = draw(picture, 16);
    // Column 3 touches the square's left edge. Its colour is copied with alpha 0, so that smooth
    // scaling of the image does not blend black into the edge. Column 0 is too far away and stays
    // black.
    EXPECT_EQ(image.pixel(3, 8), (Rgba8{0x33, 0x66, 0xcc, 0}));
    EXPECT_EQ(image.pixel(0, 8), (Rgba8{0, 0, 0, 0}));
}

TEST(RasterizerTest, AReusedRasterizerDrawsLikeAFreshOne) {
    VectorPicture ring;
    ring.circle({8.0f, 8.0f}, 5.0f)
        .fill(RadialGradient{{8.0f, 8.0f}, 5.0f, {{0.0f, kRed}, {1.0f, kBlue}}})
        .outline(kGreen, 1.5f);
    VectorPicture line;
    line.polyline({{1.0f, 1.0f}, {30.0f, 20.0f}, {5.0f, 30.0f}}, 4.0f)
        .fill(kBlue)
        .outline(kRed, 1.0f);
    const PictureRect view{0.0f, 0.0f, 16.0f, 16.0f};

    // The middle picture differs in shapes and image size, so anything left over from it would
    // show when the ring is drawn again.
    Rasterizer rasterizer;
    const Image ringFirst = rasterizer.rasterize(ring, 16, 16, view);
    const Image lineBetween = rasterizer.rasterize(line, 40, 24, view);
    const Image ringAgain = rasterizer.rasterize(ring, 16, 16, view);

    const Image ringFresh = rasterize(ring, 16, 16, view);
    const Image lineFresh = rasterize(line, 40, 24, view);
    // Pairs hold pointers, which spares copying the images.
    for (const auto& [reused, fresh] :
         {std::pair{&ringFirst, &ringFresh}, std::pair{&lineBetween, &lineFresh},
          std::pair{&ringAgain, &ringFresh}}) {
        ASSERT_EQ(reused->width(), fresh->width());
        ASSERT_EQ(reused->height(), fresh->height());
        // Sizes are asserted first because this reads as many bytes from the fresh image as the
        // reused one has.
        EXPECT_TRUE(std::equal(reused->data(), reused->data() + reused->pitch() * reused->height(),
                               fresh->data()));
    }
}

TEST(RasterizerTest, ShapesBeyondMeasureAreSkippedWithAWarning) {
    VectorPicture picture;
    // Points that overflow once mapped, then a transform that overflows itself.
    picture.push();
    picture.scale(1e18f);
    // 1e18 * 1e25 is 1e43, above the largest float of about 3.4e38.
    picture.polygon({{0.0f, 0.0f}, {1e25f, 0.0f}, {0.0f, 1e25f}}).fill(kBlue);
    // Scales within one push multiply, here to 1e30. That still fits a float, but its square does
    // not.
    picture.scale(1e12f);
    picture.circle({0.0f, 0.0f}, 1.0f).fill(kBlue);
    picture.pop();
    // Invertible, but so thin that its gradient cannot be measured.
    picture.push();
    picture.scale(1e-30f, 1.0f);
    // Mapped to pixels, the gradient's axis would be 1e-30 * 1e-20 = 1e-50 long, which a float can
    // only hold as 0.
    picture.roundedRect({0.0f, 0.0f, 1.0f, 16.0f}, 0.0f)
        .fill(LinearGradient{{0.0f, 0.0f}, {1e-20f, 0.0f}, {{0.0f, kRed}, {1.0f, kBlue}}});
    picture.pop();
    // A radius too small to invert: everything lies beyond it.
    picture.roundedRect({4.0f, 4.0f, 12.0f, 12.0f}, 0.0f)
        .fill(RadialGradient{{8.2f, 8.2f}, 1e-40f, {{0.0f, kBlue}, {1.0f, kRed}}});
    Log::setEcho(false);
    Log::clear();
    const Image image = draw(picture, 16);
    Log::setEcho(true);
    // Shapes are numbered from 0 in the order they were added.
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "shape 0"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "shape 1"));
    // Only the last 8 x 8 square leaves any coverage; the shapes before it must not add a pixel.
    EXPECT_FLOAT_EQ(coveredArea(image), 64.0f);
    // One over 1e-40 overflows a float. The pixel's centre, 8.5, is off the gradient's centre at
    // 8.2, so it lies beyond the radius and shows the last stop, red.
    EXPECT_EQ(at(image, 8.0f, 8.0f), (Rgba8{255, 0, 0, 255}));
}

TEST(RasterizerTest, BadSizesAndViewsGiveAnEmptyImageAndAWarning) {
    struct Case {
        int width;
        int height;
        PictureRect view;
    };
    // Each case spoils one thing: a zero, negative or too large side, then a view with no width,
    // one with left and right swapped, and one with a NaN edge. NaN needs its own row because it
    // would slip past a plain check for top <= bottom.
    const Case cases[] = {
        {0, 16, {0, 0, 1, 1}},  {16, -3, {0, 0, 1, 1}}, {Image::maxSide + 1, 16, {0, 0, 1, 1}},
        {16, 16, {0, 0, 0, 1}}, {16, 16, {1, 0, 0, 1}}, {16, 16, {0, 0, 1, std::nanf("")}},
    };
    VectorPicture picture;
    picture.circle({0.5f, 0.5f}, 0.3f);
    Log::setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Clearing for each case ties the warning to that case.
        Log::clear();
        EXPECT_TRUE(rasterize(picture, c.width, c.height, c.view).empty());
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "rasterize"));
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace platform
