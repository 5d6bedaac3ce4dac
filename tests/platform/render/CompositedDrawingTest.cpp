// The world drawn into an offscreen target, where pictures are composited
// straight into its pixels, against the same world drawn by SDL's software
// renderer on a surface of its own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SurfaceRegistry.h"
#include "platform/render/Trail.h"
#include "platform/render/WorldRenderer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;

// pixelsOf and unmatched walk exactly this many columns and rows, so a target handed to them must
// have this size.
constexpr int kWidth = 200;
constexpr int kHeight = 100;
const Color kSky{0.1f, 0.2f, 0.6f, 1.0f};

// A software renderer of our own on an ARGB8888 surface: not registered, so
// the world goes through SDL on it.
class SdlTarget {
  public:
    // Either creation can fail and leave its pointer null. The renderer is only made on a surface
    // that exists, and the destructor checks each of the two by itself.
    SdlTarget() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // The order matters: textures belong to the renderer that made them, so they go while it is
    // still alive, and the software renderer draws into the surface, so the surface goes last.
    // Left to the destructor of pictures_, the textures would be released after the renderer was
    // gone.
    ~SdlTarget() {
        if (renderer_ != nullptr) {
            pictures_.releaseTextures();
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    // A copy would destroy the same renderer and surface a second time.
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    PictureTextures& pictures() { return pictures_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PictureTextures pictures_{PictureLibrary::shared()};
};

// An 8 x 4 picture: four quadrants of different colours, one of them half
// transparent, and a clear corner, so a turn, a mirror or a lost blend shows.
void addQuadrants() {
    // The library is shared by all tests in the process, so the static makes the picture be added
    // once, however many tests call this.
    static const bool added = [] {
        PictureLibrary::shared().add("test quadrants", [] {
            Image image(8, 4);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const bool right = x >= 4;
                    const bool bottom = y >= 2;
                    Rgba8 c = right
                                  ? (bottom ? Rgba8{250, 230, 40, 128} : Rgba8{30, 200, 60, 255})
                                  : (bottom ? Rgba8{240, 240, 240, 255} : Rgba8{220, 30, 40, 255});
                    if (x == 7 && y == 0) c.a = 0;
                    image.setPixel(x, y, c);
                }
            }
            return image;
        });
        return true;
    }();
    ASSERT_TRUE(added);
}

// 10 pixels a world unit, world (0, 0) at pixel (100, 50).
struct Stage {
    TestWorld world;

    Stage() {
        world.engine.screen() = {kWidth, kHeight};
        auto& camera = world.scene().createObject("Main Camera").addComponent<Camera>();
        // Half a height of 5 shows 10 world units over 100 pixel rows, which gives the scale that
        // the tests' pixel numbers are worked out from.
        camera.halfHeight = 5.0f;
        camera.backgroundColor = kSky;
    }

    // Places the picture's centre at `at`, with the size in world units. The component comes back
    // by reference so that a test can still set its mirrors, its sorting order or whether it is
    // enabled before the world is drawn.
    SpriteRenderer& sprite(const std::string& picture, Vec2 at, Vec2 size, float degrees,
                           Color tint) {
        GameObject& o = world.scene().createObject("Sprite");
        o.transform().setPosition(at);
        o.transform().setRotation(degrees);
        auto& s = o.addComponent<SpriteRenderer>(picture, size);
        s.color = tint;
        return s;
    }
};

// Packs a colour the way an ARGB8888 pixel reads as a 32-bit number, so that both kinds of target
// can be compared directly: {250, 10, 250, 255} becomes 0xfffa0afa.
Uint32 argb(Rgba8 c) {
    return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
           static_cast<Uint32>(c.g) << 8 | c.b;
}

// Both overloads list the pixels row by row from the top, so pixel (x, y) is at y * kWidth + x in
// either result.
std::vector<Uint32> pixelsOf(OffscreenTarget& target) {
    std::vector<Uint32> out;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) out.push_back(argb(target.pixel(x, y)));
    }
    return out;
}

std::vector<Uint32> pixelsOf(const SdlTarget& target) {
    // SDL may hold draw calls back in a queue; without the flush the surface could still lack the
    // last of them.
    SDL_RenderFlush(target.renderer());
    const SDL_Surface* surface = target.surface();
    std::vector<Uint32> out;
    for (int y = 0; y < kHeight; ++y) {
        // The pitch is in bytes and may be more than four times the width, so the row's start is
        // found with a byte pointer before the pixels are read as 32-bit values.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        out.insert(out.end(), row, row + kWidth);
    }
    return out;
}

// Compares blue, green and red, each within the tolerance. The alpha byte at shift 24 is left out.
bool nearColour(Uint32 a, Uint32 b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int diff =
            static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (std::abs(diff) > tolerance) return false;
    }
    return true;
}

// Pixels of `got` that match `want` neither in place nor at any neighbour:
// edges may move by a pixel between the two ways of drawing, colours not.
int unmatched(const std::vector<Uint32>& got, const std::vector<Uint32>& want, int tolerance) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // At the frame's border only the neighbours inside it count: a corner pixel
                    // has four candidates, itself included.
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                    found = nearColour(got[y * kWidth + x], want[ny * kWidth + nx], tolerance);
                }
            }
            if (!found) ++count;
        }
    }
    return count;
}

// Compares whole values, alpha included, so a background passed in here needs its 0xff alpha byte.
int differentFrom(const std::vector<Uint32>& pixels, Uint32 value) {
    int count = 0;
    for (Uint32 p : pixels) count += p != value ? 1 : 0;
    return count;
}

// A clip, a viewport or a scale means that the batch's coordinates no longer stand for the
// surface's pixels one to one, or that some pixels must not be touched. Each is set before begin,
// and composites() then has to answer false.
TEST(CompositedDrawing, OnlyRegisteredSurfacesDrawnOneToOneAreComposited) {
    struct Case {
        const char* label;
        std::function<void(SDL_Renderer*)> setUp;
        bool composites;
    };
    const SDL_Rect part{10, 10, 50, 40};
    const Case cases[] = {
        {"plain", [](SDL_Renderer*) {}, true},
        {"clipped", [&](SDL_Renderer* r) { SDL_RenderSetClipRect(r, &part); }, false},
        {"in a viewport", [&](SDL_Renderer* r) { SDL_RenderSetViewport(r, &part); }, false},
        {"scaled", [](SDL_Renderer* r) { SDL_RenderSetScale(r, 2.0f, 2.0f); }, false},
    };
    for (const Case& c : cases) {
        OffscreenTarget target(kWidth, kHeight);
        c.setUp(target.renderer());
        DrawBatch batch;
        batch.begin(target.renderer(), kWidth, kHeight);
        EXPECT_EQ(batch.composites(), c.composites) << c.label;
    }
    // This renderer has no clip, viewport or scale, so the only thing that can rule out
    // compositing here is that its surface was never registered.
    SdlTarget own;
    DrawBatch batch;
    batch.begin(own.renderer(), kWidth, kHeight);
    EXPECT_FALSE(batch.composites());
}

TEST(CompositedDrawing, OffscreenTargetsAreRegisteredForTheirLifetime) {
    Log::setEcho(false);
    // Kept outside the block so that the same pointer can be looked up again once its target is
    // gone.
    SDL_Renderer* renderer = nullptr;
    {
        OffscreenTarget target(16, 16);
        renderer = target.renderer();
        EXPECT_NE(SurfaceRegistry::surfaceOf(renderer), nullptr);
    }
    EXPECT_EQ(SurfaceRegistry::surfaceOf(renderer), nullptr);

    SdlTarget own;
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(rgba, nullptr);
    // A surface in another pixel format is refused with a warning, and the lookup still finds
    // nothing. No entry refers to the surface, so it can be freed below while its renderer lives
    // on.
    SurfaceRegistry::add(own.renderer(), rgba);
    EXPECT_EQ(SurfaceRegistry::surfaceOf(own.renderer()), nullptr);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "SurfaceRegistry"));
    SDL_FreeSurface(rgba);
}

// The stage's world composited, against `reference` drawn by SDL's software
// renderer: the same picture, give or take a pixel at the edges.
void expectLikeSdl(Stage& stage, const std::function<void(SdlTarget&)>& reference,
                   const std::string& label, int tolerance = 3) {
    // One scene, two targets: the world is always composited on the first, while the callback
    // decides how the second is drawn, either as the whole world through SDL or as a single copy
    // worked out by hand.
    OffscreenTarget composited(kWidth, kHeight);
    SdlTarget sdl;
    drawWorld(composited.renderer(), composited.pictures(), stage.world.scene());
    reference(sdl);
    const std::vector<Uint32> mine = pixelsOf(composited);
    const std::vector<Uint32> theirs = pixelsOf(sdl);
    const SDL_Color sky = toSdlColor(kSky);
    const Uint32 background =
        0xff000000u | static_cast<Uint32>(sky.r) << 16 | static_cast<Uint32>(sky.g) << 8 | sky.b;
    // Enough is drawn for matching pixels to prove something.
    EXPECT_GT(differentFrom(mine, background), 1000) << label;
    // The covered areas may differ by 150 of the 20000 pixels, which leaves room for edges that
    // fall a pixel apart.
    EXPECT_NEAR(differentFrom(mine, background), differentFrom(theirs, background), 150) << label;
    EXPECT_EQ(unmatched(mine, theirs, tolerance), 0) << label;
    // Both directions are needed. A single dot that is in `theirs` but lost from `mine` would pass
    // the first check, since each pixel of `mine` still finds plain background next to it; only
    // the search from the dot's side fails.
    EXPECT_EQ(unmatched(theirs, mine, tolerance), 0) << label;
}

TEST(CompositedDrawing, LooksLikeSdlPictureCopiesForTurnedTintedAndMirroredSprites) {
    addQuadrants();
    struct Case {
        const char* label;
        float degrees;
        Color tint;
        bool flipX;
        bool flipY;
        float scaleX;
    };
    const Color plain{1.0f, 1.0f, 1.0f, 1.0f};
    const Case cases[] = {
        {"upright", 0.0f, plain, false, false, 1.0f},
        {"upright tinted", 0.0f, {0.5f, 0.5f, 1.0f, 0.5f}, false, false, 1.0f},
        {"turned", 30.0f, plain, false, false, 1.0f},
        {"turned tinted", 30.0f, {1.0f, 0.6f, 0.3f, 1.0f}, false, false, 1.0f},
        {"faded mirrored across", 135.0f, plain.withAlpha(0.6f), true, false, 1.0f},
        {"mirrored down negative scale", -20.0f, plain, false, true, -1.0f},
        {"quarter turn both mirrors tinted", 90.0f, {0.5f, 1.0f, 1.0f, 0.8f}, true, true, 1.0f},
    };
    const std::string picture = "test quadrants";
    const Vec2 at{0.3f, 0.2f};
    const Vec2 size{8.0f, 4.0f};
    for (const Case& c : cases) {
        Stage stage;
        SpriteRenderer& s = stage.sprite(picture, at, size, c.degrees, c.tint);
        s.flipX = c.flipX;
        s.flipY = c.flipY;
        // A negative x scale mirrors the sprite across, on top of whatever flipX does.
        s.gameObject().transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
        // SDL's picture copy, which turns, mirrors and tints the picture
        // itself (its turned geometry puts texel edges elsewhere).
        const auto copy = [&](SdlTarget& target) {
            DrawBatch batch;
            batch.begin(target.renderer(), kWidth, kHeight);
            batch.clear(toSdlColor(kSky));
            // flipX and a negative x scale cancel each other, hence the != between them. In the
            // negative scale case flipX is false and the scale is -1, so the copy is mirrored
            // across, and flipY mirrors it down as well.
            const int flip = ((c.flipX != (c.scaleX < 0.0f)) ? SDL_FLIP_HORIZONTAL : 0) |
                             (c.flipY ? SDL_FLIP_VERTICAL : 0);
            // World y points up and pixel y down, so y is subtracted and the angle changes sign.
            // The centre (0.3, 0.2) lands at pixel (103, 48), and 8 x 4 units become 80 x 40
            // pixels.
            batch.copy(target.pictures().texture(target.renderer(), picture),
                       {100.0f + at.x * 10.0f, 50.0f - at.y * 10.0f},
                       {size.x * 10.0f, size.y * 10.0f}, -c.degrees,
                       static_cast<SDL_RendererFlip>(flip), toSdlColor(c.tint));
            batch.flush();
        };
        expectLikeSdl(stage, copy, c.label);
    }
}

TEST(CompositedDrawing, LooksLikeSdlForParticles) {
    struct Puff {
        Vec2 at;
        float size;
        Color color;
    };
    struct Case {
        const char* label;
        std::string_view picture;
        std::vector<Puff> puffs;
        // Soft dots are steep gradients: a pixel's shift between the two
        // ways of drawing changes a colour by more than rounding does.
        int tolerance;
    };
    // The squares are see-through and overlap, so blending them in another order would change the
    // colours where they meet.
    const Case cases[] = {
        {"soft dots",
         PictureLibrary::softDot,
         {{{-6.0f, 1.0f}, 2.6f, {1.0f, 0.5f, 0.2f, 0.7f}},
          {{0.0f, 0.0f}, 3.3f, {1.0f, 1.0f, 1.0f, 1.0f}},
          {{6.0f, -1.0f}, 1.7f, {0.3f, 0.9f, 1.0f, 0.5f}},
          {{5.0f, 3.0f}, 2.0f, {1.0f, 1.0f, 0.2f, 0.6f}}},
         12},
        {"overlapping squares",
         PictureLibrary::white,
         {{{-1.0f, 0.5f}, 3.0f, {1.0f, 0.5f, 0.2f, 0.7f}},
          {{0.0f, 0.0f}, 3.3f, {0.2f, 0.9f, 1.0f, 0.5f}},
          {{0.8f, -0.6f}, 2.5f, {1.0f, 1.0f, 0.2f, 0.6f}}},
         3},
    };
    for (const Case& c : cases) {
        Stage stage;
        for (const Puff& p : c.puffs) {
            GameObject& smoke = stage.world.scene().createObject("Smoke");
            smoke.transform().setPosition(p.at);
            auto& emitter = smoke.addComponent<ParticleEmitter>();
            emitter.picture = std::string(c.picture);
            // With emission off, burst(1) below gives just one particle. Zero speed, equal start
            // and end sizes and a solid gradient keep its look the same at any age, and a lifetime
            // of 10 seconds carries it past the one frame that is run.
            emitter.emitting = false;
            emitter.lifetime = {10.0f, 10.0f};
            emitter.speed = {0.0f, 0.0f};
            emitter.startSize = emitter.endSize = p.size;
            emitter.colorOverLife = ColorGradient::solid(p.color);
            emitter.burst(1);
        }
        stage.world.frames(1);
        // The reference is the same world drawn again. SdlTarget's surface is not registered, so
        // drawWorld goes through SDL there.
        expectLikeSdl(
            stage,
            [&](SdlTarget& target) {
                drawWorld(target.renderer(), target.pictures(), stage.world.scene());
            },
            c.label, c.tolerance);
    }
}

TEST(CompositedDrawing, TrailsStayBetweenTheSpritesTheySortBetween) {
    Stage stage;
    const std::string white(PictureLibrary::white);
    // In pixels the red sprite covers columns 40 to 160 and rows 20 to 80, the green one columns
    // 90 to 110 and rows 40 to 60. The trail, one unit wide, runs between them along rows 45 to
    // 55.
    SpriteRenderer& under = stage.sprite(white, {0.0f, 0.0f}, {12.0f, 6.0f}, 0.0f, {1, 0, 0, 1});
    SpriteRenderer& over = stage.sprite(white, {0.0f, 0.0f}, {2.0f, 2.0f}, 0.0f, {0, 1, 0, 1});
    under.sortingOrder = 0;
    over.sortingOrder = 2;
    GameObject& plane = stage.world.scene().createObject("Plane");
    auto& trail = plane.addComponent<Trail>();
    trail.time = 100.0f;
    trail.startWidth = trail.endWidth = 1.0f;
    trail.minVertexDistance = 0.1f;
    trail.gradient = ColorGradient::solid({1.0f, 1.0f, 1.0f, 1.0f});
    trail.sortingOrder = 1;
    // Moves from x = -5 to 5 in steps of 0.5, more than the least vertex distance of 0.1, with a
    // frame after each move so that the trail can take in the new position. Its time of 100 keeps
    // the first points alive to the end.
    for (int i = 0; i <= 20; ++i) {
        plane.transform().setPosition(Vec2{-5.0f + 0.5f * static_cast<float>(i), 0.0f});
        stage.world.frames(1);
    }

    OffscreenTarget composited(kWidth, kHeight);
    SdlTarget sdl;
    drawWorld(composited.renderer(), composited.pictures(), stage.world.scene());
    drawWorld(sdl.renderer(), sdl.pictures(), stage.world.scene());
    for (const auto& [label, pixels] :
         {std::pair{"composited", pixelsOf(composited)}, std::pair{"SDL", pixelsOf(sdl)}}) {
        // The trail over the red sprite, the green one over the trail.
        EXPECT_EQ(pixels[50 * kWidth + 70] & 0xffffffu, 0xffffffu) << label;
        // Row 40 is one unit above the centre: still on the red sprite, but clear of the trail.
        EXPECT_EQ(pixels[40 * kWidth + 70] & 0xffffffu, 0xff0000u) << label;
        // At the centre all three overlap, and the green sprite has the highest sorting order. The
        // mask drops the alpha byte.
        EXPECT_EQ(pixels[50 * kWidth + 100] & 0xffffffu, 0x00ff00u) << label;
    }
}

// A 4 x 8 picture of opaque rows, like the sky's gradient; `seeThrough`
// makes one texel half transparent.
Image rowsPicture(bool seeThrough) {
    // Each row has a colour of its own, from (20, 90, 230) at the top to (195, 90, 90) at the
    // bottom, so a row that is drawn in the wrong place shows.
    Image image(4, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t alpha = seeThrough && x == 1 && y == 5 ? 120 : 255;
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(20 + 25 * y), 90,
                            static_cast<std::uint8_t>(230 - 20 * y), alpha});
        }
    }
    return image;
}

// The clear under the first layer may be skipped only when that layer
// overwrites every pixel anyway: the frame must come out as if the clear
// had been written first, whatever the previous frame left behind.
TEST(CompositedDrawing, AClearPutOffUnderTheFirstLayerLeavesNoStalePixels) {
    Log::setEcho(false);
    const Image opaque = rowsPicture(false);
    const Image seeThrough = rowsPicture(true);
    // A corner followed by the two edges that leave it. The picture runs from -0.3 to 200.3 across
    // and from -0.2 to 100.2 down, just past the view on all sides, so it covers every pixel
    // without lying on whole coordinates.
    const QuadPlacement whole{{-0.3f, -0.2f}, {kWidth + 0.6f, 0.0f}, {0.0f, kHeight + 0.4f}};
    constexpr SDL_Color kPlain{255, 255, 255, 255};
    struct Case {
        const char* label;
        std::function<void(DrawBatch&)> firstLayer;
    };
    // Only an opaque layer over the whole view makes the clear needless. One column short leaves
    // column 199 bare, one row short leaves row 0 bare, and an alpha of 254 or one see-through
    // texel lets the background through. The turned picture does reach past all four corners of
    // the view. With nothing drawn, the flush itself still has to bring out the clear.
    const Case cases[] = {
        {"opaque over everything", [&](DrawBatch& b) { b.composite(opaque, whole, kPlain); }},
        {"tinted over everything",
         [&](DrawBatch& b) {
             b.composite(opaque, whole, {200, 120, 90, 255});
         }},
        {"one column short",
         [&](DrawBatch& b) {
             b.composite(opaque, {{0.0f, 0.0f}, {kWidth - 1.0f, 0.0f}, {0.0f, kHeight}}, kPlain);
         }},
        {"one row short",
         [&](DrawBatch& b) {
             b.composite(opaque, {{0.0f, 1.0f}, {kWidth, 0.0f}, {0.0f, kHeight}}, kPlain);
         }},
        {"see-through tint",
         [&](DrawBatch& b) {
             b.composite(opaque, whole, {255, 255, 255, 254});
         }},
        {"a see-through texel", [&](DrawBatch& b) { b.composite(seeThrough, whole, kPlain); }},
        {"turned over everything",
         [&](DrawBatch& b) {
             b.composite(opaque,
                         {{-20.0f, -40.0f}, {kWidth + 60.0f, 20.0f}, {-20.0f, kHeight + 80.0f}},
                         kPlain);
         }},
        {"a plain quad first",
         [](DrawBatch& b) {
             b.addQuad(nullptr, {{{10, 10}, {60, 10}, {60, 40}, {10, 40}}}, {}, {0, 200, 0, 255});
         }},
        {"a strip first",
         [](DrawBatch& b) {
             b.startStrip(nullptr);
             b.addStripPair({5, 5}, {5, 30}, {200, 0, 0, 255});
             b.addStripPair({80, 5}, {80, 30}, {200, 0, 0, 255});
         }},
        {"nothing drawn", [](DrawBatch&) {}},
    };
    const SDL_Color stale{250, 10, 250, 255};
    const SDL_Color background{20, 40, 160, 255};
    // Draws one whole frame in a batch of its own. The target keeps its pixels between calls, so a
    // second call without a clear draws over what the first one left.
    const auto frame = [](OffscreenTarget& target, std::optional<SDL_Color> clear,
                          const std::function<void(DrawBatch&)>& layer) {
        DrawBatch batch;
        batch.begin(target.renderer(), kWidth, kHeight);
        if (clear) batch.clear(*clear);
        layer(batch);
        batch.flush();
        target.flush();
    };
    // The colour is captured by value because the returned function is used after this call has
    // ended.
    const auto fillWith = [](SDL_Color c) { return [c](DrawBatch& b) { b.clear(c); }; };
    for (const Case& c : cases) {
        OffscreenTarget drawn(kWidth, kHeight);
        OffscreenTarget reference(kWidth, kHeight);
        frame(drawn, std::nullopt, fillWith(stale));
        // Clear and layer share one batch here, which is what gives the batch the chance to put
        // the clear off. The stale colour from the frame before shows through if it does so
        // wrongly.
        frame(drawn, background, c.firstLayer);
        // The same layer drawn over pixels that hold the background already.
        frame(reference, std::nullopt, fillWith(background));
        // The background was flushed in a frame of its own and this batch holds no clear, so there
        // is nothing to put off.
        frame(reference, std::nullopt, c.firstLayer);
        const std::vector<Uint32> got = pixelsOf(drawn);
        const std::vector<Uint32> want = pixelsOf(reference);
        EXPECT_EQ(differentFrom(got, argb({stale.r, stale.g, stale.b, stale.a})), kWidth * kHeight)
            << c.label;
        // No tolerance: the layer is drawn the same way on both targets, so even a rounding
        // difference would mean that it was blended over other pixels.
        EXPECT_TRUE(got == want) << c.label;
    }
}

// What lies behind an opaque strip across the whole view (the ground under
// the sky) is not drawn in its rows: the frame must come out as if it had
// been, whatever the previous frame left there.
TEST(CompositedDrawing, WhatAnOpaqueStripCoversLeavesNoStalePixels) {
    Log::setEcho(false);
    addQuadrants();
    static const bool addedWhite = [] {
        PictureLibrary::shared().add("test white", [] {
            Image image(2, 2);
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 2; ++x) image.setPixel(x, y, {255, 255, 255, 255});
            }
            return image;
        });
        return true;
    }();
    ASSERT_TRUE(addedWhite);
    const Color plain{1.0f, 1.0f, 1.0f, 1.0f};
    const Color soil{0.29f, 0.22f, 0.15f, 1.0f};
    const SDL_Color soilBytes = toSdlColor(soil);
    // The strip's top edge at world y = -1.03, over the centres of pixel row 60.
    constexpr int kStripTop = 60;
    struct Case {
        const char* label;
        Color tint;
        float degrees;
        float width;
        bool covers;
    };
    // `covers` is true only for the strip that is opaque, upright and wider than the view. The
    // others each break one of these, so what lies behind them has to be drawn in the strip's rows
    // too.
    const Case cases[] = {
        {"opaque", soil, 0.0f, 30.0f, true},
        {"see-through", soil.withAlpha(0.9f), 0.0f, 30.0f, false},
        {"turned a little", soil, 0.5f, 30.0f, false},
        {"narrower than the view", soil, 0.0f, 19.0f, false},
    };
    for (const Case& c : cases) {
        Stage stage;
        // 24 x 12 units are 240 x 120 pixels, more than the view, so there is a picture behind
        // every pixel of the strip. Its see-through quadrant lets the sky take part as well.
        stage.sprite("test quadrants", {0.0f, 0.0f}, {24.0f, 12.0f}, 0.0f, plain).sortingOrder =
            -100;
        // Clouds over the strip's top edge, one turned, one faded.
        stage.sprite("test quadrants", {-4.0f, -1.2f}, {6.0f, 3.0f}, 20.0f, plain).sortingOrder =
            -50;
        stage.sprite("test quadrants", {5.0f, -2.0f}, {5.0f, 2.0f}, 0.0f, plain.withAlpha(0.5f))
            .sortingOrder = -50;
        // The strip reaches from y = -1.03 down to -5.03, which is pixel 60.3 to 100.3: the centre
        // of row 60 at 60.5 is inside, that of row 59 is not, and the last row is covered. A width
        // of 30 spans columns -50 to 250; a width of 19 only 5 to 195, which leaves five bare
        // columns on each side.
        SpriteRenderer& strip =
            stage.sprite("test white", {0.0f, -3.03f}, {c.width, 4.0f}, c.degrees, c.tint);
        strip.sortingOrder = -20;
        OffscreenTarget drawn(kWidth, kHeight);
        DrawBatch stale;
        stale.begin(drawn.renderer(), kWidth, kHeight);
        stale.clear({250, 10, 250, 255});
        stale.flush();
        drawWorld(drawn.renderer(), drawn.pictures(), stage.world.scene());
        drawn.flush();
        const std::vector<Uint32> got = pixelsOf(drawn);
        // No frame is run between the two drawings, so the strip is all that differs between `got`
        // and `behind`.
        strip.enabled = false;
        OffscreenTarget without(kWidth, kHeight);
        drawWorld(without.renderer(), without.pictures(), stage.world.scene());
        without.flush();
        const std::vector<Uint32> behind = pixelsOf(without);
        if (c.degrees == 0.0f) {
            // The strip blended by hand over the frame drawn without it.
            const float widthPx = c.width * 10.0f;
            // There is no clear in this batch, so the strip blends over the pixels already in
            // `without`. `behind` was read before this, because the target changes here.
            DrawBatch batch;
            batch.begin(without.renderer(), kWidth, kHeight);
            // The centre at y = -3.03 is pixel 80.3, and half the height of 40 pixels above it
            // gives the top edge at 60.3. The result has to equal `got` exactly.
            batch.composite(
                *PictureLibrary::shared().image("test white"),
                {{100.0f - 0.5f * widthPx, 80.3f - 20.0f}, {widthPx, 0.0f}, {0.0f, 40.0f}},
                toSdlColor(c.tint));
            batch.flush();
            without.flush();
            EXPECT_TRUE(pixelsOf(without) == got) << c.label;
        }

        EXPECT_EQ(differentFrom(got, argb({250, 10, 250, 255})), kWidth * kHeight) << c.label;
        const auto rows = [](const std::vector<Uint32>& p, int first, int end) {
            return std::vector<Uint32>(p.begin() + first * kWidth, p.begin() + end * kWidth);
        };
        // Half a degree over the 100 pixels from the centre to the side lifts one end of the edge
        // by about 0.9 pixels, to row 59. Three rows of margin keep the comparison above it.
        const int above = c.degrees == 0.0f ? kStripTop : kStripTop - 3;
        EXPECT_TRUE(rows(got, 0, above) == rows(behind, 0, above)) << c.label;
        // An opaque white picture tinted with the soil colour leaves exactly that colour, so
        // nothing of the clouds or the backdrop may show from row 60 down.
        if (c.covers) {
            EXPECT_EQ(differentFrom(rows(got, kStripTop, kHeight),
                                    argb({soilBytes.r, soilBytes.g, soilBytes.b, 255})),
                      0)
                << c.label;
        }
    }
}

TEST(CompositedDrawing, AFrameWithoutAWorldToDrawStillShowsTheBackground) {
    Log::setEcho(false);
    Stage stage;
    // A height of zero leaves no scale to place the world with, so the sprites cannot be drawn,
    // but the clear still has to happen.
    Camera::main(stage.world.scene())->halfHeight = 0.0f;
    OffscreenTarget target(kWidth, kHeight);
    DrawBatch stale;
    stale.begin(target.renderer(), kWidth, kHeight);
    stale.clear({250, 10, 250, 255});
    stale.flush();
    drawWorld(target.renderer(), target.pictures(), stage.world.scene());
    target.flush();
    const SDL_Color sky = toSdlColor(kSky);
    // A count of 0 means that every pixel holds the opaque sky colour, so none of the stale frame
    // is left.
    EXPECT_EQ(differentFrom(pixelsOf(target), argb({sky.r, sky.g, sky.b, 255})), 0);
}

}  // namespace
}  // namespace platform
