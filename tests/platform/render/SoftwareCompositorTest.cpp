/*
 * Checks a software compositor pixel by pixel against a slow, plainly written model of the same
 * drawing. For a placement, sampleAt finds the texel under a pixel centre and blendOne works out
 * the resulting colour; expectDrawnAsPromised runs the real draw and compares. The small pictures
 * built here have turns, clear runs and one-colour rows that a faster path could get wrong.
 * GuardedSurface supplies the target, with a known background and a border that shows writes past
 * the edges. The remaining tests cover fills, hidden rows, opaque coverage and rejected input.
 */
#include "platform/render/SoftwareCompositor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A 5 x 3 picture in which every texel differs, with clear, half and opaque
// alphas, so a wrong texel, a mirror or a turn shows.
Image testPicture() {
    Image image(5, 3);
    const std::uint8_t alphas[3][5] = {
        {255, 0, 128, 255, 77}, {255, 200, 255, 0, 255}, {30, 255, 255, 160, 255}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Red depends on x, green on y and blue on x again, falling. Texel (4, 2), for
            // example, is (190, 200, 70) with alpha 255.
            image.setPixel(
                x, y,
                {static_cast<std::uint8_t>(40 * x + 30), static_cast<std::uint8_t>(90 * y + 20),
                 static_cast<std::uint8_t>(210 - 35 * x), alphas[y][x]});
        }
    }
    return image;
}

Uint32 argb(int a, int r, int g, int b) {
    // The cast comes before the shift because an alpha of 128 or more shifted left by 24 does not
    // fit a signed int.
    return static_cast<Uint32>(a) << 24 | static_cast<Uint32>(r) << 16 |
           static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b);
}

// A background whose colour and alpha change from pixel to pixel.
Uint32 background(int x, int y) {
    // Alpha runs from 90 to 248 and is never 255, so a blend that forces the result opaque or
    // ignores the alpha underneath gives a different value. Pixel (5, 5) is alpha 100, colour (35,
    // 55, 40).
    return argb(90 + (x * 2) % 160, (x * 7) % 256, (y * 11) % 256, (x * 3 + y * 5) % 256);
}

// round(x / 255), halves up.
int divide255(int x) {
    // Adding 127 before the truncating division rounds to nearest: 127 gives 0 and 128 gives 1.
    // This holds for x of zero or more, which is what the products of channel values are.
    return (x + 127) / 255;
}

// The blend the compositor promises, written out one channel at a time.
Uint32 blendOne(Uint32 dst, Rgba8 texel, SDL_Color tint) {
    // Texel and tint are multiplied and rounded first, then mixed with the background and rounded
    // again; the tests compare exactly, so this order matters. Texel alpha 128 under tint alpha
    // 128 gives a = 64, and over a background alpha of 90 the result is (255 * 64 + 90 * 191 +
    // 127) / 255 = 131.
    const int a = divide255(texel.a * tint.a);
    // With a = 0 this returns `under` unchanged and with a = 255 it returns `src`, so clear and
    // opaque texels lose nothing to rounding.
    const auto mix = [a](int src, int under) { return divide255(src * a + under * (255 - a)); };
    return argb(mix(255, dst >> 24), mix(divide255(texel.r * tint.r), (dst >> 16) & 0xff),
                mix(divide255(texel.g * tint.g), (dst >> 8) & 0xff),
                mix(divide255(texel.b * tint.b), dst & 0xff));
}

// Where a pixel centre falls in the picture, in texels. Ambiguous when it is
// so close to a texel's edge that rounding may put it on either side.
struct Sample {
    bool inside = false;
    bool ambiguous = false;
    int x = 0;
    int y = 0;
};

Sample sampleAt(const Image& picture, const QuadPlacement& q, double px, double py) {
    // The placement maps picture space to the screen by origin + s * across + t * down; this
    // solves that pair of equations for s and t with determinants. The steps must not be parallel,
    // or det is zero and the divisions below have no meaning.
    const double det =
        static_cast<double>(q.across.x) * q.down.y - static_cast<double>(q.across.y) * q.down.x;
    const double dx = px - q.origin.x;
    const double dy = py - q.origin.y;
    // Scales the 0..1 position to texels. For origin (5.3, 4.7), across (30.2, 0), down (0, 18.6)
    // and a 5 x 3 picture, the centre (20.5, 14.5) gives u = 15.2 / 30.2 * 5 = 2.52 and v = 9.8 /
    // 18.6 * 3 = 1.58, so texel (2, 1).
    const double u = (dx * q.down.y - dy * q.down.x) / det * picture.width();
    const double v = (q.across.x * dy - q.across.y * dx) / det * picture.height();
    const auto nearEdge = [](double t) { return std::fabs(t - std::round(t)) < 1e-3; };
    Sample s;
    s.ambiguous = nearEdge(u) || nearEdge(v);
    // Left and top edges belong to the picture, right and bottom edges do not. The texel indices
    // below are valid for a lookup only when this is true.
    s.inside = u >= 0.0 && v >= 0.0 && u < picture.width() && v < picture.height();
    s.x = static_cast<int>(std::floor(u));
    s.y = static_cast<int>(std::floor(v));
    return s;
}

// An ARGB8888 surface whose pixels sit inside a larger buffer, with a guard
// band of `guard` pixels all round that nothing may touch.
class GuardedSurface {
  public:
    // A guard pixel still holding this value counts as untouched.
    static constexpr Uint32 kGuard = 0x5a5a5a5au;

    GuardedSurface(int width, int height, int guard)
        : width_(width), height_(height), guard_(guard), stride_(width + 2 * guard) {
        // The surface created next borrows this memory instead of copying it, so the buffer must
        // get its final size first and never be reallocated while the surface lives.
        buffer_.assign(static_cast<std::size_t>(stride_) * (height + 2 * guard), kGuard);
        // SDL is given the address of visible pixel (0, 0) and a pitch in bytes that spans both
        // side bands. With a guard above zero the pitch exceeds width * 4, so code that steps rows
        // by width lands on wrong pixels.
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(&buffer_[index(0, 0)], width, height, 32,
                                                      stride_ * 4, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) at(x, y) = background(x, y);
        }
    }
    // Frees only the SDL header; the pixels belong to buffer_, which is destroyed after this body
    // has run.
    ~GuardedSurface() { SDL_FreeSurface(surface_); }
    // A copy would share surface_, which would then be freed twice and still point into the first
    // object's buffer.
    GuardedSurface(const GuardedSurface&) = delete;
    GuardedSurface& operator=(const GuardedSurface&) = delete;

    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Uint32& at(int x, int y) { return buffer_[index(x, y)]; }

    // Guard pixels that were written to.
    int touchedGuard() const {
        int touched = 0;
        for (int y = -guard_; y < height_ + guard_; ++y) {
            for (int x = -guard_; x < width_ + guard_; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
                if (!inside && buffer_[index(x, y)] != kGuard) ++touched;
            }
        }
        return touched;
    }

  private:
    // Accepts coordinates from -guard_ up to the far side of the band. The guard is added before
    // the cast, so a negative y does not wrap to a huge unsigned value. With width 40 and guard 6
    // the stride is 52 and (0, 0) is element 6 * 52 + 6 = 318.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y + guard_) * stride_ + (x + guard_);
    }

    int width_;
    int height_;
    int guard_;
    int stride_;
    std::vector<Uint32> buffer_;
    SDL_Surface* surface_ = nullptr;
};

struct DrawCase {
    // Printed with failures, and also read by expectDrawnAsPromised: a label containing "outside"
    // may cover no pixel, while other labels must cover at least one.
    const char* label;
    QuadPlacement placement;
    SDL_Color tint;
};

// Draws the case and checks every pixel against the written-out rules:
// covered pixels blended from the nearest texel, the rest untouched.
void expectDrawnAsPromised(GuardedSurface& target, const DrawCase& c,
                           const Image& picture = testPicture()) {
    // Blending overwrites the target in place, so the background has to be copied before the draw
    // to work out the expected values.
    std::vector<Uint32> before;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) before.push_back(target.at(x, y));
    }
    SoftwareCompositor compositor;
    ASSERT_TRUE(compositor.setTarget(target.surface()));
    compositor.draw(picture, c.placement, c.tint);

    int covered = 0;
    int wrong = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const Sample s = sampleAt(picture, c.placement, x + 0.5, y + 0.5);
            // Either neighbouring texel, or being just in or just out, is acceptable here. Skipped
            // pixels do not count as covered either.
            if (s.ambiguous) continue;
            const Uint32 under = before[static_cast<std::size_t>(y) * target.width() + x];
            const Uint32 want = s.inside ? blendOne(under, picture.pixel(s.x, s.y), c.tint) : under;
            covered += s.inside ? 1 : 0;
            // Counts every mismatch but prints the first five, so a badly wrong draw does not
            // flood the output.
            if (target.at(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << c.label << ": pixel " << x << "," << y << " is " << std::hex
                              << target.at(x, y) << ", want " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << c.label;
    EXPECT_EQ(target.touchedGuard(), 0) << c.label;
    // A case that covers nothing would prove nothing about the blend.
    if (std::string(c.label).find("outside") == std::string::npos) {
        EXPECT_GT(covered, 0) << c.label;
    }
}

// The picture turned `degrees` clockwise on screen about its centre.
QuadPlacement turned(SDL_FPoint centre, float width, float height, double degrees) {
    // Screen y grows downwards, so this rotation appears clockwise: at 90 degrees `across` points
    // down and `down` points left. The origin is the centre less half of both steps; at 0 degrees
    // a 34 x 17 picture centred on (30, 22) starts at (13, 13.5).
    const double r = degrees * kPi / 180.0;
    const SDL_FPoint across{static_cast<float>(width * std::cos(r)),
                            static_cast<float>(width * std::sin(r))};
    const SDL_FPoint down{static_cast<float>(-height * std::sin(r)),
                          static_cast<float>(height * std::cos(r))};
    return {{centre.x - 0.5f * (across.x + down.x), centre.y - 0.5f * (across.y + down.y)},
            across,
            down};
}

// Multiplying a channel by 255 and dividing by 255 returns it exactly, so this tint leaves texels
// as they are.
constexpr SDL_Color kNoTint{255, 255, 255, 255};

class SoftwareCompositorTest : public testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
};

TEST_F(SoftwareCompositorTest, DrawsTurnedMirroredAndTintedPicturesByTheRules) {
    // A mirror is a negative step, with the origin on the opposite side. Fractional positions help
    // keep pixel centres off texel edges, where they would be skipped. The last case gives five
    // texels 3.3 pixels, so some texels must be passed over, not averaged in.
    const DrawCase cases[] = {
        {"upright", {{5.3f, 4.7f}, {30.2f, 0.0f}, {0.0f, 18.6f}}, kNoTint},
        {"turned", turned({30.0f, 22.0f}, 34.0f, 17.0f, 30.0), kNoTint},
        {"turned far", turned({32.0f, 24.0f}, 28.0f, 20.0f, 200.0), {255, 255, 255, 128}},
        {"mirrored across", {{40.4f, 3.2f}, {-31.0f, 0.0f}, {0.0f, 21.3f}}, {200, 100, 50, 255}},
        {"mirrored down", {{6.1f, 40.2f}, {28.7f, 0.0f}, {0.0f, -33.4f}}, {90, 200, 160, 60}},
        {"mirrored both, turned", {{50.2f, 40.9f}, {-25.0f, -9.0f}, {7.0f, -19.0f}}, kNoTint},
        {"sheared", {{8.2f, 6.6f}, {25.0f, 6.0f}, {-4.0f, 20.0f}}, {255, 0, 255, 200}},
        {"smaller than its texels", {{20.2f, 20.4f}, {3.3f, 0.0f}, {0.0f, 2.1f}}, kNoTint},
    };
    for (const DrawCase& c : cases) {
        // A new target for each case, since a draw changes the background that the next one would
        // blend with.
        GuardedSurface target(64, 48, 0);
        expectDrawnAsPromised(target, c);
    }
}

// A 4 x 8 vertical gradient like the sky's: most rows one opaque colour, one
// row see-through, one clear and one with a single texel of another colour.
Image gradientPicture() {
    Image image(4, 8);
    for (int y = 0; y < 8; ++y) {
        const std::uint8_t alpha = y == 2 ? 140 : (y == 5 ? 0 : 255);
        for (int x = 0; x < 4; ++x) {
            // Row 6 is opaque throughout but has blue 9 instead of 120 at x = 2, so judging a row
            // by its first texel or by alpha alone would paint over this one.
            const bool odd = y == 6 && x == 2;
            image.setPixel(
                x, y,
                {static_cast<std::uint8_t>(20 + 30 * y), static_cast<std::uint8_t>(200 - 20 * y),
                 static_cast<std::uint8_t>(odd ? 9 : 120), alpha});
        }
    }
    return image;
}

TEST_F(SoftwareCompositorTest, RowsOfOneColourFollowTheSameRules) {
    const DrawCase cases[] = {
        {"stretched over all", {{-3.2f, -2.6f}, {70.5f, 0.0f}, {0.0f, 53.1f}}, kNoTint},
        {"mirrored across", {{60.4f, 3.2f}, {-51.0f, 0.0f}, {0.0f, 41.3f}}, kNoTint},
        {"mirrored down, tinted",
         {{6.1f, 45.2f}, {48.7f, 0.0f}, {0.0f, -40.4f}},
         {200, 100, 50, 255}},
        {"see-through tint", {{2.3f, 1.2f}, {50.0f, 0.0f}, {0.0f, 44.0f}}, {255, 255, 255, 128}},
        {"narrower than its texels", {{20.2f, 3.4f}, {2.6f, 0.0f}, {0.0f, 40.1f}}, kNoTint},
    };
    for (const DrawCase& c : cases) {
        GuardedSurface target(64, 48, 4);
        expectDrawnAsPromised(target, c, gradientPicture());
    }
}

// A 12 x 4 picture like the slow-motion vignette: rows with a long clear
// middle between see-through and opaque ends, one row clear throughout and
// one with a lone see-through texel inside its clear run.
Image clearMiddlePicture() {
    Image image(12, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool edge = x < 2 || x > 9;
            const bool lone = y == 3 && x == 6;
            // Ends have alpha 60, 120 and 240 in rows 0, 1 and 3; texels 2-9 are clear between
            // them. Clear texels still carry a colour, which shows if alpha is ignored.
            const std::uint8_t alpha = y == 2 ? 0 : (lone ? 90 : (edge ? 60 + 60 * y : 0));
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(60 * y),
                            static_cast<std::uint8_t>(250 - 20 * x), alpha});
        }
    }
    return image;
}

TEST_F(SoftwareCompositorTest, ClearRunsStretchedWideLeaveExactlyTheirPixels) {
    // The third case puts the first pixel centre at 23.1 / 5.92 = 3.9, inside clear texels 2-9.
    // The fourth ends at 40.2 / 6.68 = 6.02, so the run is cut by the target's right edge.
    const DrawCase cases[] = {
        {"stretched", {{0.3f, 0.2f}, {63.1f, 0.0f}, {0.0f, 47.3f}}, kNoTint},
        {"tinted", {{1.7f, 2.1f}, {59.4f, 0.0f}, {0.0f, 43.2f}}, {120, 200, 255, 230}},
        {"starting in a clear run", {{-22.6f, 0.4f}, {71.0f, 0.0f}, {0.0f, 46.0f}}, kNoTint},
        {"ending in a clear run", {{23.3f, 1.4f}, {80.2f, 0.0f}, {0.0f, 45.0f}}, kNoTint},
        {"mirrored across", {{62.6f, 0.2f}, {-61.9f, 0.0f}, {0.0f, 47.1f}}, kNoTint},
    };
    for (const DrawCase& c : cases) {
        GuardedSurface target(64, 48, 4);
        expectDrawnAsPromised(target, c, clearMiddlePicture());
    }
}

TEST_F(SoftwareCompositorTest, TellsTheRowsAPictureCoversOpaquelyAndLeavesHiddenRowsBe) {
    // The gradient's rows 0-1 and 3-4 are opaque, row 2 see-through: drawn
    // 6 pixels a texel row from y = 3, rows 3-14 are covered whole.
    const Image gradient = gradientPicture();
    GuardedSurface target(40, 48, 4);
    SoftwareCompositor compositor;
    ASSERT_TRUE(compositor.setTarget(target.surface()));
    int first = -1;
    int end = -1;
    const QuadPlacement wide{{-5.0f, 3.0f}, {50.0f, 0.0f}, {0.0f, 48.0f}};
    // `end` is one past the last covered row. Texel rows 3-4 are opaque too, at y = 21-32, but the
    // expected answer is just the first run.
    ASSERT_TRUE(compositor.coversRowsOpaquely(gradient, wide, kNoTint, first, end));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(end, 15);
    // One condition fails per case: a tint alpha of 254 is already not opaque, and a picture from
    // x = 1 to 39 leaves columns 0 and 39 bare.
    const struct {
        const char* label;
        QuadPlacement placement;
        SDL_Color tint;
    } uncovering[] = {
        {"see-through tint", wide, {255, 255, 255, 254}},
        {"narrower than the target", {{1.0f, 3.0f}, {38.0f, 0.0f}, {0.0f, 48.0f}}, kNoTint},
        {"turned", turned({20.0f, 24.0f}, 60.0f, 48.0f, 1.0), kNoTint},
        {"wholly outside", {{-5.0f, 60.0f}, {50.0f, 0.0f}, {0.0f, 48.0f}}, kNoTint},
    };
    for (const auto& c : uncovering) {
        EXPECT_FALSE(compositor.coversRowsOpaquely(gradient, c.placement, c.tint, first, end))
            << c.label;
    }

    // Hidden rows keep their pixels through a fill and a draw; the rest
    // follow the usual rules.
    const Image picture = testPicture();
    const QuadPlacement over{{2.3f, 1.6f}, {31.0f, 0.0f}, {0.0f, 40.0f}};
    // A second compositor makes the same calls with nothing hidden and serves as the reference for
    // the visible rows.
    GuardedSurface expected(40, 48, 4);
    SoftwareCompositor plain;
    ASSERT_TRUE(plain.setTarget(expected.surface()));
    plain.fill({10, 20, 30, 255});
    plain.draw(picture, over, kNoTint);
    // The range is half-open: row 10 is hidden and row 30 is drawn, as the comparison below
    // requires.
    compositor.hideRows(10, 30);
    compositor.fill({10, 20, 30, 255});
    compositor.draw(picture, over, kNoTint);
    compositor.showAllRows();
    // This picture spans about y = 35 to 45, clear of the hidden rows, so those must still hold
    // the original background afterwards.
    compositor.draw(picture, turned({30.0f, 40.0f}, 8.0f, 8.0f, 20.0), kNoTint);
    plain.draw(picture, turned({30.0f, 40.0f}, 8.0f, 8.0f, 20.0), kNoTint);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const Uint32 want = y >= 10 && y < 30 ? background(x, y) : expected.at(x, y);
            ASSERT_EQ(target.at(x, y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(target.touchedGuard(), 0);
}

TEST_F(SoftwareCompositorTest, ClipsToTheSurfaceEdges) {
    // A 40 x 30 target with a guard band: pictures over each edge and corner,
    // wholly outside, far larger than the target, and absurdly far away.
    const DrawCase cases[] = {
        {"over the left edge", turned({2.0f, 15.0f}, 20.0f, 12.0f, 17.0), kNoTint},
        {"over the right edge", {{31.6f, 4.2f}, {22.0f, 0.0f}, {0.0f, 14.0f}}, kNoTint},
        {"over the top edge", turned({20.0f, 1.0f}, 14.0f, 22.0f, -40.0), {255, 255, 255, 140}},
        {"over the bottom edge", {{12.3f, 24.1f}, {15.0f, 0.0f}, {0.0f, 19.0f}}, kNoTint},
        {"over a corner", turned({39.0f, 29.0f}, 18.0f, 18.0f, 45.0), {120, 255, 80, 255}},
        {"wholly outside", {{-30.0f, 5.0f}, {20.0f, 0.0f}, {0.0f, 10.0f}}, kNoTint},
        {"wholly outside below", turned({20.0f, 50.0f}, 20.0f, 10.0f, 10.0), kNoTint},
        {"larger than the target", turned({20.0f, 15.0f}, 900.0f, 700.0f, 3.0), kNoTint},
        {"far away, outside", {{3e9f, -2e9f}, {1e9f, 0.0f}, {0.0f, 1e9f}}, kNoTint},
    };
    for (const DrawCase& c : cases) {
        GuardedSurface target(40, 30, 6);
        expectDrawnAsPromised(target, c);
    }
}

TEST_F(SoftwareCompositorTest, FillSetsEveryPixelAndNothingBeyond) {
    GuardedSurface target(13, 7, 3);
    SoftwareCompositor compositor;
    ASSERT_TRUE(compositor.setTarget(target.surface()));
    // A fill replaces pixels without blending: alpha 40 is stored as given, together with the
    // unscaled colour.
    compositor.fill({10, 20, 30, 40});
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) ASSERT_EQ(target.at(x, y), argb(40, 10, 20, 30));
    }
    EXPECT_EQ(target.touchedGuard(), 0);
}

TEST_F(SoftwareCompositorTest, BadInputDrawsNothing) {
    const Image picture = testPicture();
    const Uint32 untouched = background(5, 5);
    {
        GuardedSurface target(16, 16, 0);
        SoftwareCompositor compositor;
        ASSERT_TRUE(compositor.setTarget(target.surface()));
        const float nan = std::nanf("");
        const float inf = INFINITY;
        compositor.draw(picture, {{nan, 0.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}}, kNoTint);
        compositor.draw(picture, {{0.0f, 0.0f}, {inf, 0.0f}, {0.0f, 10.0f}}, kNoTint);
        // No area: both steps along one line.
        compositor.draw(picture, {{0.0f, 0.0f}, {10.0f, 10.0f}, {5.0f, 5.0f}}, kNoTint);
        compositor.draw(picture, {{0.0f, 0.0f}, {16.0f, 0.0f}, {0.0f, 16.0f}}, {255, 0, 0, 0});
        compositor.draw(Image(), {{0.0f, 0.0f}, {16.0f, 0.0f}, {0.0f, 16.0f}}, kNoTint);
        EXPECT_EQ(target.at(5, 5), untouched);
        // Two calls above are non-finite, one with NaN and one with infinity, yet a single warning
        // is expected for this compositor.
        int warnings = 0;
        for (const LogLine& line : Log::lines()) {
            if (line.text.find("non-finite") != std::string::npos) ++warnings;
        }
        EXPECT_EQ(warnings, 1);
    }

    // Without a target both calls must return quietly; there is no surface to inspect, so getting
    // past them is the check.
    SoftwareCompositor detached;
    EXPECT_FALSE(detached.hasTarget());
    detached.draw(picture, {{0.0f, 0.0f}, {16.0f, 0.0f}, {0.0f, 16.0f}}, kNoTint);
    detached.fill({1, 2, 3, 4});

    // Also 32 bits a pixel, but with the channels in another order than ARGB8888, so size alone is
    // not enough for a surface to be accepted.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(rgba, nullptr);
    EXPECT_FALSE(SoftwareCompositor::accepts(rgba));
    EXPECT_FALSE(detached.setTarget(rgba));
    EXPECT_FALSE(detached.hasTarget());
    EXPECT_TRUE(Log::contains(LogLevel::Error, "ARGB8888"));
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace platform
