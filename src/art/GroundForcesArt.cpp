/*
 * Draws the placed enemies: turret, launcher, jeep, wheel and blimp. Each function builds and
 * returns its own picture from back to front, so a part drawn late hides the ends of those before
 * it, and the seams rely on that order. Turret base and guns are separate pictures, as are jeep
 * and wheel, which lets them be placed and turned apart. The guns and the launcher point along +x.
 */
#include "art/GroundForcesArt.h"

#include <vector>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

using platform::LinearGradient;
using platform::VectorPicture;

namespace {
// The common stroke width in picture units. Small details such as the jeep's glass and headlight
// pass thinner values of their own.
constexpr float kOutline = 0.05f;
// The ground forces wear olive, so they read as the enemy's army at a glance
// and stand apart from the sky-coloured planes.
constexpr Color kOlive = Color::fromHex(0x6b7a3a);
constexpr Color kOliveDark = Color::fromHex(0x48532a);
// Used at the top of the vertical gradients, with kOlive at the bottom, so dome, launcher and jeep
// all look lit from above. The dark shade is used flat.
constexpr Color kOliveLight = Color::fromHex(0x93a356);
}  // namespace

VectorPicture drawTurretBase() {
    VectorPicture pic;
    pic.roundedRect({-0.9f, -1.0f, 0.9f, -0.55f}, 0.08f)
        .fill(palette::steelDark)
        .outline(palette::ink, kOutline);
    // A half ellipse standing on the plinth's top edge at y = -0.55. With a height of 0.85 it
    // peaks at 0.3, where the gradient below starts; move them together.
    std::vector<Vec2> dome = arcPoints({0.0f, -0.55f}, 0.75f, 0.85f, 0.0f, 180.0f, 16);
    pic.polygon(dome)
        .fill(LinearGradient{{0.0f, 0.3f}, {0.0f, -0.55f}, {{0.0f, kOliveLight}, {1.0f, kOlive}}})
        .outline(palette::ink, kOutline);
    pic.circle({0.0f, -0.05f}, 0.16f).fill(kOliveDark).outline(palette::ink, kOutline);
    pic.polyline({{-0.6f, -0.78f}, {0.6f, -0.78f}}, 0.06f).fill(palette::ink.withAlpha(0.4f));
    return pic;
}

VectorPicture drawTurretGuns() {
    VectorPicture pic;
    // Each barrel is 0.14 thick, so centres at 0.16 and -0.16 leave a gap of 0.18. The muzzle is
    // 0.03 wider on each side.
    for (float y : {0.16f, -0.16f}) {
        pic.roundedRect({-0.1f, y - 0.07f, 1.0f, y + 0.07f}, 0.05f)
            .fill(palette::steel)
            .outline(palette::ink, kOutline);
        pic.roundedRect({0.85f, y - 0.1f, 1.05f, y + 0.1f}, 0.04f)
            .fill(palette::steelDark)
            .outline(palette::ink, kOutline);
    }
    // Reaches x = 0.15 while the barrels start at -0.1, so it has to be drawn after them to hide
    // their rear ends.
    pic.roundedRect({-0.45f, -0.32f, 0.15f, 0.32f}, 0.12f)
        .fill(kOlive)
        .outline(palette::ink, kOutline);
    return pic;
}

VectorPicture drawLauncher() {
    VectorPicture pic;
    pic.roundedRect({-0.2f, -0.24f, 0.85f, 0.24f}, 0.08f)
        .fill(LinearGradient{{0.0f, 0.24f}, {0.0f, -0.24f}, {{0.0f, kOliveLight}, {1.0f, kOlive}}})
        .outline(palette::ink, kOutline);
    // Starts at the tube's front edge, x = 0.85, but only 0.16 from the axis against the tube's
    // 0.24, so the nose looks as if it sits inside the tube.
    std::vector<Vec2> nose{{0.85f, 0.16f}};
    curveTo(nose, {1.05f, 0.14f}, {1.08f, 0.0f}, 6);
    curveTo(nose, {1.05f, -0.14f}, {0.85f, -0.16f}, 6);
    pic.polygon(nose).fill(palette::threatRed).outline(palette::ink, kOutline);
    // Butt ends stop the band at exactly 0.22 from the axis, inside the tube's 0.24. Caps that add
    // half the stroke width, 0.04, would stick out to 0.26.
    pic.polyline({{0.55f, 0.22f}, {0.55f, -0.22f}}, 0.08f, platform::LineCap::Butt)
        .fill(palette::threatRed);
    pic.roundedRect({-0.45f, -0.32f, 0.05f, 0.32f}, 0.12f)
        .fill(kOliveDark)
        .outline(palette::ink, kOutline);
    return pic;
}

VectorPicture drawJeep() {
    VectorPicture pic;
    // Body, bonnet and the open cab's frame.
    pic.polygon({{-0.95f, -0.3f},
                 {-0.95f, 0.15f},
                 {-0.2f, 0.15f},
                 {-0.05f, 0.3f},
                 {0.55f, 0.3f},
                 {0.95f, 0.12f},
                 {0.95f, -0.3f}})
        .fill(LinearGradient{{0.0f, 0.3f}, {0.0f, -0.3f}, {{0.0f, kOliveLight}, {1.0f, kOlive}}})
        .outline(palette::ink, kOutline);
    // Begins at the body's corner (-0.2, 0.15), so the frame stays attached only if both are moved
    // together.
    pic.polyline({{-0.2f, 0.15f}, {-0.35f, 0.62f}, {0.0f, 0.62f}}, 0.06f).fill(palette::ink);
    pic.polygon({{-0.18f, 0.18f}, {-0.3f, 0.55f}, {-0.05f, 0.55f}, {0.02f, 0.28f}})
        .fill(palette::glass.withAlpha(0.8f))
        .outline(palette::ink, 0.035f);
    // Star on the door, wheel arches, headlight.
    pic.polygon(starPoints({0.3f, 0.02f}, 0.13f, 0.055f, 5, 90.0f)).fill(palette::cream);
    // Half discs with their flat side on the body's lower edge at y = -0.3. They leave the wheels
    // out, as drawWheel() makes those.
    for (float x : {-0.55f, 0.55f}) {
        pic.polygon(arcPoints({x, -0.3f}, 0.3f, 0.3f, 0.0f, 180.0f, 10)).fill(kOliveDark);
    }
    pic.circle({0.88f, 0.02f}, 0.06f).fill(palette::sun).outline(palette::ink, 0.03f);
    return pic;
}

VectorPicture drawWheel() {
    VectorPicture pic;
    pic.circle({0.0f, 0.0f}, 0.95f).fill(palette::ink);
    pic.circle({0.0f, 0.0f}, 0.5f).fill(palette::steel).outline(palette::steelDark, 0.08f);
    // Two bars through the centre make four spokes, which let a turn of the wheel be seen. They
    // end at 0.4, inside the hub's 0.5. The push and pop keep each angle counted from zero.
    for (float a : {0.0f, 90.0f}) {
        pic.push();
        pic.rotate(a);
        pic.polyline({{-0.4f, 0.0f}, {0.4f, 0.0f}}, 0.1f).fill(palette::steelDark);
        pic.pop();
    }
    return pic;
}

VectorPicture drawBlimp() {
    VectorPicture pic;
    // Tail fins behind the envelope.
    pic.polygon({{-0.7f, 0.1f}, {-1.0f, 0.42f}, {-0.95f, 0.05f}})
        .fill(palette::threatRed)
        .outline(palette::ink, kOutline);
    pic.polygon({{-0.7f, -0.1f}, {-1.0f, -0.42f}, {-0.95f, -0.05f}})
        .fill(palette::threatRed)
        .outline(palette::ink, kOutline);
    // Covers the inner corners of the fins at x = -0.7, where the envelope spans about y = -0.2 to
    // 0.3. The gradient's ends, 0.43 and -0.33, are its top and bottom, the centre's 0.05 plus or
    // minus 0.38.
    pic.ellipse({0.0f, 0.05f}, 0.92f, 0.38f)
        .fill(LinearGradient{
            {0.0f, 0.43f},
            {0.0f, -0.33f},
            {{0.0f, palette::cream}, {0.6f, palette::cloudShade}, {1.0f, palette::smoke}}})
        .outline(palette::ink, kOutline);
    for (float x : {-0.45f, 0.0f, 0.45f}) {
        pic.ellipse({x, 0.05f}, 0.09f, 0.36f).fill(palette::threatRed.withAlpha(0.85f));
    }
    pic.ellipse({0.55f, 0.22f}, 0.2f, 0.06f).fill(Color{1.0f, 1.0f, 1.0f, 0.55f});
    // The gondola with its windows.
    pic.roundedRect({-0.3f, -0.5f, 0.3f, -0.3f}, 0.07f)
        .fill(kOlive)
        .outline(palette::ink, kOutline);
    // The windows sit at y = -0.4, halfway up the gondola, whose top at -0.3 overlaps the
    // envelope's lowest point of -0.33 so that no sky shows between them.
    for (float x : {-0.15f, 0.0f, 0.15f}) {
        pic.circle({x, -0.4f}, 0.04f).fill(palette::glass);
    }
    return pic;
}

}  // namespace art
