// Sound sources in a running engine, measured on what the headless capture
// heard.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

double energy(const std::vector<float>& samples, std::size_t from = 0) {
    double sum = 0.0;
    for (std::size_t i = from; i < samples.size(); ++i) sum += samples[i] * samples[i];
    return sum;
}

// Stereo frames whose level is above a faint floor.
std::size_t soundingFrames(const std::vector<float>& samples) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(samples[i]) > 1e-3f) ++count;
    }
    return count;
}

ClipRef tone(double hz, double seconds) {
    return AudioClip::create("tone", synth::tone(Waveform::Sine, hz, seconds, 0.5f));
}

}  // namespace

TEST(AudioSource, LowPassOnTheMusicTakesHighTonesAndLeavesLowOnes) {
    struct Case {
        double toneHz;
        float cutoff;
        double keptAtLeast;
        double keptAtMost;
    };
    const Case cases[] = {{4000.0, 500.0f, 0.0, 0.05}, {200.0, 500.0f, 0.8, 1.2}};
    for (const Case& c : cases) {
        double heard[2] = {};
        for (int filtered = 0; filtered < 2; ++filtered) {
            TestWorld world;
            world.engine.audio().listen();
            GameObject& camera = world.scene().createObject("Main Camera");
            auto& music = camera.addComponent<AudioSource>();
            music.clip = tone(c.toneHz, 1.0);
            music.loop = true;
            music.playOnAwake = true;
            camera.addComponent<AudioLowPassFilter>().cutoffFrequency =
                filtered ? c.cutoff : 22000.0f;
            world.frames(120);
            // The last second, after the filter's glide has settled.
            const auto samples = world.engine.audio().capture().keptSamples();
            heard[filtered] = energy(samples, samples.size() - 2 * 48000);
        }
        ASSERT_GT(heard[0], 0.0) << c.toneHz;
        const double kept = heard[1] / heard[0];
        EXPECT_GE(kept, c.keptAtLeast) << c.toneHz;
        EXPECT_LE(kept, c.keptAtMost) << c.toneHz;
    }
}

TEST(AudioSource, OneShotAtHalfPitchLastsTwiceAsLongAndFollowsTheVolume) {
    std::size_t lengths[2] = {};
    double levels[2] = {};
    const float pitches[] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        TestWorld world;
        world.engine.audio().listen();
        auto& source = world.scene().createObject("Plane").addComponent<AudioSource>();
        source.pitch = pitches[i];
        world.frames(1);
        source.playOneShot(tone(440.0, 0.5), 1.0f);
        world.frames(90);
        const auto samples = world.engine.audio().capture().keptSamples();
        lengths[i] = soundingFrames(samples);
        levels[i] = energy(samples);
    }
    EXPECT_NEAR(static_cast<double>(lengths[1]) / lengths[0], 2.0, 0.05);

    TestWorld world;
    world.engine.audio().listen();
    auto& source = world.scene().createObject("Plane").addComponent<AudioSource>();
    source.volume = 0.5f;
    world.frames(1);
    source.playOneShot(tone(440.0, 0.5), 1.0f);
    world.frames(90);
    // Half the amplitude is a quarter of the energy.
    EXPECT_NEAR(energy(world.engine.audio().capture().keptSamples()) / levels[0], 0.25, 0.03);
}

// A source whose sound has ended has nothing to re-level; its next sound
// still starts at the volume of then and follows changes made while it plays.
TEST(AudioSource, ANextSoundFollowsTheVolumeAfterTheSourceFellSilent) {
    struct Case {
        const char* what;
        // Volume set while silent, then once the next sound is a frame old.
        float whileSilent;
        float whilePlaying;
        double levelAtLeast;
        double levelAtMost;
    };
    const Case cases[] = {
        {"kept", 1.0f, 1.0f, 0.95, 1.05},
        {"lowered while silent", 0.5f, 0.5f, 0.22, 0.28},
        {"lowered while playing", 1.0f, 0.5f, 0.24, 0.32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        world.engine.audio().listen();
        auto& source = world.scene().createObject("Plane").addComponent<AudioSource>();
        world.frames(1);
        source.playOneShot(tone(440.0, 0.25), 1.0f);
        world.frames(60);
        const std::size_t firstEnd = world.engine.audio().capture().keptSamples().size();
        const double first = energy(world.engine.audio().capture().keptSamples());
        ASSERT_GT(first, 0.0);
        source.volume = c.whileSilent;
        world.frames(1);
        source.playOneShot(tone(440.0, 0.25), 1.0f);
        world.frames(1);
        source.volume = c.whilePlaying;
        world.frames(60);
        const double next = energy(world.engine.audio().capture().keptSamples(), firstEnd);
        EXPECT_GE(next / first, c.levelAtLeast);
        EXPECT_LE(next / first, c.levelAtMost);
    }
}

// Music started by a source that sat silent long enough to leave the frame
// passes still follows its later volume changes.
TEST(AudioSource, MusicFromASourceThatSatSilentFollowsTheVolume) {
    double heard[2] = {};
    const float laterVolumes[] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        TestWorld world;
        world.engine.audio().listen();
        auto& source = world.scene().createObject("Main Camera").addComponent<AudioSource>();
        world.frames(90);
        source.clip = tone(220.0, 1.0);
        source.loop = true;
        source.play();
        world.frames(30);
        source.volume = laterVolumes[i];
        world.frames(60);
        // The last half second, well after the change.
        const auto samples = world.engine.audio().capture().keptSamples();
        heard[i] = energy(samples, samples.size() - 2 * 24000);
    }
    ASSERT_GT(heard[0], 0.0);
    // Half the amplitude is a quarter of the energy.
    EXPECT_NEAR(heard[1] / heard[0], 0.25, 0.03);
}

TEST(AudioSource, DestroyingTheSourceStopsItsSound) {
    TestWorld world;
    world.engine.audio().listen();
    GameObject& explosion = world.scene().createObject("Explosion");
    auto& source = explosion.addComponent<AudioSource>();
    world.frames(1);
    source.playOneShot(tone(300.0, 2.0), 1.0f);
    world.frames(10);
    world.scene().destroy(explosion);
    world.frames(30);
    const auto samples = world.engine.audio().capture().keptSamples();
    // The last quarter second is silent.
    EXPECT_LT(energy(samples, samples.size() - 2 * 12000), 1e-6);
}
