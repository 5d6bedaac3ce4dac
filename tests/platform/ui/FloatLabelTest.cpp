// A label's kept text must read as freshly formatted after every call, through
// repeats, values coming back, changes that compare equal, and changes of
// number conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/FloatLabel.h"

using namespace platform;

TEST(FloatLabel, ReadsAsFreshlyFormattedAfterEveryValue) {
    const NumberConventions saved = NumberConventions::device();
    const NumberConventions dot{'.', ','};
    const NumberConventions comma{',', '.'};
    struct Step {
        float value;
        NumberConventions conventions;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Step> steps = {
        {0.25f, dot},      {0.25f, dot}, {0.5f, dot},   {0.0f, dot},   {-0.0f, dot},
        {-0.0f, dot},      {0.0f, dot},  {1.5f, comma}, {1.5f, comma}, {1.5f, dot},
        {1234567.0f, dot}, {nan, dot},   {nan, dot},    {-nan, dot},   {0.25f, comma},
    };
    // One slot, a few (values share them), and more than the values.
    for (const std::size_t slots : {1u, 3u, 211u}) {
        FloatLabel label("X: ", slots);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            NumberConventions::setDevice(steps[i].conventions);
            EXPECT_EQ(label.text(steps[i].value), "X: " + formatFloat(steps[i].value))
                << slots << " slots, step " << i;
        }
    }
    NumberConventions::setDevice(saved);
}
