// Tests read the log through Log::lines(); printing every expected warning
// would bury the test runner's own report.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

class QuietLog : public ::testing::Environment {
  public:
    void SetUp() override { platform::Log::setEcho(false); }
};

const auto* const quiet = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
