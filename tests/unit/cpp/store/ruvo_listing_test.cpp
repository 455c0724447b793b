/*
 * Checks the files the store writes about an input: the .bdl listing with its numbered lines, the
 * .err file with the lines that have findings, and the stop report of Parar. Read writes the text
 * as an input file and lets store.Init do the whole run, after which Listing and Errors fetch the
 * results. Expected texts are compared character by character, with InsertCR supplying the
 * carriage returns the files hold. Two tests fill the store's lines and findings by hand instead,
 * to reach states without reading an input.
 */
#include <string>

#include "ruvo_test_support.h"

#include "files/textfile.h"

namespace {

using store_test::FixturePath;
using store_test::ReadFile;
using store_test::WorkPath;

// The tail that closes both files when nothing was found. Its blank lines and spacing are part of
// the comparison.
const char *const kCounts0 = "\n\n\n\n\n\n"
                             "  *** ERRORS     *** Number of errors:    0\n"
                             "  *** WARNINGS   *** Number of warnings:  0\n"
                             "  *** CWARNINGS  *** Number of cwarnings: 0\n"
                             "  END\n";

class StoreListing : public store_test::StoreTest {
protected:
  // Reads an input of the test definitions, which has no counts and no
  // required keywords.
  void Read(const std::string &name, const std::string &text) {
    // The same store may read several inputs in one test; each Init has to start afresh, or the
    // second listing would carry over lines of the first.
    store.Init(WriteInput(name + ".inp", text), FixturePath("free.csv"));
  }
  std::string Listing(const std::string &name) const { return ReadFile(WorkPath(name + ".bdl")); }
  std::string Errors(const std::string &name) const { return ReadFile(WorkPath(name + ".err")); }

  RUVO store;
};

// The text has keywordLines + 2 lines, counting the header and the closing dots: Site(7) gives 9
// lines and Site(8) gives 10.
std::string Site(int keywordLines) {
  std::string text = "\"S\" = SITE\n";
  for (int i = 0; i < keywordLines; ++i)
    text += "   $ comment\n";
  return text + "   ..\n";
}

TEST_F(StoreListing, NumbersArePaddedToTheWidthOfTheLineCount) {
  Read("nine", Site(7));
  // The line has 19 characters with its newline, and the carriage return makes 20. The lengths cut
  // off in the other tests are counted the same way.
  EXPECT_EQ(Listing("nine").substr(0, 20), InsertCR("   [1]  \"S\" = SITE\n"));
  Read("ten", Site(8));
  const std::string ten = Listing("ten");
  EXPECT_EQ(ten.substr(0, 21), InsertCR("   [ 1]  \"S\" = SITE\n"));
  EXPECT_NE(ten.find(InsertCR("   [10]     ..\n")), std::string::npos);
}

// The width is ceil(log10(count) + 0.00001): one digit more than the count
// has from 99998 lines on.
TEST_F(StoreListing, FromLine99998TheNumbersGetAnExtraBlank) {
  // For 99998 lines log10 is about 4.999991, and adding 0.00001 passes 5, so the width is 6. For
  // 99997 the sum is about 4.999997, which rounds up to 5.
  Read("wide", Site(99996)); // 99998 lines
  const std::string wide = Listing("wide");
  EXPECT_EQ(wide.substr(0, 25), InsertCR("   [     1]  \"S\" = SITE\n"));
  EXPECT_NE(wide.find(InsertCR("   [    10]     $ comment\n")), std::string::npos);
  EXPECT_NE(wide.find(InsertCR("   [99998]     ..\n")), std::string::npos);
  Read("narrow", Site(99995)); // 99997 lines
  EXPECT_EQ(Listing("narrow").substr(0, 24), InsertCR("   [    1]  \"S\" = SITE\n"));
}

TEST_F(StoreListing, WithoutFindingsTheErrorFileHoldsOnlyTheCounts) {
  Read("clean", Site(1));
  EXPECT_EQ(Errors("clean"), InsertCR(kCounts0));
  EXPECT_EQ(Listing("clean"),
            InsertCR("   [1]  \"S\" = SITE\n   [2]     $ comment\n   [3]     ..\n" +
                     std::string(kCounts0)));
}

TEST_F(StoreListing, AnEmptyInputListsOnlyTheTail) {
  Read("empty", "");
  EXPECT_EQ(Listing("empty"), InsertCR(kCounts0));
  EXPECT_TRUE(store.objects.empty());
}

TEST_F(StoreListing, WarningsStandOnTheirLinesAndTheCommentMarkerCounts) {
  Read("warn", "\"S\" = SITE\n   LEVEL = 95\n   LEVEL = 15\n   $ *** ERROR in a comment\n   ..\n");
  EXPECT_EQ(Listing("warn"),
            InsertCR("   [1]  \"S\" = SITE\n"
                     "   [2]  **  WARN  1  ** : (Other warnings):    LEVEL = 95\n"
                     "   [3]  *   CWARN 1   * : (Other certification warnings):    LEVEL = 15\n"
                     " * [4]     $ *** ERROR in a comment\n"
                     "   [5]     ..\n\n\n\n\n\n\n"
                     "  *** ERRORS     *** Number of errors:    0\n"
                     "  *** WARNINGS   *** Number of warnings:  1\n"
                     "  *** CWARNINGS  *** Number of cwarnings: 1\n"
                     "  END\n"));
  EXPECT_EQ(Errors("warn"),
            InsertCR(" * [2]  **  WARN  1  ** : (Other warnings):    LEVEL = 95\n"
                     " * [3]  *   CWARN 1   * : (Other certification warnings):    LEVEL = 15\n"
                     " * [4]     $ *** ERROR in a comment\n"
                     "\n\n\n\n\n\n"
                     "  *** ERRORS     *** Number of errors:    0\n"
                     "  *** WARNINGS   *** Number of warnings:  1\n"
                     "  *** CWARNINGS  *** Number of cwarnings: 1\n"
                     "  END\n"));
  EXPECT_DOUBLE_EQ(store.Vnum(0, "LEVEL"), 95) << "the first value of a keyword stays";
}

TEST_F(StoreListing, AWarningOnALineWithAnErrorLeavesTheErrorStanding) {
  // The line, the file names and both findings are set by hand, so that one line has an error and
  // a warning at once.
  store.lines.resize(1);
  store.lines[0].raw = "   LEVEL = 5";
  store.bdlfile = WorkPath("both.bdl");
  store.errfile = WorkPath("both.err");
  Serror error;
  error.Init(1, -5, 1, 0);
  store.errors.errors.push_back(error);
  Swarn warning;
  warning.Init(1, -1, 1, 0);
  store.errors.warnings.push_back(warning);
  // Has to run after both findings are in their lists and before BDL writes the line that shows
  // them.
  store.errors.AddEWC();
  EXPECT_EXIT(store.BDL(), testing::ExitedWithCode(1), "");
  // The 63 characters end at the carriage return, so the whole first line is compared and any
  // trace of the warning on it would show.
  EXPECT_EQ(ReadFile(WorkPath("both.bdl")).substr(0, 63),
            " * [1]  *** ERROR 1 *** : (Keyword out of range):    LEVEL = 5\r");
}

TEST_F(StoreListing, Every201stLineSendsADot) {
  std::string text = "\"S\" = SITE\n";
  for (int i = 0; i < 498; ++i)
    text += "$\n";
  Read("dots", text + "   ..\n");
  // The final listing writes the file three times: two dots each.
  EXPECT_NE(runlog::os.str().find("    Writing BDL......... OK\n"), std::string::npos)
      << runlog::os.str();
}

TEST_F(StoreListing, StopReportListsEveryErrorShowsTheLatestAndGoesOn) {
  // No input is read here, so the report needs its file name set by hand.
  store.errfile = WorkPath("stop.err");
  for (const char *text : {"first", "second"}) {
    Serror error;
    error.message = text;
    store.errors.errors.push_back(error);
  }
  testing::internal::CaptureStdout();
  // Parar returns even though there are errors. The second call prints the same latest error again
  // and writes the report anew, which is why each error stands in it only once.
  store.Parar();
  store.Parar();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n\n\n  *** ERROR ***  second\n\n\n\n  *** ERROR ***  second\n");
  const std::string report = ReadFile(WorkPath("stop.err"));
  // A value that does not fit may still stop the run where a generated
  // building is read back: the report never promises that the run goes on.
  EXPECT_EQ(report.find("goes on"), std::string::npos) << report;
  // Walks the 17 banner lines, each 70 characters without its line end; start then points just
  // past the banner, where the list of errors begins.
  std::size_t start = 0;
  for (int i = 0; i < 17; ++i) {
    const std::size_t end = report.find("\r\n", start);
    // Must stop the test here, because going on with npos would make the next start position
    // meaningless.
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 70u) << "banner line " << i + 1;
    start = end + 2;
  }
  EXPECT_EQ(report.substr(start),
            "\r\n\r\n\r\n  *** ERROR ***  first\r\n  *** ERROR ***  second\r\n");
}

TEST_F(StoreListing, StopReportOfAStoreBuiltInCodeEndsThroughTheGuard) {
  // No errfile is set in this test, so opening the report fails, and Parar ends the run with code
  // 1 where it returned in the test above.
  store_test::PrepareFree(store);
  Serror error;
  store.errors.errors.push_back(error);
  EXPECT_EXIT(store.Parar(), testing::ExitedWithCode(1),
              "^ERROR: : No such file or directory\nCould not open file \n$");
}

} // namespace
