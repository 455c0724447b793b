// A fatal stop after a reading that asked for it stands in the error file of
// that reading: after the store findings, with the error count raised by one.
#include <string>

#include "ruvo_test_support.h"

#include "common/fatal.h"
#include "common/refusals.h"
#include "store/stopinerrorfile.h"

namespace {

using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::ReadFile;
using store_test::WorkPath;

// The counts and the end of an error file, the error count given.
std::string Counts(const char *errors) {
  return std::string("  *** ERRORS     *** Number of errors:    ") + errors +
         "\r\n  *** WARNINGS   *** Number of warnings:  1\r\n"
         "  *** CWARNINGS  *** Number of cwarnings: 0\r\n  END\r\n";
}

TEST(StopInErrorFile, TheStopFollowsTheStoreFindingsAndCountsAsAnError) {
  const std::string line = " * [13]  **  WARN  1  ** : (Other warnings):    U-VALUE = 4.8\r\n";
  const std::string gap = "\r\n\r\n\r\n";
  const std::string finding = "       *** ERROR *** At least 1 ZONE needed\r\n";
  const struct {
    const char *what;
    std::string file, stop, expected;
  } cases[] = {
      {"no store finding: the stop opens the findings", line + gap + gap + Counts("0"),
       "\n\nERROR: Keyword K in X [a] holds 1 entry\n",
       line + gap + "ERROR: Keyword K in X [a] holds 1 entry\r\n" + gap + Counts("1")},
      {"after the store findings, a stop of two lines", line + gap + finding + gap + Counts("12"),
       "\nERROR: first\nsecond\n",
       line + gap + finding + "ERROR: first\r\nsecond\r\n" + gap + Counts("13")},
      {"a file without counts gets the stop at its end", "cut\r\n", "\nERROR: x\n",
       "cut\r\nERROR: x\r\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RUVO::ErrorFileWithStop(c.file, c.stop), c.expected) << c.what;
}

// A stop naming several errors raises the count by all of them; the empty
// lines that part them on the console are left out.
TEST(StopInErrorFile, AStopOfSeveralErrorsCountsEach) {
  const std::string gap = "\r\n\r\n\r\n";
  const std::string finding = "       *** ERROR *** At least 1 ZONE needed\r\n";
  EXPECT_EQ(RUVO::ErrorFileWithStop(gap + finding + gap + Counts("1"),
                                    "\n\nERROR: one\n\n\nERROR: two\n\nERROR: 2 refused\n", 2),
            gap + finding + "ERROR: one\r\nERROR: two\r\nERROR: 2 refused\r\n" + gap + Counts("3"));
}

class StopInErrorFileRun : public store_test::StoreTest {};

// In the child of each death test: the reading asked, or not, to keep the stops.
TEST_F(StopInErrorFileRun, OnlyTheReadingThatAskedKeepsTheStop) {
  const std::string golden = ReadFile(FixturePath("golden/sample.err"));
  const std::string counts = "\r\n\r\n\r\n  *** ERRORS     *** Number of errors:    ";
  std::string expected = golden;
  expected.replace(expected.find(counts + "0"), counts.size() + 1,
                   "ERROR: found after the reading\r\n" + counts + "1");

  const std::string kept = CopyToWork(FixturePath("sample.inp"), "kept.inp");
  EXPECT_EXIT(
      {
        KeepStopsOfNextReading();
        RUVO store;
        store.Init(kept, FixturePath("sample.csv"));
        FatalStop("\nERROR: found after the reading\n", false);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadFile(WorkPath("kept.err")), expected);

  const std::string plain = CopyToWork(FixturePath("sample.inp"), "plain.inp");
  EXPECT_EXIT(
      {
        RUVO store;
        store.Init(plain, FixturePath("sample.csv"));
        FatalStop("\nERROR: found after the reading\n", false);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadFile(WorkPath("plain.err")), golden);
}

// The refusals recorded after a kept reading stand in its error file, each
// counted, before a stop met later and before the line that closes their list.
TEST_F(StopInErrorFileRun, RecordedRefusalsStandBeforeTheStopAndCountEach) {
  const std::string golden = ReadFile(FixturePath("golden/sample.err"));
  const std::string counts = "\r\n\r\n\r\n  *** ERRORS     *** Number of errors:    ";
  const struct {
    const char *what;
    bool laterStop;
    std::string listed, count;
  } cases[] = {
      {"listed by the reading's one stop", false,
       "ERROR: first refusal\r\nERROR: second refusal\r\nERROR: 2 values of the input are "
       "refused, each named above: correct them and run the building again\r\n",
       "2"},
      {"listed before a later stop", true,
       "ERROR: first refusal\r\nERROR: second refusal\r\nERROR: a stop of its own\r\n", "3"},
  };
  for (const auto &c : cases) {
    const std::string input = CopyToWork(FixturePath("sample.inp"), "refused.inp");
    EXPECT_EXIT(
        {
          KeepStopsOfNextReading();
          RUVO store;
          store.Init(input, FixturePath("sample.csv"));
          RecordRefusal("ERROR: first refusal");
          RecordRefusal("ERROR: second refusal");
          if (c.laterStop)
            FatalStop("\nERROR: a stop of its own\n", false);
          StopOnRecordedRefusals();
        },
        testing::ExitedWithCode(1), "");
    std::string expected = golden;
    expected.replace(expected.find(counts + "0"), counts.size() + 1, c.listed + counts + c.count);
    EXPECT_EQ(ReadFile(WorkPath("refused.err")), expected) << c.what;
  }
}

} // namespace
