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

// Sums the squares from index `from`, which counts floats, not stereo frames, so callers double
// their frame counts. A `from` past the end gives 0.
double energy(const std::vector<float>& samples, std::size_t from = 0) {
    double sum = 0.0;
    for (std::size_t i = from; i < samples.size(); ++i) sum += samples[i] * samples[i];
    return sum;
}

// Stereo frames whose level is above a faint floor.
std::size_t soundingFrames(const std::vector<float>& samples) {
    std::size_t count = 0;
    // Steps over whole frames and reads only the left sample; the i + 1 bound also copes with an
    // empty buffer.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(samples[i]) > 1e-3f) ++count;
    }
    return count;
}

ClipRef tone(double hz, double seconds) {
    return AudioClip::create("tone", synth::tone(Waveform::Sine, hz, seconds, 0.5f));
}

// A listening engine with one sound source, on an object named `name`.
struct Heard {
    TestWorld world;
    AudioSource& source;

    explicit Heard(const char* name = "Plane") : source(listeningSource(world, name)) {}
    std::vector<float> samples() { return world.engine.audio().capture().keptSamples(); }

    static AudioSource& listeningSource(TestWorld& world, const char* name) {
        world.engine.audio().listen();
        return world.scene().createObject(name).addComponent<AudioSource>();
    }
};

}  // namespace

TEST(AudioSource, LowPassOnTheMusicTakesHighTonesAndLeavesLowOnes) {
    // The bounds are shares of energy, filtered run over open run, so 0.05 means at most 5% of the
    // tone's energy may survive.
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
            // A new world per run keeps the other run's sound out of the capture.
            TestWorld world;
            world.engine.audio().listen();
            GameObject& camera = world.scene().createObject("Main Camera");
            auto& music = camera.addComponent<AudioSource>();
            music.clip = tone(c.toneHz, 1.0);
            // One second holds a whole number of cycles of either tone, so the loop joins without
            // a click that would add energy at other frequencies.
            music.loop = true;
            music.playOnAwake = true;
            camera.addComponent<AudioLowPassFilter>().cutoffFrequency =
                filtered ? c.cutoff : 22000.0f;
            world.frames(120);
            // The last second, after the filter's glide has settled.
            const auto samples = world.engine.audio().capture().keptSamples();
            // If less than a second was kept, the unsigned subtraction wraps to a huge index and
            // energy() returns 0, which the assertion below turns into a failure for the open run.
            heard[filtered] = energy(samples, samples.size() - 2 * 48000);
        }
        // Guards the division, and stops a silent run from passing as a well filtered one.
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
        Heard h;
        h.source.pitch = pitches[i];
        h.world.frames(1);
        h.source.playOneShot(tone(440.0, 0.5), 1.0f);
        h.world.frames(90);
        const auto samples = h.samples();
        lengths[i] = soundingFrames(samples);
        levels[i] = energy(samples);
    }
    EXPECT_NEAR(static_cast<double>(lengths[1]) / lengths[0], 2.0, 0.05);

    Heard h;
    h.source.volume = 0.5f;
    h.world.frames(1);
    h.source.playOneShot(tone(440.0, 0.5), 1.0f);
    h.world.frames(90);
    // Half the amplitude is a quarter of the energy.
    EXPECT_NEAR(energy(h.samples()) / levels[0], 0.25, 0.03);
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
        Heard h;
        h.world.frames(1);
        h.source.playOneShot(tone(440.0, 0.25), 1.0f);
        h.world.frames(60);
        const std::size_t firstEnd = h.samples().size();
        const double first = energy(h.samples());
        ASSERT_GT(first, 0.0);
        h.source.volume = c.whileSilent;
        h.world.frames(1);
        h.source.playOneShot(tone(440.0, 0.25), 1.0f);
        h.world.frames(1);
        h.source.volume = c.whilePlaying;
        h.world.frames(60);
        const double next = energy(h.samples(), firstEnd);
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
        Heard h("Main Camera");
        h.world.frames(90);
        h.source.clip = tone(220.0, 1.0);
        h.source.loop = true;
        h.source.play();
        h.world.frames(30);
        h.source.volume = laterVolumes[i];
        h.world.frames(60);
        // The last half second, well after the change.
        const auto samples = h.samples();
        heard[i] = energy(samples, samples.size() - 2 * 24000);
    }
    ASSERT_GT(heard[0], 0.0);
    // Half the amplitude is a quarter of the energy.
    EXPECT_NEAR(heard[1] / heard[0], 0.25, 0.03);
}

TEST(AudioSource, DestroyingTheSourceStopsItsSound) {
    Heard h("Explosion");
    h.world.frames(1);
    h.source.playOneShot(tone(300.0, 2.0), 1.0f);
    h.world.frames(10);
    h.world.scene().destroy(h.source.gameObject());
    h.world.frames(30);
    const auto samples = h.samples();
    // The last quarter second is silent.
    EXPECT_LT(energy(samples, samples.size() - 2 * 12000), 1e-6);
}
