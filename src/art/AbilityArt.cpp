/*
 * Draws the gun's shots and the special moves' weapons, rings, bolt and flame as vector shapes.
 * Each draw function starts from an empty VectorPicture, adds shapes from back to front and
 * returns it, so they share only constants and helpers and can be called in any order. The two
 * crossed pictures place one helper's weapon twice through rotated transforms. Coordinates belong
 * to the view of the matching frame in AbilityArt.h, which ArtCatalog.cpp rasterises, so a shape
 * that grows past that view is cut off.
 */
#include "art/AbilityArt.h"

#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

using platform::LinearGradient;
using platform::RadialGradient;
using platform::VectorPicture;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// In picture units, so its width in pixels depends on the frame: the crossed weapons get 192
// pixels for 2 units, which makes this 4.8 pixels.
constexpr float kOutline = 0.05f;

Color glow(float alpha) {
    return kWhite.withAlpha(alpha);
}

// One katana lying along +x, its tip at x = length, its pommel at the origin.
void katana(VectorPicture& pic, float length) {
    // Only distances along x scale with length; thicknesses are fixed. At length 1.9 the hilt
    // takes 0.494.
    const float hilt = length * 0.26f;
    pic.roundedRect({0.0f, -0.065f, hilt, 0.065f}, 0.05f)
        .fill(palette::ink)
        .outline(palette::ink, kOutline);
    for (int i = 0; i < 4; ++i) {
        // Puts the diamonds at 0.18, 0.40, 0.62 and 0.84 of the hilt. They are 0.07 wide whatever
        // the length, while their spacing is 0.0572 times the length, so they would begin to
        // overlap below a length of about 1.22.
        const float x = hilt * (0.18f + 0.22f * static_cast<float>(i));
        pic.polygon({{x - 0.035f, 0.0f}, {x, 0.04f}, {x + 0.035f, 0.0f}, {x, -0.04f}})
            .fill(palette::blossom);
    }
    std::vector<Vec2> blade{{hilt + 0.02f, 0.045f}};
    // The outline runs along the upper edge to the tip, then the next curve brings it back along
    // the lower edge to the hilt. Swapping the two would cross the outline.
    curveTo(blade, {length * 0.7f, 0.12f}, {length, 0.13f}, 8);
    curveTo(blade, {length * 0.75f, -0.02f}, {hilt + 0.02f, -0.06f}, 8);
    pic.polygon(blade)
        .fill(
            LinearGradient{{0.0f, 0.08f}, {0.0f, -0.05f}, {{0.0f, kWhite}, {1.0f, palette::steel}}})
        .outline(palette::ink, kOutline);
    // The guard goes on last because it hides the seam where the hilt ends and the blade begins,
    // 0.02 further along.
    pic.ellipse({hilt + 0.01f, 0.0f}, 0.04f, 0.13f)
        .fill(palette::gold)
        .outline(palette::ink, kOutline);
}

// One scythe: a long wooden shaft along +x with the blade curling back at its end.
void scythe(VectorPicture& pic, float length) {
    pic.polyline({{0.0f, 0.0f}, {length, 0.0f}}, 0.08f)
        .fill(palette::wood)
        .outline(palette::ink, kOutline);
    std::vector<Vec2> blade{{length, 0.02f}};
    // The blade has a fixed size and hangs off the shaft's end, so length changes only the shaft.
    // This curve runs out to the point, 0.78 back from the end; the next returns to the shaft.
    curveTo(blade, {length - 0.02f, 0.56f}, {length - 0.78f, 0.58f}, 10);
    curveTo(blade, {length - 0.22f, 0.34f}, {length - 0.08f, -0.02f}, 10);
    pic.polygon(blade)
        .fill(LinearGradient{{0.0f, 0.45f}, {0.0f, 0.0f}, {{0.0f, kWhite}, {1.0f, palette::steel}}})
        .outline(palette::ink, kOutline);
    pic.circle({length, 0.0f}, 0.07f).fill(palette::bone).outline(palette::ink, kOutline);
}

}  // namespace

VectorPicture drawBullet() {
    VectorPicture pic;
    // Both capsules have a corner radius equal to half their height, which makes the ends full
    // half circles. Change one with the other.
    pic.roundedRect({-0.98f, -0.38f, 0.98f, 0.38f}, 0.38f).fill(glow(0.3f));
    pic.roundedRect({-0.8f, -0.2f, 0.8f, 0.2f}, 0.2f).fill(kWhite);
    return pic;
}

VectorPicture drawPellet() {
    VectorPicture pic;
    // The picture is only 32 pixels for 2 units, so kOutline would come to 0.8 of a pixel; the
    // 0.22 used here gives about 3.5. Stopping the disc at 0.78 leaves room for that rim inside
    // the frame.
    pic.circle({0.0f, 0.0f}, 0.78f)
        .fill(RadialGradient{
            {-0.25f, 0.25f}, 0.9f, {{0.0f, kWhite}, {1.0f, Color::fromHex(0xd8d8d8)}}})
        .outline(palette::ink, 0.22f);
    return pic;
}

VectorPicture drawSpikeTip() {
    VectorPicture pic;
    pic.ellipse({0.1f, 0.0f}, 0.9f, 0.42f)
        .fill(RadialGradient{
            {0.3f, 0.0f},
            0.8f,
            {{0.0f, palette::sun.withAlpha(0.7f)}, {1.0f, palette::sun.withAlpha(0.0f)}}});
    // The third corner, at x = -0.05, lies ahead of the rear ones at -0.2 and so notches the back
    // like an arrowhead.
    pic.polygon({{0.98f, 0.0f}, {-0.2f, 0.26f}, {-0.05f, 0.0f}, {-0.2f, -0.26f}})
        .fill(LinearGradient{
            {-0.2f, 0.0f}, {0.98f, 0.0f}, {{0.0f, palette::sun}, {1.0f, palette::cream}}})
        .outline(palette::ink, 0.05f);
    pic.polygon({{0.86f, 0.0f}, {0.1f, 0.08f}, {0.1f, -0.02f}}).fill(kWhite);
    // Speed streaks trailing back.
    for (const float y : {0.14f, -0.14f}) {
        pic.polyline({{-0.35f, y}, {-0.92f, y}}, 0.06f).fill(palette::cream.withAlpha(0.7f));
    }
    return pic;
}

VectorPicture drawPulseSphere() {
    VectorPicture pic;
    // The opacity peaks at 0.9 of the radius and is back to zero at 1.0, so the ring reads as a
    // bright line with no hard outer edge, while the middle stays nearly clear.
    pic.circle({0.0f, 0.0f}, 1.0f)
        .fill(RadialGradient{{0.0f, 0.0f},
                             1.0f,
                             {{0.0f, glow(0.05f)},
                              {0.6f, glow(0.14f)},
                              {0.84f, glow(0.55f)},
                              {0.9f, glow(0.95f)},
                              {0.95f, glow(0.5f)},
                              {1.0f, glow(0.0f)}}});
    pic.ellipse({-0.38f, 0.44f}, 0.22f, 0.1f).fill(glow(0.35f));
    return pic;
}

VectorPicture drawIceSphere() {
    VectorPicture pic;
    pic.circle({0.0f, 0.0f}, 0.98f)
        .fill(RadialGradient{{0.0f, 0.0f},
                             0.98f,
                             {{0.0f, palette::ice.withAlpha(0.12f)},
                              {0.7f, palette::ice.withAlpha(0.3f)},
                              {0.82f, palette::iceDeep.withAlpha(0.7f)},
                              {0.9f, palette::ice},
                              {1.0f, palette::iceDeep.withAlpha(0.0f)}}});
    // Crystals standing out of the ring, alternately long and short.
    for (int i = 0; i < 12; ++i) {
        pic.push();
        // Twelve steps of 30 degrees close the circle. The extra 15 keeps crystals off the axes: a
        // long one, reaching 1.0, gets no further than 0.966 along x or y, which leaves its
        // outline inside the square frame. Without push and pop the turns would add up, 15 then 60
        // then 135.
        pic.rotate(30.0f * static_cast<float>(i) + 15.0f);
        const float reach = i % 2 == 0 ? 1.0f : 0.94f;
        pic.polygon({{0.68f, 0.0f}, {0.84f, 0.09f}, {reach, 0.0f}, {0.84f, -0.09f}})
            .fill(LinearGradient{
                {0.68f, 0.0f}, {reach, 0.0f}, {{0.0f, palette::iceDeep}, {1.0f, kWhite}}})
            .outline(palette::ink.withAlpha(0.6f), 0.015f);
        pic.pop();
    }
    pic.ellipse({-0.36f, 0.46f}, 0.2f, 0.08f).fill(glow(0.45f));
    return pic;
}

VectorPicture drawKatanaSwords() {
    VectorPicture pic;
    for (const float angle : {35.0f, 145.0f}) {
        pic.push();
        pic.rotate(angle);
        // Moves the 1.9 long sword back by half its length so that it turns about its middle. The
        // sideways shift changes sign with the angle, which makes the two offsets mirror images
        // about the vertical axis.
        pic.translate(-0.95f, angle > 90.0f ? 0.06f : -0.06f);
        katana(pic, 1.9f);
        pic.pop();
    }
    return pic;
}

VectorPicture drawScythes() {
    VectorPicture pic;
    // Crossed with their blades curling opposite ways, like a pinwheel.
    for (const float angle : {45.0f, 135.0f}) {
        pic.push();
        pic.rotate(angle);
        // Each blade hangs outward, away from the other.
        if (angle < 90.0f) pic.scale(1.0f, -1.0f);
        // Comes after the flip, which only reverses y, so both shafts run from -0.8 to 0.7 along
        // their own axis.
        pic.translate(-0.8f, 0.0f);
        scythe(pic, 1.5f);
        pic.pop();
    }
    return pic;
}

VectorPicture drawLightning() {
    VectorPicture pic;
    // Uneven kinks so a stretched bolt never looks like a regular wave.
    const std::vector<Vec2> bolt{
        {0.0f, 0.0f},    {0.07f, 0.04f},  {0.11f, -0.01f},  {0.22f, 0.045f}, {0.27f, -0.045f},
        {0.34f, -0.01f}, {0.43f, -0.05f}, {0.5f, 0.035f},   {0.56f, 0.0f},   {0.66f, 0.05f},
        {0.71f, -0.03f}, {0.8f, 0.0f},    {0.86f, -0.045f}, {0.94f, 0.03f},  {1.0f, 0.0f}};
    // The same points are stroked three times, widest and faintest first, so the core sits inside
    // its glow. The highest kink, 0.05, plus half the widest stroke, 0.04, makes 0.09 and stays
    // within the frame's 0.1.
    pic.polyline(bolt, 0.08f).fill(palette::teal.withAlpha(0.3f));
    pic.polyline(bolt, 0.045f).fill(palette::glass.withAlpha(0.85f));
    pic.polyline(bolt, 0.02f).fill(kWhite);
    // A short fork off the main bolt.
    pic.polyline({{0.5f, 0.035f}, {0.55f, 0.06f}, {0.6f, 0.055f}}, 0.018f).fill(palette::glass);
    return pic;
}

VectorPicture drawFlameParticle() {
    VectorPicture pic;
    // The halo fades to the same colour at zero opacity. It spans y = -0.95 to 0.75, low enough to
    // stay in the frame while the flame's tip rises out of it.
    pic.circle({0.0f, -0.1f}, 0.85f)
        .fill(RadialGradient{
            {0.0f, -0.1f},
            0.85f,
            {{0.0f, palette::flame.withAlpha(0.6f)}, {1.0f, palette::flame.withAlpha(0.0f)}}});
    pic.polygon(flamePoints({0.0f, -0.35f}, {0.05f, 0.9f}, 0.9f))
        .fill(LinearGradient{
            {0.0f, -0.8f}, {0.0f, 0.9f}, {{0.0f, palette::coral}, {1.0f, palette::flame}}});
    pic.polygon(flamePoints({0.0f, -0.38f}, {-0.02f, 0.4f}, 0.5f))
        .fill(LinearGradient{
            {0.0f, -0.6f}, {0.0f, 0.4f}, {{0.0f, palette::cream}, {1.0f, palette::sun}}});
    return pic;
}

}  // namespace art
