// The whole-building hot-water rule set on fixtures whose results are set as
// input, against values worked out by hand from the sample library:
// tKGCO2_IR_2022 gas 0.203, grid 0.295 (x 0.98 for ELEC-POWER-FACTOR id 3);
// tFuel_Price_Weighting gas 1, grid 2.5; tFuel_Payback gas 1, grid 1.5;
// tCurrent_BR_TYP 2; REC_DEF1a 0.85, REC_DEF2 0.75, REC_DEF1 0.9, REC_DEF12
// 0.16, REC_DEF13 0.5, REC_DEF14 0.1; dEPC_W1 4, dEPC_W3 1, dEPC_W4 0.5;
// impact bands 0.1 and 0.03, grade bands 20 and 60.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/runlog.h"
#include "project/PROJECT.h"
#include "rec_rules_support.h"

#include <gtest/gtest.h>

namespace {

using envelope_test::SetCode;
using project_test::Object;

std::string Head() {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n");
}

struct Generator {
  const char *name;
  int type; // HEAT-GEN-TYPE
  int fuel; // FUEL-TYPE
  double Q; // Q-PRIM, MJ
  double kwh;
  double eta;
  int store; // STORE-SYSTEM
  double loss;
  double lossDefault;
  int circulation; // SEC-CIRCULATION
  int timeSwitch;  // SEC-CIRC-TS
};

struct Expected {
  const char *code;
  int energyImpact;
  int co2Impact;
  double payback;
  int grade;
};

class RecDhwRulesTest : public RecRulesTest {
protected:
  void BuildProject(const std::vector<Generator> &generators, const double comparisonDhw) {
    std::string input = Head();
    for (const Generator &g : generators)
      input += Object(g.name, "DHW-GENERATOR", "   ACTIVATED = YES\n");
    project = std::make_unique<PROJECT>();
    comparison = std::make_unique<PROJECT>();
    Build(*project, input);
    Numbers(*project, "Project",
            {{"AREA", 1000},
             {"Q-TOTAL-P-WEIGHTED", 1e6},
             {"KG-CO2-EXCL-RENEWABLES", 10000},
             {"KWH-DHW", 30000},
             {"KG-CO2-DHW", 5000}});
    SetCode(project->ruvo, Index(*project, "Project"), "ELEC-POWER-FACTOR", 3);
    for (const Generator &g : generators) {
      const int o = Index(*project, g.name);
      Numbers(*project, g.name,
              {{"Q-PRIM", g.Q},
               {"KWH-DHW", g.kwh},
               {"HEAT-GEN-EFF", g.eta},
               {"STORE-LOSS", g.loss},
               {"STORE-LOSS-DEFAULT", g.lossDefault}});
      SetCode(project->ruvo, o, "HEAT-GEN-TYPE", g.type);
      SetCode(project->ruvo, o, "FUEL-TYPE", g.fuel);
      SetCode(project->ruvo, o, "STORE-SYSTEM", g.store);
      SetCode(project->ruvo, o, "SEC-CIRCULATION", g.circulation);
      SetCode(project->ruvo, o, "SEC-CIRC-TS", g.timeSwitch);
    }
    Build(*comparison, Head());
    Numbers(*comparison, "Project", {{"KWH-DHW", comparisonDhw}, {"KG-CO2-DHW", 6000}});
    runlog::os.str("");
    project->DHG_Recommendation(defaults, tables, *comparison);
  }
  void ExpectWritten(const Expected &e) {
    const std::deque<double> list = RecList(e.code);
    ASSERT_EQ(list.size(), 5u) << e.code;
    EXPECT_EQ(list[0], 4) << e.code;
    EXPECT_EQ(list[1], e.energyImpact) << e.code;
    EXPECT_EQ(list[2], e.co2Impact) << e.code;
    EXPECT_NEAR(list[3], e.payback, 1e-9) << e.code;
    EXPECT_EQ(list[4], e.grade) << e.code;
  }
  void ExpectNotWritten(const char *code) {
    EXPECT_EQ(RecList(code), std::deque<double>{2}) << code;
  }
};

// A gas boiler of 0.8 whose store loses exactly REC_DEF12 x its default; a
// grid-electric heater of 0.95 with a poor store and an untimed circulation;
// the space-heating boiler's hot water (type 1) with an untimed circulation.
const std::vector<Generator> kMixed = {
    {"Gas", 2, 1, 100000, 25000, 0.8, 1, 32, 200, 2, 2},
    {"Electric", 3, 10, 40000, 10000, 0.95, 1, 400, 200, 1, 2},
    {"Boiler", 1, 1, 60000, 15000, 0.7, 2, 0, 0, 1, 2},
};

TEST_F(RecDhwRulesTest, TwoFuelsAndTheSpaceHeatingBoiler) {
  BuildProject(kMixed, 1000);
  // Dedicated: Q 140000, QD 100000 + 40000 x 2.5 = 200000, C 5075 + 10000 x
  // 0.2891 = 7966. Ee = (80000 + 38000) / 140000 = 0.8429: FAIR (W1); Ec =
  // (4060 + 2746.45) / 7966 = 0.8544: GOOD.
  EXPECT_EQ(Rec("PERF-DHW-ENERGY"), "FAIR");
  EXPECT_EQ(Rec("PERF-DHW-CO2"), "GOOD");
  EXPECT_NEAR(project->ruvo.Vnum(project->recProjectIndex, "DHW-PERCENT-CO2"), 79.66, 1e-3);
  // Building 30000 kWh against 1000: POOR; 5000 kg against 6000: GOOD.
  EXPECT_EQ(Rec("PERF-DHW-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-DHW-SYSTEM-CO2"), "GOOD");
  // Paybacks d x 10 / (1000 / 1000) graded at x F = 160000 / 140000.
  // W1: Gas x 0.8 / 0.9 saves 11111 of 1e6 (LOW) and 563.9 of 10000 kg
  // (MEDIUM); 40 years, 45.7 FAIR.
  // W3 and W4 over all three generators: W3 saves 2400 MJ of the electric
  // store: 6000 weighted (LOW), 192.7 kg (LOW); 10, GOOD. W4: 10 % of Electric
  // and Boiler: 16000 (LOW), 289.1 + 304.5 kg (MEDIUM; Electric alone LOW).
  const Expected expected[] = {
      {"EPC-W1", 3, 2, 40, 2}, {"EPC-W3", 3, 3, 10, 1}, {"EPC-W4", 3, 2, 5, 1}};
  for (const Expected &e : expected)
    ExpectWritten(e);
  ExpectNotWritten("EPC-W2");
}

TEST_F(RecDhwRulesTest, RatingsAtTheGoodThresholdExactly) {
  // One gas boiler of exactly REC_DEF1a: FAIR both ways, and W1 improves it.
  BuildProject({{"Gas", 2, 1, 100000, 25000, 0.85, 2, 0, 0, 2, 2}}, 1000);
  EXPECT_EQ(Rec("PERF-DHW-ENERGY"), "FAIR");
  EXPECT_EQ(Rec("PERF-DHW-CO2"), "FAIR");
  // x 0.85 / 0.9 saves 5556 (LOW) and 5075 / 18 = 281.9 kg (LOW); 40 x 1: FAIR.
  ExpectWritten({"EPC-W1", 3, 3, 40, 2});
  for (const char *code : {"EPC-W2", "EPC-W3", "EPC-W4"})
    ExpectNotWritten(code);
}

TEST_F(RecDhwRulesTest, OnlyTheSpaceHeatingBoiler) {
  // Type 1 alone: no ratings, F 0, yet its circulation calls for W4: 10 % of
  // 60000 MJ (0.006, LOW) and of 3045 kg (0.03045, MEDIUM), payback 0.5 x 10 /
  // (20000 / 1000), graded at 0.
  BuildProject({{"Boiler", 1, 1, 60000, 15000, 0.7, 2, 0, 0, 1, 2}}, 20000);
  EXPECT_EQ(Rec("PERF-DHW-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(Rec("PERF-DHW-CO2"), "NOT APPLICABLE");
  ExpectWritten({"EPC-W4", 3, 2, 0.25, 1});
  for (const char *code : {"EPC-W1", "EPC-W2", "EPC-W3"})
    ExpectNotWritten(code);
}

TEST_F(RecDhwRulesTest, NoGenerators) {
  BuildProject({}, 0);
  EXPECT_EQ(Rec("PERF-DHW-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(Rec("PERF-DHW-CO2"), "NOT APPLICABLE");
  EXPECT_EQ(project->ruvo.Vnum(project->recProjectIndex, "DHW-PERCENT-CO2"), 0);
  for (const char *code : {"EPC-W1", "EPC-W2", "EPC-W3", "EPC-W4"})
    ExpectNotWritten(code);
  // The system ratings still compare the GENERAL objects.
  EXPECT_EQ(Rec("PERF-DHW-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-DHW-SYSTEM-CO2"), "GOOD");
}

} // namespace
