/*
 * Runs tones and noise through LowPassFilter, which processes a mono buffer in place and carries
 * its state from one process() call to the next. A new cutoff set between calls is approached by a
 * glide, so the tests either skip the settling samples or look closely at them for clicks. Input
 * is always kept beside the output for comparison. The last tests cover the difference between the
 * cutoff asked for and the one in effect.
 */
#include "platform/audio/LowPassFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

double energy(const std::vector<float>& s, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
    return sum;
}

// The sharpest bend in the waveform (largest second difference): a click is a
// kink far sharper than any the tone itself has.
float sharpestKink(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float kink = 0.0f;
    // A second difference reaches two samples back, hence the start at from + 2.
    for (std::size_t i = from + 2; i < to; ++i) {
        kink = std::max(kink, std::abs(s[i] - 2.0f * s[i - 1] + s[i - 2]));
    }
    return kink;
}

TEST(LowPassFilterTest, RemovesEnergyAboveTheCutoffAndKeepsItBelow) {
    // Removed is 1 minus the energy ratio, so the lower bound of 0 for the low tone also forbids
    // the filter from making it louder.
    struct Case {
        double toneHz;
        double minRemoved;
        double maxRemoved;
    };
    const Case cases[] = {{4000.0, 0.95, 1.0}, {200.0, 0.0, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toneHz);
        const Samples input = synth::tone(Waveform::Sine, c.toneHz, 0.5, 0.5f);
        Samples output = input;
        LowPassFilter filter(500.0f);
        filter.process(output.data(), output.size());
        // Skip the first 50 ms while the filter settles.
        const double removed = 1.0 - energy(output, 2400) / energy(input, 2400);
        EXPECT_GE(removed, c.minRemoved);
        EXPECT_LE(removed, c.maxRemoved);
    }
}

TEST(LowPassFilterTest, CutoffJumpsDoNotClick) {
    // A low tone through cutoff jumps both ways. Switching coefficients at once
    // bends the waveform 25 to 300 times sharper than the tone does; a glide
    // stays within a few times.
    for (float muffled : {60.0f, 500.0f}) {
        SCOPED_TRACE(muffled);
        const Samples input = synth::tone(Waveform::Sine, 150.0, 0.3, 0.9f);
        Samples output = input;
        LowPassFilter filter(5000.0f);
        // The jumps come at 0.1 s and 0.2 s of a 0.3 s buffer. One filter object handles all three
        // pieces, so any break at a join comes from the cutoff change and not from lost state.
        const std::size_t jumpDown = 4800, jumpUp = 9600;
        filter.process(output.data(), jumpDown);
        filter.setCutoff(muffled);
        filter.process(output.data() + jumpDown, jumpUp - jumpDown);
        filter.setCutoff(5000.0f);
        filter.process(output.data() + jumpUp, output.size() - jumpUp);
        // For a sine this is about amplitude times the squared phase step: 0.9 * (2 pi * 150 /
        // 48000)^2, roughly 0.00035.
        const float tone = sharpestKink(input, 0, input.size());
        // The window opens 10 samples early so that differences spanning the jump are included,
        // and runs 50 ms past it to cover the glide.
        EXPECT_LE(sharpestKink(output, jumpDown - 10, jumpDown + 2400), 3.0f * tone);
        EXPECT_LE(sharpestKink(output, jumpUp - 10, jumpUp + 2400), 3.0f * tone);
    }
}

TEST(LowPassFilterTest, OpenFilterPassesSoundUnchanged) {
    const Samples input = synth::noise(0.2);
    Samples output = input;
    // A default filter is open and must be an exact pass-through, not merely a close one.
    LowPassFilter filter;
    filter.process(output.data(), output.size());
    EXPECT_EQ(output, input);

    // After muffling and reopening, the filter lets sound through untouched again.
    filter.setCutoff(300.0f);
    Samples muffled = input;
    filter.process(muffled.data(), muffled.size());
    EXPECT_NE(muffled, input);
    filter.setCutoff(LowPassFilter::kOpenCutoffHz);
    // Reopening glides too, so the first 4800 samples are not compared. The other half of the 0.2
    // s must again match bit for bit.
    Samples reopened = input;
    filter.process(reopened.data(), reopened.size());
    EXPECT_TRUE(std::equal(reopened.begin() + 4800, reopened.end(), input.begin() + 4800));
}

TEST(LowPassFilterTest, CutoffIsClampedButReadsBackAsAsked) {
    struct Case {
        float asked;
        float effective;
    };
    // The upper limit is 0.45 * 48000 = 21600 Hz and the lower one 10 Hz.
    const Case cases[] = {
        {5000.0f, 5000.0f}, {1e6f, 0.45f * kSampleRate}, {1.0f, 10.0f}, {-50.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        LowPassFilter filter;
        filter.setCutoff(c.asked);
        // The getter returns the request even when it is out of range: -50 reads back as -50 while
        // the filter works at 10.
        EXPECT_EQ(filter.cutoff(), c.asked);
        EXPECT_EQ(filter.effectiveCutoff(), c.effective);
    }
}

TEST(LowPassFilterTest, NonFiniteCutoffIsRefused) {
    LowPassFilter filter(800.0f);
    // Infinity is refused, not clamped as the finite 1e6 is, and the earlier 800 Hz stays in
    // force.
    for (float bad : {std::nanf(""), INFINITY}) {
        Log::clear();
        filter.setCutoff(bad);
        EXPECT_EQ(filter.cutoff(), 800.0f);
        EXPECT_EQ(filter.effectiveCutoff(), 800.0f);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "LowPassFilter"));
    }
}

}  // namespace
}  // namespace platform
