/*
 * Checks the sample generators and the functions that shape or combine their buffers, all at 48000
 * samples per second. Generators return a new buffer, while the envelope, mixing and appending
 * functions change the one they are given. Most expectations come from arithmetic on constant
 * buffers or from counting cycles. Invalid arguments must log a warning and yield either nothing
 * or the untouched buffer.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/core/Log.h"

namespace platform {
namespace {

int upwardCrossings(const Samples& s, std::size_t from, std::size_t to) {
    int count = 0;
    // Index 1 is the earliest possible because each step looks at the sample before. A tone
    // starting at zero has no crossing at its start, so the count can be one below the number of
    // cycles.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++count;
    }
    return count;
}

float peak(const Samples& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

TEST(SynthTest, EveryWaveformHasItsLengthPitchAndLevelAndStartsSilent) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Samples s = synth::tone(wave, 1000.0, 0.1, 0.5f);
        ASSERT_EQ(s.size(), 4800u);
        // 1000 Hz over 0.1 s is 100 cycles.
        EXPECT_NEAR(upwardCrossings(s, 0, s.size()), 100, 1);
        EXPECT_NEAR(peak(s), 0.5f, 0.03f);
        // Holds for the square wave too, so a tone does not begin with a jump.
        EXPECT_NEAR(s[0], 0.0f, 1e-6f);
    }
}

TEST(SynthTest, SweepGlidesEvenlyInOctaves) {
    // 200 Hz to 800 Hz over one second, two octaves: the cycle count is the
    // integral of 200 * 4^t, about 433 (a straight-line glide would give 500).
    const Samples s = synth::sweep(Waveform::Sine, 200.0, 800.0, 1.0);
    ASSERT_EQ(s.size(), 48000u);
    EXPECT_NEAR(upwardCrossings(s, 0, s.size()), 433, 2);
    // The first tenth of a second holds 200 * (4^0.1 - 1) / ln 4, about 21 cycles, and the last
    // about 75. A straight-line glide would give 23 and 77.
    EXPECT_NEAR(upwardCrossings(s, 0, 4800), 21, 1);
    EXPECT_NEAR(upwardCrossings(s, 43200, 48000), 75, 1);
}

TEST(SynthTest, NoiseIsBoundedCentredAndReproducible) {
    // The last argument is the seed: the same one must repeat the noise exactly, and another must
    // change it.
    const Samples a = synth::noise(1.0, 0.5f, 7);
    ASSERT_EQ(a.size(), 48000u);
    EXPECT_LE(peak(a), 0.5f);
    const double mean = std::accumulate(a.begin(), a.end(), 0.0) / a.size();
    EXPECT_NEAR(mean, 0.0, 0.01);
    const double meanSquare =
        std::inner_product(a.begin(), a.end(), a.begin(), 0.0) / static_cast<double>(a.size());
    // Values spread evenly between -a and a have a root mean square of a / sqrt(3), here about
    // 0.289. Noise bunched near zero or at the limits would miss it.
    EXPECT_NEAR(std::sqrt(meanSquare), 0.5 / std::sqrt(3.0), 0.01);
    EXPECT_EQ(a, synth::noise(1.0, 0.5f, 7));
    EXPECT_NE(a, synth::noise(1.0, 0.5f, 8));
}

TEST(SynthTest, AdsrShapesLevelOverTime) {
    // On a buffer of ones the result is the envelope itself.
    Samples s(48000, 1.0f);
    // The release takes the last 0.2 s of the buffer, from sample 38400, so the sustain fills
    // whatever lies between the decay and that point.
    synth::applyAdsr(s, {.attack = 0.1, .decay = 0.1, .sustain = 0.5f, .release = 0.2});
    EXPECT_NEAR(s[0], 0.0f, 1e-6f);
    EXPECT_NEAR(s[2400], 0.5f, 0.01f);    // half way up the attack
    EXPECT_NEAR(s[4800], 1.0f, 0.01f);    // top of the attack
    EXPECT_NEAR(s[7200], 0.75f, 0.01f);   // half way down the decay
    EXPECT_NEAR(s[24000], 0.5f, 0.01f);   // sustain
    EXPECT_NEAR(s[43200], 0.25f, 0.01f);  // half way through the release
    EXPECT_NEAR(s.back(), 0.0f, 0.01f);
}

TEST(SynthTest, AdsrOnAShortBufferKeepsItsShape) {
    // The phases add up to 0.4 s but the buffer is 0.1 s: everything shrinks by 4.
    Samples s(4800, 1.0f);
    // Attack and decay shrink to 1200 samples each and the release to 2400, which leaves no
    // sustain stretch: the peak is at 1200 and the release starts at 2400.
    synth::applyAdsr(s, {.attack = 0.1, .decay = 0.1, .sustain = 0.5f, .release = 0.2});
    EXPECT_NEAR(s[1200], 1.0f, 0.01f);
    EXPECT_NEAR(s[2400], 0.5f, 0.01f);
    EXPECT_NEAR(s.back(), 0.0f, 0.01f);
}

TEST(SynthTest, DecayFallsByEPerTimeConstant) {
    Samples s(48000, 1.0f);
    // 0.1 s is 4800 samples, so the level falls to 1/e there and to 1/e^2 at 9600.
    synth::applyDecay(s, 0.1);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_NEAR(s[4800], std::exp(-1.0f), 1e-3f);
    EXPECT_NEAR(s[9600], std::exp(-2.0f), 1e-3f);
}

TEST(SynthTest, MixIntoLayersAndAppendChains) {
    Samples s(4800, 1.0f);
    // The layer starts at 0.05 s, sample 2400, at half gain, and the buffer grows to 2400 + 4800 =
    // 7200. The overlap reads 1 + 0.5 and the new tail 0.5.
    synth::mixInto(s, Samples(4800, 1.0f), 0.05, 0.5f);
    ASSERT_EQ(s.size(), 7200u);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_FLOAT_EQ(s[2400], 1.5f);
    EXPECT_FLOAT_EQ(s[4799], 1.5f);
    EXPECT_FLOAT_EQ(s[4800], 0.5f);
    // Appended samples start right after the last one, with no overlap or gap.
    synth::append(s, Samples(100, -1.0f));
    ASSERT_EQ(s.size(), 7300u);
    EXPECT_FLOAT_EQ(s[7199], 0.5f);
    EXPECT_FLOAT_EQ(s[7200], -1.0f);
}

TEST(SynthTest, InvalidArgumentsWarnAndChangeNothing) {
    const Samples original(480, 1.0f);
    struct Case {
        const char* name;
        std::function<Samples()> make;
    };
    // 30000 Hz is over half of 48000, and 1e9 seconds would need 4.8e13 samples, so both must be
    // refused before any buffer is made.
    const Case cases[] = {
        {"zero frequency", [] { return synth::tone(Waveform::Sine, 0.0, 1.0); }},
        {"frequency above half the rate", [] { return synth::tone(Waveform::Saw, 30000.0, 1.0); }},
        {"negative duration", [] { return synth::tone(Waveform::Sine, 440.0, -1.0); }},
        {"endless duration", [] { return synth::noise(1e9); }},
        {"NaN duration", [] { return synth::noise(std::nan("")); }},
        {"NaN amplitude", [] { return synth::tone(Waveform::Sine, 440.0, 1.0, std::nanf("")); }},
        {"NaN sweep end", [] { return synth::sweep(Waveform::Sine, 440.0, std::nan(""), 1.0); }},
        {"negative attack",
         [&] {
             // Works on a copy, so `original` stays intact for the comparison below.
             Samples s = original;
             synth::applyAdsr(s, {.attack = -1.0});
             return s;
         }},
        {"sustain above one",
         [&] {
             Samples s = original;
             synth::applyAdsr(s, {.sustain = 2.0f});
             return s;
         }},
        {"zero decay time",
         [&] {
             Samples s = original;
             synth::applyDecay(s, 0.0);
             return s;
         }},
        {"negative mix offset",
         [&] {
             Samples s = original;
             synth::mixInto(s, original, -1.0);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        const Samples result = c.make();
        // Refused generators return an empty buffer; refused in-place functions leave theirs as it
        // was.
        EXPECT_TRUE(result.empty() || result == original);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Synth:"));
    }
}

}  // namespace
}  // namespace platform
