/*
 * Paints a plane from its style, back to front: one wing, the tail and the rear parts, then the
 * fuselage with its decal, canopy and nose, and last the front parts and the other wing. The hull
 * is built first because the outline and the canopy's height are read from it.
 */
#include "art/PlaneArt.h"

#include "art/PlanePen.h"

namespace art {

using platform::LinearGradient;
using platform::VectorPicture;

VectorPicture drawPlane(const PlaneStyle& s, bool flipped) {
    VectorPicture pic;
    // Set before any shape is added, so the mirroring applies to the whole plane.
    if (flipped) pic.scale(1.0f, -1.0f);
    const planes::Hull hull(s.fuselage);
    const planes::Pen pen{pic, s, hull};
    const planes::Pen faint{pic, s, hull, s.ghostly ? 0.7f : 1.0f};

    planes::drawWing(faint, true);
    planes::drawTail(faint);
    // Two passes over the same list, split by `partInFront`, draw each part once, in list order
    // within its pass.
    for (const PlaneStyle::Part part : s.parts) {
        if (!planes::partInFront(part)) planes::drawPart(pen, part);
    }
    // Fuselage with a light back and a shaded belly; a phantom's fades to
    // nothing at the tail instead.
    if (s.ghostly) {
        pic.polygon(hull.outline())
            .fill(LinearGradient{
                {0.2f, 0.0f}, {-1.0f, 0.0f}, {{0.0f, s.body}, {1.0f, s.body.withAlpha(0.15f)}}})
            .outline(LinearGradient{{0.2f, 0.0f},
                                    {-1.0f, 0.0f},
                                    {{0.0f, s.outline}, {1.0f, s.outline.withAlpha(0.1f)}}},
                     planes::kOutline);
    } else {
        // The plain body colour sits at 0.55 of the way down, y = 0.22 - 0.55 × 0.44 = -0.022.
        pen.inked(pic.polygon(hull.outline()),
                  LinearGradient{{0.0f, 0.22f},
                                 {0.0f, -0.22f},
                                 {{0.0f, planes::lighter(s.body, 0.12f)},
                                  {0.55f, s.body},
                                  {1.0f, planes::darker(s.body, 0.2f)}}});
    }
    planes::drawDecal(pen);
    // Canopy with a glint, seated on the body's back.
    const float canopyY = hull.topAt(0.3f) - 0.035f;
    // The centre lies 0.035 under the hull's top, so 0.065 of the 0.1 half-height rises above it,
    // whatever the fuselage.
    pen.inked(pic.ellipse({0.3f, canopyY}, 0.2f, 0.1f),
              LinearGradient{{0.3f, canopyY + 0.1f},
                             {0.3f, canopyY - 0.1f},
                             {{0.0f, planes::lighter(s.canopy, 0.3f)}, {1.0f, s.canopy}}});
    pen.flat(pic.ellipse({0.36f, canopyY + 0.03f}, 0.07f, 0.03f), Color{1.0f, 1.0f, 1.0f, 0.8f});
    planes::drawNose(pen);
    if (s.propeller) {
        pen.flat(pic.ellipse({0.97f, 0.0f}, 0.035f, 0.3f), Color{1.0f, 1.0f, 1.0f, 0.35f});
    }
    for (const PlaneStyle::Part part : s.parts) {
        if (planes::partInFront(part)) planes::drawPart(pen, part);
    }
    planes::drawWing(faint, false);
    return pic;
}

}  // namespace art
