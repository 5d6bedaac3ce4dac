/*
 * Draws the fire, spark, smoke and ice pieces from overlapping discs, stars and radial gradients.
 * The three puffy ones each start from a list of lumps and go over it several times, every pass
 * adding one layer, such as a rim, a shaded underside or a lit face. The order of the passes makes
 * the look, since later layers cover earlier ones. Nothing is kept between calls.
 */
#include "art/EffectArt.h"

#include "art/Palette.h"
#include "art/Shapes.h"

namespace art {

using platform::RadialGradient;
using platform::VectorPicture;

namespace {

struct Lump {
    Vec2 centre;
    float radius;
};

// Overlapping discs make a puffy outline; the shade goes in first, offset,
// so each puff has a darker underside.
void puffs(VectorPicture& pic, const std::vector<Lump>& lumps, Color shade, Color light,
           Vec2 shadeOffset) {
    // Two full passes, not one that alternates: otherwise the shade of a later lump would fall on
    // the light face of an earlier neighbour.
    for (const Lump& l : lumps) pic.circle(l.centre + shadeOffset, l.radius).fill(shade);
    for (const Lump& l : lumps) pic.circle(l.centre, l.radius).fill(light);
}

}  // namespace

VectorPicture drawFirePuff() {
    VectorPicture pic;
    const std::vector<Lump> lumps{{{-0.38f, -0.1f}, 0.46f}, {{0.34f, -0.14f}, 0.46f},
                                  {{0.0f, 0.3f}, 0.52f},    {{0.04f, -0.34f}, 0.44f},
                                  {{-0.3f, 0.28f}, 0.34f},  {{0.36f, 0.24f}, 0.34f}};
    // The rim is a disc 0.05 larger behind each lump. All rims go in before the body, so the body
    // covers them where lumps meet and coral is left only around the outside.
    for (const Lump& l : lumps) pic.circle(l.centre, l.radius + 0.05f).fill(palette::coral);
    // Shade and light are the same colour with no offset, which gives a flat body; the depth comes
    // from the hot centre drawn next.
    puffs(pic, lumps, palette::flame, palette::flame, {0.0f, 0.0f});
    pic.circle({-0.02f, 0.04f}, 0.5f)
        .fill(RadialGradient{
            {-0.05f, 0.1f},
            0.5f,
            {{0.0f, palette::cream}, {0.45f, palette::sun}, {1.0f, palette::sun.withAlpha(0.0f)}}});
    return pic;
}

VectorPicture drawSpark() {
    VectorPicture pic;
    pic.circle({0.0f, 0.0f}, 0.7f)
        .fill(RadialGradient{
            {0.0f, 0.0f},
            0.7f,
            {{0.0f, palette::sun.withAlpha(0.8f)}, {1.0f, palette::sun.withAlpha(0.0f)}}});
    // The points reach 0.95, beyond the glow's 0.7, so they stand out of it.
    pic.polygon(starPoints({0.0f, 0.0f}, 0.95f, 0.18f, 4)).fill(palette::sun);
    pic.polygon(starPoints({0.0f, 0.0f}, 0.7f, 0.1f, 4)).fill(palette::cream);
    return pic;
}

VectorPicture drawSmokeCloud() {
    VectorPicture pic;
    // Cool greys: warm cloud white would turn the smoke beige.
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Color grey = Color::lerp(white, palette::smoke, 0.5f);
    const Color pale = Color::lerp(white, palette::smoke, 0.15f);
    const std::vector<Lump> lumps{{{-0.48f, -0.14f}, 0.44f},
                                  {{-0.1f, 0.24f}, 0.52f},
                                  {{0.42f, 0.1f}, 0.46f},
                                  {{0.32f, -0.34f}, 0.4f},
                                  {{-0.12f, -0.38f}, 0.42f}};
    // Soft edges melting into the sky, a greyer underside, a pale top.
    for (const Lump& l : lumps) {
        // The gradient has the disc's own centre and radius, so the opacity reaches zero just at
        // the edge. For the lump of radius 0.52 the disc is 0.64 wide from its centre and fades
        // mostly between 0.48 and 0.64.
        pic.circle(l.centre, l.radius + 0.12f)
            .fill(RadialGradient{
                l.centre,
                l.radius + 0.12f,
                {{0.0f, grey}, {0.75f, grey.withAlpha(0.85f)}, {1.0f, grey.withAlpha(0.0f)}}});
    }
    for (const Lump& l : lumps) {
        // Shifted up and to the left, so grey shows mainly underneath: 0.19 sticks out below each
        // lump and 0.05 above.
        const Vec2 c = l.centre + Vec2{-0.05f, 0.07f};
        pic.circle(c, l.radius)
            .fill(RadialGradient{
                c, l.radius, {{0.0f, white}, {0.6f, pale}, {1.0f, pale.withAlpha(0.0f)}}});
    }
    return pic;
}

VectorPicture drawIcePuff() {
    VectorPicture pic;
    const std::vector<Lump> lumps{{{-0.3f, -0.12f}, 0.44f},
                                  {{0.3f, -0.1f}, 0.44f},
                                  {{0.0f, 0.26f}, 0.48f},
                                  {{0.0f, -0.3f}, 0.4f}};
    for (const Lump& l : lumps) {
        pic.circle(l.centre, l.radius + 0.1f)
            .fill(RadialGradient{l.centre,
                                 l.radius + 0.1f,
                                 {{0.0f, palette::iceDeep.withAlpha(0.8f)},
                                  {1.0f, palette::iceDeep.withAlpha(0.0f)}}});
    }
    // Both colours are translucent, so overlapping lumps look denser than single ones, as frost
    // would.
    puffs(pic, lumps, palette::iceDeep.withAlpha(0.7f), palette::ice.withAlpha(0.9f),
          {0.03f, -0.06f});
    // Last, so that the puffs do not cover them. At 32 pixels per unit each glint reaches about 6
    // pixels from its centre.
    for (const Vec2 c : {Vec2{-0.3f, 0.22f}, Vec2{0.34f, 0.1f}, Vec2{0.0f, -0.28f}}) {
        pic.polygon(starPoints(c, 0.2f, 0.05f, 4)).fill(Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    return pic;
}

}  // namespace art
