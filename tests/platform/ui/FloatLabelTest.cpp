// A label's kept text must read as freshly formatted after every call, through
// repeats, changes that compare equal, and a change of number conventions.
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
    FloatLabel label("X: ");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        NumberConventions::setDevice(steps[i].conventions);
        EXPECT_EQ(label.text(steps[i].value), "X: " + formatFloat(steps[i].value)) << "step " << i;
    }
    NumberConventions::setDevice(saved);
}
