/*
 * Drives a capture by hand, with advance() turning elapsed seconds into frames pulled from the
 * Mixer at 48000 per second. The capture retains only the latest stretch of the requested length,
 * as interleaved stereo. Voices move on even when nothing is kept, so sounds still end on time.
 * Time that is negative or not finite is refused with a warning.
 */
#include "platform/audio/HeadlessAudioCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(HeadlessAudioCaptureTest, FrameTimesAddUpToExactSampleCounts) {
    struct Case {
        double frameSeconds;
        int frames;
        std::uint64_t expected;
    };
    // At 1/144 s a step is 333.33 frames. Dropping the fraction each time would give 144 * 333 =
    // 47952, so it has to be carried over to stay within one frame of 48000.
    const Case cases[] = {
        {1.0 / 60.0, 60, 48000}, {1.0 / 144.0, 144, 48000}, {0.0, 10, 0}, {1.0 / 60.0, 1, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        Mixer mixer;
        HeadlessAudioCapture capture(mixer, 2.0);
        for (int i = 0; i < c.frames; ++i) capture.advance(c.frameSeconds);
        EXPECT_NEAR(static_cast<double>(capture.renderedFrames()), c.expected, 1.0);
        // Two seconds of room is more than any case renders, so nothing may have been dropped.
        EXPECT_EQ(capture.keptFrames(), capture.renderedFrames());
    }
}

TEST(HeadlessAudioCaptureTest, KeepsTheMostRecentStretchInOrder) {
    Mixer mixer;
    HeadlessAudioCapture capture(mixer, 0.1);
    // Half a second overfills the 0.1 s of room, so the blip has to push out older frames.
    capture.advance(0.5);
    // 20 ms of sound, then 30 ms of silence: in the last 100 ms the sound sits
    // from 50 ms to 70 ms.
    mixer.playOneShot(AudioClip::create("blip", std::vector<float>(960, 0.25f)));
    capture.advance(0.05);
    ASSERT_EQ(capture.keptFrames(), 4800u);
    const std::vector<float> kept = capture.keptSamples();
    ASSERT_EQ(kept.size(), 9600u);
    for (std::size_t frame = 0; frame < 4800; ++frame) {
        // The 4800 kept frames are 2400 of earlier silence, 960 of blip (2400 to 3359) and 1440 of
        // silence after it.
        const bool inBlip = frame >= 2400 && frame < 3360;
        ASSERT_EQ(kept[2 * frame], inBlip ? 0.25f : 0.0f) << frame;
        ASSERT_EQ(kept[2 * frame + 1], kept[2 * frame]) << frame;
    }
}

TEST(HeadlessAudioCaptureTest, KeepingNothingStillKeepsTimeUntilAskedToKeep) {
    Mixer mixer;
    HeadlessAudioCapture capture(mixer);
    // The clip lasts 100 ms: still playing after 50 ms, finished after 110 ms.
    mixer.playOneShot(AudioClip::create("blip", std::vector<float>(4800, 0.25f)));
    capture.advance(0.05);
    EXPECT_EQ(capture.renderedFrames(), 2400u);
    EXPECT_TRUE(capture.keptSamples().empty());
    EXPECT_EQ(mixer.activeVoiceCount(), 1);
    capture.advance(0.06);
    EXPECT_EQ(mixer.activeVoiceCount(), 0);

    // Keeping starts from here: the 50 ms rendered next gives 2400 frames, or 4800 floats, with no
    // padding up to the full 100 ms and nothing from before the call.
    capture.keep(0.1);
    mixer.playOneShot(AudioClip::create("blip", std::vector<float>(960, 0.25f)));
    capture.advance(0.05);
    const std::vector<float> kept = capture.keptSamples();
    ASSERT_EQ(kept.size(), 4800u);
    EXPECT_EQ(kept[0], 0.25f);
    EXPECT_EQ(kept[2 * 959], 0.25f);
    EXPECT_EQ(kept[2 * 960], 0.0f);
}

TEST(HeadlessAudioCaptureTest, InvalidTimesAreRefused) {
    Mixer mixer;
    Log::clear();
    // A negative length counts as keeping nothing, while time still runs: 0.01 s gives 480 frames.
    HeadlessAudioCapture none(mixer, -1.0);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "HeadlessAudioCapture"));
    none.advance(0.01);
    EXPECT_EQ(none.renderedFrames(), 480u);
    EXPECT_TRUE(none.keptSamples().empty());

    HeadlessAudioCapture capture(mixer, 1.0);
    // A refused step renders no frames at all, so the count stays at 0 through the whole loop.
    for (double bad : {-0.1, std::nan(""), HUGE_VAL}) {
        Log::clear();
        capture.advance(bad);
        EXPECT_EQ(capture.renderedFrames(), 0u);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "HeadlessAudioCapture"));
    }
}

}  // namespace
}  // namespace platform
