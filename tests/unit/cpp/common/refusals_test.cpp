// The refusals of a reading: recorded while the reading goes on, then listed
// at once with their count; a fatal stop met before lists them first.
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/fatal.h"
#include "common/refusals.h"
#include "common/runlog.h"

namespace {

// Sends the console to the error stream, where a death test matches it.
void ConsoleOnStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// Recorded refusals and the log text outlive a single test, so both are emptied before each one,
// and the refusals once more after it; a leftover would change the next test's count and list.
class Refusals : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    TakeRecordedRefusals();
  }
  void TearDown() override { TakeRecordedRefusals(); }
};

// With nothing recorded the stop has to return: an exit here would end the test program itself.
TEST_F(Refusals, NoneRecordedIsNoStop) {
  StopOnRecordedRefusals();
  EXPECT_EQ(RecordedRefusalCount(), 0u);
  EXPECT_EQ(TakeRecordedRefusals(), "");
}

TEST_F(Refusals, EachIsListedAfterAnEmptyLineInTheOrderRecorded) {
  RecordRefusal("ERROR: Keyword A of X [a] is 1: takes at most 0.5");
  RecordRefusal("ERROR: Keyword B of Y [b] is 2: takes at most 1");
  EXPECT_EQ(RecordedRefusalCount(), 2u);
  EXPECT_EQ(TakeRecordedRefusals(), "\n\nERROR: Keyword A of X [a] is 1: takes at most 0.5\n"
                                    "\n\nERROR: Keyword B of Y [b] is 2: takes at most 1\n");
  EXPECT_EQ(RecordedRefusalCount(), 0u);
}

// Each case runs in the death test's child process, so its refusals never reach the parent and the
// next case counts from zero.
TEST_F(Refusals, TheStopListsThemAllWithTheirCount) {
  const struct {
    int count;
    const char *closing;
  } cases[] = {
      {1, "ERROR: 1 value of the input is refused, named above: correct it"},
      {3, "ERROR: 3 values of the input are refused, each named above: correct them"},
  };
  for (const auto &c : cases) {
    // The pattern for three uses .* to span the empty lines and the "ERROR: " before each later
    // refusal.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          for (int k = 1; k <= c.count; ++k)
            RecordRefusal("ERROR: refusal " + std::to_string(k));
          StopOnRecordedRefusals();
        },
        ::testing::ExitedWithCode(1),
        c.count == 1 ? "refusal 1\n\n" + std::string(c.closing)
                     : "refusal 1\n.*refusal 2\n.*refusal 3\n\n" + std::string(c.closing))
        << c.count;
  }
}

// Nothing here calls StopOnRecordedRefusals: FatalStop lists the refusal itself. The message's own
// leading line break makes the empty line between the two.
TEST_F(Refusals, AStopMetBeforeListsTheRefusalsFirst) {
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        RecordRefusal("ERROR: a refused value");
        FatalStop("\nERROR: a stop of its own\n", false);
      },
      ::testing::ExitedWithCode(1), "ERROR: a refused value\n\nERROR: a stop of its own");
}

} // namespace
