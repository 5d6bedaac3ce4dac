// When presents wait and when the rhythm starts again.
#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(FramePacer, PresentsComeOneIntervalApartAndALateOneStartsTheRhythmAgain) {
    FramePacer pacer;
    pacer.setRefreshRate(50);
    ASSERT_EQ(pacer.interval(), milliseconds(20));
    const FramePacer::Clock::time_point start{milliseconds(1000)};
    struct Step {
        int at;    // ms after start the frame is ready to present
        int wait;  // ms it waits
    };
    const Step steps[] = {
        {0, 0},     // the first present waits for nothing
        {3, 17},    // a quick frame waits for its turn at 20
        {25, 15},   // ready at 25, its turn is 40
        {45, 15},   // 60
        {70, 10},   // 80
        {105, 0},   // late by 5, within an interval: no wait, next turn 120
        {122, 0},   // late by 2: next turn 140
        {200, 0},   // more than an interval late: the rhythm starts from 200
        {201, 19},  // so the next turn is 220
    };
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.waitBeforePresent(start + milliseconds(s.at)), milliseconds(s.wait))
            << "at " << s.at;
    }
}

TEST(FramePacer, AnUnknownRefreshRateCountsAsSixtyFramesASecond) {
    for (int hertz : {0, -5}) {
        FramePacer pacer;
        pacer.setRefreshRate(144);
        pacer.setRefreshRate(hertz);
        EXPECT_EQ(pacer.interval(), std::chrono::nanoseconds(1'000'000'000 / 60)) << hertz;
    }
}

}  // namespace
}  // namespace platform
