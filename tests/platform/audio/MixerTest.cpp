#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// The left channel of `frames` mixed frames; checks on the way that both
// channels carry the same mono mix.
std::vector<float> render(Mixer& mixer, int frames) {
    // Frames are interleaved left and right, so the buffer holds two floats for each.
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    mixer.mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Panned voices would fail here, which is why panned() calls mix() itself.
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        left[i] = stereo[2 * i];
    }
    return left;
}

// With a constant clip the output sample is the clip's level times the gains, so gains and fades
// can be read straight from the output.
std::shared_ptr<const AudioClip> level(float value, double seconds) {
    return AudioClip::create("level", Samples(std::llround(seconds * kSampleRate), value));
}

std::shared_ptr<const AudioClip> sine(double hz, double seconds, float amplitude = 0.5f) {
    return AudioClip::create("sine", synth::tone(Waveform::Sine, hz, seconds, amplitude));
}

// Counts samples that are not exactly zero. A sine touches zero within its cycles, so lengths are
// measured on constant clips.
long countAudible(const std::vector<float>& s) {
    return std::count_if(s.begin(), s.end(), [](float x) { return x != 0.0f; });
}

double energy(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return sum;
}

TEST(MixerTest, PitchStretchesTheClip) {
    const auto clip = level(0.5f, 0.1);
    for (float pitch : {1.0f, 0.5f, 2.0f, 0.75f}) {
        SCOPED_TRACE(pitch);
        Mixer mixer;
        ASSERT_TRUE(mixer.playOneShot(clip, 1.0f, pitch).valid());
        // The clip has 4800 samples, so pitch 0.75 should sound for 6400 frames and pitch 2 for
        // 2400.
        const long expected = std::lround(4800 / pitch);
        // The longest case takes 9600 frames, so 20000 outlast it and the voice must have been
        // released.
        EXPECT_NEAR(countAudible(render(mixer, 20000)), expected, 2);
        EXPECT_EQ(mixer.activeVoiceCount(), 0);
    }
}

TEST(MixerTest, PitchResamplesSmoothly) {
    // Half speed of a ramp must fill the gaps with in-between values.
    Samples ramp(100);
    for (int i = 0; i < 100; ++i) ramp[i] = 0.005f * i;
    Mixer mixer;
    mixer.playOneShot(AudioClip::create("ramp", ramp), 1.0f, 0.5f);
    const auto out = render(mixer, 200);
    // Output frame i reads clip position i / 2: frame 3 reads position 1.5 and gives 0.0075. The
    // loop ends at frame 197, position 98.5, the last one with ramp samples on both sides.
    for (int i = 0; i < 198; ++i) EXPECT_NEAR(out[i], 0.0025f * i, 1e-6f) << i;
}

TEST(MixerTest, MusicLoopsWithoutAGap) {
    // 50 ms holding exactly five cycles of 100 Hz: a seamless loop is the same
    // as one unbroken 100 Hz tone.
    Mixer mixer;
    mixer.setMusic(sine(100.0, 0.05));
    // Three full loops of 2400 samples and the start of a fourth, so the join is crossed three
    // times.
    const auto out = render(mixer, 2400 * 3 + 100);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 100.0 * i / kSampleRate);
        ASSERT_NEAR(out[i], expected, 1e-4) << "frame " << i;
    }
}

TEST(MixerTest, FilterMufflesMusicOnly) {
    struct Case {
        const char* name;
        bool asMusic;
        double minKept;
        double maxKept;
    };
    // The same cutoff is set for both cases: music may keep at most 5% of a 4000 Hz tone, while a
    // one-shot must stay within 1% of the open mixer.
    const Case cases[] = {{"music", true, 0.0, 0.05}, {"one-shot", false, 0.99, 1.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = sine(4000.0, 0.5);
        Mixer open;
        Mixer muffled;
        muffled.setMusicCutoff(500.0f);
        for (Mixer* m : {&open, &muffled}) {
            if (c.asMusic) {
                m->setMusic(clip);
            } else {
                m->playOneShot(clip);
            }
            render(*m, 2400);  // let the filter settle
        }
        // Both mixers have advanced 2400 frames, so the same stretch is compared. The clip's 24000
        // frames outlast the 12000 used, so the one-shot does not end midway.
        const double kept = energy(render(muffled, 9600)) / energy(render(open, 9600));
        EXPECT_GE(kept, c.minKept);
        EXPECT_LE(kept, c.maxKept);
    }
}

TEST(MixerTest, ManyOneShotsStayInRangeAndTheOldestIsStolen) {
    Mixer mixer;
    std::vector<VoiceHandle> handles;
    // Once the voices run out, each new one-shot takes the place of the oldest. With 64 voices,
    // handles 0 to 135 are gone and 136 to 199 still play.
    for (int i = 0; i < 200; ++i) handles.push_back(mixer.playOneShot(level(0.9f, 1.0)));
    EXPECT_EQ(mixer.activeVoiceCount(), Mixer::kMaxVoices);
    EXPECT_FALSE(mixer.isPlaying(handles.front()));
    EXPECT_FALSE(mixer.isPlaying(handles[200 - Mixer::kMaxVoices - 1]));
    EXPECT_TRUE(mixer.isPlaying(handles[200 - Mixer::kMaxVoices]));
    EXPECT_TRUE(mixer.isPlaying(handles.back()));

    // The raw sum would be 64 * 0.9 = 57.6, far over full scale.
    const auto out = render(mixer, 4800);
    for (float x : out) {
        ASSERT_TRUE(std::isfinite(x));
        ASSERT_LE(std::abs(x), 1.0f);
    }
    // Limited, not muted: 64 loud voices still come out near full scale.
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.95f);
}

TEST(MixerTest, LimiterLeavesQuietSumsAlone) {
    Mixer mixer;
    // Three times 0.2 is 0.6, which must come out unscaled: the limiter may act on loud sums only.
    for (int i = 0; i < 3; ++i) mixer.playOneShot(level(0.2f, 0.1));
    const auto out = render(mixer, 100);
    for (float x : out) ASSERT_FLOAT_EQ(x, 0.6f);
}

TEST(MixerTest, ZeroVolumeIsSilent) {
    // The cases silence a different gain each, either from the start or after the sound was
    // started; the latter have to glide down first.
    struct Case {
        const char* name;
        std::function<void(Mixer&)> setUp;
    };
    const auto clip = sine(440.0, 1.0);
    const Case cases[] = {
        {"one-shot at volume 0", [&](Mixer& m) { m.playOneShot(clip, 0.0f); }},
        {"group at volume 0",
         [&](Mixer& m) {
             // The braces hold the group number and the group's volume.
             m.playOneShot(clip, 1.0f, 1.0f, {3, 0.0f});
         }},
        {"voice turned down", [&](Mixer& m) { m.setVoiceVolume(m.playOneShot(clip), 0.0f); }},
        {"group turned down",
         [&](Mixer& m) {
             m.playOneShot(clip, 1.0f, 1.0f, {3, 1.0f});
             m.setGroupVolume(3, 0.0f);
         }},
        {"music at volume 0", [&](Mixer& m) { m.setMusic(clip, 0.0f); }},
        {"music turned down",
         [&](Mixer& m) {
             m.setMusic(clip);
             m.setMusicVolume(0.0f);
         }},
        {"master at 0",
         [&](Mixer& m) {
             // Music and a one-shot together, because the master has to silence both paths.
             m.setMusic(clip);
             m.playOneShot(clip);
             m.setMasterVolume(0.0f);
         }},
        {"negative master clamps to 0",
         [&](Mixer& m) {
             m.playOneShot(clip);
             m.setMasterVolume(-3.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer;
        c.setUp(mixer);
        // 480 frames are 10 ms, twice the glide, so exact zeros can be demanded afterwards.
        render(mixer, 480);  // volume changes glide over 5 ms
        EXPECT_EQ(countAudible(render(mixer, 4800)), 0);
    }
}

TEST(MixerTest, VolumesScaleTheLevel) {
    Mixer mixer;
    const VoiceHandle voice = mixer.playOneShot(level(0.5f, 1.0), 0.8f, 1.0f, {1, 0.5f});
    // 0.5 * 0.8 * 0.5 = 0.2 in the very first frame: volumes given at the start apply at once,
    // without a fade in.
    EXPECT_FLOAT_EQ(render(mixer, 1).front(), 0.2f);
    mixer.setVoiceVolume(voice, 1.0f);
    mixer.setGroupVolume(1, 1.0f);
    mixer.setMasterVolume(0.5f);
    render(mixer, 480);
    // After the glides only the master still reduces the level: 0.5 * 1 * 1 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(render(mixer, 1).front(), 0.25f);
}

TEST(MixerTest, StopGroupEndsOnlyThatGroup) {
    Mixer mixer;
    const auto clip = level(0.1f, 1.0);
    const VoiceHandle a = mixer.playOneShot(clip, 1.0f, 1.0f, {1});
    const VoiceHandle b = mixer.playOneShot(clip, 1.0f, 1.0f, {1});
    const VoiceHandle c = mixer.playOneShot(clip, 1.0f, 1.0f, {2});
    mixer.stopGroup(1);
    // Stopped voices go on sounding while they fade, so the handles are checked only after 480
    // frames.
    const auto fade = render(mixer, 480);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.isPlaying(c));
    // The stop fades rather than cuts: no step bigger than the glide allows.
    for (std::size_t i = 1; i < fade.size(); ++i) {
        // Two voices of 0.1 fade together, so one sample may change by 0.2 times the largest gain
        // step; the extra 1e-6 covers rounding.
        ASSERT_LE(std::abs(fade[i] - fade[i - 1]), 0.2f * GainGlide::kStepPerSample + 1e-6f);
    }
    // Only the voice of group 2 is left.
    EXPECT_FLOAT_EQ(fade.back(), 0.1f);
}

TEST(MixerTest, MusicSwitchesAndStopsWithoutCutting) {
    Mixer mixer;
    mixer.setMusic(level(0.4f, 0.01));
    EXPECT_FLOAT_EQ(render(mixer, 10).back(), 0.4f);
    mixer.setMusic(level(0.2f, 0.01));
    auto out = render(mixer, 480);
    // The new track enters at its full 0.2 while the old 0.4 has barely begun to fade, so the
    // first frame is close to 0.6.
    EXPECT_GT(out.front(), 0.55f);  // the old track is still fading out
    EXPECT_FLOAT_EQ(out.back(), 0.2f);
    mixer.stopMusic();
    // Stopped music reports as not playing at once, although its fade is still to be heard.
    EXPECT_FALSE(mixer.isMusicPlaying());
    out = render(mixer, 480);
    EXPECT_GT(out.front(), 0.19f);
    // The fade must end in exact silence, not in a small leftover level.
    EXPECT_EQ(out.back(), 0.0f);
}

TEST(MixerTest, RefusedCallsWarnAndPlayNothing) {
    const auto clip = level(0.5f, 0.1);
    struct Case {
        const char* name;
        // Music calls return no handle, so those cases hand back an empty one. For them the
        // warning and the silence are the real checks.
        std::function<VoiceHandle(Mixer&)> play;
    };
    const Case cases[] = {
        {"no clip", [](Mixer& m) { return m.playOneShot(nullptr); }},
        {"zero pitch", [&](Mixer& m) { return m.playOneShot(clip, 1.0f, 0.0f); }},
        {"negative pitch", [&](Mixer& m) { return m.playOneShot(clip, 1.0f, -1.0f); }},
        {"NaN pitch", [&](Mixer& m) { return m.playOneShot(clip, 1.0f, std::nanf("")); }},
        {"NaN volume", [&](Mixer& m) { return m.playOneShot(clip, std::nanf("")); }},
        {"NaN pan", [&](Mixer& m) { return m.playOneShot(clip, 1.0f, 1.0f, {}, std::nanf("")); }},
        {"infinite pan", [&](Mixer& m) { return m.playOneShot(clip, 1.0f, 1.0f, {}, INFINITY); }},
        {"empty music",
         [](Mixer& m) {
             m.setMusic(AudioClip::create("empty", {}));
             return VoiceHandle{};
         }},
        {"NaN music volume",
         [&](Mixer& m) {
             m.setMusic(clip, std::nanf(""));
             return VoiceHandle{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a warning from an earlier one cannot satisfy the check.
        Log::clear();
        Mixer mixer;
        EXPECT_FALSE(c.play(mixer).valid());
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Mixer:"));
        EXPECT_EQ(countAudible(render(mixer, 4800)), 0);
    }
}

// One frame of a steady level played with `pan`, beside centred music.
std::pair<float, float> panned(float pan, bool withMusic) {
    Mixer mixer;
    if (withMusic) mixer.setMusic(level(0.1f, 1.0), 1.0f);
    mixer.playOneShot(level(0.25f, 0.1), 1.0f, 1.0f, {}, pan);
    // Mixed directly because the two channels are meant to differ.
    std::vector<float> stereo(2 * 256);
    mixer.mix(stereo.data(), 256);
    // Past the filter's and the glides' first samples.
    return {stereo[2 * 200], stereo[2 * 200 + 1]};
}

TEST(MixerTest, OneShotsPanWithEqualPowerWhileTheMusicStaysCentred) {
    const float centre = panned(0.0f, false).first;
    EXPECT_FLOAT_EQ(panned(0.0f, false).second, centre);
    struct Case {
        float pan;
        bool louderLeft;
    };
    // Negative pan is left. The -4 case is out of range and must act as -1.
    for (const Case c : {Case{-1.0f, true}, Case{-0.5f, true}, Case{0.3f, false}, Case{1.0f, false},
                         Case{-4.0f, true}}) {
        SCOPED_TRACE(c.pan);
        // Constant power means a sound panned hard to one side is louder there than when centred,
        // by the square root of 2.
        const auto [left, right] = panned(c.pan, false);
        EXPECT_EQ(left > right, c.louderLeft);
        // The same power as the centred sound, whatever the side.
        EXPECT_NEAR(left * left + right * right, 2.0f * centre * centre, 1e-5f);
    }
    // Hard to one side (and a pan past it) leaves the other ear silent.
    EXPECT_NEAR(panned(-1.0f, false).second, 0.0f, 1e-6f);
    // The pairs must match exactly, since the excess pan is clamped before the gains are worked
    // out.
    EXPECT_EQ(panned(-4.0f, false), panned(-1.0f, false));

    // The music adds the same to both channels, panned sound or not.
    const auto [musicLeft, musicRight] = panned(-0.5f, true);
    const auto [alone, aloneRight] = panned(-0.5f, false);
    // Subtracting the run without music leaves only the music's share in each channel.
    EXPECT_NEAR(musicLeft - alone, musicRight - aloneRight, 1e-6f);
    // Without this, music that was missing altogether would pass the comparison above.
    EXPECT_GT(musicLeft - alone, 0.0f);
}

TEST(MixerTest, SettingsThatCannotBeMetKeepTheirValues) {
    Mixer mixer;
    mixer.setMusicVolume(0.3f);
    mixer.setMasterVolume(0.6f);
    mixer.setMusicCutoff(700.0f);
    mixer.setMusicVolume(std::nanf(""));
    // Infinity is refused and the old value stays, unlike a finite negative master volume, which
    // is clamped to 0.
    mixer.setMasterVolume(INFINITY);
    mixer.setMusicCutoff(std::nanf(""));
    EXPECT_FLOAT_EQ(mixer.musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(mixer.musicCutoff(), 700.0f);
}

TEST(MixerTest, MixIgnoresEmptyRequests) {
    Mixer mixer;
    mixer.playOneShot(level(0.5f, 0.1));
    // 7 lies outside the mixer's output range, so any write would show.
    std::vector<float> untouched(8, 7.0f);
    mixer.mix(untouched.data(), 0);
    mixer.mix(untouched.data(), -4);
    mixer.mix(nullptr, 4);
    EXPECT_EQ(untouched, std::vector<float>(8, 7.0f));
    // All 4800 frames of the clip are still to come, so the ignored calls did not move the voice
    // on either, not even the null buffer with a positive count.
    EXPECT_EQ(countAudible(render(mixer, 4800)), 4800);
}

TEST(MixerTest, SkippingMovesEverythingOnAsMixingWould) {
    const auto blip = level(0.4f, 0.03);
    const auto longTone = sine(330.0, 0.5);
    const auto loopA = sine(220.0, 0.2, 0.3f);
    const auto loopB = sine(440.0, 0.3, 0.3f);
    // Exactly as long as the first stretch, and as the first two.
    const auto firstStretch = level(0.3f, 800.0 / kSampleRate);
    const auto firstTwo = level(0.3f, 1824.0 / kSampleRate);
    using Step = std::function<void(Mixer&)>;
    // What each case does before each of a run of uneven stretches of time.
    const std::vector<std::vector<Step>> cases = {
        {[&](Mixer& m) {
             m.playOneShot(blip, 1.0f, 0.75f);
             m.playOneShot(blip, 0.5f, 1.3f);
         },
         {},
         {}},
        // At its own pitch, ending inside a stretch, on its last frame, and
        // on the last frame of the next one.
        {[&](Mixer& m) {
             m.playOneShot(blip, 0.7f);
             m.playOneShot(firstStretch);
             m.playOneShot(firstTwo, 0.5f);
         },
         [](Mixer& m) { m.setMasterVolume(0.5f); },
         {}},
        {[&](Mixer& m) {
             m.playOneShot(longTone, 1.0f, 1.0f, {3, 1.0f});
         },
         [](Mixer& m) { m.setGroupVolume(3, 0.2f); },
         [](Mixer& m) { m.stopGroup(3); },
         {}},
        {[&](Mixer& m) { m.setMusic(loopA, 0.8f); },
         [&](Mixer& m) {
             m.setMusic(loopB, 0.5f);
             m.setMasterVolume(0.4f);
         },
         [](Mixer& m) { m.stopMusic(); },
         {},
         [&](Mixer& m) { m.setMusic(loopA); }},
    };
    const int stretches[] = {800, 1024, 37, 800, 256};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        Mixer mixed;
        Mixer skipped;
        for (std::size_t i = 0; i < cases[c].size(); ++i) {
            if (cases[c][i]) {
                cases[c][i](mixed);
                cases[c][i](skipped);
            }
            const int frames = stretches[i % std::size(stretches)];
            render(mixed, frames);
            skipped.skip(frames);
            EXPECT_EQ(skipped.activeVoiceCount(), mixed.activeVoiceCount()) << i;
            EXPECT_EQ(skipped.isMusicPlaying(), mixed.isMusicPlaying()) << i;
        }
        // With the filter open nothing is lost by skipping: what follows
        // sounds exactly the same.
        EXPECT_EQ(render(skipped, 4800), render(mixed, 4800));
    }
}

}  // namespace
}  // namespace platform
