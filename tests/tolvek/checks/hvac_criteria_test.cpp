// HVAC system criteria: heating, radiant heating, cooling, fan power and heat
// recovery against the guide table's standards.
#include "criteria_test_support.h"

namespace {

// The libraries of this fixture hold the guide table alone, so each case picks its standards
// purely by the guide numbers it gives.
class HvacCriteriaTest : public CriteriaTest {
protected:
  void SetUp() override {
    CriteriaTest::SetUp();
    LoadGuide();
  }
};

// The written keywords in one order: each standard, then its verdict.
const char *const kWritten[] = {"HEAT-MIN-EFF",      "HEAT-PASS-FAIL", "RADIANT-MIN-EFF",
                                "RADIANT-PASS-FAIL", "COOL-MIN-EFF",   "COOL-PASS-FAIL",
                                "SFP-MAX",           "SFP-PASS-FAIL",  "HEAT-REC-MIN-EFF",
                                "HEAT-REC-PASS-FAIL"};

// An untouched standard and verdict keep their defaults.
#define KEPT "-6666", "FAIL"

// Each criterion needs its own figure and guide number above 0. Radiant heating shares the heating
// guide number but reads column 2, and it also needs a heating efficiency: row 1 gives 0.91 for
// heating and 0.85 for radiant. Efficiencies pass at or above their standard, fan power at or
// below its limit.
TEST_F(HvacCriteriaTest, StandardsAndVerdictsByCriterion) {
  const struct {
    const char *what;
    std::vector<std::string> lines;
    // KEPT expands to two entries, so five of them fill all ten places. The two markers part ways
    // for fan power: 50 passes against -9999, which is treated as no limit, while 1 fails against
    // -5555, which is compared as a plain number.
    std::vector<std::string> expected; // in the order of kWritten
  } cases[] = {
      {"heating equal to its standard",
       {"HEAT-GEN-SEFF = 0.91", "HVACGUIDE-HEAT = 1"},
       {"0.91", "PASS", KEPT, KEPT, KEPT, KEPT}},
      {"heating below its standard keeps the verdict",
       {"HEAT-GEN-SEFF = 0.85", "HVACGUIDE-HEAT = 1"},
       {"0.91", "FAIL", KEPT, KEPT, KEPT, KEPT}},
      {"radiant below its standard, heating passing",
       {"HEAT-GEN-SEFF = 0.95", "RADIANT-EFF = 0.8", "HVACGUIDE-HEAT = 1"},
       {"0.91", "PASS", "0.85", "FAIL", KEPT, KEPT, KEPT}},
      {"radiant passing whatever the heating",
       {"HEAT-GEN-SEFF = 0.5", "RADIANT-EFF = 0.85", "HVACGUIDE-HEAT = 1"},
       {"0.91", "FAIL", "0.85", "PASS", KEPT, KEPT, KEPT}},
      {"no heating efficiency: neither heating nor radiant checked",
       {"HEAT-GEN-SEFF = 0", "RADIANT-EFF = 0.9", "HVACGUIDE-HEAT = 1"},
       {KEPT, KEPT, KEPT, KEPT, KEPT}},
      {"guide 2.7 uses row 2",
       {"HEAT-GEN-SEFF = 2.6", "HVACGUIDE-HEAT = 2.7", "COOL-GEN-SEER = 2.5",
        "HVACGUIDE-COOL = 2.7"},
       {"2.5", "PASS", KEPT, "2.5", "PASS", KEPT, KEPT}},
      {"no heating row: cooling, fan power and recovery still checked",
       {"HEAT-GEN-SEFF = 0.9", "HVACGUIDE-HEAT = -1111", "COOL-GEN-SEER = 2.4",
        "HVACGUIDE-COOL = 2", "SFP-ACT = 1", "HVACGUIDE-SFP = 3", "HEAT-REC-SEFF = 0.5",
        "HVACGUIDE-HEAT-REC = 8"},
       {KEPT, KEPT, "2.5", "FAIL", "1", "PASS", "0.5", "PASS"}},
      {"fan power above its limit, recovery below its standard",
       {"SFP-ACT = 1.01", "HVACGUIDE-SFP = 3", "HEAT-REC-SEFF = 0.49", "HVACGUIDE-HEAT-REC = 8"},
       {KEPT, KEPT, KEPT, "1", "FAIL", "0.5", "FAIL"}},
      {"no standard (-9999) passes every criterion",
       {"HEAT-GEN-SEFF = 0.1", "RADIANT-EFF = 0.1", "HVACGUIDE-HEAT = 4", "COOL-GEN-SEER = 0.1",
        "HVACGUIDE-COOL = 4", "SFP-ACT = 50", "HVACGUIDE-SFP = 4", "HEAT-REC-SEFF = 0.1",
        "HVACGUIDE-HEAT-REC = 4"},
       {"-9999", "PASS", "-9999", "PASS", "-9999", "PASS", "-9999", "PASS", "-9999", "PASS"}},
      {"rows without a kind and past the table read -5555: efficiencies pass, fan power fails",
       {"HEAT-GEN-SEFF = 0.5", "HVACGUIDE-HEAT = 12", "COOL-GEN-SEER = 1", "HVACGUIDE-COOL = 22",
        "SFP-ACT = 1", "HVACGUIDE-SFP = 40"},
       {"-5555", "PASS", KEPT, "-5555", "PASS", "-5555", "FAIL", KEPT}},
      {"a guide number beyond the int range: past the table",
       {"HEAT-GEN-SEFF = 0.5", "HVACGUIDE-HEAT = 1e12", "SFP-ACT = 1", "HVACGUIDE-SFP = 3e10"},
       {"-5555", "PASS", KEPT, KEPT, "-5555", "FAIL", KEPT}},
      {"guide numbers 0 and below check nothing",
       {"HEAT-GEN-SEFF = 0.9", "HVACGUIDE-HEAT = 0", "COOL-GEN-SEER = 3", "HVACGUIDE-COOL = -1111",
        "SFP-ACT = 1", "HVACGUIDE-SFP = -5555", "HEAT-REC-SEFF = 0.5", "HVACGUIDE-HEAT-REC = -0.5"},
       {KEPT, KEPT, KEPT, KEPT, KEPT}},
  };
  // Keywords a case leaves out count as not given, and their criteria must stay at the defaults.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Reload(Head() + Object("CHECK2", "CHECK2") + Object("System", "CHECK2-HVAC", c.lines));
    // Only the system's own Calc runs, reached through the CHECK2 record that holds it.
    project.check2s.front().hvacs.front().Calc(project.defaults, project.tables, project.store);
    // This stops the test before the loop could index past the end of kWritten, for instance when
    // a case has one KEPT too many.
    ASSERT_EQ(c.expected.size(), std::size(kWritten));
    // All ten keywords are compared in every case, so a criterion that writes to another one's
    // keyword shows up too.
    for (std::size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(Text("System", kWritten[k]), c.expected[k]) << kWritten[k];
    ExpectNoFinding();
  }
}

#undef KEPT

} // namespace
