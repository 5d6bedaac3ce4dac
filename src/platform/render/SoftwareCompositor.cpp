#include "platform/render/SoftwareCompositor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Texel coordinates are walked along a row in 16.16 fixed point: exact
// integer steps, so the range check at a span's two ends covers every pixel
// between them.
constexpr int kFractionBits = 16;
constexpr double kOne = 65536.0;
// Fixed-point values are clamped to this before conversion, far outside any
// picture, so a wild placement cannot overflow the conversion.
constexpr double kFixedLimit = 1099511627776.0;  // 2^40
// Placements with less area than this (in square pixels) cover nothing worth
// drawing, and would make the inverse mapping blow up.
constexpr double kMinArea = 1e-6;

// Pixels are blended two at a time, a channel to each 16-bit lane: wide
// enough for the product of two bytes, and the compiler turns the lanes into
// the machine's vector instructions (SSE2, NEON) wherever there are some.
// These vector types and builtins need GCC 12 or Clang.
using PairLanes = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));

constexpr bool kLittleEndian = std::endian::native == std::endian::little;
// A texel read as one word: the bits of its alpha byte (bytes R, G, B, A).
constexpr std::uint32_t kTexelAlpha = kLittleEndian ? 0xff000000u : 0x000000ffu;
// For each byte of an ARGB8888 pixel in memory (B, G, R, A on little-endian
// machines), the texel byte it takes.
constexpr std::array<int, 4> kPixelFromTexel =
    kLittleEndian ? std::array<int, 4>{2, 1, 0, 3} : std::array<int, 4>{3, 0, 1, 2};
// Full alpha in the alpha lanes of a pixel pair.
constexpr PairLanes kAlphaLanes =
    kLittleEndian ? PairLanes{0, 0, 0, 255, 0, 0, 0, 255} : PairLanes{255, 0, 0, 0, 255, 0, 0, 0};

// round(x / 255) in every lane, each at most 255 * 255.
inline PairLanes divide255(PairLanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One or two texels ready to blend over any pixels: the colour lanes times
// their alpha, and 255 minus that alpha for what lies under them.
struct BlendTerms {
    PairLanes coverage;
    PairLanes remainder;
};

// The terms for one or two texels (straight-alpha RGBA words), multiplied by
// `tint` (per channel, in texel order) first when kTint, for
//     colour = src * a + dst * (1 - a),  alpha = a + dstAlpha * (1 - a),
// rounded, which is exact at a = 0 and a = 1.
template <bool kTint>
inline BlendTerms blendTerms(std::uint32_t first, std::uint32_t second, PairLanes tint) {
    const std::uint32_t words[2] = {first, second};
    PairBytes raw;
    std::memcpy(&raw, words, sizeof raw);
    PairLanes texels = __builtin_convertvector(raw, PairLanes);
    if constexpr (kTint) texels = divide255(texels * tint);
    const PairLanes a = __builtin_shufflevector(texels, texels, 3, 3, 3, 3, 7, 7, 7, 7);
    // Blending 255 in the alpha lane makes the alpha come out as above.
    const PairLanes src =
        __builtin_shufflevector(texels, texels, kPixelFromTexel[0], kPixelFromTexel[1],
                                kPixelFromTexel[2], kPixelFromTexel[3], 4 + kPixelFromTexel[0],
                                4 + kPixelFromTexel[1], 4 + kPixelFromTexel[2],
                                4 + kPixelFromTexel[3]) |
        kAlphaLanes;
    return {src * a, 255 - a};
}

// Blends prepared terms over the one or two pixels at `out` (`bytes` 4 or 8).
inline void applyBlend(std::uint8_t* out, std::size_t bytes, const BlendTerms& terms) {
    PairBytes under{};
    std::memcpy(&under, out, bytes);
    const PairLanes dst = __builtin_convertvector(under, PairLanes);
    const PairBytes result =
        __builtin_convertvector(divide255(terms.coverage + dst * terms.remainder), PairBytes);
    std::memcpy(out, &result, bytes);
}

template <bool kTint>
inline void blendTexels(std::uint8_t* out, std::size_t bytes, std::uint32_t first,
                        std::uint32_t second, PairLanes tint) {
    applyBlend(out, bytes, blendTerms<kTint>(first, second, tint));
}

// Sets `count` pixels to `value`, four to a store: at -O2 the compiler makes
// std::fill_n over 32-bit pixels a loop of single stores, and the sky alone
// fills the whole screen every frame.
inline void fillPixels(Uint32* out, std::ptrdiff_t count, Uint32 value) {
    using FourPixels = std::uint32_t __attribute__((vector_size(16)));
    const FourPixels four{value, value, value, value};
    std::ptrdiff_t i = 0;
    for (; i + 4 <= count; i += 4) std::memcpy(out + i, &four, sizeof four);
    for (; i < count; ++i) out[i] = value;
}

bool finite(SDL_FPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// floor() and ceil() for values well within the range of int64 (callers
// clamp first), without a library call per row.
inline std::int64_t floorToInt(double x) {
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated - (static_cast<double>(truncated) > x ? 1 : 0);
}

inline std::int64_t ceilToInt(double x) {
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated + (static_cast<double>(truncated) < x ? 1 : 0);
}

inline std::int64_t toFixed(double texels) {
    return floorToInt(std::clamp(texels * kOne, -kFixedLimit, kFixedLimit));
}

// A texel coordinate over the screen: value = atOrigin + perX * x + perY * y
// at pixel centre (x, y), valid within [0, limit).
struct TexelAxis {
    double atOrigin;
    double perX;
    double perY;
    double limit;
    // 1 / perX, or 0 when the coordinate does not change along a row.
    double xPerStep;
};

TexelAxis texelAxis(double atOrigin, double perX, double perY, double limit) {
    return {atOrigin, perX, perY, limit, perX != 0.0 ? 1.0 / perX : 0.0};
}

// Narrows the pixel-centre interval [lo, hi] of the row whose centres have
// y = `centreY` to where `axis` stays valid. False when nothing is left.
inline bool narrow(double& lo, double& hi, const TexelAxis& axis, double centreY) {
    const double f0 = axis.atOrigin + axis.perY * centreY;
    if (axis.perX == 0.0) return f0 >= 0.0 && f0 < axis.limit;
    const double a = -f0 * axis.xPerStep;
    const double b = (axis.limit - f0) * axis.xPerStep;
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
    return lo <= hi;
}

inline double valueAt(const TexelAxis& axis, double x, double y) {
    return axis.atOrigin + axis.perX * x + axis.perY * y;
}

// The ARGB8888 pixel of a texel (bytes R, G, B, A) blended at full alpha
// over anything: the texel itself.
inline Uint32 opaquePixel(const std::uint8_t* texel) {
    return static_cast<Uint32>(texel[3]) << 24 | static_cast<Uint32>(texel[0]) << 16 |
           static_cast<Uint32>(texel[1]) << 8 | texel[2];
}

// How many pixels from fixed-point texel column `u` on, stepping `du` a
// pixel, sample only clear texels of `row` up to texel column `lastColumn`,
// and at most `available`. None when the columns do not run forwards, or
// when they run a texel or more a pixel: the scan would then read as many
// texels as the pixels it spares, or more.
inline int clearPixelsAhead(const std::uint8_t* row, std::int32_t u, std::int32_t du,
                            std::int32_t lastColumn, int available) {
    if (du <= 0 || du >= (1 << kFractionBits) || available <= 0) return 0;
    std::int32_t column = u >> kFractionBits;
    while (column <= lastColumn) {
        std::uint32_t word;
        std::memcpy(&word, row + column * 4, sizeof word);
        if ((word & kTexelAlpha) != 0) break;
        ++column;
    }
    // The pixels whose column lies before the first texel that is not clear.
    const std::int64_t ahead =
        ((static_cast<std::int64_t>(column) << kFractionBits) - u + du - 1) / du;
    return static_cast<int>(std::clamp<std::int64_t>(ahead, 0, available));
}

// Covers `count` pixels from `out` on, starting at fixed-point texel column
// `u` and row `v` and stepping by du and dv a pixel. One instance with a
// tint and one without, so an untinted picture pays for no
// multiplications, and one for rows that keep to a single texel row
// (upright pictures, such as every particle).
template <bool kTint, bool kUpright>
inline void blendSpan(Uint32* pixels, int count, const std::uint8_t* texels, int pitch,
                      std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
                      PairLanes tint) {
    auto* out = reinterpret_cast<std::uint8_t*>(pixels);
    const std::uint8_t* const upright = texels + (v >> kFractionBits) * pitch;
    const auto next = [&] {
        const std::uint8_t* texel;
        if constexpr (kUpright) {
            texel = upright + (u >> kFractionBits) * 4;
        } else {
            texel = texels + (v >> kFractionBits) * pitch + (u >> kFractionBits) * 4;
            v += dv;
        }
        u += du;
        std::uint32_t word;
        std::memcpy(&word, texel, sizeof word);
        return word;
    };
    // The texel column of the span's last pixel, where a clear run's scan
    // stops.
    const std::int32_t lastColumn = (u + (count - 1) * du) >> kFractionBits;
    // The last pair blended and its terms; a clear pair never becomes one, so
    // starting from two clear texels means nothing is cached yet.
    std::uint32_t lastFirst = 0;
    std::uint32_t lastSecond = 0;
    BlendTerms terms{};
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const std::uint32_t first = next();
        const std::uint32_t second = next();
        // Clear texels (the corners of most pictures) leave the pixels be.
        if (((first | second) & kTexelAlpha) == 0) {
            if constexpr (kUpright) {
                // A picture stretched wide samples each clear texel several
                // times over (the vignette's clear middle, five pixels a
                // texel): the rest of the run is found once and stepped over.
                const int skipped = clearPixelsAhead(upright, u, du, lastColumn, count - i - 2);
                i += skipped;
                u += skipped * du;
            }
            continue;
        }
        // Solid texels untinted cover the pixels as they are.
        if (!kTint && (first & second & kTexelAlpha) == kTexelAlpha) {
            pixels[i] = opaquePixel(reinterpret_cast<const std::uint8_t*>(&first));
            pixels[i + 1] = opaquePixel(reinterpret_cast<const std::uint8_t*>(&second));
            continue;
        }
        // A picture stretched over several pixels a texel (the vignette, the
        // hit flash) samples the same pair again and again: its terms are
        // worked out once for the run.
        if (first != lastFirst || second != lastSecond) {
            terms = blendTerms<kTint>(first, second, tint);
            lastFirst = first;
            lastSecond = second;
        }
        applyBlend(out + 4 * i, 8, terms);
    }
    if (i < count) {
        const std::uint32_t last = next();
        if ((last & kTexelAlpha) != 0) blendTexels<kTint>(out + 4 * i, 4, last, 0, tint);
    }
}

// Everything the row loop needs about one picture's placement, worked out
// once per picture.
struct Walk {
    Uint32* pixels;
    int pixelPitch;
    const std::uint8_t* texels;
    int texelPitch;
    int rowFirst;
    int rowEnd;
    int columnFirst;
    int columnEnd;
    TexelAxis u;
    TexelAxis v;
    // Fixed-point steps from one pixel to the next along a row, and the
    // fixed-point width and height of the picture.
    std::int64_t du;
    std::int64_t dv;
    std::int64_t uLimit;
    std::int64_t vLimit;
    // Per channel in texel order (R, G, B, A), for both pixels of a pair.
    PairLanes tint;
};

// For an upright span of `count` pixels at `row` starting at fixed-point
// texel (u, v): when every texel it samples is the same opaque colour and the
// tint is opaque too, the blend does not depend on what lies under it, so the
// first pixel is blended and copied over the rest. False, with nothing
// drawn, otherwise.
inline bool fillUniformRow(Uint32* row, int count, const Walk& walk, std::int64_t u,
                           std::int64_t v) {
    if (count < 2 || walk.tint[3] != 255) return false;
    const std::int64_t last = u + (count - 1) * walk.du;
    const std::int64_t low = std::min(u, last) >> kFractionBits;
    const std::int64_t high = std::max(u, last) >> kFractionBits;
    const std::uint8_t* texels = walk.texels + (v >> kFractionBits) * walk.texelPitch;
    std::uint32_t word;
    std::memcpy(&word, texels + low * 4, sizeof word);
    if ((word & kTexelAlpha) != kTexelAlpha) return false;
    for (std::int64_t x = low + 1; x <= high; ++x) {
        if (std::memcmp(texels + x * 4, &word, sizeof word) != 0) return false;
    }
    blendTexels<true>(reinterpret_cast<std::uint8_t*>(row), 4, word, 0, walk.tint);
    fillPixels(row + 1, count - 1, row[0]);
    return true;
}

// The pixels of one row a walk covers: `count` of them from column `first`
// on, the first at fixed-point texel (u, v).
struct RowSpan {
    int first;
    int count;
    std::int64_t u;
    std::int64_t v;
};

// Where row `y` of `walk` lands. False when it covers nothing. Drawing and
// the coverage check both go through here, so they agree pixel for pixel.
inline bool rowSpan(const Walk& walk, int y, RowSpan& span) {
    const auto inside = [&walk](std::int64_t u, std::int64_t v) {
        return u >= 0 && u < walk.uLimit && v >= 0 && v < walk.vLimit;
    };
    const double centreY = y + 0.5;
    double lo = walk.columnFirst + 0.5;
    double hi = walk.columnEnd - 0.5;
    if (!narrow(lo, hi, walk.u, centreY) || !narrow(lo, hi, walk.v, centreY)) return false;
    // A pixel of slack each side for rounding; the exact fixed-point
    // check below trims it back.
    int first = std::max(walk.columnFirst, static_cast<int>(ceilToInt(lo - 0.5)) - 1);
    int count = std::min(walk.columnEnd, static_cast<int>(floorToInt(hi - 0.5)) + 2) - first;
    std::int64_t u = toFixed(valueAt(walk.u, first + 0.5, centreY));
    std::int64_t v = toFixed(valueAt(walk.v, first + 0.5, centreY));
    while (count > 0 && !inside(u, v)) {
        ++first;
        --count;
        u += walk.du;
        v += walk.dv;
    }
    while (count > 0 && !inside(u + (count - 1) * walk.du, v + (count - 1) * walk.dv)) --count;
    span = {first, count, u, v};
    return count > 0;
}

template <bool kTint, bool kUpright>
void coverRows(const Walk& walk) {
    for (int y = walk.rowFirst; y < walk.rowEnd; ++y) {
        RowSpan span;
        if (!rowSpan(walk, y, span)) continue;
        Uint32* const row =
            walk.pixels + static_cast<std::ptrdiff_t>(y) * walk.pixelPitch + span.first;
        if constexpr (kUpright) {
            // A row of one solid colour (a vertical gradient) is blended once
            // and copied along.
            if (fillUniformRow(row, span.count, walk, span.u, span.v)) continue;
        }
        // Both ends lie inside the picture, so every value in between fits
        // 32 bits, and so does any step taken (a single pixel takes none).
        const bool steps = span.count > 1;
        blendSpan<kTint, kUpright>(
            row, span.count, walk.texels, walk.texelPitch, static_cast<std::int32_t>(span.u),
            static_cast<std::int32_t>(span.v), steps ? static_cast<std::int32_t>(walk.du) : 0,
            steps ? static_cast<std::int32_t>(walk.dv) : 0, walk.tint);
    }
}

// True when every texel an upright row samples, from fixed-point column u
// over `count` pixels, is opaque. A row that samples more texels than the
// screen is wide counts as not opaque: checking it would cost more than the
// fill it could save.
inline bool opaqueRow(const Walk& walk, const RowSpan& span, int width) {
    const std::int64_t last = span.u + (span.count - 1) * walk.du;
    const std::int64_t low = std::min(span.u, last) >> kFractionBits;
    const std::int64_t high = std::max(span.u, last) >> kFractionBits;
    if (high - low >= width) return false;
    const std::uint8_t* texels = walk.texels + (span.v >> kFractionBits) * walk.texelPitch;
    for (std::int64_t x = low; x <= high; ++x) {
        if (texels[x * 4 + 3] != 255) return false;
    }
    return true;
}

// Works out how `picture` lands at `placement` on a target of
// width × height pixels, `pitch` pixels a row. False when it covers no
// pixel; `finitePlacement` tells a placement that is not finite apart.
bool planWalk(const Image& picture, const QuadPlacement& placement, SDL_Color tint, Uint32* pixels,
              int width, int height, int pitch, Walk& walk, bool& finitePlacement) {
    const SDL_FPoint o = placement.origin;
    const SDL_FPoint a = placement.across;
    const SDL_FPoint b = placement.down;
    finitePlacement = finite(o) && finite(a) && finite(b);
    if (!finitePlacement) return false;
    // Rows and columns whose pixel centres may fall inside, clipped to the
    // surface while still in floating point.
    const double ax = a.x;
    const double ay = a.y;
    const double bx = b.x;
    const double by = b.y;
    const auto [minX, maxX] = std::minmax({0.0, ax, bx, ax + bx});
    const auto [minY, maxY] = std::minmax({0.0, ay, by, ay + by});
    const auto firstCovered = [](double edge, int size) {
        return static_cast<int>(ceilToInt(std::clamp(edge - 0.5, 0.0, static_cast<double>(size))));
    };
    const auto endCovered = [](double edge, int size) {
        return static_cast<int>(floorToInt(std::clamp(edge + 0.5, 0.0, static_cast<double>(size))));
    };
    const double ox = o.x;
    const double oy = o.y;
    const int rowFirst = firstCovered(oy + minY, height);
    const int rowEnd = endCovered(oy + maxY, height);
    const int columnFirst = firstCovered(ox + minX, width);
    const int columnEnd = endCovered(ox + maxX, width);
    if (rowFirst >= rowEnd || columnFirst >= columnEnd) return false;
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < kMinArea) return false;

    // The inverse map from a pixel to texel coordinates: p - origin =
    // (u / w) across + (v / h) down, solved by cross products, so u and v
    // change by fixed amounts from one pixel to the next.
    const double perArea = 1.0 / det;
    const double w = picture.width();
    const double h = picture.height();
    const TexelAxis u =
        texelAxis((oy * bx - ox * by) * perArea * w, by * perArea * w, -bx * perArea * w, w);
    const TexelAxis v =
        texelAxis((ox * ay - oy * ax) * perArea * h, -ay * perArea * h, ax * perArea * h, h);
    walk = Walk{pixels,
                pitch,
                picture.data(),
                picture.pitch(),
                rowFirst,
                rowEnd,
                columnFirst,
                columnEnd,
                u,
                v,
                toFixed(u.perX),
                toFixed(v.perX),
                static_cast<std::int64_t>(picture.width()) << kFractionBits,
                static_cast<std::int64_t>(picture.height()) << kFractionBits,
                PairLanes{tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a}};
    return true;
}

using RowCoverer = void (*)(const Walk&);

template <bool kUpright>
RowCoverer covererFor(SDL_Color tint) {
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    return plain ? coverRows<false, kUpright> : coverRows<true, kUpright>;
}

}  // namespace

bool SoftwareCompositor::accepts(const SDL_Surface* surface) {
    return surface != nullptr && surface->format != nullptr &&
           (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
            surface->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(surface) && surface->pixels != nullptr && surface->pitch % 4 == 0 &&
           surface->w > 0 && surface->h > 0 &&
           reinterpret_cast<std::uintptr_t>(surface->pixels) % 4 == 0;
}

bool SoftwareCompositor::setTarget(SDL_Surface* surface) {
    pixels_ = nullptr;
    width_ = height_ = pitch_ = 0;
    if (surface == nullptr) return false;
    if (!accepts(surface)) {
        Log::error(
            "SoftwareCompositor: a surface must hold unlocked ARGB8888 or XRGB8888 pixels; "
            "not drawing into it");
        return false;
    }
    pixels_ = static_cast<Uint32*>(surface->pixels);
    width_ = surface->w;
    height_ = surface->h;
    pitch_ = surface->pitch / 4;
    return true;
}

void SoftwareCompositor::fill(SDL_Color color) {
    const Uint32 value = static_cast<Uint32>(color.a) << 24 | static_cast<Uint32>(color.r) << 16 |
                         static_cast<Uint32>(color.g) << 8 | color.b;
    for (int y = 0; y < height_; ++y) {
        if (y == hiddenFirst_) y = hiddenEnd_;
        if (y >= height_) break;
        fillPixels(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_, width_, value);
    }
}

void SoftwareCompositor::hideRows(int first, int end) {
    hiddenFirst_ = std::clamp(first, 0, height_);
    hiddenEnd_ = std::clamp(end, hiddenFirst_, height_);
}

bool SoftwareCompositor::coversRowsOpaquely(const Image& picture, const QuadPlacement& placement,
                                            SDL_Color tint, int& first, int& end) const {
    if (pixels_ == nullptr || picture.empty() || tint.a != 255) return false;
    Walk walk{};
    bool finitePlacement = false;
    if (!planWalk(picture, placement, tint, pixels_, width_, height_, pitch_, walk,
                  finitePlacement) ||
        walk.dv != 0 || walk.columnFirst != 0 || walk.columnEnd != width_) {
        return false;
    }
    // The first run of rows covered whole; a picture upright and wider than
    // the target covers every row it touches whole, or none of it.
    int covered = walk.rowEnd;
    int coveredEnd = walk.rowEnd;
    for (int y = walk.rowFirst; y < walk.rowEnd; ++y) {
        RowSpan span;
        const bool whole = rowSpan(walk, y, span) && span.first == 0 && span.count == width_ &&
                           opaqueRow(walk, span, width_);
        if (whole && covered == walk.rowEnd) covered = y;
        if (!whole && covered != walk.rowEnd) {
            coveredEnd = y;
            break;
        }
    }
    if (covered >= coveredEnd) return false;
    first = covered;
    end = coveredEnd;
    return true;
}

bool SoftwareCompositor::coversOpaquely(const Image& picture, const QuadPlacement& placement,
                                        SDL_Color tint) const {
    if (pixels_ == nullptr || picture.empty() || tint.a != 255) return false;
    Walk walk{};
    bool finitePlacement = false;
    if (!planWalk(picture, placement, tint, pixels_, width_, height_, pitch_, walk,
                  finitePlacement)) {
        return false;
    }
    // Turned pictures are left to the fill: the screen-wide ones are upright.
    if (walk.dv != 0 || walk.rowFirst != 0 || walk.rowEnd != height_) return false;
    for (int y = 0; y < height_; ++y) {
        RowSpan span;
        if (!rowSpan(walk, y, span) || span.first != 0 || span.count != width_ ||
            !opaqueRow(walk, span, width_)) {
            return false;
        }
    }
    return true;
}

void SoftwareCompositor::draw(const Image& picture, const QuadPlacement& placement,
                              SDL_Color tint) {
    if (pixels_ == nullptr || picture.empty() || tint.a == 0) return;
    Walk walk{};
    bool finitePlacement = true;
    if (!planWalk(picture, placement, tint, pixels_, width_, height_, pitch_, walk,
                  finitePlacement)) {
        if (!finitePlacement && !warnedPlacement_) {
            warnedPlacement_ = true;
            Log::warning(
                "SoftwareCompositor: a picture placed at a non-finite position was not "
                "drawn");
        }
        return;
    }
    // Along a row the texel row stays put when the picture is upright.
    const RowCoverer cover = walk.dv == 0 ? covererFor<true>(tint) : covererFor<false>(tint);
    if (hiddenFirst_ >= walk.rowEnd || hiddenEnd_ <= walk.rowFirst) {
        cover(walk);
        return;
    }
    // The rows above the hidden ones, then those below.
    Walk part = walk;
    part.rowEnd = hiddenFirst_;
    if (part.rowFirst < part.rowEnd) cover(part);
    part.rowFirst = hiddenEnd_;
    part.rowEnd = walk.rowEnd;
    if (part.rowFirst < part.rowEnd) cover(part);
}

}  // namespace platform
