/*
 * Paints the one decal a plane style asks for onto the side of its body. drawDecal chooses by the
 * style's decal, drawing simple marks itself and passing the pen to a helper for the others.
 * Positions are fixed picture coordinates, with the nose toward positive x and y pointing up; ring
 * alone measures the hull. Shapes added later cover earlier ones, so backgrounds go down first.
 * Nothing is kept between calls.
 */
#include <algorithm>
#include <cmath>

#include "art/PlanePen.h"
#include "art/Shapes.h"

namespace art::planes {

using platform::RadialGradient;

namespace {

void ribs(const Pen& pen) {
    const Color bone = pen.style.accent;
    pen.flat(pen.pic.polyline({{-0.8f, 0.0f}, {0.1f, 0.02f}}, 0.05f), bone);
    for (int i = 0; i < 4; ++i) {
        const float x = -0.62f + 0.18f * static_cast<float>(i);
        const float h = 0.07f + 0.015f * static_cast<float>(i);
        std::vector<Vec2> rib{{x - 0.06f, h}};
        curveTo(rib, {x + 0.06f, 0.0f}, {x - 0.06f, -h}, 6);
        pen.flat(pen.pic.polyline(rib, 0.035f), bone);
    }
}

void face(const Pen& pen) {
    // Carved holes glowing from a candle inside, clear of the wing.
    const RadialGradient glow{
        {-0.34f, 0.06f}, 0.45f, {{0.0f, palette::cream}, {1.0f, palette::sun}}};
    // The three holes share one gradient in picture coordinates, so brightness falls off from a
    // common centre instead of starting again in each hole.
    pen.inked(pen.pic.polygon({{-0.62f, 0.06f}, {-0.46f, 0.07f}, {-0.52f, 0.19f}}), glow);
    pen.inked(pen.pic.polygon({{-0.28f, 0.08f}, {-0.12f, 0.07f}, {-0.22f, 0.2f}}), glow);
    pen.inked(pen.pic.polygon({{-0.7f, 0.0f},
                               {-0.04f, 0.01f},
                               {-0.1f, -0.1f},
                               {-0.18f, -0.06f},
                               {-0.26f, -0.13f},
                               {-0.36f, -0.07f},
                               {-0.46f, -0.14f},
                               {-0.54f, -0.07f},
                               {-0.64f, -0.1f}}),
              glow);
}

void stitches(const Pen& pen) {
    for (const auto& seam : {std::vector<Vec2>{{-0.78f, 0.06f}, {-0.3f, 0.09f}, {0.1f, 0.04f}},
                             std::vector<Vec2>{{0.46f, 0.1f}, {0.56f, -0.12f}}}) {
        pen.line(seam, 0.02f);
        for (std::size_t i = 0; i + 1 < seam.size(); ++i) {
            const Vec2 a = seam[i];
            const Vec2 b = seam[i + 1];
            // Stitches go at 1/4, 1/2 and 3/4 of a segment, so none lands on a corner between two
            // segments.
            for (int k = 1; k < 4; ++k) {
                const Vec2 c = a + (b - a) * (static_cast<float>(k) / 4.0f);
                const Vec2 d = b - a;
                // Perpendicular to the segment, but scaled by |d.x| + |d.y| instead of the true
                // length, so stitches come out a little shorter on slanted seams. For d = (0.1,
                // -0.22) the factor is 0.05 / 0.32, giving about (0.034, 0.016). The 0.01 floor
                // prevents a division by zero when two points coincide.
                const Vec2 across =
                    Vec2{-d.y, d.x} * (0.05f / std::max(std::abs(d.x) + std::abs(d.y), 0.01f));
                pen.line({c - across, c + across}, 0.018f);
            }
        }
    }
}

void skull(const Pen& pen) {
    const Color bone = pen.style.accent;
    const Vec2 c{-0.38f, 0.02f};
    pen.inked(pen.pic.circle(c + Vec2{0.0f, 0.03f}, 0.1f), bone);
    pen.inked(pen.pic.roundedRect({c.x - 0.055f, c.y - 0.11f, c.x + 0.055f, c.y - 0.03f}, 0.02f),
              bone);
    pen.flat(pen.pic.circle(c + Vec2{-0.04f, 0.03f}, 0.03f), pen.style.outline);
    pen.flat(pen.pic.circle(c + Vec2{0.04f, 0.03f}, 0.03f), pen.style.outline);
    pen.flat(pen.pic.polygon(
                 {c + Vec2{0.0f, -0.01f}, c + Vec2{0.015f, -0.04f}, c + Vec2{-0.015f, -0.04f}}),
             pen.style.outline);
    for (const float x : {-0.02f, 0.02f})
        pen.line({c + Vec2{x, -0.06f}, c + Vec2{x, -0.1f}}, 0.012f);
}

// Diamonds in the body colour on an accent band look like gaps in a binding. They are 0.1 wide and
// 0.15 apart, so 0.05 of band shows between neighbours.
void wrap(const Pen& pen) {
    pen.flat(pen.pic.polyline({{-0.8f, 0.01f}, {0.1f, 0.03f}}, 0.12f), pen.style.accent);
    for (int i = 0; i < 6; ++i) {
        const float x = -0.72f + 0.15f * static_cast<float>(i);
        // Follows the slope of the band, which climbs 0.02 over a length of 0.9; the last diamond,
        // at x = 0.03, gets y of about 0.030.
        const float y = 0.012f + 0.022f * (x + 0.8f);
        pen.flat(pen.pic.polygon({{x - 0.05f, y}, {x, y + 0.04f}, {x + 0.05f, y}, {x, y - 0.04f}}),
                 pen.style.body);
    }
}

void scales(const Pen& pen) {
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 5; ++i) {
            // The second row is shifted by half a step, 0.08, so its scales hang between those of
            // the row above.
            const float x = -0.7f + 0.16f * static_cast<float>(i) + 0.08f * static_cast<float>(row);
            const float y = 0.04f - 0.09f * static_cast<float>(row);
            std::vector<Vec2> arc = arcPoints({x, y}, 0.07f, 0.06f, 180.0f, 360.0f, 8);
            pen.flat(pen.pic.polyline(arc, 0.022f), pen.style.accent);
        }
    }
}

void ring(const Pen& pen) {
    for (const float x : {-0.56f, -0.36f}) {
        // Half the body's height at x, which fits the band to the body in use. On the chubby body
        // at x = -0.56 the edges are about 0.187 and -0.143, so half is 0.165 and mid is 0.022.
        // Both x values must stay within the body's length: outside it half is 0 and the radii
        // below turn negative.
        const float half = (pen.hull.topAt(x) - pen.hull.bottomAt(x)) * 0.5f;
        const float mid = (pen.hull.topAt(x) + pen.hull.bottomAt(x)) * 0.5f;
        pen.flat(pen.pic.ellipse({x, mid}, 0.06f, half - 0.01f), pen.style.accent.withAlpha(0.5f));
        pen.flat(pen.pic.ellipse({x, mid}, 0.025f, half - 0.02f), lighter(pen.style.accent, 0.6f));
    }
}

void spooky(const Pen& pen) {
    pen.flat(pen.pic.ellipse({0.56f, 0.04f}, 0.04f, 0.065f), pen.style.outline);
    pen.flat(pen.pic.ellipse({0.7f, 0.03f}, 0.035f, 0.06f), pen.style.outline);
    pen.flat(pen.pic.ellipse({0.64f, -0.08f}, 0.03f, 0.035f), pen.style.outline);
}

void feathers(const Pen& pen) {
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            const float x =
                -0.64f + 0.17f * static_cast<float>(i) + 0.085f * static_cast<float>(row);
            const float y = 0.05f - 0.1f * static_cast<float>(row);
            pen.flat(pen.pic.polygon(flamePoints({x + 0.05f, y}, {x - 0.1f, y + 0.02f}, 0.09f)),
                     pen.style.accent);
        }
    }
}

void teeth(const Pen& pen) {
    std::vector<Vec2> mouth{{0.34f, -0.04f}};
    curveTo(mouth, {0.56f, 0.0f}, {0.8f, 0.01f}, 6);
    curveTo(mouth, {0.62f, -0.24f}, {0.34f, -0.04f}, 6);
    pen.inked(pen.pic.polygon(mouth), darker(pen.style.accent, 0.75f));
    for (int i = 0; i < 5; ++i) {
        // Upper teeth are 0.07 wide and 0.075 apart, so they almost touch, and top rises slightly
        // with each one to follow the lip.
        const float x = 0.42f + 0.075f * static_cast<float>(i);
        const float top = -0.025f + 0.007f * static_cast<float>(i);
        pen.flat(pen.pic.polygon({{x - 0.035f, top}, {x + 0.035f, top}, {x, top - 0.07f}}),
                 palette::cream);
    }
    for (int i = 0; i < 4; ++i) {
        // Starting 0.04 further forward puts the lower teeth between the upper ones; bottom climbs
        // faster because the lower lip curves up toward the nose.
        const float x = 0.46f + 0.075f * static_cast<float>(i);
        const float bottom = -0.14f + 0.025f * static_cast<float>(i);
        pen.flat(pen.pic.polygon({{x - 0.03f, bottom}, {x + 0.03f, bottom}, {x, bottom + 0.06f}}),
                 palette::cream);
    }
}

}  // namespace

// The switch has no default, so a decal value without a case here paints nothing.
void drawDecal(const Pen& pen) {
    const PlaneStyle& s = pen.style;
    switch (s.decal) {
        case PlaneStyle::Decal::None:
            break;
        case PlaneStyle::Decal::Stripe:
            pen.flat(pen.pic.polyline({{-0.82f, 0.0f}, {0.55f, 0.02f}}, 0.07f), s.accent);
            break;
        case PlaneStyle::Decal::Racing:
            // Butt caps end the paint exactly at x = -0.84 and 0.7, with nothing added past the
            // end points.
            for (const float y : {0.06f, -0.04f}) {
                pen.flat(
                    pen.pic.polyline({{-0.84f, y}, {0.7f, y}}, 0.045f, platform::LineCap::Butt),
                    s.accent);
            }
            break;
        case PlaneStyle::Decal::Bolt:
            pen.inked(pen.pic.polygon({{-0.5f, 0.1f},
                                       {-0.2f, 0.1f},
                                       {-0.3f, 0.0f},
                                       {0.1f, 0.02f},
                                       {-0.35f, -0.12f},
                                       {-0.25f, -0.02f},
                                       {-0.55f, -0.02f}}),
                      s.accent);
            break;
        case PlaneStyle::Decal::Stars:
            for (const Vec2 c : {Vec2{-0.62f, 0.02f}, Vec2{-0.36f, 0.07f}, Vec2{-0.14f, -0.04f}}) {
                pen.flat(pen.pic.polygon(starPoints(c, 0.065f, 0.028f, 5)), s.accent);
            }
            break;
        case PlaneStyle::Decal::Ribs:
            ribs(pen);
            break;
        case PlaneStyle::Decal::Face:
            face(pen);
            break;
        case PlaneStyle::Decal::Stitches:
            stitches(pen);
            break;
        case PlaneStyle::Decal::Skull:
            skull(pen);
            break;
        case PlaneStyle::Decal::Wrap:
            wrap(pen);
            break;
        case PlaneStyle::Decal::Scales:
            scales(pen);
            break;
        case PlaneStyle::Decal::Ring:
            ring(pen);
            break;
        case PlaneStyle::Decal::Spooky:
            spooky(pen);
            break;
        case PlaneStyle::Decal::Feathers:
            feathers(pen);
            break;
        case PlaneStyle::Decal::Teeth:
            teeth(pen);
            break;
    }
}

}  // namespace art::planes
