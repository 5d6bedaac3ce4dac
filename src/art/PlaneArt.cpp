#include "art/PlaneArt.h"

namespace art {

using platform::Vec2;
using platform::VectorPicture;

namespace {

constexpr float kOutline = 0.035f;

Color darker(Color c, float amount) {
    return {c.r * (1.0f - amount), c.g * (1.0f - amount), c.b * (1.0f - amount), c.a};
}

void drawWing(VectorPicture& pic, const PlaneStyle& s, bool far) {
    // The far wing peeks out above the body, darker, as if in shade.
    const Color colour = far ? darker(s.wing, 0.25f) : s.wing;
    pic.push();
    if (far) {
        pic.translate(0.08f, 0.16f);
        pic.scale(0.75f, -0.55f);
    }
    switch (s.wings) {
        case PlaneStyle::Wings::Swept:
            pic.polygon({{0.22f, -0.02f}, {0.42f, -0.02f}, {-0.02f, -0.46f}, {-0.26f, -0.46f}})
                .fill(colour)
                .outline(s.outline, kOutline);
            break;
        case PlaneStyle::Wings::Straight:
            pic.roundedRect({-0.22f, -0.44f, 0.24f, -0.02f}, 0.08f)
                .fill(colour)
                .outline(s.outline, kOutline);
            break;
        case PlaneStyle::Wings::Bat:
            pic.polygon({{0.3f, -0.02f},
                         {0.1f, -0.5f},
                         {0.0f, -0.36f},
                         {-0.12f, -0.5f},
                         {-0.2f, -0.34f},
                         {-0.34f, -0.46f},
                         {-0.3f, -0.02f}})
                .fill(colour)
                .outline(s.outline, kOutline);
            break;
        case PlaneStyle::Wings::Flame:
            pic.polygon({{0.3f, -0.02f},
                         {0.05f, -0.3f},
                         {0.08f, -0.52f},
                         {-0.12f, -0.34f},
                         {-0.22f, -0.5f},
                         {-0.3f, -0.3f},
                         {-0.36f, -0.02f}})
                .fill(platform::LinearGradient{
                    {0.0f, -0.02f}, {0.0f, -0.5f}, {{0.0f, colour}, {1.0f, palette::sun}}})
                .outline(s.outline, kOutline);
            break;
    }
    pic.pop();
}

}  // namespace

VectorPicture drawPlane(const PlaneStyle& s, bool flipped) {
    VectorPicture pic;
    if (flipped) pic.scale(1.0f, -1.0f);

    drawWing(pic, s, true);
    // Tail fin and tailplane.
    pic.polygon({{-0.98f, 0.04f}, {-0.68f, 0.06f}, {-0.84f, 0.4f}, {-1.02f, 0.4f}})
        .fill(s.accent)
        .outline(s.outline, kOutline);
    // Fuselage: a teardrop with a light belly.
    const std::vector<Vec2> body{{-0.96f, 0.05f}, {-0.5f, 0.15f},  {0.2f, 0.2f},    {0.62f, 0.16f},
                                 {0.86f, 0.07f},  {0.92f, 0.0f},   {0.86f, -0.08f}, {0.6f, -0.17f},
                                 {0.1f, -0.2f},   {-0.5f, -0.12f}, {-0.98f, -0.02f}};
    pic.polygon(body)
        .fill(platform::LinearGradient{
            {0.0f, 0.2f}, {0.0f, -0.2f}, {{0.0f, s.body}, {1.0f, darker(s.body, 0.18f)}}})
        .outline(s.outline, kOutline);
    switch (s.decal) {
        case PlaneStyle::Decal::Stripe:
            pic.polyline({{-0.82f, 0.0f}, {0.55f, 0.02f}}, 0.07f).fill(s.accent);
            break;
        case PlaneStyle::Decal::Bolt:
            pic.polygon({{-0.5f, 0.1f},
                         {-0.2f, 0.1f},
                         {-0.3f, 0.0f},
                         {0.1f, 0.02f},
                         {-0.35f, -0.12f},
                         {-0.25f, -0.02f},
                         {-0.55f, -0.02f}})
                .fill(s.accent);
            break;
        case PlaneStyle::Decal::Stars:
            for (const float x : {-0.6f, -0.3f, 0.0f}) pic.circle({x, 0.0f}, 0.045f).fill(s.accent);
            break;
        case PlaneStyle::Decal::None:
            break;
    }
    // Canopy with a glint.
    pic.ellipse({0.3f, 0.16f}, 0.2f, 0.1f).fill(s.canopy).outline(s.outline, kOutline);
    pic.ellipse({0.36f, 0.19f}, 0.07f, 0.03f).fill(Color{1.0f, 1.0f, 1.0f, 0.8f});
    switch (s.nose) {
        case PlaneStyle::Nose::Round:
            pic.circle({0.88f, 0.0f}, 0.07f).fill(s.accent).outline(s.outline, kOutline);
            break;
        case PlaneStyle::Nose::Spike:
            pic.polygon({{0.8f, 0.09f}, {1.12f, 0.0f}, {0.8f, -0.09f}})
                .fill(
                    platform::LinearGradient{{0.8f, 0.09f},
                                             {0.8f, -0.09f},
                                             {{0.0f, palette::cream}, {1.0f, palette::cloudShade}}})
                .outline(s.outline, kOutline);
            break;
        case PlaneStyle::Nose::Blade:
            pic.polygon({{0.7f, 0.05f}, {1.12f, -0.02f}, {0.7f, -0.1f}})
                .fill(Color::fromHex(0xdfe7f2))
                .outline(s.outline, kOutline);
            break;
    }
    if (s.propeller) {
        pic.ellipse({0.96f, 0.0f}, 0.035f, 0.3f).fill(Color{1.0f, 1.0f, 1.0f, 0.35f});
    }
    drawWing(pic, s, false);
    return pic;
}

}  // namespace art
