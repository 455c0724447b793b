// The fabric and services tables' rules: footnote texts, metering words,
// cell colours, the page-break heights, and drawers handed a record of the
// wrong size.
#include "tolvek_test_support.h"

#include "report/report_draw.h"
#include "report/report_pdf.h"
#include "report_criterion2/report_c2_cells.h"
#include "report_criterion2/report_c2_dhw_chp.h"
#include "report_criterion2/report_c2_fabric.h"
#include "report_criterion2/report_c2_services.h"
#include "unit/pdf_content.h"
#include "unit/pdf_tools.h"

#include <functional>

namespace {

using tolvek::DATA;

// Begins with a blank because the fuel word goes before it. The heating and hot water notes for
// gas, LPG and oil share this text.
const std::string kBoilerTail = " boiler systems >70 kW and <=400 kW output. For boiler systems "
                                "with boilers <=70kW or >400kW, (overall) limiting efficiency is "
                                "0.86.";
// Expected for each guide number in the table below except 58, 87 and 88, even for 0 and -1111, so
// the cooling note is not empty in any of these cases.
const std::string kNoChillerCheck =
    "** No automatic check on chiller efficiency has been performed by the tool in this case. "
    "Refer to Building Regulations documents for limiting efficiency.";

// The number is cut to its whole part, not rounded: 1.9 gives the gas note of 1, while rounding
// would give the LPG note of 2. Likewise 24.5 gives gas, while 25 gives LPG.
TEST(ReportServicesRules, FootnotesByTruncatedGuideNumber) {
  // Each guide number is put to all three functions. Heating answers to 1, 2, 3 and 48, hot water
  // to the numbers from 21 to 26 and to 57; in the other rows they return an empty text. The
  // comparison is exact, so the blank that ends the note for 58 counts.
  const struct {
    double guide;
    std::string heating, cooling, hotWater;
  } cases[] = {
      {1, "* Standard shown is for gas" + kBoilerTail, kNoChillerCheck, ""},
      {1.9, "* Standard shown is for gas" + kBoilerTail, kNoChillerCheck, ""},
      {2, "* Standard shown is for LPG" + kBoilerTail, kNoChillerCheck, ""},
      {3, "* Standard shown is for oil" + kBoilerTail, kNoChillerCheck, ""},
      {48,
       "* Standard shown is for independent automatic pellet/woodchip boilers >20 kW output. For "
       "boiler systems with boilers <=20 kW, limiting efficiency is 0.75.",
       kNoChillerCheck, ""},
      {5, "", kNoChillerCheck, ""},
      {0, "", kNoChillerCheck, ""},
      {-1111, "", kNoChillerCheck, ""},
      {58, "",
       "** Standard shown is for split and multi-split air conditioners <6 kW. For systems 6-12 "
       "kW, limiting efficiency is 3.87. ",
       ""},
      {87, "",
       "** Standard shown is for air-to-water chillers >=400 kW capacity when driven by an "
       "electric motor. For chillers <400 kW, limiting efficiency is 3.7.",
       ""},
      {88, "",
       "** Standard shown is for water/brine to-water chillers >=1500 kW capacity when driven by "
       "an electric motor. For chillers >=400 kW and <1500 kW, limiting efficiency is 5.7, and "
       "for chillers <400 kW, limiting efficiency is 4.9.",
       ""},
      {21, "", kNoChillerCheck, "* Standard shown is for gas" + kBoilerTail},
      {24.5, "", kNoChillerCheck, "* Standard shown is for gas" + kBoilerTail},
      {22, "", kNoChillerCheck, "* Standard shown is for LPG" + kBoilerTail},
      {25, "", kNoChillerCheck, "* Standard shown is for LPG" + kBoilerTail},
      {23, "", kNoChillerCheck, "* Standard shown is for oil" + kBoilerTail},
      {26, "", kNoChillerCheck, "* Standard shown is for oil" + kBoilerTail},
      {57, "", kNoChillerCheck,
       "* Standard shown is for all types except absorption and gas engine heat pumps."},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tolvek::HeatingFootnote(c.guide), c.heating) << c.guide;
    EXPECT_EQ(tolvek::CoolingFootnote(c.guide), c.cooling) << c.guide;
    EXPECT_EQ(tolvek::HotWaterFootnote(c.guide), c.hotWater) << c.guide;
  }
}

// An equality, not a threshold: 0.951 and 1 lie above 0.95 and still give NO.
TEST(ReportServicesRules, MeteringIsYesOnlyAtExactlyPointNineFive) {
  EXPECT_EQ(tolvek::MeteringText(0.95), "YES");
  EXPECT_EQ(tolvek::MeteringText(0.9), "NO");
  EXPECT_EQ(tolvek::MeteringText(1), "NO");
  EXPECT_EQ(tolvek::MeteringText(0.951), "NO");
}

bool SameColour(const Rgb &a, const Rgb &b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ReportServicesRules, EachTableGroupHasItsOwnColourRule) {
  const Rgb red{0.75, 0, 0.15}, green{0.13, 0.47, 0.23}, grey{0.3, 0.3, 0.3};
  // Fabric: exactly "FAIL" is red whatever the value; an average of 0 is a
  // grey "-" otherwise.
  const struct {
    // The average, not the shown value, decides on the dash: 0.3 with an average of 0 gives "-"
    // unless the verdict is "FAIL". Case matters in the verdict, so "fail" stays green.
    double value, average;
    const char *verdict, *text;
    Rgb colour;
  } fabric[] = {
      {0.35, 0.35, "FAIL", "0.35", red}, {0, 0, "FAIL", "0", red},
      {0.3, 0, "PASS", "-", grey},       {0.3, 0, "", "-", grey},
      {0.3, 0.2, "fail", "0.3", green},  {0.3, 0.2, "PASS", "0.3", green},
  };
  for (const auto &c : fabric) {
    const tolvek::TableCell cell = tolvek::FabricCell(c.value, c.average, c.verdict);
    EXPECT_EQ(cell.text, c.text) << c.verdict << " " << c.value;
    EXPECT_TRUE(SameColour(cell.colour, c.colour)) << c.verdict << " " << c.value;
  }
  // Services: red only above a standard of 0; the cooling value grey at 0
  // or below.
  const struct {
    // At a standard of 0 or below "FAIL" has no effect: the services colour is green and the
    // cooling colour grey. At 2, "FAILED" is not "FAIL" and both stay green.
    double standard;
    const char *verdict;
    Rgb services, cooling;
  } services[] = {
      {0.91, "FAIL", red, red},     {0.91, "PASS", green, green}, {0, "FAIL", green, grey},
      {-9999, "FAIL", green, grey}, {-9999, "PASS", green, grey}, {2, "FAILED", green, green},
  };
  for (const auto &c : services) {
    EXPECT_TRUE(SameColour(tolvek::ServicesValueColour(c.standard, c.verdict), c.services))
        << c.standard << " " << c.verdict;
    EXPECT_TRUE(SameColour(tolvek::CoolingValueColour(c.standard, c.verdict), c.cooling))
        << c.standard << " " << c.verdict;
  }
  // The mark follows the rounded number, but is dropped when the standard is 0 and "N/A" appears.
  EXPECT_EQ(tolvek::StandardText(0.905, "*"), "0.91*");
  EXPECT_EQ(tolvek::StandardText(0, "*"), "N/A");
}

TEST(ReportServicesRules, PageBreaksAboveEachBlocksThreshold) {
  const struct {
    // lastKept is the largest y at which the block still goes on the same page. The limit itself
    // is included: for the first block 1364 stays and 1364.5 moves on.
    double h, lastKept;
  } blocks[] = {{tolvek::kHvacBlock, 1364}, {tolvek::kDhwBlock, 1414}, {tolvek::kChpBlock, 1474}};
  for (const auto &b : blocks) {
    EXPECT_FALSE(tolvek::NeedsNewPage(b.lastKept, b.h)) << b.h;
    EXPECT_TRUE(tolvek::NeedsNewPage(b.lastKept + 0.5, b.h)) << b.h;
  }
}

TEST(ReportServicesRules, RoundingHalvesAwayFromZero) {
  // Halves on both sides of zero: 104.5 gives 105 and -104.5 gives -105. Rounding half to even
  // would give 104 and -104, and 0.012 for 0.0125.
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {{0.915, 2, 0.92}, {0.0125, 3, 0.013}, {104.5, 0, 105},   {-104.5, 0, -105},
               {0.352, 2, 0.35}, {5.004, 2, 5},      {-0.125, 2, -0.13}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(tolvek::RoundedTo(c.value, c.decimals), c.rounded) << c.value;
}

class ReportWrongSizeTest : public TolvekStoreTest {};

TEST_F(ReportWrongSizeTest, DrawersOfAWrongSizedRecordDrawNothing) {
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(dir + "empty.pdf", tolvek::kReportLayout));
  // One page takes the output of all the drawers, so a single read at the end covers them.
  const PdfPage page = doc.LastPage();
  HPDF_Font bold = doc.Bold(), regular = doc.Regular();
  DATA record;
  // Three numbers and three texts are a size that none of the drawers below is expected to accept.
  record.values = {1, 2, 3};
  record.texts = {"a", "b", "c"};
  // The lambdas hold references to the page, the fonts and the record, and run in the loop below
  // while these are alive.
  const struct {
    const char *drawer;
    std::function<double()> draw;
    double y;
  } cases[] = {
      // The fabric table keeps its space; the others give y back.
      {"C2_ELEMENTAL",
       [&] {
         // Nothing is drawn, yet y advances from 1191 to 1553, by 362 units, so what follows the
         // fabric table keeps its place. The next case starts at 1568, 15 further down.
         return tolvek::pHPDF_table_C2_ELEMENTAL(page, 94, 1191, 1, 1, bold, regular, 10, record);
       },
       1553},
      {"C2A",
       [&] { return tolvek::pHPDF_table_C2A(page, 94, 1568, 1, 1, bold, regular, 10, record); },
       1568},
      {"C2M",
       [&] { return tolvek::pHPDF_table_C2M(page, 94, 192, 1, 1, bold, regular, 10, record); },
       192},
      {"C2H",
       [&] { return tolvek::pHPDF_table_C2H(page, 94, 302, 1, 1, bold, regular, 10, record, 1); },
       302},
      {"C2D",
       [&] { return tolvek::pHPDF_table_C2D(page, 94, 400, 1, 1, bold, regular, 10, record, 1); },
       400},
      {"C2C",
       [&] { return tolvek::pHPDF_table_C2C(page, 94, 500, 1, 1, bold, regular, 10, record, 1); },
       500},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.draw(), c.y) << c.drawer;
  // The file must be written before it can be parsed. The returned y values alone would not reveal
  // stray text or lines on the page.
  ASSERT_TRUE(doc.SaveFile());
  doc.Discard();
  const pdf_content::Content content =
      pdf_content::Parse(pdf_tools::ContentText(dir + "empty.pdf", 1));
  EXPECT_TRUE(content.texts.empty());
  EXPECT_TRUE(content.rules.empty());
}

} // namespace
