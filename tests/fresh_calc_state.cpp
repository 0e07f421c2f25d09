// Every test of the program starts in a calculation state of its own, at the program's start state,
// put in force before the test's fixture is made and given back after it is gone: no test sees what
// another left behind.
#include "calc_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FreshCalcState : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        state_ = std::make_unique<CalcState>();
        scope_ = std::make_unique<CalcStateScope>(*state_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        scope_.reset();
        state_.reset();
    }

  private:
    std::unique_ptr<CalcState> state_;
    std::unique_ptr<CalcStateScope> scope_;
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshCalcState);
    return true;
}();

} // namespace
