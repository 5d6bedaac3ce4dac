/*
 * Checks that opening a device under SDL's dummy driver is reported as failure, logs a single info
 * line and leaves SDL's audio system shut down.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(AudioDeviceTest, WithoutARealDeviceTheGameGoesOnSilently) {
    // The last check proves something only if audio was down beforehand.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    AudioDevice device(mixer);
    Log::clear();
    EXPECT_FALSE(device.open());
    EXPECT_FALSE(device.isOpen());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().front().level, LogLevel::Info);
    EXPECT_NE(Log::lines().front().text.find("silently"), std::string::npos);
    // The device gave back the audio system it started.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace platform
