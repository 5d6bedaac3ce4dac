// Every test gets a log of its own, so what one test logs is never seen by the
// next and nobody clears anything by hand. It is quiet, and so are the engine
// logs made during the test: printing every expected warning would bury the
// test runner's own report.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"

namespace {

class QuietLogPerTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        log_ = std::make_unique<platform::Log>();
        log_->setEchoing(false);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { log_.reset(); }

  private:
    std::unique_ptr<platform::Log> log_;
};

class QuietLog : public ::testing::Environment {
  public:
    void SetUp() override {
        ::testing::UnitTest::GetInstance()->listeners().Append(new QuietLogPerTest);
    }
};

const auto* const quiet = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
