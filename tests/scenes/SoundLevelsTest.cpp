// What a player hears at the volumes a first run stores, through the real
// scenes, templates and mixer into the headless capture: the menu music sits
// near the explosions instead of far under them, and an explosion is heard
// from where it is on screen while the music stays centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneBasics.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

namespace {

using platform::Vec2;
using testing_support::TestWorld;
namespace keys = shared::keys;

constexpr float kCameraHalfHeight = 5.0f;

struct Channels {
    double left = 0.0;
    double right = 0.0;
};

float peak(const std::vector<float>& samples) {
    float top = 0.0f;
    for (const float s : samples) top = std::max(top, std::abs(s));
    return top;
}

Channels energy(const std::vector<float>& samples) {
    Channels e;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        e.left += static_cast<double>(samples[i]) * samples[i];
        e.right += static_cast<double>(samples[i + 1]) * samples[i + 1];
    }
    return e;
}

double decibels(float a, float b) {
    return 20.0 * std::log10(static_cast<double>(a) / b);
}

// The menu as a first run opens it, heard for the capture's whole stretch
// (more than one loop of its music). Keeps the store for the effects.
struct FirstRunMenu {
    TestWorld world{scenes::buildMenuScene, "Menu"};

    FirstRunMenu() {
        world.engine.audio().listen();
        world.frames(static_cast<int>(platform::AudioSystem::kCaptureSeconds * 60.0));
    }
    std::vector<float> heard() { return world.engine.audio().capture().keptSamples(); }
    float effectsVolume() { return shared::read(world.engine.prefs(), keys::sfxvolume); }
};

// One explosion at `at`, under a still camera at `camera`, at the given
// effects volume; what the capture kept of it.
std::vector<float> explosionHeard(float effectsVolume, Vec2 camera, Vec2 at) {
    TestWorld world{
        [camera](platform::Scene& scene) { scenes::skyCamera(scene, camera, kCameraHalfHeight); }};
    shared::write(world.engine.prefs(), keys::sfxvolume, effectsVolume);
    world.frames(1);
    world.engine.audio().listen();
    world.scene().instantiate(scenes::explosionTemplate(), {at.x, at.y, 0.0f});
    world.frames(60);
    return world.engine.audio().capture().keptSamples();
}

TEST(SoundLevels, TheMenuMusicPeaksWithinSixDecibelsOfATypicalExplosion) {
    FirstRunMenu menu;
    const float music = peak(menu.heard());
    ASSERT_GT(music, 0.0f);
    // The template picks one of its explosions at random: hear enough of them
    // to meet every kind, and take the middle one as the typical.
    std::vector<float> explosions;
    for (int i = 0; i < 9; ++i) {
        explosions.push_back(peak(explosionHeard(menu.effectsVolume(), {}, {})));
    }
    std::sort(explosions.begin(), explosions.end());
    const float typical = explosions[explosions.size() / 2];
    ASSERT_GT(typical, 0.0f);
    EXPECT_LE(std::abs(decibels(music, typical)), 6.0)
        << "music peak " << music << ", typical explosion peak " << typical;
}

TEST(SoundLevels, AnExplosionIsHeardFromItsSideOfTheScreenAndTheMusicFromTheMiddle) {
    FirstRunMenu menu;
    const std::vector<float> music = menu.heard();
    for (std::size_t i = 0; i + 1 < music.size(); i += 2) {
        ASSERT_EQ(music[i], music[i + 1]) << "frame " << i / 2;
    }

    // The camera is away from the origin: the side is measured from it.
    const Vec2 camera{40.0f, 3.0f};
    struct Case {
        const char* where;
        float offset;
    };
    for (const Case c : {Case{"left", -3.0f}, Case{"centre", 0.0f}, Case{"right", 3.0f}}) {
        SCOPED_TRACE(c.where);
        const Channels e =
            energy(explosionHeard(menu.effectsVolume(), camera, camera + Vec2{c.offset, 0.0f}));
        ASSERT_GT(e.left + e.right, 0.0);
        const double balance = e.left / e.right;
        if (c.offset < 0.0f) {
            EXPECT_GT(balance, 2.0);
        } else if (c.offset > 0.0f) {
            EXPECT_LT(balance, 0.5);
        } else {
            EXPECT_NEAR(balance, 1.0, 1e-6);
        }
    }
}

}  // namespace
