#include "art/UiArt.h"

#include "art/Palette.h"

namespace art {

using platform::RadialGradient;
using platform::VectorPicture;

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

VectorPicture drawJoystickRing() {
    VectorPicture pic;
    pic.circle({0.0f, 0.0f}, 0.95f)
        .fill(RadialGradient{
            {0.0f, 0.0f},
            0.95f,
            {{0.0f, Color{1.0f, 1.0f, 1.0f, 0.05f}}, {1.0f, Color{1.0f, 1.0f, 1.0f, 0.22f}}}})
        .outline(Color{1.0f, 1.0f, 1.0f, 0.7f}, 0.07f);
    return pic;
}

VectorPicture drawJoystickKnob() {
    VectorPicture pic;
    pic.circle({0.0f, -0.06f}, 0.9f).fill(Color{0.0f, 0.0f, 0.0f, 0.25f});
    pic.circle({0.0f, 0.0f}, 0.88f)
        .fill(RadialGradient{{-0.25f, 0.3f}, 1.2f, {{0.0f, kWhite}, {1.0f, palette::cloudShade}}})
        .outline(palette::ink.withAlpha(0.6f), 0.08f);
    return pic;
}

VectorPicture drawRoundedPanel() {
    VectorPicture pic;
    pic.roundedRect({-1.95f, -0.95f, 1.95f, 0.95f}, 0.4f).fill(kWhite);
    return pic;
}

VectorPicture drawBar() {
    VectorPicture pic;
    pic.roundedRect({-3.98f, -0.48f, 3.98f, 0.48f}, 0.46f).fill(kWhite);
    return pic;
}

VectorPicture drawKnob() {
    VectorPicture pic;
    pic.circle({0.0f, 0.0f}, 0.9f).fill(kWhite).outline(palette::ink, 0.15f);
    return pic;
}

VectorPicture drawPauseIcon() {
    VectorPicture pic;
    pic.roundedRect({-0.55f, -0.7f, -0.15f, 0.7f}, 0.12f).fill(kWhite);
    pic.roundedRect({0.15f, -0.7f, 0.55f, 0.7f}, 0.12f).fill(kWhite);
    return pic;
}

VectorPicture drawBoltIcon() {
    VectorPicture pic;
    pic.polygon({{0.2f, 0.95f},
                 {-0.55f, -0.1f},
                 {-0.05f, -0.1f},
                 {-0.25f, -0.95f},
                 {0.55f, 0.15f},
                 {0.05f, 0.15f}})
        .fill(kWhite);
    return pic;
}

VectorPicture drawVignette() {
    // Reaching the corners (radius √2): clear over most of the view, where the plane flies,
    // thickening fast towards the edges so that it reads at a glance without hiding what comes in
    // from the sides. The clear middle is also what keeps it cheap: clear texels cost the software
    // renderer no blending, and the vignette covers every frame of slow motion.
    constexpr float kCorner = 1.4143f;
    VectorPicture pic;
    pic.roundedRect({-1.0f, -1.0f, 1.0f, 1.0f}, 0.0f)
        .fill(RadialGradient{{0.0f, 0.0f},
                             kCorner,
                             {{0.0f, kWhite.withAlpha(0.0f)},
                              {0.6f, kWhite.withAlpha(0.0f)},
                              {0.8f, kWhite.withAlpha(0.6f)},
                              {1.0f, kWhite}}});
    return pic;
}

}  // namespace art
