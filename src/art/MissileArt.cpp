/*
 * Draws the missile, its flame, its smoke and two pointers as separate pictures, each in its own
 * coordinates and with no state shared between calls. Depth comes from paint order alone, so
 * moving a block changes what covers what. The missile and its flame carry their own colours,
 * while the two pointers are plain white.
 */
#include "art/MissileArt.h"

#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

using platform::LinearGradient;
using platform::RadialGradient;
using platform::VectorPicture;

namespace {
// About 2.7 pixels in the missile's frame, where 128 pixels span 2.1 units.
constexpr float kOutline = 0.045f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

VectorPicture drawMissile() {
    VectorPicture pic;
    const Color red = palette::threatRed;
    const Color darkRed = Color::lerp(red, palette::ink, 0.35f);
    // Far fins behind the body, then the body, then the near fins.
    pic.polygon({{-0.5f, 0.06f}, {-0.72f, 0.06f}, {-0.86f, 0.3f}, {-0.7f, 0.3f}})
        .fill(darkRed)
        .outline(palette::ink, kOutline);
    pic.polygon({{0.25f, 0.06f}, {0.12f, 0.06f}, {0.06f, 0.17f}, {0.16f, 0.17f}})
        .fill(darkRed)
        .outline(palette::ink, kOutline);
    // The body starts at x = -0.78 and covers the front of this nozzle, leaving 0.08 of it in
    // view.
    pic.roundedRect({-0.86f, -0.1f, -0.7f, 0.1f}, 0.03f)
        .fill(palette::steelDark)
        .outline(palette::ink, kOutline);
    // Runs along the back to the tip at (1, 0) and returns underneath as a mirror image.
    std::vector<Vec2> body{{-0.78f, 0.12f}, {0.5f, 0.12f}};
    curveTo(body, {0.9f, 0.11f}, {1.0f, 0.0f}, 8);
    curveTo(body, {0.9f, -0.11f}, {0.5f, -0.12f}, 8);
    body.push_back({-0.78f, -0.12f});
    pic.polygon(body)
        .fill(LinearGradient{{0.0f, 0.12f},
                             {0.0f, -0.12f},
                             {{0.0f, kWhite}, {0.5f, palette::cream}, {1.0f, palette::cloudShade}}})
        .outline(palette::ink, kOutline);
    // The warhead, painted red past the seam.
    std::vector<Vec2> warhead{{0.5f, 0.12f}};
    // These are the body's own nose curves, with the same control points and step count, so the
    // red lies exactly over the cream. Change both pairs together. The polygon closes along x =
    // 0.5, which makes the seam.
    curveTo(warhead, {0.9f, 0.11f}, {1.0f, 0.0f}, 8);
    curveTo(warhead, {0.9f, -0.11f}, {0.5f, -0.12f}, 8);
    pic.polygon(warhead)
        .fill(LinearGradient{{0.0f, 0.12f}, {0.0f, -0.12f}, {{0.0f, red}, {1.0f, darkRed}}})
        .outline(palette::ink, kOutline);
    pic.polyline({{-0.42f, 0.1f}, {-0.42f, -0.1f}}, 0.07f, platform::LineCap::Butt).fill(red);
    pic.ellipse({0.72f, 0.05f}, 0.12f, 0.025f).fill(Color{1.0f, 1.0f, 1.0f, 0.6f});
    pic.polygon({{-0.5f, -0.06f}, {-0.72f, -0.06f}, {-0.88f, -0.3f}, {-0.7f, -0.3f}})
        .fill(red)
        .outline(palette::ink, kOutline);
    pic.polygon({{0.25f, -0.06f}, {0.12f, -0.06f}, {0.06f, -0.18f}, {0.16f, -0.18f}})
        .fill(red)
        .outline(palette::ink, kOutline);
    return pic;
}

VectorPicture drawMissileFlame() {
    VectorPicture pic;
    // Coral with no opacity, so the fade toward the tip keeps its hue.
    const Color clear = palette::coral.withAlpha(0.0f);
    // Three flames are nested from the outside in, with tips at x = -1, -0.55 and -0.05; painted
    // in another order, the large one would cover the smaller.
    pic.polygon(flamePoints({0.62f, 0.0f}, {-1.0f, 0.02f}, 0.72f))
        .fill(LinearGradient{
            {0.8f, 0.0f},
            {-1.0f, 0.0f},
            {{0.0f, palette::coral}, {0.7f, palette::coral.withAlpha(0.8f)}, {1.0f, clear}}});
    pic.polygon(flamePoints({0.66f, 0.0f}, {-0.55f, -0.02f}, 0.48f))
        .fill(LinearGradient{
            {0.8f, 0.0f}, {-0.55f, 0.0f}, {{0.0f, palette::sun}, {1.0f, palette::flame}}});
    pic.polygon(flamePoints({0.7f, 0.0f}, {-0.05f, 0.0f}, 0.26f)).fill(palette::cream);
    return pic;
}

VectorPicture drawSmokePuff() {
    VectorPicture pic;
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Vec2 lumps[] = {{-0.32f, -0.12f}, {0.3f, -0.1f}, {0.02f, 0.22f}, {0.0f, -0.22f}};
    const float radii[] = {0.5f, 0.52f, 0.56f, 0.5f};
    // Centres and radii are paired by index, so both arrays need four entries. Each lump fades out
    // at its own radius, and none reaches farther than about 0.85 from the middle, which keeps the
    // puff clear of the frame's edge.
    for (int i = 0; i < 4; ++i) {
        pic.circle(lumps[i], radii[i])
            .fill(RadialGradient{
                lumps[i],
                radii[i],
                {{0.0f, white.withAlpha(0.9f)},
                 {0.65f, Color::lerp(white, palette::cloudShade, 0.4f).withAlpha(0.7f)},
                 {1.0f, palette::cloudShade.withAlpha(0.0f)}}});
    }
    return pic;
}

VectorPicture drawOffscreenMarker() {
    VectorPicture pic;
    // The thick outline rounds the corners.
    pic.polygon({{0.62f, 0.0f}, {-0.5f, 0.62f}, {-0.5f, -0.62f}})
        .fill(kWhite)
        .outline(kWhite, 0.36f);
    return pic;
}

VectorPicture drawRadarArrow() {
    VectorPicture pic;
    // The point at x = -0.26 lies ahead of the two at -0.62 and cuts the notch into the back.
    pic.polygon({{0.8f, 0.0f}, {-0.62f, 0.68f}, {-0.26f, 0.0f}, {-0.62f, -0.68f}})
        .fill(kWhite)
        .outline(kWhite, 0.16f);
    return pic;
}

}  // namespace art
