// The criteria through the check sequence: only the first CHECK1 and CHECK2
// are judged, and a guide number that truncates to row 0 stops the run.
#include "common/runlog.h"
#include "criteria_test_support.h"

namespace {

// Runs small in-memory projects through the whole check sequence with project.Calc and reads the
// verdicts back from the store. The fixture loads the limits first; each test then loads its own
// tables and a project built from Head, Check1, its own objects and Rest.
class CriteriaSequenceTest : public CriteriaTest {
protected:
  void SetUp() override {
    CriteriaTest::SetUp();
    LoadDefaults({{"dMPCPC", 1.15},
                  {"dMPEPC", 1.0},
                  {"dMPCPC_RER", 1.04},
                  {"dMPEPC_RER", 0.9},
                  {"dTARGET_RER1", 0.1},
                  {"dTARGET_RER2", 0.2},
                  {"Q50_INF_MAX", 5}});
  }
  // Only CPC varies. 1.2 is above both CPC limits loaded in SetUp, 1.15 and 1.04, and 1.0 is below
  // both, so the CO2 verdict does not depend on which limit applies.
  static std::string Check1(const std::string &name, const std::string &cpc) {
    return Object(
        name, "CHECK1",
        {"KG-CO2-ACT/M2 = 1", "KWH-PRIM-ACT/M2 = 2", "CPC = " + cpc, "EPC = 0.5", "RER = 0.5"});
  }
  static std::string Rest() {
    return Object("CHECK4", "CHECK4") + Object("CHECK5", "CHECK5") + Object("CHECK6", "CHECK6") +
           Object("A", "BUILDING-DATA", {"ANALYSIS = ACTUAL"}) +
           Object("R", "BUILDING-DATA", {"ANALYSIS = REFERENCE"});
  }
};

TEST_F(CriteriaSequenceTest, OnlyTheFirstCheck1AndCheck2AreJudged) {
  // The wall average of 1.5 used below lies between the two limits: above the average limit 1,
  // under the individual limit 2.
  LoadTables({{"tC2Uave", {{1, 1, 1, 1, 1, 1, 1, 1}}},
              {"tC2Umax", {{2, 2, 2, 2, 2, 2, 2, 2}}},
              {"tCOMP_GUIDE_CHECK", GuideRows({{1, {0.91, -9999}}})}});
  // Order matters here: objects belong to the CHECK2 they follow. Both boilers carry the same
  // data, so only their position can make their results differ.
  Load(Head() + Check1("First", "1.2") + Check1("Second", "1.0") +
       Object("Fabric 1", "CHECK2", {"WALL-U-AVE = 1.5"}) +
       Object("Boiler 1", "CHECK2-DHW", {"DHW-ACT-EFF = 0.95", "HVACGUIDE-DHW = 1"}) +
       Object("Fabric 2", "CHECK2") +
       Object("Boiler 2", "CHECK2-DHW", {"DHW-ACT-EFF = 0.95", "HVACGUIDE-DHW = 1"}) +
       Object("Zone 2", "CHECK2-ZONE", {"SFP = {1}"}) + Rest());
  project.Calc();
  ExpectNoFinding();
  EXPECT_EQ(Text("First", "PASS-FAIL-CO2"), "FAIL");
  EXPECT_EQ(Text("First", "PASS-FAIL"), "FAIL");
  // A single space means that nothing was written; a judged CHECK1 would read PASS or FAIL.
  EXPECT_EQ(Text("Second", "PASS-FAIL-CO2"), " ");
  EXPECT_EQ(Text("Second", "MPCPC"), " ");
  EXPECT_EQ(Text("Fabric 1", "C-WALL-U-AVE"), "FAIL");
  EXPECT_EQ(Text("Fabric 1", "FABRIC-PASS-FAIL"), "FAIL");
  // Guide number 1 selects row 1, whose first column is 0.91; the boiler's 0.95 reaches it.
  EXPECT_EQ(Text("Boiler 1", "DHW-MIN-EFF"), "0.91");
  EXPECT_EQ(Text("Boiler 1", "DHW-PASS-FAIL"), "PASS");
  // The second CHECK2 and the objects that follow it are not checked.
  EXPECT_EQ(Text("Fabric 2", "FABRIC-PASS-FAIL"), " ");
  EXPECT_EQ(Text("Fabric 2", "ZONE-SFP-ID"), "{ -6666 }");
  EXPECT_EQ(Text("Boiler 2", "DHW-MIN-EFF"), "-6666");
  // This FAIL is the keyword's default, not a verdict: the same values passed in Boiler 1.
  EXPECT_EQ(Text("Boiler 2", "DHW-PASS-FAIL"), "FAIL");
}

// A guide number below 1 of a criterion that is not judged (its value not
// above 0) reads no row: no error line, and the run goes on.
TEST_F(CriteriaSequenceTest, AGuideNumberBelowOneOfAnUnjudgedCriterionLogsNothing) {
  LoadTables({{"tCOMP_GUIDE_CHECK", GuideRows({{1, {0.91, -9999}}})}});
  Load(Head() + Check1("CHECK1", "1") + Object("CHECK2", "CHECK2") +
       Object("S", "CHECK2-HVAC", {"HEAT-GEN-SEFF = 0", "HVACGUIDE-HEAT = 0.5"}) +
       Object("W", "CHECK2-DHW", {"DHW-ACT-EFF = 0", "HVACGUIDE-DHW = 0.5"}) +
       Object("Z", "CHECK2-ZONE", {"HVACGUIDE-LIGHT = 0.5"}) + Rest());
  // The log keeps growing, so only the text added by Calc is searched.
  const std::size_t before = runlog::os.str().size();
  project.Calc();
  EXPECT_EQ(runlog::os.str().substr(before).find("ERROR"), std::string::npos);
  // Again the unwritten default, since an efficiency of 0 is not judged.
  EXPECT_EQ(Text("S", "HEAT-PASS-FAIL"), "FAIL");
  EXPECT_EQ(Text("W", "DHW-PASS-FAIL"), "FAIL");
}

using CriteriaSequenceDeathTest = CriteriaSequenceTest;

// A guide number above 0 and below 1 asks the table reader for row 0.
TEST_F(CriteriaSequenceDeathTest, AGuideNumberBelowOneStops) {
  // The column is the one named in the expected error. 0.99 shows that the number is truncated,
  // not rounded: rounding would give row 1, which exists.
  const struct {
    const char *what;
    std::string object;
    const char *column;
  } cases[] = {
      {"heating", Object("S", "CHECK2-HVAC", {"HEAT-GEN-SEFF = 0.9", "HVACGUIDE-HEAT = 0.5"}), "1"},
      {"hot water", Object("W", "CHECK2-DHW", {"DHW-ACT-EFF = 0.9", "HVACGUIDE-DHW = 0.5"}), "1"},
      {"CHP", Object("P", "CHECK2-CHP", {"CHP-ELEC-EFF = 0.3", "HVACGUIDE-CHP = 0.99"}), "1"},
      {"zone lighting",
       Object("Z", "CHECK2-ZONE", {"LIGHT-EFF-LUMIN = 60", "HVACGUIDE-LIGHT = 0.5"}), "2"},
  };
  LoadTables({{"tCOMP_GUIDE_CHECK", GuideRows({{1, {0.91, -9999}}})}});
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The statement runs in a child process, so the exit ends only that child and each case starts
    // from the parent's unchanged project. The console is redirected inside it because the message
    // is matched against the child's stderr.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          Load(Head() + Check1("CHECK1", "1") + Object("CHECK2", "CHECK2") + c.object + Rest());
          project.Calc();
        },
        testing::ExitedWithCode(1),
        Literal(std::string("Wrong index in Table: tCOMP_GUIDE_CHECK R: 0 C: ") + c.column));
  }
}

} // namespace
