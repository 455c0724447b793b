// The compliance report's helpers: name cut, address joins, word wrap on the
// Helvetica metrics, the criterion 1 rows and sentence, the key file.
#include "tolvek_test_support.h"

#include "pdf/pdfdraw.h"
#include "platform/clock.h"
#include "report/report_admin.h"
#include "report/report_c1.h"
#include "report/report_draw.h"
#include "report/report_files.h"
#include "report/report_pdf.h"
#include "report/report_wrap.h"

#include <hpdf.h>

#include <vector>

namespace {

using tolvek::DATA;

// The stored name comes with its quotes. The expected text loses one character at each end before
// the cut, so the 32 stored characters of the long name give 25, and neither a pair of quotes nor
// a lone X leaves anything.
TEST(ReportName, CutToTwentyFiveCharactersWithoutQuotes) {
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"; // 30 characters
  const std::string twentyFive = thirty.substr(0, 25);
  const struct {
    std::string stored, shown;
  } cases[] = {
      {"\"" + thirty + "\"", twentyFive},     // long name: its first 25 characters
      {"\"" + twentyFive + "\"", twentyFive}, // 25 characters: whole
      {"\"A\"", "A"},                         // one character
      {"\"\"", ""},                           // empty name between quotes
      {"X", ""},                              // a value of one character
      {"", ""},                               // no value
  };
  for (const auto &c : cases)
    EXPECT_EQ(tolvek::ProjectNameShown(c.stored), c.shown) << c.stored;
}

// Address and county each bring their own separator when they are not empty, whether or not
// anything follows, so a missing postcode leaves a trailing ", ". The postcode never adds one, and
// three empty parts join to an empty text.
TEST(ReportAddress, SeparatorFollowsEveryNonEmptyFirstOrSecondPart) {
  const struct {
    const char *address, *county, *postcode, *joined;
  } cases[] = {
      {"1 Main St", "Cork", "T12 AB34", "1 Main St, Cork, T12 AB34"},
      {"1 Main St", "", "T12 AB34", "1 Main St, T12 AB34"},
      {"1 Main St", "Cork", "", "1 Main St, Cork, "},
      {"", "Cork", "T12", "Cork, T12"},
      {"1 Main St", "", "", "1 Main St, "},
      {"", "", "T12", "T12"},
      {"", "", "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tolvek::JoinAddress(c.address, c.county, c.postcode), c.joined) << c.joined;
}

// Helvetica at 10 points: "a" is 5.56 points wide, a blank 2.78.
class ReportWrapTest : public testing::Test {
protected:
  // The font handle belongs to the document and goes with it, so only the document is freed.
  HPDF_Doc doc = nullptr;
  HPDF_Font helvetica = nullptr;
  void SetUp() override {
    // Without an error handler libharu reports failures through its return values alone, so both
    // handles are asserted before a test uses them.
    doc = HPDF_New(nullptr, nullptr);
    ASSERT_NE(doc, nullptr);
    helvetica = HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding");
    ASSERT_NE(helvetica, nullptr);
  }
  // GoogleTest calls this even when an assertion in SetUp failed, so a document whose font could
  // not be had is freed too.
  void TearDown() override { HPDF_Free(doc); }
  // Wraps the whole text in one call and copies the pieces out for comparison. The end marker as
  // return value tells that nothing of the text is left over.
  std::vector<std::string> Wrapped(double width, const std::string &text) {
    DATA lines;
    EXPECT_EQ(tolvek::fStrWrap(width, helvetica, 10, text, lines), tolvek::kWrapEnd);
    return {lines.texts.begin(), lines.texts.end()};
  }
};

TEST_F(ReportWrapTest, LinesOfATextOnHelveticaMetrics) {
  using Lines = std::vector<std::string>;
  // The expected pieces follow from the widths. At 20 the piece "aa " takes 2 x 5.56 + 2.78 =
  // 13.90 and the next word no longer fits. At 12 two letters take 11.12 and a third would make
  // 16.68. At 1 not even one letter fits, yet a byte is taken, as the wrap could not advance
  // otherwise.
  const struct {
    const char *what;
    double width;
    std::string text;
    Lines lines;
  } cases[] = {
      {"fits: 16.68 points in 20", 20, "aaa", {"aaa"}},
      {"a blank ends the piece and stays on it: 'aa aa' is 25.02", 20, "aa aa", {"aa ", "aa"}},
      {"a word wider than the width is cut at the width", 12, "aaaaa", {"aa", "aa", "a"}},
      {"a line feed ends the piece although more fits", 100, "ab\ncd", {"ab\n", "cd"}},
      {"an empty text is one empty line", 100, "", {""}},
      {"a width below one character still takes a byte per piece", 1, "ab", {"a", "b"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Wrapped(c.width, c.text), c.lines) << c.what;
}

// fWrap does a single step: it appends one piece to the lines and returns what is still to be
// wrapped, or the end marker once the text is used up. The lines are shared by all calls here, so
// the sizes checked are running totals.
TEST_F(ReportWrapTest, OneStepReturnsTheRestOrTheEndMarker) {
  DATA lines;
  EXPECT_EQ(tolvek::fWrap(20, helvetica, 10, "aa aa", lines), "aa");
  EXPECT_EQ(tolvek::fWrap(20, helvetica, 10, "aa", lines), tolvek::kWrapEnd);
  EXPECT_EQ(lines.texts.size(), 2u);
  // The marker is also accepted as input and means that there is nothing to do, so the result of a
  // step can be handed on without a test for the end.
  EXPECT_EQ(tolvek::fStrWrap(20, helvetica, 10, tolvek::kWrapEnd, lines), tolvek::kWrapEnd);
  EXPECT_EQ(lines.texts.size(), 2u) << "the end marker appends nothing";
  EXPECT_EQ(tolvek::kWrapEnd, std::string("\xB7") + "$%***");
}

// A criterion 1 record as the driver fills it, with the verdicts given.
void Criterion1Record(DATA &record, const std::vector<std::string> &verdicts) {
  // Entry k of the values belongs to row k + 1 of the table, so the order of these ten numbers
  // matters.
  for (const double v : {8.46, 40.0, 0.987, 1.0, 126.62, 141.0, 1.11, 0.9, 0.07, 0.2})
    record.values.push_back(v);
  // Callers pass three verdicts, which puts the two sentences at entries 3 and 4 and makes five
  // texts, the count the record filled from a store must also have.
  for (const auto &verdict : verdicts)
    record.texts.push_back(verdict);
  record.texts.push_back("The compliance criteria in the TGD-L have not been met.");
  record.texts.push_back("The compliance criteria in the TGD-L have been met.");
}

// The comparison is exact, without a tolerance, because the expected colours are constants to be
// handed on unchanged.
bool SameColour(const Rgb &a, const Rgb &b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ReportCriterion1, ValuesShownToTheirDecimalsWithUnits) {
  DATA record;
  Criterion1Record(record, {"PASS", "PASS", "PASS"});
  // Emission and energy rates show at most one decimal and end in a unit and a blank; the ratios
  // show at most two and no unit. Trailing zeros are dropped: 40.0 shows as 40, while 0.987 rounds
  // to 0.99.
  const char *shown[] = {"8.5 kgCO2/m2.annum ",
                         "40 kgCO2/m2.annum ",
                         "0.99",
                         "1",
                         "126.6 kWh/m2.annum ",
                         "141 kWh/m2.annum ",
                         "1.11",
                         "0.9",
                         "0.07",
                         "0.2"};
  // Bold marks the rows without a unit, which are 3, 4 and 7 to 10.
  const bool bold[] = {false, false, true, true, false, false, true, true, true, true};
  // Rows count from 1, the arrays from 0.
  for (int r = 1; r <= 10; ++r) {
    const tolvek::Criterion1Row row = tolvek::Criterion1RowOf(record, r);
    EXPECT_EQ(row.value, shown[r - 1]) << "row " << r;
    EXPECT_EQ(row.bold, bold[r - 1]) << "row " << r;
  }
  EXPECT_EQ(tolvek::Criterion1RowOf(record, 1).label,
            "Calculated CO2 emission rate from Reference building");
  EXPECT_EQ(tolvek::Criterion1RowOf(record, 10).label, "Minimum Renewable Energy Ratio");
}

// Each verdict colours one row: the first row 3, the second row 7, the third row 9. A value is
// green only for PASS, whereas the sentence changes to "not been met" only for FAIL, so a text
// that is neither splits the two.
TEST(ReportCriterion1, ColoursAndSentenceFromTheVerdicts) {
  const Rgb red = tolvek::kFailRed;
  const Rgb green = tolvek::kPassGreen;
  const struct {
    std::vector<std::string> verdicts;
    Rgb cpc, epc, rer;
    bool met;
  } cases[] = {
      {{"PASS", "PASS", "PASS"}, green, green, green, true},
      {{"FAIL", "PASS", "PASS"}, red, green, green, false},
      {{"PASS", "FAIL", "PASS"}, green, red, green, false},
      {{"PASS", "PASS", "FAIL"}, green, green, red, false},
      // Neither text: red value, but the sentence stays the met one.
      {{"PASS", "PASS", "UNKNOWN"}, green, green, red, true},
  };
  for (const auto &c : cases) {
    DATA record;
    Criterion1Record(record, c.verdicts);
    const std::string what = c.verdicts[0] + c.verdicts[1] + c.verdicts[2];
    EXPECT_TRUE(SameColour(tolvek::Criterion1RowOf(record, 3).colour, c.cpc)) << what;
    EXPECT_TRUE(SameColour(tolvek::Criterion1RowOf(record, 7).colour, c.epc)) << what;
    EXPECT_TRUE(SameColour(tolvek::Criterion1RowOf(record, 9).colour, c.rer)) << what;
    // The remaining rows stay black whatever the verdicts say.
    for (const int r : {1, 2, 4, 5, 6, 8, 10})
      EXPECT_TRUE(SameColour(tolvek::Criterion1RowOf(record, r).colour, kBlack)) << what;
    // The sentence's colour comes back through this argument. It starts as black, which is neither
    // expected result, so a call that left it unset would fail the check below.
    Rgb colour = kBlack;
    const std::string &sentence = tolvek::Criterion1Sentence(record, colour);
    EXPECT_EQ(sentence, c.met ? "The compliance criteria in the TGD-L have been met."
                              : "The compliance criteria in the TGD-L have not been met.")
        << what;
    EXPECT_TRUE(SameColour(colour, c.met ? green : red)) << what;
  }
}

using ReportStoreTest = TolvekStoreTest;

// A minimal project head for tests that only need a check object behind it.
const std::string kHead = "\"G\" = GENERAL\n  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n"
                          "  CHECK-TABLES = y\n  ..\n\"C\" = COMPLIANCE\n  ..\n";

// The record is read by position, so the order of the thirteen texts is checked along with their
// contents. The building address skips its empty county, the owner's keeps a separator before its
// empty postcode, and the last text is empty because all three parts of that address are.
TEST_F(ReportStoreTest, AdministrativeRecordOfThirteenTextsWithoutQuotes) {
  Load("\"G\" = GENERAL\n  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n  CHECK-TABLES = y\n"
       "  P-NAME = \"Example office\"\n  B-ADDRESS = \"1 Main St\"\n  B-COUNTY = \"\"\n"
       "  B-POSTCODE = \"T12 AB34\"\n  O-NAME = \"Owner Ltd\"\n  O-TELEPHONE = \"021 000\"\n"
       "  O-ADDRESS = \"2 Side Rd\"\n  O-COUNTY = \"Cork\"\n  O-POSTCODE = \"\"\n"
       "  CENGINE = \"KORVALIE\"\n  CENGINE-VERSION = v5.6.a.0\n  INTERFACE = \"Front\"\n"
       "  INTERFACE-VERSION = \"1.0\"\n  C-NAME = \"A. Assessor\"\n  C-TELEPHONE = \"01 111\"\n"
       "  C-EMAIL = \"a@b.ie\"\n  C-ADDRESS = \"\"\n  C-COUNTY = \"\"\n  C-POSTCODE = \"\"\n"
       "  ..\n\"C\" = COMPLIANCE\n  ..\n");
  DATA record;
  tolvek::FillAdminRecord(project.store, project.generals.front().index, record);
  // The version v5.6.a.0 is expected twice, as the sixth and the ninth text, although the input
  // holds it once.
  const std::vector<std::string> expected = {"1 Main St, T12 AB34",
                                             "Owner Ltd",
                                             "021 000",
                                             "2 Side Rd, Cork, ",
                                             "KORVALIE",
                                             "v5.6.a.0",
                                             "Front",
                                             "1.0",
                                             "v5.6.a.0",
                                             "A. Assessor",
                                             "01 111",
                                             "a@b.ie",
                                             ""};
  EXPECT_EQ(std::vector<std::string>(record.texts.begin(), record.texts.end()), expected);
  // The project name is not among the thirteen texts; it is read from the store directly and still
  // has its quotes there.
  EXPECT_EQ(tolvek::ProjectNameShown(project.store.Vtext(project.generals.front().index, "P-NAME")),
            "Example office");
}

// Rates, CPC, EPC and RER are rounded to two decimals when the record is filled, but the limits
// MPCPC, MPEPC and TARGET-RER pass through as they stand. The input has a third decimal in each
// limit, so rounding one by mistake would show: 0.999 would become 1.
TEST_F(ReportStoreTest, Criterion1RecordRoundsRatesAndCoefficientsOnly) {
  Load(kHead +
       "\"CHECK1\" = CHECK1\n  KG-CO2-REF/M2 = 8.456\n  KG-CO2-ACT/M2 = 40\n  CPC = 0.987\n"
       "  KWH-PRIM-REF/M2 = 126.616\n  KWH-PRIM-ACT/M2 = 141.0049\n  EPC = 1.106\n  RER = 0.0749\n"
       "  MPCPC = 1.155\n  MPEPC = 0.999\n  TARGET-RER = 0.125\n  PASS-FAIL-CO2 = PASS\n"
       "  PASS-FAIL-ENERGY = FAIL\n  PASS-FAIL-RER = PASS\n  ..\n");
  DATA record;
  tolvek::FillCriterion1Record(project.store, project.check1s.front().index, record);
  const std::vector<double> expected = {8.46, 40,   0.99,  1.155, 126.62,
                                        141,  1.11, 0.999, 0.07,  0.125};
  // The sizes are asserted first because the checks after them index into the record.
  ASSERT_EQ(record.values.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_NEAR(record.values[k], expected[k], 1e-12) << "entry " << k;
  ASSERT_EQ(record.texts.size(), 5u);
  // Entry 1 is the energy verdict, the only FAIL in the input, so a swapped order of the three
  // would be noticed.
  EXPECT_EQ(record.texts[1], "FAIL");
  // 8.456 is 8.46 to two decimals and so 8.5 to one.
  EXPECT_EQ(tolvek::Criterion1RowOf(record, 1).value, "8.5 kgCO2/m2.annum ");
}

// Virtual y runs down from the top of the page in half points, while PDF y runs up from the
// bottom: 1682 units cover 841 points. Yv must undo vY, also for values between the two ends.
TEST(ReportPage, VirtualCoordinates) {
  EXPECT_EQ(static_cast<double>(vY(0)), 841);
  EXPECT_EQ(static_cast<double>(vY(1682)), 0);
  for (const double y : {0.0, 50.0, 793.0, 1682.0})
    EXPECT_DOUBLE_EQ(Yv(static_cast<double>(vY(y))), y);
}

// The units left are 1684 - y - bottom, for instance 1684 - 1400 - 234 = 50. The optional third
// argument sets how many are needed. Exactly that many is enough, so 380 left of 380 stays on the
// page.
TEST(ReportPage, BreakWhenFewerUnitsRemainThanTheBottom) {
  EXPECT_TRUE(tolvek::NeedsNewPage(1400, 234));       // 50 left
  EXPECT_FALSE(tolvek::NeedsNewPage(1350, 234));      // 100 left: enough
  EXPECT_TRUE(tolvek::NeedsNewPage(1200, 124, 380));  // 360 left
  EXPECT_FALSE(tolvek::NeedsNewPage(1180, 124, 380)); // 380 left
}

// One negative version of the two is enough for the mark, whichever it is and however small; zero
// does not count as negative.
TEST(ReportEdition, WatermarkForAnInvestigationEdition) {
  const struct {
    double dVersion, tVersion;
    bool marked;
  } cases[] = {
      {-1, 1, true}, {0, -0.5, true}, {0, 0, false}, {1, 1, false}, {-5555, -5555, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tolvek::IsInvestigationEdition(c.dVersion, c.tVersion), c.marked)
        << c.dVersion << " " << c.tVersion;
}

TEST(ReportKeyFile, ThreeLinesOfEightyFourBytes) {
  // One day and one hour after the epoch.
  SetFixedClock(86400 + 3600); // Fri Jan 02 01:00:00 1970 in UTC
  const std::string text = tolvek::ReportKeyFileText();
  // The fixed clock outlives this test unless it is cleared, so that happens before the first
  // check.
  ClearFixedClock();
  EXPECT_EQ(text, "TOLVEK Version: v5.6.a.0\r\nPDF security code: \r\n"
                  "Generated: Fri Jan 02 01:00:00 1970\r\n");
  // The lines have 26, 21 and 37 bytes with their CR and LF: 26 + 21 + 37 = 84. The code line ends
  // right after its blank.
  EXPECT_EQ(text.size(), 84u);
}

// The last four characters go without a look for a dot, so a name must end in a dot and three
// letters to keep its stem. "a.in" has just four characters and leaves only the new ending.
TEST(ReportKeyFile, NamesCutFourCharacters) {
  EXPECT_EQ(tolvek::ReportPdfName("dir\\case_tolvek.inp"), "dir\\case_tolvek.pdf");
  EXPECT_EQ(tolvek::ReportKeyFileName("case.xyz"), "case_pdfkey.txt");
  EXPECT_EQ(tolvek::ReportPdfName("a.in"), ".pdf");
}

// With the flag set the pair depends on v modulo 7; without it the pair is 5 and 10 for every v
// tried.
TEST(ReportSecurity, SevenStepsOfTwiceTheirDots) {
  std::vector<std::pair<int, int>> seen;
  for (int v = 0; v < 7; ++v) {
    int a = 0, b = 0;
    tolvek::SecurityStep(v, true, a, b);
    EXPECT_EQ(b, 2 * a);
    seen.emplace_back(a, b);
    int a2 = 0, b2 = 0;
    tolvek::SecurityStep(v + 7, true, a2, b2);
    EXPECT_EQ(a2, a) << "the pick repeats every 7";
    tolvek::SecurityStep(v, false, a2, b2);
    EXPECT_EQ(a2, 5);
    EXPECT_EQ(b2, 10);
  }
  // Sorting brings equal pairs together, and std::unique returns the old end only if it found no
  // neighbours to merge.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "seven different pairs";
}

} // namespace

namespace {

// Here y counts in points from the bottom of the page, and a new page comes when y - bottom is
// below 50: 49 - 0 and 100 - 51 both give 49, while exactly 50 stays.
TEST(ReportPage, CheckPageAddsAPageLikeTheLastBelowFiftyPoints) {
  PdfDoc doc;
  ASSERT_TRUE(
      doc.Create(std::string(TOLVEK_BINARY_DIR) + "/check_page.pdf", tolvek::kReportLayout));
  const PdfPage first = doc.LastPage();
  // Font, size and fill differ from a new page's defaults, so finding them on the last page shows
  // that they were carried over, through two page breaks.
  first.SetFontAndSize(doc.Bold(), 13);
  first.SetRGBFill(0.2, 0.4, 0.6);
  // The cases share one document and depend on their order, as the page counts add up.
  const struct {
    double y, bottom, result;
    std::size_t pages;
  } cases[] = {
      {50, 0, 50, 1},    // 50 points left: enough
      {120, 60, 120, 1}, // 60 above the bottom
      {49, 0, 791, 2},   // a new page, drawing starts at 791
      {100, 51, 791, 3},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tolvek::pHPDF_check_page_h(doc, c.y, c.bottom), c.result) << c.y << " " << c.bottom;
    EXPECT_EQ(doc.Pages().size(), c.pages) << c.y << " " << c.bottom;
  }
  const HPDF_Page last = doc.LastPage().Handle();
  EXPECT_EQ(HPDF_Page_GetCurrentFont(last), doc.Bold());
  EXPECT_FLOAT_EQ(HPDF_Page_GetCurrentFontSize(last), 13);
  // libharu keeps colours as floats, hence the float literal.
  EXPECT_FLOAT_EQ(HPDF_Page_GetRGBFill(last).b, 0.6f);
  EXPECT_FLOAT_EQ(HPDF_Page_GetWidth(last), HPDF_Page_GetWidth(first.Handle()));
  EXPECT_FALSE(doc.Failed());
}

} // namespace
