// The solar-gain, overheating and renewable-contribution sections of small
// reports. Without services and zones the building-services page holds the
// sentences down to 502, where the solar-gain section starts.
#include "report_reader.h"

namespace {

class ReportSummerTest : public ReportReaderTest {
protected:
  void SetUp() override {
    ReportReaderTest::SetUp();
    LoadLibraries("", "");
  }
  static std::string Zone(const std::string &name, const std::string &overLimit,
                          const std::string &percent, const std::string &blinds,
                          const std::string &risk) {
    return Object(name, "CHECK3",
                  Lines({{"SOLAR-GAIN-OVER-LIMIT", overLimit},
                         {"OVER-LIMIT-PERC", percent},
                         {"INTERNAL-BLINDS", blinds},
                         {"OVERHEATING-RISK", risk}}));
  }
  static std::string Renewables(const std::string &items) {
    return Object("CHECK6", "CHECK6", {"RER-ITEMS-KWH = " + items});
  }
};

TEST_F(ReportSummerTest, VerdictColoursRiskClassesAndTotals) {
  Report(Head("YES", "YES") + Check2() + Zone("A", "YES", "12.36", "NO", "No risk") +
         Zone("B", "NO", "-20", "YES", "Low risk") + Zone("C", "NO", "0", "YES", "Moderate risk") +
         Zone("D", "NO", "-100", "NO", "Significant risk") +
         Zone("E", "YES", "0", "NO", "High risk") +
         Renewables("{ 1234.56, 0.26, 0.26, 0, 0, 0, 0, 0, 0, 50000 }"));
  ASSERT_EQ(pageCount, 2);
  // Solar gain at 502: heading at 570, header rule 614, rows 666 to 786.
  ExpectCell(2, 84, 570, "Solar Gain in Summer", {1, 1, 1});
  ExpectCell(2, 104, 636, "Zone", kBlack);
  ExpectCell(2, 573, 636, "Solar gain limit exceeded? (%)", kBlack);
  EXPECT_TRUE(HasRule(2, 614));
  const struct {
    double y;
    const char *verdict;
    Colour colour;
    const char *blinds;
  } solar[] = {{666, "YES (+12.4%)", kRed, "NO"},
               {696, "NO (-20%)", kGreen, "YES"},
               {726, "N/A", kBlack, "N/A"},
               {756, "N/A", kBlack, "N/A"},
               {786, "YES", kRed, "N/A"}}; // no "(+0%)" beside a verdict of excess
  for (const auto &row : solar) {
    ExpectCell(2, 573, row.y, row.verdict, row.colour);
    ExpectCell(2, 892, row.y, row.blinds, kBlack);
  }
  EXPECT_TRUE(HasRule(2, 794));
  // Overheating at 794: heading 862, header rule 906, rows 958 to 1078.
  ExpectCell(2, 84, 862, "Overheating", {1, 1, 1});
  ExpectCell(2, 892, 928, "Risk of overheating", kBlack);
  const struct {
    double y;
    const char *risk;
    Colour colour;
  } risks[] = {{958, "N/A", kBlack},
               {988, "Low risk", kGreen},
               {1018, "Moderate risk", kRed},
               {1048, "Significant risk", kRed},
               {1078, "High risk", kRed}};
  for (const auto &row : risks)
    ExpectCell(2, 892, row.y, row.risk, row.colour);
  EXPECT_TRUE(HasRule(2, 1086));
  // Renewables at 1086: heading 1157, table at 1205, rows 30 deep.
  ExpectCell(2, 84, 1157, "Primary Energy Contributions to RER", {1, 1, 1});
  ExpectCell(2, 104, 1227, "Technology", kBlack);
  ExpectCell(2, 104, 1258, "Photovoltaic systems", kBlack);
  ExpectCell(2, 892, 1258, "1234.6", kBlack);
  ExpectCell(2, 892, 1288, "0.3", kBlack);
  ExpectCell(2, 892, 1348, "0", kBlack);
  ExpectCell(2, 105, 1528, "Total for renewables", kBlack);
  ExpectCell(2, 892, 1528, "1235.1", kBlack); // 1235.08 from the unrounded items
  ExpectCell(2, 106, 1558, "Total for renewables & non-renewables", kBlack);
  ExpectCell(2, 892, 1558, "50000.0", kBlack);
  EXPECT_TRUE(HasRule(2, 1565, 94, 1106));
}

// Zones the engine wrote without a solar-gain verdict (not checked) or
// without a risk class (no risk), and excesses that round to 0 or to 0.1.
TEST_F(ReportSummerTest, CellsOfZonesWithoutVerdictOrClass) {
  Report(Head("YES", "YES") + Check2() + Object("P", "CHECK3") +
         Object("Q", "CHECK3", {"OVERHEATING-RISK = Moderate risk"}) +
         Zone("R", "YES", "0.04", "YES", "Low risk") + Zone("S", "YES", "0.06", "NO", "No risk") +
         Renewables("{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"));
  ExpectNoFinding();
  ASSERT_EQ(pageCount, 2);
  // Solar gain at 502: rows at 666, 696, 726 and 756, lower rule 764.
  const struct {
    double y;
    const char *verdict;
    Colour colour;
    const char *blinds;
  } solar[] = {{666, "N/A", kBlack, "N/A"},
               {696, "N/A", kBlack, "N/A"},
               {726, "YES", kRed, "YES"},         // 0.04 % shows 0 at one decimal
               {756, "YES (+0.1%)", kRed, "NO"}}; // 0.06 % rounds up
  for (const auto &row : solar) {
    ExpectCell(2, 573, row.y, row.verdict, row.colour);
    ExpectCell(2, 892, row.y, row.blinds, kBlack);
  }
  EXPECT_TRUE(HasRule(2, 764));
  // Overheating at 764: rows from 876 + 52 = 928, 30 apart.
  ExpectCell(2, 84, 832, "Overheating", {1, 1, 1});
  const struct {
    double y;
    const char *risk;
    Colour colour;
  } risks[] = {{928, "N/A", kBlack},
               {958, "Moderate risk", kRed},
               {988, "Low risk", kGreen},
               {1018, "N/A", kBlack}};
  for (const auto &row : risks)
    ExpectCell(2, 892, row.y, row.risk, row.colour);
  EXPECT_FALSE(InLayout("(+0%)"));
}

// The sentences when no check applies; ten zero items; the renewables on a
// new page once y passes 1180.
TEST_F(ReportSummerTest, SentencesAndTheRenewablesPageBreak) {
  const struct {
    int zones;
    int pages;
    double tableTop; // top of the renewables table on the last page
  } cases[] = {
      {0, 2, 0},   // the overheating sentence section ends at 778
      {13, 2, 0},  // 752 + 60 + 12 x 30 = 1172: stays
      {14, 3, 169} // 1202 > 1180: a new page, bar 90 to 134
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.zones);
    pages.clear();
    project.Reset();
    project.store = RUVO();
    std::string zones;
    for (int i = 0; i < c.zones; ++i)
      zones += Zone("Z" + std::to_string(i), "NO", "0", "NO", "Low risk");
    Report(Head("NO", c.zones > 0 ? "YES" : "NO") + Check2() + zones +
           Renewables("{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"));
    ASSERT_EQ(pageCount, c.pages);
    ExpectCell(2, 114, 610, "No zones in project where solar gain check is applicable.", kBlack);
    if (c.zones == 0)
      ExpectCell(2, 114, 748, "No zones in project where overheating risk check is applicable.",
                 kBlack);
    const double top = c.tableTop > 0 ? c.tableTop : 640 + 112 + 60 + 30 * (c.zones - 1) + 119;
    const double table = c.zones == 0 ? 778 + 119 : top;
    ExpectCell(c.pages, 892, table + 53, "0", kBlack);
    ExpectCell(c.pages, 892, table + 323, "0.0", kBlack);
    ExpectCell(c.pages, 892, table + 353, "0.0", kBlack);
  }
}

TEST_F(ReportSummerTest, ShortRenewableListStops) {
  Load(Head() + Check2() + Renewables("{ 1, 2, 3 }"));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        project.PDF_Report(dir + "case.inp");
      },
      testing::ExitedWithCode(1), "RER-ITEMS-KWH");
}

} // namespace
