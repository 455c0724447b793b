// The run's process-wide state that a test may leave behind when all tests
// run in one process: a store kept for the stops of a run (its pointer would
// outlive the store), the run log's text and file. Each test starts and ends
// without them, as a run of its own would.
#include <gtest/gtest.h>

#include "common/runlog.h"
#include "store/stopinerrorfile.h"

namespace {

void ForgetRunState() {
  ForgetKeptStops();
  runlog::os.str("");
  runlog::os.clear();
}

class RunStateListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo &) override { ForgetRunState(); }
  void OnTestEnd(const testing::TestInfo &) override { ForgetRunState(); }
};

// Registered before main runs the tests; the listener list owns it.
[[maybe_unused]] const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new RunStateListener);
  return true;
}();

} // namespace
