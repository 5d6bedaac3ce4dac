/*
 * Builds the backdrop as three separate pictures: a sky gradient, a cloud in one of three fixed
 * layouts, and a ground tile. Each function starts an empty picture, layers its shapes from back
 * to front and returns it, keeping no state but the constant cloud table.
 */
#include "art/SkyArt.h"

#include <array>

#include "art/Palette.h"

namespace art {

using platform::LinearGradient;
using platform::Vec2;
using platform::VectorPicture;

VectorPicture drawSkyGradient() {
    VectorPicture pic;
    // The gradient starts at the top, so the middle colour at 0.55 sits at y = 0.45.
    pic.polygon({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}})
        .fill(LinearGradient{
            {0.0f, 1.0f},
            {0.0f, 0.0f},
            {{0.0f, palette::skyHigh}, {0.55f, palette::sky}, {1.0f, palette::skyLow}}});
    return pic;
}

VectorPicture drawCloud(int variant) {
    struct Puff {
        Vec2 centre;
        float radius;
    };
    // Each cloud is a few overlapping puffs over a flat base.
    static const std::array<std::array<Puff, 5>, 3> kClouds{{
        {{{{-0.55f, -0.05f}, 0.32f},
          {{-0.1f, 0.12f}, 0.42f},
          {{0.4f, 0.0f}, 0.34f},
          {{0.72f, -0.12f}, 0.22f},
          {{-0.82f, -0.16f}, 0.18f}}},
        {{{{-0.6f, -0.1f}, 0.26f},
          {{-0.2f, 0.05f}, 0.36f},
          {{0.25f, 0.15f}, 0.38f},
          {{0.65f, -0.05f}, 0.28f},
          {{0.0f, -0.15f}, 0.3f}}},
        {{{{-0.7f, -0.15f}, 0.2f},
          {{-0.35f, 0.0f}, 0.3f},
          {{0.05f, 0.08f}, 0.32f},
          {{0.45f, -0.02f}, 0.3f},
          {{0.78f, -0.15f}, 0.2f}}},
    }};
    // The remainder keeps any number in the table: 4 picks layout 1, and a negative one becomes a
    // large unsigned value first.
    const auto& puffs = kClouds[static_cast<std::size_t>(variant) % kClouds.size()];
    VectorPicture pic;
    // All the shades go down before any white puff; in a single loop, one puff's shade would stain
    // its neighbour.
    for (const Puff& p : puffs) {
        pic.circle(p.centre + Vec2{0.03f, -0.05f}, p.radius).fill(palette::cloudShade);
    }
    for (const Puff& p : puffs) pic.circle(p.centre, p.radius).fill(palette::cloud);
    pic.roundedRect({-0.9f, -0.36f, 0.9f, -0.12f}, 0.12f).fill(palette::cloud);
    return pic;
}

VectorPicture drawGround() {
    VectorPicture pic;
    pic.polygon({{-2.0f, -0.5f}, {2.0f, -0.5f}, {2.0f, 0.3f}, {-2.0f, 0.3f}})
        .fill(LinearGradient{{0.0f, 0.3f},
                             {0.0f, -0.5f},
                             {{0.0f, palette::soil}, {1.0f, Color::fromHex(0x4a3726)}}});
    // Rolling grass along the top; the ends match so tiles join seamlessly.
    std::vector<Vec2> grass{{-2.0f, 0.1f}};
    // Heights repeat every four points: 0.46, 0.38, 0.412, 0.38. Both ends are 0.46 because 32 is
    // a multiple of four; another count could leave a step between tiles.
    for (int i = 0; i <= 32; ++i) {
        const float x = -2.0f + 4.0f * i / 32.0f;
        const float y = 0.38f + 0.08f * ((i % 4 == 0) ? 1.0f : (i % 2 == 0 ? 0.4f : 0.0f));
        grass.push_back({x, y});
    }
    grass.push_back({2.0f, 0.1f});
    pic.polygon(grass).fill(palette::grass);
    // Covers the grass's lower edge at y = 0.1. Butt caps stop at x = -2 and 2 instead of running
    // past the tile.
    pic.polyline({{-2.0f, 0.12f}, {2.0f, 0.12f}}, 0.05f, platform::LineCap::Butt)
        .fill(Color::fromHex(0x4a7449));
    return pic;
}

}  // namespace art
