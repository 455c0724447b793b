// A fatal stop after a reading that asked for it stands in the error file of
// that reading: after the store findings, with the error count raised by one.
#include <string>

#include "ruvo_test_support.h"

#include "common/fatal.h"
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

} // namespace
