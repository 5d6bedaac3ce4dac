/*
 * Draws a plane's tail, nose and extra parts. drawTail and drawNose draw the one kind the style
 * names, while drawPart runs the helper for a single part. partInFront tells the caller whether a
 * part goes on after the body; the others go on before it, so that the body hides their roots.
 * Pieces such as stacks, horns and ears read the hull's edge at their own x and start a little
 * inside it, which lets them fit different bodies, whereas nose shapes use fixed coordinates.
 */
#include <algorithm>

#include "art/PlanePen.h"
#include "art/Shapes.h"

namespace art::planes {

using platform::LinearGradient;
using platform::RadialGradient;

namespace {

// A vertical gradient from light at the top, through plain metal halfway, to dark at the bottom,
// which makes flat shapes look rounded. Both arguments are picture y values, so pass the extent of
// the shape being filled; with another shape's values the highlight would land in the wrong place.
LinearGradient metalSheen(const PlaneStyle& s, float top, float bottom) {
    return LinearGradient{
        {0.0f, top},
        {0.0f, bottom},
        {{0.0f, lighter(s.metal, 0.45f)}, {0.5f, s.metal}, {1.0f, darker(s.metal, 0.3f)}}};
}

void exhaust(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    pen.inked(
        pen.pic.polygon({{-0.84f, 0.1f}, {-1.06f, 0.17f}, {-1.06f, -0.15f}, {-0.84f, -0.08f}}),
        metalSheen(s, 0.17f, -0.15f));
    pen.inked(pen.pic.roundedRect({-0.92f, -0.1f, -0.86f, 0.12f}, 0.02f), darker(s.metal, 0.3f));
    // Centred on the nozzle's open end with a half-height of 0.16, so it spans exactly the 0.17 to
    // -0.15 of the flare. The smaller glow on top leaves a dark lip showing.
    pen.inked(pen.pic.ellipse({-1.06f, 0.01f}, 0.035f, 0.16f), palette::ink);
    pen.flat(
        pen.pic.ellipse({-1.06f, 0.01f}, 0.022f, 0.12f),
        RadialGradient{{-1.06f, 0.01f}, 0.12f, {{0.0f, palette::sun}, {1.0f, palette::coral}}});
}

void barrels(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    const float belly = pen.hull.bottomAt(0.7f);
    // The barrels hang from the body's lower edge at x = 0.7. On the boxy body belly is about
    // -0.196, which centres them at -0.206 and -0.296; each is 0.09 high and they are 0.09 apart,
    // so they touch without a gap. Changing the height means changing the spacing and the strap
    // below as well.
    for (const float y : {belly - 0.01f, belly - 0.1f}) {
        pen.inked(pen.pic.roundedRect({-0.1f, y - 0.045f, 1.06f, y + 0.045f}, 0.03f),
                  metalSheen(s, y + 0.045f, y - 0.045f));
        pen.inked(pen.pic.roundedRect({0.98f, y - 0.06f, 1.08f, y + 0.06f}, 0.025f),
                  darker(s.metal, 0.2f));
    }
    // A strap holds the pair together.
    pen.inked(pen.pic.roundedRect({0.6f, belly - 0.17f, 0.7f, belly + 0.04f}, 0.02f), s.accent);
}

void stacks(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    for (const float x : {-0.6f, -0.36f}) {
        // Starts 0.06 below the body's top edge so that the root is hidden. Height is tight: on
        // the chubby body the front stack has base at about 0.163, and its far puff reaches 0.163
        // + 0.33 + 0.035, about 0.53, just under the 0.55 top of kPlaneView.
        const float base = pen.hull.topAt(x) - 0.06f;
        pen.inked(pen.pic.polygon({{x - 0.06f, base},
                                   {x + 0.05f, base},
                                   {x + 0.02f, base + 0.2f},
                                   {x - 0.09f, base + 0.2f}}),
                  metalSheen(s, base + 0.2f, base));
        pen.inked(pen.pic.roundedRect({x - 0.11f, base + 0.18f, x + 0.05f, base + 0.24f}, 0.02f),
                  darker(s.metal, 0.25f));
        // Puffs drifting back from the stack.
        pen.inked(pen.pic.circle({x - 0.1f, base + 0.3f}, 0.055f), palette::cloud);
        pen.inked(pen.pic.circle({x - 0.19f, base + 0.33f}, 0.035f), palette::cloudShade);
    }
}

void coil(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    const float x = -0.32f;
    const float base = pen.hull.topAt(x) - 0.05f;
    pen.inked(pen.pic.roundedRect({x - 0.07f, base, x + 0.07f, base + 0.24f}, 0.03f),
              metalSheen(s, base + 0.24f, base));
    for (int i = 0; i < 4; ++i) {
        const float y = base + 0.07f + 0.045f * static_cast<float>(i);
        pen.flat(pen.pic.polyline({{x - 0.07f, y - 0.01f}, {x + 0.07f, y + 0.01f}}, 0.026f),
                 palette::copper);
    }
    // The ball's radius is 0.055, so its lowest point is base + 0.245, resting just above the
    // column's top at base + 0.24.
    const Vec2 ball{x, base + 0.3f};
    // The halo goes down before the ball and has no ink, since an outline would give the glow a
    // hard rim. Both stops are teal and differ in alpha alone, so it fades without changing
    // colour.
    pen.flat(pen.pic.circle(ball, 0.11f), RadialGradient{ball,
                                                         0.11f,
                                                         {{0.0f, palette::teal.withAlpha(0.6f)},
                                                          {1.0f, palette::teal.withAlpha(0.0f)}}});
    pen.inked(
        pen.pic.circle(ball, 0.055f),
        RadialGradient{
            ball + Vec2{-0.02f, 0.02f}, 0.06f, {{0.0f, palette::cream}, {1.0f, palette::teal}}});
    // Sparks jumping off the ball.
    pen.flat(pen.pic.polyline({ball + Vec2{0.05f, 0.02f}, ball + Vec2{0.1f, 0.07f},
                               ball + Vec2{0.09f, 0.1f}, ball + Vec2{0.15f, 0.15f}},
                              0.018f),
             palette::cream);
    pen.flat(pen.pic.polyline({ball + Vec2{-0.05f, 0.02f}, ball + Vec2{-0.1f, 0.06f},
                               ball + Vec2{-0.09f, 0.09f}, ball + Vec2{-0.15f, 0.13f}},
                              0.018f),
             palette::cream);
}

void horns(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    for (const float x : {0.48f, 0.64f}) {
        const float base = pen.hull.topAt(x) - 0.04f;
        // The outline runs from the front root up and back to the tip, then down to the rear root.
        // Both roots share the same base height, so the polygon closes along a flat line.
        std::vector<Vec2> points{{x + 0.07f, base}};
        curveTo(points, {x + 0.04f, base + 0.16f}, {x - 0.24f, base + 0.22f}, 6);
        curveTo(points, {x - 0.08f, base + 0.06f}, {x - 0.07f, base}, 6);
        pen.inked(
            pen.pic.polygon(points),
            LinearGradient{
                {x, base}, {x - 0.2f, base + 0.2f}, {{0.0f, s.accent}, {1.0f, palette::cream}}});
    }
}

void hat(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    // Unlike the parts that sink into the body, the hat floats 0.06 above its top edge, leaving
    // room for the canopy it rests on. The brim is drawn after the cone to cover the cone's
    // straight lower edge.
    const float brim = pen.hull.topAt(0.3f) + 0.06f;
    std::vector<Vec2> cone{{0.16f, brim}, {0.44f, brim}};
    curveTo(cone, {0.34f, brim + 0.2f}, {0.06f, brim + 0.34f}, 8);
    curveTo(cone, {0.2f, brim + 0.18f}, {0.16f, brim}, 6);
    pen.inked(pen.pic.polygon(cone), s.accent);
    pen.flat(pen.pic.polyline({{0.2f, brim + 0.05f}, {0.4f, brim + 0.05f}}, 0.04f), palette::sun);
    pen.inked(pen.pic.ellipse({0.3f, brim}, 0.21f, 0.04f), darker(s.accent, 0.2f));
    pen.inked(pen.pic.polygon(starPoints({0.25f, brim + 0.15f}, 0.05f, 0.022f, 5)), palette::sun);
}

void neckBolts(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    const float x = 0.6f;
    const float top = pen.hull.topAt(x);
    const float bottom = pen.hull.bottomAt(x);
    for (const float y : {top + 0.04f, bottom - 0.04f}) {
        // min and max keep the rectangle's edges in order on both sides of the centre line: on the
        // teardrop body one shaft runs from 0 up to about 0.20 and the other from -0.21 up to 0.
        // The body hides most of the shaft, while the heads show because y lies 0.04 beyond the
        // edge.
        pen.inked(pen.pic.roundedRect({x - 0.03f, std::min(y, 0.0f), x + 0.03f, std::max(y, 0.0f)},
                                      0.01f),
                  s.metal);
        pen.inked(pen.pic.roundedRect({x - 0.06f, y - 0.03f, x + 0.06f, y + 0.03f}, 0.015f),
                  darker(s.metal, 0.2f));
    }
}

void crest(const Pen& pen) {
    const float x = 0.55f;
    const float base = pen.hull.topAt(x) - 0.05f;
    const Vec2 tips[] = {
        {x - 0.3f, base + 0.3f}, {x - 0.16f, base + 0.34f}, {x - 0.02f, base + 0.26f}};
    for (const Vec2 tip : tips) {
        // The root lies 0.16 ahead of the tip, so the flames sweep back from x = 0.41, 0.55 and
        // 0.69. Ending the gradient at tip.y lets a short flame reach its final colour at its own
        // tip, just as a tall one does.
        pen.inked(
            pen.pic.polygon(flamePoints({tip.x + 0.16f, base}, tip, 0.1f)),
            LinearGradient{
                {0.0f, base}, {0.0f, tip.y}, {{0.0f, pen.style.accent}, {1.0f, palette::sun}}});
    }
}

void stem(const Pen& pen) {
    const float x = -0.05f;
    const float base = pen.hull.topAt(x) - 0.05f;
    std::vector<Vec2> points{{x - 0.05f, base}, {x + 0.05f, base}};
    curveTo(points, {x + 0.05f, base + 0.12f}, {x - 0.06f, base + 0.18f}, 6);
    curveTo(points, {x - 0.02f, base + 0.08f}, {x - 0.05f, base}, 6);
    pen.inked(pen.pic.polygon(points), palette::leaf);
    std::vector<Vec2> curl{{x + 0.03f, base + 0.1f}};
    curveTo(curl, {x + 0.2f, base + 0.16f}, {x + 0.14f, base + 0.05f}, 6);
    // Drawn without the pen's helpers, so the opacity has to be set here; otherwise the curl would
    // stay solid on a see-through pen. pen.line would not do, because it draws in the outline
    // colour.
    pen.pic.polyline(curl, 0.018f).fill(palette::leaf).opacity(pen.opacity);
}

void ears(const Pen& pen) {
    for (const float x : {0.52f, 0.64f}) {
        const float base = pen.hull.topAt(x) - 0.04f;
        pen.inked(pen.pic.polygon({{x - 0.06f, base}, {x + 0.07f, base}, {x - 0.05f, base + 0.2f}}),
                  pen.style.accent);
        pen.flat(
            pen.pic.polygon(
                {{x - 0.03f, base + 0.02f}, {x + 0.03f, base + 0.02f}, {x - 0.035f, base + 0.13f}}),
            lighter(pen.style.accent, 0.45f));
    }
}

void canards(const Pen& pen) {
    pen.inked(pen.pic.polygon({{0.68f, -0.04f}, {0.84f, -0.04f}, {0.64f, -0.21f}, {0.54f, -0.21f}}),
              pen.style.wing);
}

}  // namespace

void drawTail(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    switch (s.tail) {
        case PlaneStyle::Tail::Fin:
            pen.inked(
                pen.pic.polygon({{-0.98f, 0.04f}, {-0.68f, 0.06f}, {-0.84f, 0.4f}, {-1.02f, 0.4f}}),
                s.accent);
            break;
        case PlaneStyle::Tail::Spiky: {
            for (int i = 0; i < 5; ++i) {
                const float x = -0.7f + 0.2f * static_cast<float>(i);
                // Read again for each spike because the ridge follows the curve of the back. The
                // roots sit 0.03 below this height and the tips lean toward the tail.
                const float top = pen.hull.topAt(x);
                pen.inked(pen.pic.polygon({{x + 0.07f, top - 0.03f},
                                           {x - 0.07f, top - 0.03f},
                                           {x - 0.08f, top + 0.1f}}),
                          s.accent);
            }
            pen.inked(pen.pic.polygon({{-0.98f, 0.04f},
                                       {-0.7f, 0.08f},
                                       {-0.98f, 0.44f},
                                       {-0.92f, 0.26f},
                                       {-1.06f, 0.3f}}),
                      s.accent);
            break;
        }
        case PlaneStyle::Tail::Feather: {
            const Color tones[] = {palette::sun, palette::flame, s.accent};
            const float angles[] = {38.0f, 20.0f, 2.0f};
            for (int i = 0; i < 3; ++i) {
                // A plume is drawn along positive x from its own origin, then moved to the tail
                // and turned to face backward: the angles 38, 20 and 2 become rotations of 142,
                // 160 and 178. Each push needs its pop, or the next plume and later shapes would
                // inherit the move and the turn.
                pen.pic.push();
                pen.pic.translate(-0.82f, 0.05f);
                pen.pic.rotate(180.0f - angles[i]);
                pen.inked(
                    pen.pic.polygon(flamePoints({0.0f, 0.0f}, {0.26f, 0.0f}, 0.14f)),
                    LinearGradient{
                        {0.0f, 0.0f}, {0.26f, 0.0f}, {{0.0f, tones[i]}, {1.0f, palette::sun}}});
                pen.pic.pop();
            }
            break;
        }
        case PlaneStyle::Tail::Wisp: {
            // One closed outline made of five curves. The end points of the first four are the
            // tips of the tendrils, and the middle points between them pull the edge back in
            // toward the body.
            std::vector<Vec2> points{{-0.7f, 0.1f}};
            curveTo(points, {-0.9f, 0.3f}, {-0.86f, 0.42f}, 5);
            curveTo(points, {-0.98f, 0.34f}, {-1.06f, 0.4f}, 5);
            curveTo(points, {-1.02f, 0.2f}, {-1.08f, 0.12f}, 5);
            curveTo(points, {-1.0f, 0.06f}, {-1.08f, -0.06f}, 5);
            curveTo(points, {-0.96f, -0.04f}, {-0.8f, -0.06f}, 5);
            pen.inked(pen.pic.polygon(points), s.accent);
            break;
        }
        case PlaneStyle::Tail::Shark:
            pen.inked(pen.pic.polygon(
                          {{-0.98f, 0.04f}, {-0.6f, 0.08f}, {-0.98f, 0.46f}, {-1.06f, 0.44f}}),
                      s.accent);
            break;
    }
}

void drawNose(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    switch (s.nose) {
        case PlaneStyle::Nose::Round:
            pen.inked(pen.pic.circle({0.88f, 0.0f}, 0.07f), s.accent);
            break;
        case PlaneStyle::Nose::Spike:
            pen.inked(pen.pic.polygon({{0.76f, 0.08f}, {1.14f, 0.0f}, {0.76f, -0.08f}}),
                      metalSheen(s, 0.08f, -0.08f));
            // Drawn after the spike so that this collar covers the joint at its root.
            pen.inked(pen.pic.ellipse({0.78f, 0.0f}, 0.04f, 0.1f), s.accent);
            break;
        case PlaneStyle::Nose::Blade:
            pen.inked(pen.pic.polygon({{0.7f, 0.05f}, {1.12f, -0.02f}, {0.7f, -0.1f}}),
                      metalSheen(s, 0.05f, -0.1f));
            break;
        case PlaneStyle::Nose::Orb:
            pen.flat(pen.pic.circle({0.95f, 0.0f}, 0.19f),
                     RadialGradient{
                         {0.95f, 0.0f},
                         0.19f,
                         {{0.0f, s.accent.withAlpha(0.7f)}, {1.0f, s.accent.withAlpha(0.0f)}}});
            pen.inked(
                pen.pic.circle({0.95f, 0.0f}, 0.09f),
                RadialGradient{{0.92f, 0.03f}, 0.1f, {{0.0f, palette::cream}, {1.0f, s.accent}}});
            // The ring is stroked twice along the same ellipse: dark at 0.05 wide, then light at
            // 0.022, which leaves a dark edge of 0.014 on either side. It bypasses pen.inked,
            // which would fill the ellipse and hide the orb behind it.
            pen.pic.ellipse({0.95f, 0.0f}, 0.05f, 0.16f)
                .noFill()
                .outline(s.outline, 0.05f)
                .opacity(pen.opacity);
            pen.pic.ellipse({0.95f, 0.0f}, 0.05f, 0.16f)
                .noFill()
                .outline(lighter(s.accent, 0.4f), 0.022f)
                .opacity(pen.opacity);
            break;
        case PlaneStyle::Nose::Cone:
            pen.inked(pen.pic.polygon({{0.76f, 0.1f}, {1.1f, 0.0f}, {0.76f, -0.1f}}),
                      metalSheen(s, 0.1f, -0.1f));
            break;
    }
}

// The caller has to ask this before drawing, since drawPart itself doesn't know whether the body
// is already down. A part not named here counts as behind the body.
bool partInFront(PlaneStyle::Part part) {
    return part == PlaneStyle::Part::Hat || part == PlaneStyle::Part::Canards;
}

void drawPart(const Pen& pen, PlaneStyle::Part part) {
    switch (part) {
        case PlaneStyle::Part::Exhaust:
            exhaust(pen);
            break;
        case PlaneStyle::Part::Barrels:
            barrels(pen);
            break;
        case PlaneStyle::Part::Stacks:
            stacks(pen);
            break;
        case PlaneStyle::Part::Coil:
            coil(pen);
            break;
        case PlaneStyle::Part::Horns:
            horns(pen);
            break;
        case PlaneStyle::Part::Hat:
            hat(pen);
            break;
        case PlaneStyle::Part::NeckBolts:
            neckBolts(pen);
            break;
        case PlaneStyle::Part::Crest:
            crest(pen);
            break;
        case PlaneStyle::Part::Stem:
            stem(pen);
            break;
        case PlaneStyle::Part::Ears:
            ears(pen);
            break;
        case PlaneStyle::Part::Canards:
            canards(pen);
            break;
    }
}

}  // namespace art::planes
