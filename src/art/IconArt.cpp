/*
 * Builds the interface pictures from vector shapes painted back to front, so a later shape covers
 * an earlier one. One coin-face helper serves the coin, the money counter and the open chest,
 * which keeps their coins alike. The power glyphs are white silhouettes picked by a switch; a
 * plane's name is first looked up in the catalogue to find its glyph. The game icon goes one step
 * further and ends in pixels, by drawing the plane of the first skin and rasterising it.
 */
#include "art/IconArt.h"

#include <string>

#include "art/Palette.h"
#include "art/PlaneArt.h"
#include "art/PlaneSkins.h"
#include "art/Shapes.h"
#include "art/UiArt.h"
#include "platform/core/Log.h"
#include "platform/render/Rasterizer.h"

namespace art {

using platform::LinearGradient;
using platform::RadialGradient;
using platform::VectorPicture;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// In picture units, so the width in pixels follows the frame: 96 pixels across 2 units make it
// about 4.3 pixels, the chest's 128 about 5.8.
constexpr float kOutline = 0.09f;

// A coin seen face on, centre `c`, radius `r`.
void coinFace(VectorPicture& pic, Vec2 c, float r, float outline) {
    // Positions and radii scale with `r` but the outline does not, so the caller picks one to suit
    // the size: 0.12 for a radius of 0.9, 0.05 for the chest's 0.2.
    pic.circle(c, r).fill(palette::gold).outline(palette::ink, outline);
    // At 78% of the radius the inner face leaves the gold disc showing as a rim; its slight shift
    // up and left makes that rim wider at the lower right.
    pic.circle(c + Vec2{-0.02f, 0.02f} * r, r * 0.78f)
        .fill(
            RadialGradient{c + Vec2{-0.3f, 0.35f} * r,
                           r * 1.1f,
                           {{0.0f, palette::cream}, {0.35f, palette::sun}, {1.0f, palette::gold}}});
    // The star's shadow: a gold copy shifted down and right, which has to come before the cream
    // star to lie under it.
    pic.polygon(starPoints(c + Vec2{0.03f, -0.03f} * r, r * 0.5f, r * 0.22f, 5))
        .fill(palette::gold);
    pic.polygon(starPoints(c, r * 0.5f, r * 0.22f, 5)).fill(palette::cream);
}

// A coin seen edge on in a stack: a flat ellipse with a rim.
void coinEdge(VectorPicture& pic, Vec2 c, float rx, float ry) {
    // `c` is the centre of the top face, and the side hangs 1.6 × `ry` below it: 0.208 for the
    // counter's 0.13.
    pic.roundedRect({c.x - rx, c.y - ry * 1.6f, c.x + rx, c.y}, ry * 0.8f)
        .fill(palette::gold)
        .outline(palette::ink, 0.07f);
    pic.ellipse(c, rx, ry).fill(palette::sun).outline(palette::ink, 0.07f);
}

VectorPicture flameGlyph() {
    VectorPicture pic;
    // A round heart with three tongues licking up from it.
    std::vector<Vec2> points{{0.0f, -0.92f}};
    // Each curve carries on from the last point in the list, so the calls must keep their order
    // round the flame. The tongues end at (-0.3, 0.62), (0.12, 0.96) and (0.42, 0.66), and the
    // last curve returns to the starting point.
    curveTo(points, {-0.72f, -0.9f}, {-0.66f, -0.2f}, 8);
    curveTo(points, {-0.62f, 0.28f}, {-0.3f, 0.62f}, 6);
    curveTo(points, {-0.32f, 0.3f}, {-0.14f, 0.16f}, 5);
    curveTo(points, {-0.12f, 0.62f}, {0.12f, 0.96f}, 6);
    curveTo(points, {0.22f, 0.46f}, {0.34f, 0.3f}, 5);
    curveTo(points, {0.44f, 0.5f}, {0.42f, 0.66f}, 5);
    curveTo(points, {0.74f, 0.24f}, {0.66f, -0.24f}, 6);
    curveTo(points, {0.66f, -0.9f}, {0.0f, -0.92f}, 8);
    pic.polygon(points).fill(kWhite);
    return pic;
}

VectorPicture spikeGlyph() {
    VectorPicture pic;
    pic.push();
    // The dart is laid out along x and tilted as a whole; the pop ends the turn for whatever is
    // drawn next.
    pic.rotate(35.0f);
    pic.polygon({{1.05f, 0.0f}, {-0.35f, 0.3f}, {-0.2f, 0.0f}, {-0.35f, -0.3f}}).fill(kWhite);
    pic.roundedRect({-0.95f, -0.09f, -0.25f, 0.09f}, 0.08f).fill(kWhite);
    pic.pop();
    return pic;
}

VectorPicture ringGlyph() {
    VectorPicture pic;
    // Without a fill the ring stays open, so the white dot inside it can be seen.
    pic.circle({0.0f, 0.0f}, 0.68f).noFill().outline(kWhite, 0.2f);
    pic.circle({0.0f, 0.0f}, 0.24f).fill(kWhite);
    return pic;
}

VectorPicture twoDotsGlyph() {
    VectorPicture pic;
    pic.circle({-0.4f, 0.0f}, 0.32f).fill(kWhite);
    pic.circle({0.4f, 0.0f}, 0.32f).fill(kWhite);
    return pic;
}

VectorPicture cloudGlyph() {
    VectorPicture pic;
    pic.circle({-0.42f, -0.1f}, 0.34f).fill(kWhite);
    pic.circle({0.05f, 0.16f}, 0.46f).fill(kWhite);
    pic.circle({0.5f, -0.08f}, 0.32f).fill(kWhite);
    // Fills the gaps under the puffs and gives them a flat base. Its edges meet the outer circles:
    // left at -0.42 - 0.34 = -0.76, right at 0.5 + 0.32 = 0.82, bottom at -0.1 - 0.34 = -0.44.
    // Move a circle and these numbers must follow.
    pic.roundedRect({-0.76f, -0.44f, 0.82f, -0.06f}, 0.19f).fill(kWhite);
    return pic;
}

VectorPicture bladeGlyph() {
    VectorPicture pic;
    pic.push();
    // The tip at x = 1.1 would lie outside the icon frame; turned by 45 degrees, neither of its
    // coordinates exceeds 0.9 in size.
    pic.rotate(45.0f);
    std::vector<Vec2> blade{{-0.3f, 0.08f}};
    curveTo(blade, {0.5f, 0.16f}, {1.1f, 0.16f}, 8);
    curveTo(blade, {0.55f, -0.02f}, {-0.3f, -0.1f}, 8);
    pic.polygon(blade).fill(kWhite);
    pic.roundedRect({-0.42f, -0.3f, -0.32f, 0.3f}, 0.04f).fill(kWhite);
    pic.roundedRect({-1.0f, -0.08f, -0.46f, 0.08f}, 0.07f).fill(kWhite);
    pic.pop();
    return pic;
}

VectorPicture snowflakeGlyph() {
    VectorPicture pic;
    for (int arm = 0; arm < 6; ++arm) {
        // Push and pop wrap each arm so that the angles do not add up: the arms stand at 90, 150,
        // 210 degrees and so on, the first one upright.
        pic.push();
        pic.rotate(60.0f * static_cast<float>(arm) + 90.0f);
        pic.polyline({{0.0f, 0.0f}, {0.86f, 0.0f}}, 0.14f).fill(kWhite);
        pic.polyline({{0.68f, 0.2f}, {0.5f, 0.0f}, {0.68f, -0.2f}}, 0.11f).fill(kWhite);
        pic.polyline({{0.4f, 0.14f}, {0.28f, 0.0f}, {0.4f, -0.14f}}, 0.1f).fill(kWhite);
        pic.pop();
    }
    return pic;
}

VectorPicture featherGlyph() {
    VectorPicture pic;
    pic.push();
    pic.rotate(-40.0f);
    std::vector<Vec2> vane{{0.0f, -0.62f}};
    curveTo(vane, {0.5f, -0.3f}, {0.1f, 0.95f}, 10);
    curveTo(vane, {-0.5f, 0.1f}, {0.0f, -0.62f}, 10);
    pic.polygon(vane).fill(kWhite);
    // The quill runs up to y = -0.5, past the vane's lower tip at -0.62, so the two join without a
    // gap.
    pic.polyline({{0.0f, -0.95f}, {0.0f, -0.5f}}, 0.1f).fill(kWhite);
    pic.pop();
    return pic;
}

}  // namespace

VectorPicture drawCoin() {
    VectorPicture pic;
    coinFace(pic, {0.0f, 0.0f}, 0.9f, 0.12f);
    pic.ellipse({-0.32f, 0.42f}, 0.16f, 0.08f).fill(kWhite.withAlpha(0.7f));
    return pic;
}

VectorPicture drawCoinCounter() {
    VectorPicture pic;
    // Stacked from the bottom up, with centres at y = -0.62, -0.42, -0.22 and -0.02. Each side is
    // 0.208 tall against a step of 0.2, so it reaches just past the centre of the face below and
    // leaves no gap.
    for (int i = 0; i < 4; ++i)
        coinEdge(pic, {-0.3f, -0.62f + 0.2f * static_cast<float>(i)}, 0.5f, 0.13f);
    // Drawn last to stand in front: its left edge at x = -0.18 overlaps the stack, which ends at
    // 0.2.
    coinFace(pic, {0.38f, -0.12f}, 0.56f, kOutline);
    return pic;
}

VectorPicture drawPowerIcon(shared::PowerGlyph glyph) {
    switch (glyph) {
        case shared::PowerGlyph::Flame:
            return flameGlyph();
        case shared::PowerGlyph::Spike:
            return spikeGlyph();
        case shared::PowerGlyph::Ring:
            return ringGlyph();
        case shared::PowerGlyph::TwoDots:
            return twoDotsGlyph();
        case shared::PowerGlyph::Cloud:
            return cloudGlyph();
        case shared::PowerGlyph::Blade:
            return bladeGlyph();
        case shared::PowerGlyph::Bolt:
            return drawBoltIcon();
        case shared::PowerGlyph::Snowflake:
            return snowflakeGlyph();
        case shared::PowerGlyph::Feather:
            return featherGlyph();
    }
    // Reached when the value matches none of the cases. Leaving out a default label lets compilers
    // point out an enumerator that was forgotten.
    return flameGlyph();
}

VectorPicture drawPowerIcon(std::string_view plane) {
    if (const shared::PlaneEntry* entry = shared::findPlane(plane)) {
        return drawPowerIcon(entry->glyph);
    }
    platform::Log::warning("art: no power icon for plane \"" + std::string(plane) +
                           "\"; drawing the flame");
    return flameGlyph();
}

VectorPicture drawGiftChest(bool open) {
    VectorPicture pic;
    const Color woodDark = Color::lerp(palette::wood, palette::ink, 0.3f);
    if (open) {
        // Light and coins spilling out of the open box.
        pic.circle({0.0f, 0.1f}, 0.9f)
            .fill(RadialGradient{
                {0.0f, 0.1f},
                0.9f,
                {{0.0f, palette::sun.withAlpha(0.8f)}, {1.0f, palette::sun.withAlpha(0.0f)}}});
        // The raised lid stands behind the box, so it is painted before the coins and the box
        // front.
        pic.polygon({{-0.78f, 0.02f}, {0.78f, 0.02f}, {0.66f, 0.62f}, {-0.66f, 0.62f}})
            .fill(woodDark)
            .outline(palette::ink, kOutline);
        pic.roundedRect({-0.12f, 0.3f, 0.12f, 0.62f}, 0.03f)
            .fill(palette::gold)
            .outline(palette::ink, 0.06f);
        for (const Vec2 c :
             {Vec2{-0.4f, 0.12f}, Vec2{0.05f, 0.2f}, Vec2{0.42f, 0.1f}, Vec2{-0.16f, 0.06f}}) {
            // The coins reach below the box's top edge at y = 0.05; the front painted afterwards
            // hides those parts, so they seem to sit inside.
            coinFace(pic, c, 0.2f, 0.05f);
        }
    }
    pic.roundedRect({-0.8f, -0.85f, 0.8f, 0.05f}, 0.1f)
        .fill(LinearGradient{
            {0.0f, 0.05f}, {0.0f, -0.85f}, {{0.0f, palette::wood}, {1.0f, woodDark}}})
        .outline(palette::ink, kOutline);
    for (const float y : {-0.35f, -0.6f}) {
        // Butt caps add no length, so the plank lines end at x = ±0.74, inside the box's sides at
        // ±0.8.
        pic.polyline({{-0.74f, y}, {0.74f, y}}, 0.03f, platform::LineCap::Butt).fill(woodDark);
    }
    for (const float x : {-0.52f, 0.52f}) {
        pic.roundedRect({x - 0.09f, -0.85f, x + 0.09f, 0.05f}, 0.03f)
            .fill(palette::gold)
            .outline(palette::ink, 0.06f);
    }
    // The closed lid comes after the box because it overlaps the box's top, from y = -0.02 to
    // 0.05. Its straps use the same x = ±0.52 as those on the box, so they line up.
    if (!open) {
        pic.roundedRect({-0.86f, -0.02f, 0.86f, 0.52f}, 0.22f)
            .fill(LinearGradient{
                {0.0f, 0.52f},
                {0.0f, -0.02f},
                {{0.0f, Color::lerp(palette::wood, palette::sun, 0.2f)}, {1.0f, palette::wood}}})
            .outline(palette::ink, kOutline);
        for (const float x : {-0.52f, 0.52f}) {
            pic.roundedRect({x - 0.09f, -0.02f, x + 0.09f, 0.52f}, 0.03f)
                .fill(palette::gold)
                .outline(palette::ink, 0.06f);
        }
        pic.ellipse({-0.3f, 0.38f}, 0.14f, 0.05f).fill(kWhite.withAlpha(0.45f));
    }
    // The clasp.
    pic.roundedRect({-0.16f, -0.3f, 0.16f, 0.1f}, 0.06f)
        .fill(palette::sun)
        .outline(palette::ink, 0.07f);
    pic.circle({0.0f, -0.08f}, 0.05f).fill(palette::ink);
    return pic;
}

VectorPicture drawLock() {
    VectorPicture pic;
    std::vector<Vec2> shackle = arcPoints({0.0f, 0.12f}, 0.4f, 0.46f, 180.0f, 0.0f, 16);
    // Straight legs are added at both ends of the arc. They run down to y = -0.1, below the body's
    // top at 0.06, so the body painted later hides their ends.
    shackle.insert(shackle.begin(), Vec2{-0.4f, -0.1f});
    shackle.push_back({0.4f, -0.1f});
    // The same path is stroked twice, wide in ink and then narrow in steel, which leaves an ink
    // edge on both sides.
    pic.polyline(shackle, 0.3f).fill(palette::ink);
    pic.polyline(shackle, 0.14f).fill(palette::steel);
    pic.roundedRect({-0.66f, -0.88f, 0.66f, 0.06f}, 0.16f)
        .fill(LinearGradient{
            {0.0f, 0.06f}, {0.0f, -0.88f}, {{0.0f, palette::sun}, {1.0f, palette::gold}}})
        .outline(palette::ink, kOutline);
    pic.circle({0.0f, -0.3f}, 0.12f).fill(palette::ink);
    pic.polygon({{-0.06f, -0.32f}, {0.06f, -0.32f}, {0.09f, -0.64f}, {-0.09f, -0.64f}})
        .fill(palette::ink);
    pic.ellipse({-0.36f, -0.06f}, 0.14f, 0.05f).fill(kWhite.withAlpha(0.55f));
    return pic;
}

VectorPicture drawStar() {
    VectorPicture pic;
    pic.polygon(starPoints({0.0f, -0.06f}, 0.92f, 0.42f, 5))
        .fill(
            RadialGradient{{-0.2f, 0.25f},
                           1.0f,
                           {{0.0f, palette::cream}, {0.35f, palette::sun}, {1.0f, palette::gold}}})
        .outline(palette::ink, kOutline);
    pic.ellipse({-0.18f, 0.22f}, 0.12f, 0.06f).fill(kWhite.withAlpha(0.7f));
    return pic;
}

platform::Image drawGameIcon(int sidePx) {
    // The plane picture's own view widened to a square, so the whole plane
    // shows with the same margin as in the game and nothing is stretched.
    constexpr float kHalfSide = kPlaneView.width() / 2.0f;
    // The square keeps the view's centre and takes its width as the side, so it holds the whole
    // view only while that is at least as wide as it is tall. For example, x from -1 to 1 and y
    // from -0.5 to 0.7 would give y from -0.9 to 1.1.
    constexpr float kCentreX = (kPlaneView.maxX + kPlaneView.minX) / 2.0f;
    constexpr float kCentreY = (kPlaneView.maxY + kPlaneView.minY) / 2.0f;
    constexpr platform::PictureRect kSquare{kCentreX - kHalfSide, kCentreY - kHalfSide,
                                            kCentreX + kHalfSide, kCentreY + kHalfSide};
    // Checked before any drawing; both 1 and `maxSide` itself are accepted.
    if (sidePx < 1 || sidePx > platform::Image::maxSide) {
        platform::Log::warning("Game icon: a side of " + std::to_string(sidePx) +
                               " pixels is outside 1.." + std::to_string(platform::Image::maxSide));
        return {};
    }
    // The order of the skins decides the icon, and the list must not be empty, since `front()`
    // needs an element.
    const shared::SkinStyle first = shared::allSkins().front().skin().style;
    return platform::rasterize(drawPlane(planeStyle(first)), sidePx, sidePx, kSquare);
}

}  // namespace art
