/*
 * Draws one wing of a plane into the pen's picture, in whichever of thirteen shapes the plane's
 * style asks for. drawWing picks the colours, sets up the transform and hands over to one shape
 * function, which knows only the near wing's coordinates. The far wing is the same shape moved,
 * shrunk and flipped by the picture's transform, so a shape is edited in one place for both sides.
 * Outlines are point lists, curved where needed by curveTo, which carries on from the last point;
 * the order of the points is therefore part of the shape. Later calls paint over earlier ones, so
 * bones, guards and highlights follow the surface they lie on.
 */
#include "art/PlanePen.h"
#include "art/Shapes.h"

namespace art::planes {

using platform::LinearGradient;

namespace {

// Every wing is drawn as the near one: its root along the body's side at
// y = -0.02, its tip hanging down toward y = -0.5.

void swept(const Pen& pen, const Paint& fill) {
    // The leading edge falls 0.44 while running back 0.44, a sweep of 45 degrees.
    pen.inked(
        pen.pic.polygon({{0.22f, -0.02f}, {0.42f, -0.02f}, {-0.02f, -0.46f}, {-0.26f, -0.46f}}),
        fill);
}

// Goes down the leading edge, round the tip and back up to the root. The control points only pull
// the curve and are not corners of the wing.
void straight(const Pen& pen, const Paint& fill) {
    // Barely swept, with a rounded tip: a sturdy working wing.
    std::vector<Vec2> points{{0.3f, -0.02f}, {0.16f, -0.4f}};
    curveTo(points, {0.12f, -0.48f}, {0.02f, -0.47f}, 5);
    points.push_back({-0.12f, -0.46f});
    curveTo(points, {-0.2f, -0.45f}, {-0.18f, -0.38f}, 4);
    points.push_back({-0.16f, -0.02f});
    pen.inked(pen.pic.polygon(points), fill);
}

// Each scallop of the trailing edge is a curve whose control point lies nearer the body than its
// ends. Between the tips at y = -0.52 and y = -0.48, the control at -0.36 lifts the middle of the
// edge to about -0.43.
void bat(const Pen& pen, const Paint& fill, Color bones) {
    std::vector<Vec2> points{{0.32f, -0.02f}, {0.14f, -0.3f}, {0.12f, -0.52f}};
    curveTo(points, {0.02f, -0.36f}, {-0.1f, -0.48f}, 5);
    curveTo(points, {-0.14f, -0.32f}, {-0.3f, -0.44f}, 5);
    curveTo(points, {-0.26f, -0.26f}, {-0.42f, -0.28f}, 5);
    curveTo(points, {-0.28f, -0.14f}, {-0.3f, -0.02f}, 5);
    pen.inked(pen.pic.polygon(points), fill);
    // The finger bones stop about 0.02 short of the membrane's corners, so their ends stay within
    // the outline. Move a corner above and its finger must move too.
    for (const Vec2 tip : {Vec2{-0.1f, -0.46f}, Vec2{-0.29f, -0.42f}, Vec2{-0.4f, -0.28f}}) {
        pen.flat(pen.pic.polyline({{0.14f, -0.3f}, tip}, 0.022f), bones);
    }
    // The thicker arm comes last, to cover the joint at (0.14, -0.3) where the fingers start.
    pen.flat(pen.pic.polyline({{0.3f, -0.04f}, {0.14f, -0.3f}, {0.12f, -0.5f}}, 0.03f), bones);
}

// Three tongues, with tips at y = -0.54, -0.52 and -0.34, parted by two notches. Only the root
// colour comes from the caller, so on the far wing the flame and sun stops keep their full
// brightness.
void flame(const Pen& pen, Color colour) {
    std::vector<Vec2> points{{0.32f, -0.02f}};
    curveTo(points, {0.12f, -0.16f}, {0.1f, -0.54f}, 6);
    curveTo(points, {0.0f, -0.36f}, {-0.1f, -0.34f}, 4);
    curveTo(points, {-0.12f, -0.46f}, {-0.26f, -0.52f}, 5);
    curveTo(points, {-0.22f, -0.36f}, {-0.3f, -0.28f}, 4);
    curveTo(points, {-0.36f, -0.34f}, {-0.48f, -0.34f}, 4);
    curveTo(points, {-0.36f, -0.14f}, {-0.36f, -0.02f}, 5);
    pen.inked(pen.pic.polygon(points),
              LinearGradient{{0.0f, -0.02f},
                             {0.0f, -0.5f},
                             {{0.0f, colour}, {0.6f, palette::flame}, {1.0f, palette::sun}}});
    // A hot inner tongue.
    std::vector<Vec2> inner{{0.16f, -0.04f}};
    curveTo(inner, {0.04f, -0.2f}, {0.02f, -0.38f}, 5);
    curveTo(inner, {-0.08f, -0.22f}, {-0.2f, -0.04f}, 5);
    // Partly transparent, so the gradient beneath still shows through.
    pen.flat(pen.pic.polygon(inner), palette::sun.withAlpha(0.7f));
}

// The root runs from x = 0.56 to -0.3 but the tip is only 0.16 wide, which gives the long, steeply
// raked leading edge.
void dart(const Pen& pen, const Paint& fill) {
    pen.inked(
        pen.pic.polygon({{0.56f, -0.02f}, {-0.22f, -0.44f}, {-0.38f, -0.44f}, {-0.3f, -0.02f}}),
        fill);
}

// The first three corners are those of swept, so both share a leading edge; from there the outline
// zigzags back to the root.
void tattered(const Pen& pen, const Paint& fill, Color bones) {
    pen.inked(pen.pic.polygon({{0.22f, -0.02f},
                               {0.42f, -0.02f},
                               {-0.02f, -0.46f},
                               {-0.08f, -0.36f},
                               {-0.16f, -0.46f},
                               {-0.17f, -0.32f},
                               {-0.28f, -0.38f},
                               {-0.2f, -0.24f},
                               {-0.02f, -0.2f},
                               {-0.04f, -0.12f}}),
              fill);
    // Bone struts, knobbed at their ends.
    for (const auto& strut : {std::vector<Vec2>{{0.34f, -0.05f}, {0.0f, -0.42f}},
                              std::vector<Vec2>{{0.2f, -0.06f}, {-0.14f, -0.38f}}}) {
        pen.inked(pen.pic.polyline(strut, 0.035f), bones);
        // The knob goes on the strut's last point, so each strut must be listed from root to tip.
        // Its radius of 0.03 exceeds the strut's half width of 0.0175, which makes it stand out.
        pen.inked(pen.pic.circle(strut.back(), 0.03f), bones);
    }
}

void round(const Pen& pen, const Paint& fill) {
    // Half an ellipse hanging from the body, leaning back.
    std::vector<Vec2> points = arcPoints({0.06f, -0.02f}, 0.24f, 0.42f, 0.0f, -180.0f, 16);
    // A shear that grows with the distance below the root line: the lowest point, y = -0.44, moves
    // back by 0.168, while the ends at y = -0.02 stay put against the body.
    for (Vec2& p : points) p.x += 0.4f * (p.y + 0.02f);
    pen.inked(pen.pic.polygon(points), fill);
}

// The lower wing is the straight one. The top wing is placed from the hull's own height, which the
// far wing's flipped transform would throw off, so it is drawn with the near wing alone.
void biplane(const Pen& pen, const Paint& fill, bool far) {
    straight(pen, fill);
    if (far) return;
    // The top wing sits on struts over the cockpit.
    const float top = pen.hull.topAt(0.3f);
    for (const float x : {0.06f, 0.5f}) {
        // Each strut starts 0.05 below the hull's top line and ends 0.02 inside the top wing,
        // which is painted afterwards and hides the upper end. Both use the height at x = 0.3,
        // which keeps the wing level.
        pen.inked(pen.pic.polyline({{x, top - 0.05f}, {x - 0.05f, top + 0.16f}}, 0.028f),
                  palette::steelDark);
    }
    pen.inked(pen.pic.roundedRect({-0.16f, top + 0.14f, 0.64f, top + 0.21f}, 0.035f), fill);
}

void blade(const Pen& pen, Color metal) {
    // A long curved sword, edge leading, with its guard at the root.
    std::vector<Vec2> points{{0.34f, -0.05f}};
    // One curve runs out to the point at (-0.56, -0.5) and the next returns with a control nearer
    // the body, so the blade narrows steadily to its tip.
    curveTo(points, {0.1f, -0.4f}, {-0.56f, -0.5f}, 10);
    curveTo(points, {-0.1f, -0.3f}, {0.14f, -0.05f}, 10);
    pen.inked(pen.pic.polygon(points),
              LinearGradient{{0.2f, -0.1f},
                             {0.0f, -0.3f},
                             {{0.0f, lighter(metal, 0.5f)}, {1.0f, darker(metal, 0.1f)}}});
    std::vector<Vec2> temper{{0.27f, -0.1f}};
    curveTo(temper, {0.07f, -0.38f}, {-0.44f, -0.46f}, 8);
    pen.flat(pen.pic.polyline(temper, 0.02f), Color{1.0f, 1.0f, 1.0f, 0.8f});
    // Painted last, because the guard covers the open root edge of the blade between x = 0.14 and
    // 0.34.
    pen.inked(pen.pic.ellipse({0.24f, -0.06f}, 0.15f, 0.045f), palette::gold);
}

// The shaft goes first so that the blade's heel covers its lower end. The blade then reaches
// forward to a point at x = 0.5.
void scythe(const Pen& pen, Color metal, Color shaft) {
    pen.inked(pen.pic.polyline({{0.32f, -0.02f}, {-0.22f, -0.46f}}, 0.075f), shaft);
    std::vector<Vec2> points{{-0.3f, -0.4f}};
    curveTo(points, {-0.02f, -0.22f}, {0.5f, -0.44f}, 10);
    curveTo(points, {0.02f, -0.38f}, {-0.2f, -0.54f}, 10);
    pen.inked(pen.pic.polygon(points),
              LinearGradient{{0.1f, -0.36f},
                             {0.1f, -0.5f},
                             {{0.0f, lighter(metal, 0.5f)}, {1.0f, darker(metal, 0.15f)}}});
}

void zigzag(const Pen& pen, const Paint& fill) {
    // Both edges jog by 0.12 about halfway down, the leading one forward and the trailing one
    // back, which gives the lightning shape.
    pen.inked(pen.pic.polygon({{0.44f, -0.02f},
                               {0.16f, -0.2f},
                               {0.28f, -0.22f},
                               {-0.14f, -0.52f},
                               {-0.02f, -0.3f},
                               {-0.14f, -0.28f},
                               {0.06f, -0.02f}}),
              fill);
}

// The elbow and tips serve both the membrane's outline and the bones, so moving one keeps the two
// together.
void dragon(const Pen& pen, Color membrane, Color bones) {
    const Vec2 elbow{0.18f, -0.26f};
    const Vec2 tips[] = {{0.12f, -0.54f}, {-0.14f, -0.5f}, {-0.36f, -0.4f}, {-0.46f, -0.2f}};
    std::vector<Vec2> points{{0.34f, -0.02f}, elbow, tips[0]};
    curveTo(points, {-0.02f, -0.4f}, tips[1], 5);
    curveTo(points, {-0.2f, -0.34f}, tips[2], 5);
    curveTo(points, {-0.32f, -0.24f}, tips[3], 5);
    curveTo(points, {-0.3f, -0.1f}, {-0.32f, -0.02f}, 5);
    pen.inked(
        pen.pic.polygon(points),
        LinearGradient{
            {0.0f, -0.04f}, {0.0f, -0.5f}, {{0.0f, membrane}, {1.0f, lighter(membrane, 0.55f)}}});
    for (const Vec2 tip : tips) pen.flat(pen.pic.polyline({elbow, tip}, 0.026f), bones);
    // The arm runs over the first finger, from elbow to tips[0], and thickens it.
    pen.inked(pen.pic.polyline({{0.32f, -0.04f}, elbow, tips[0]}, 0.04f), bones);
}

void delta(const Pen& pen, const Paint& fill) {
    pen.inked(
        pen.pic.polygon({{0.3f, -0.02f}, {-0.44f, -0.52f}, {-0.38f, -0.22f}, {-0.58f, -0.02f}}),
        fill);
}

}  // namespace

// The switch has no default: a new wing kind without a case here draws nothing.
void drawWing(const Pen& pen, bool far) {
    const PlaneStyle& s = pen.style;
    // The far wing peeks out above the body, darker, as if in shade.
    const Color colour = far ? darker(s.wing, 0.25f) : s.wing;
    const Color metal = far ? darker(s.metal, 0.25f) : s.metal;
    const Color bones = far ? darker(s.accent, 0.25f) : s.accent;
    pen.pic.push();
    if (far) {
        // The negative height scale turns the hanging wing upwards: a tip at y = -0.5 ends 0.275
        // above the shifted root line, which itself lies 0.04 under the hull's top so that the
        // body and wing overlap.
        pen.pic.translate(0.08f, pen.hull.topAt(0.1f) - 0.04f);
        pen.pic.scale(0.75f, -0.55f);
    }
    switch (s.wings) {
        case PlaneStyle::Wings::Swept:
            swept(pen, colour);
            break;
        case PlaneStyle::Wings::Straight:
            straight(pen, colour);
            break;
        case PlaneStyle::Wings::Bat:
            bat(pen, colour, bones);
            break;
        case PlaneStyle::Wings::Flame:
            flame(pen, colour);
            break;
        case PlaneStyle::Wings::Dart:
            dart(pen, colour);
            break;
        case PlaneStyle::Wings::Tattered:
            tattered(pen, colour, bones);
            break;
        case PlaneStyle::Wings::Round:
            round(pen, colour);
            break;
        case PlaneStyle::Wings::Biplane:
            biplane(pen, colour, far);
            break;
        case PlaneStyle::Wings::Blade:
            blade(pen, metal);
            break;
        case PlaneStyle::Wings::Scythe:
            // The shaft takes the wing colour; the blade takes the metal.
            scythe(pen, metal, colour);
            break;
        case PlaneStyle::Wings::Zigzag:
            zigzag(pen, colour);
            break;
        case PlaneStyle::Wings::Dragon:
            dragon(pen, colour, bones);
            break;
        case PlaneStyle::Wings::Delta:
            delta(pen, colour);
            break;
    }
    // Undoes the far wing's transform, so what is drawn next is not flipped. Each case must break
    // rather than return to get here.
    pen.pic.pop();
}

}  // namespace art::planes
