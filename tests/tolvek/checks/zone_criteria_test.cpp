// Zone criteria: fan powers of the local units, heat recovery, general and
// display lighting against the guide table's standards.
#include "criteria_test_support.h"

namespace {

// Adds Run to the shared guide set-up, so that a test gives only the keyword lines of one zone and
// then reads the results from the store.
class ZoneCriteriaTest : public CriteriaTest {
protected:
  void SetUp() override {
    CriteriaTest::SetUp();
    LoadGuide();
  }
  // Each call starts from a fresh store, so nothing written for an earlier case can pass for a
  // result of this one.
  void Run(const std::vector<std::string> &lines) {
    Reload(Head() + Object("CHECK2", "CHECK2") + Object("Zone", "CHECK2-ZONE", lines));
    project.check2s.front().zones.front().Calc(project.defaults, project.tables, project.store);
    ExpectNoFinding();
  }
};

// Limits and verdicts are lists with one item per fan power, but the first fan power decides
// whether anything is written: {0,1.5} leaves both defaults. An item without a guide row gets a
// limit of 0, so 0.8 fails and 0 passes. Three fan powers with two guide rows get 0 throughout.
TEST_F(ZoneCriteriaTest, FanPowerLimitsAndVerdictsPerElement) {
  const struct {
    const char *what, *sfp, *guides, *limits, *verdicts;
  } cases[] = {
      {"1.2 and 0.8 on rows 3 and none", "{1.2,0.8}", "{3,0}", "{1,0}", "{FAIL,FAIL}"},
      {"equal to the limit; 0 within a limit of 0", "{1.0,0}", "{3,0}", "{1,0}", "{PASS,PASS}"},
      {"one element", "{0.5}", "{3}", "{1}", "{PASS}"},
      {"three elements, two guide rows: no limit looked up", "{1,1,1}", "{3,3}", "{0,0,0}",
       "{FAIL,FAIL,FAIL}"},
      {"no standard passes any fan power", "{50,0.2}", "{4,3}", "{-9999,1}", "{PASS,PASS}"},
      {"past the table: -5555 fails", "{1}", "{40}", "{-5555}", "{FAIL}"},
      {"first fan power 0: nothing written", "{0,1.5}", "{3,3}", "{ -6666 }", "{FAIL}"},
      {"first fan power negative: nothing written", "{-1}", "{3}", "{ -6666 }", "{FAIL}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Run({std::string("SFP = ") + c.sfp, std::string("HVACGUIDE-SFP = ") + c.guides});
    EXPECT_EQ(Text("Zone", "SFP-MAX"), c.limits);
    EXPECT_EQ(Text("Zone", "SFP-PASS-FAIL"), c.verdicts);
  }
  // The lists read back item by item.
  Run({"SFP = {1.2,0.8}", "HVACGUIDE-SFP = {3,4}"});
  // The text comparisons above see only the written form; these show that the store also splits it
  // into separate numbers and words.
  EXPECT_EQ(Numbers("Zone", "SFP-MAX"), std::deque<double>({1, -9999}));
  EXPECT_EQ(Texts("Zone", "SFP-PASS-FAIL"), std::deque<std::string>({"FAIL", "PASS"}));
}

// A zone is checked like a system: 0.5 meets the 0.5 of row 8, and an efficiency of 0 or a guide
// number below 0 leaves the defaults.
TEST_F(ZoneCriteriaTest, HeatRecovery) {
  const struct {
    const char *what, *efficiency, *guide, *standard, *verdict;
  } cases[] = {
      {"equal to the standard", "0.5", "8", "0.5", "PASS"},
      {"below", "0.49", "8", "0.5", "FAIL"},
      {"no standard", "0.1", "4", "-9999", "PASS"},
      {"efficiency 0: not checked", "0", "8", "-6666", "FAIL"},
      {"no central ventilation (-5555)", "0.6", "-5555", "-6666", "FAIL"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Run({std::string("HEAT-REC-SEFF = ") + c.efficiency,
         std::string("HVACGUIDE-HEAT-REC = ") + c.guide});
    EXPECT_EQ(Text("Zone", "HEAT-REC-MIN-EFF"), c.standard);
    EXPECT_EQ(Text("Zone", "HEAT-REC-PASS-FAIL"), c.verdict);
  }
}

// The luminaire efficacy, where given, before the lamp efficacy.
TEST_F(ZoneCriteriaTest, GeneralLighting) {
  // Row 6 holds 65 for lamps and 60 for luminaires. A luminaire efficacy of 59 fails although the
  // lamp's 70 would pass, because the lamp is used only when the luminaire figure is 0.
  const struct {
    const char *what, *luminaire, *lamp, *guide, *limit, *verdict;
  } cases[] = {
      {"luminaire equal to column 2", "60", "50", "6", "60", "PASS"},
      {"luminaire below, lamp not compared", "59", "70", "6", "60", "FAIL"},
      {"lamp only, against column 1", "0", "65", "6.9", "65", "PASS"},
      {"lamp only, below", "0", "60", "6", "65", "FAIL"},
      {"neither given: limit 0, not passed", "0", "0", "6", "0", "FAIL"},
      {"no standard", "1", "0", "4", "-9999", "PASS"},
      {"no guide row: nothing written", "70", "70", "0", "-6666", "FAIL"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Run({std::string("LIGHT-EFF-LUMIN = ") + c.luminaire, std::string("LIGHT-EFF-LAMP = ") + c.lamp,
         std::string("HVACGUIDE-LIGHT = ") + c.guide});
    // A limit of 0 was written by the check, whereas -6666 means that it never ran.
    EXPECT_EQ(Text("Zone", "LIGHT-EFF-MIN"), c.limit);
    EXPECT_EQ(Text("Zone", "LIGHT-PASS-FAIL"), c.verdict);
  }
}

TEST_F(ZoneCriteriaTest, DisplayLighting) {
  const struct {
    const char *what, *efficacy, *guide, *limit, *verdict;
  } cases[] = {
      {"equal to the standard", "22", "7", "22", "PASS"},
      {"below", "21.9", "7", "22", "FAIL"},
      {"no standard", "1", "4", "-9999", "PASS"},
      {"no display lighting", "0", "7", "-6666", "FAIL"},
      {"no guide row (-1111)", "30", "-1111", "-6666", "FAIL"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Run({std::string("LAMP-BALLAST-EFF-DL = ") + c.efficacy,
         std::string("HVACGUIDE-DSP-LIGHT = ") + c.guide});
    EXPECT_EQ(Text("Zone", "DISP-LIGHT-EFF-MIN"), c.limit);
    EXPECT_EQ(Text("Zone", "DISP-LIGHT-PASS-FAIL"), c.verdict);
  }
}

} // namespace
