// Hot-water and CHP criteria against the guide table's standards.
#include "criteria_test_support.h"

namespace {

// Both tests share the guide table that LoadGuide writes: row 21 holds the hot-water standard
// 0.91, row 5 the CHP pair 100 and 0.25, and row 4 the -9999 that means no standard.
class HotWaterChpTest : public CriteriaTest {
protected:
  void SetUp() override {
    CriteriaTest::SetUp();
    LoadGuide();
  }
};

// The guide number is cut to its whole part, so 21.7 reads row 21. The check needs an efficiency
// and a guide number above 0; otherwise the keywords keep their defaults, -6666 and FAIL. Markers
// are compared as numbers: 0.5 lies above both -9999 and -5555 and passes.
TEST_F(HotWaterChpTest, HotWaterStandardAndVerdict) {
  const struct {
    const char *what, *efficiency, *guide, *standard, *verdict;
  } cases[] = {
      {"0.92 against 0.91", "0.92", "21", "0.91", "PASS"},
      {"equal to the standard, guide 21.7 on row 21", "0.91", "21.7", "0.91", "PASS"},
      {"below the standard keeps the verdict", "0.85", "21", "0.91", "FAIL"},
      {"no standard", "0.5", "4", "-9999", "PASS"},
      {"past the table", "0.5", "40", "-5555", "PASS"},
      {"efficiency 0: nothing written", "0", "21", "-6666", "FAIL"},
      {"negative efficiency", "-1", "21", "-6666", "FAIL"},
      {"guide 0", "0.95", "0", "-6666", "FAIL"},
      {"guide -1111 (heated by the space-heating generator)", "0.95", "-1111", "-6666", "FAIL"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The CHECK2 object is needed because the hot-water record is reached through the list its
    // record holds.
    Reload(Head() + Object("CHECK2", "CHECK2") +
           Object("Water", "CHECK2-DHW",
                  {std::string("DHW-ACT-EFF = ") + c.efficiency,
                   std::string("HVACGUIDE-DHW = ") + c.guide}));
    // Calling the record's own Calc leaves out the fabric check, whose limit tables LoadGuide does
    // not load.
    project.check2s.front().dhws.front().Calc(project.defaults, project.tables, project.store);
    EXPECT_EQ(Text("Water", "DHW-MIN-EFF"), c.standard);
    // FAIL alone does not show that a comparison took place, since it is also the default. Beside
    // 0.91 it is a result; beside -6666 nothing was checked.
    EXPECT_EQ(Text("Water", "DHW-PASS-FAIL"), c.verdict);
    ExpectNoFinding();
  }
}

// The quality standard is written whenever a row applies, the efficiency
// standard only for an efficiency above 0; the verdict list always.
TEST_F(HotWaterChpTest, ChpStandardsUnderTheirOwnConditions) {
  // The quality standard comes from column 1 and the efficiency standard from column 2, and the
  // verdicts follow in that order. A value of 0 fails even against -9999, so being above 0 is a
  // condition of its own.
  const struct {
    const char *what;
    std::vector<std::string> lines;
    const char *quality, *efficiency, *verdicts;
  } cases[] = {
      {"quality 105 and efficiency 0.30 against 100 and 0.25",
       {"CHP-ELEC-EFF = 0.3", "CHPQA-QI = 105", "HVACGUIDE-CHP = 5"},
       "100",
       "0.25",
       "{PASS,PASS}"},
      {"both equal to their standards",
       {"CHP-ELEC-EFF = 0.25", "CHPQA-QI = 100", "HVACGUIDE-CHP = 5.9"},
       "100",
       "0.25",
       "{PASS,PASS}"},
      {"both below",
       {"CHP-ELEC-EFF = 0.2", "CHPQA-QI = 99", "HVACGUIDE-CHP = 5"},
       "100",
       "0.25",
       "{FAIL,FAIL}"},
      {"quality index 0: its standard written, its verdict FAIL",
       {"CHP-ELEC-EFF = 0.3", "CHPQA-QI = 0", "HVACGUIDE-CHP = 5"},
       "100",
       "0.25",
       "{FAIL,PASS}"},
      {"efficiency 0: its standard not written",
       {"CHP-ELEC-EFF = 0", "CHPQA-QI = 105", "HVACGUIDE-CHP = 5"},
       "100",
       "-6666",
       "{PASS,FAIL}"},
      {"guide 0: no standard written",
       {"CHP-ELEC-EFF = 0.3", "CHPQA-QI = 105", "HVACGUIDE-CHP = 0"},
       "-6666",
       "-6666",
       "{FAIL,FAIL}"},
      {"no standard passes values above 0",
       {"CHP-ELEC-EFF = 0.01", "CHPQA-QI = 1", "HVACGUIDE-CHP = 4"},
       "-9999",
       "-9999",
       "{PASS,PASS}"},
      {"no standard, quality index 0",
       {"CHP-ELEC-EFF = 0.01", "CHPQA-QI = 0", "HVACGUIDE-CHP = 4"},
       "-9999",
       "-9999",
       "{FAIL,PASS}"},
      {"past the table: -5555 standards",
       {"CHP-ELEC-EFF = 0.01", "CHPQA-QI = 1", "HVACGUIDE-CHP = 400"},
       "-5555",
       "-5555",
       "{PASS,PASS}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Reload(Head() + Object("CHECK2", "CHECK2") + Object("Plant", "CHECK2-CHP", c.lines));
    project.check2s.front().chps.front().Calc(project.defaults, project.tables, project.store);
    EXPECT_EQ(Text("Plant", "CHPQA-QI-MIN"), c.quality);
    EXPECT_EQ(Text("Plant", "CHP-MIN-ELEC-EFF"), c.efficiency);
    // The list is stored without spaces, unlike an untouched list default such as { -6666 }.
    EXPECT_EQ(Text("Plant", "CHP-PASS-FAIL"), c.verdicts);
    // Read back as two bare items, the form the report compares with FAIL.
    const std::string list = c.verdicts;
    // Both verdict words have four letters, so in {PASS,FAIL} the items start at positions 1 and
    // 6. A verdict of another length would break this slicing.
    EXPECT_EQ(Texts("Plant", "CHP-PASS-FAIL"),
              std::deque<std::string>({list.substr(1, 4), list.substr(6, 4)}));
    ExpectNoFinding();
  }
}

} // namespace
