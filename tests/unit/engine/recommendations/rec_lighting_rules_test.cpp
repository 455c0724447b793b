// The whole-building lighting rule set on fixtures whose results are set as
// input, against values worked out by hand from the sample library: grid
// electricity (dELEC_CODID 10) CO2 0.295, price weighting 2.5, payback 1.5;
// tCurrent_BR_TYP 1.6 on a certificate run (scale 2 / 1.6 = 1.25); tLUMINOUS-EFFICACY row 1: type 5
// 55, 10 38, 11 45, 12 50, 13 60, 15 35, 16 55, 17 90 lm/W; dEPC_L1 2, dEPC_L3 3, dEPC_L5 4,
// dEPC_L6 3.5, dEPC_L7 1.5; impact bands 0.1 and 0.03, grade bands 20 and 60.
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
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

std::string Head() {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n");
}

struct LitZoneInput {
  const char *name;
  int lampType;
  double kwh; // one instance
  double multiplier;
  int driver = 0; // DRIVER2A
};

// Building totals and the comparison building's lighting.
struct Totals {
  double QT = 150000;
  double T = 20000;
  double area = 1000;
  double otherKwh = 20000;
};

struct Expected {
  const char *code;
  int energyImpact;
  int co2Impact;
  double payback;
  int grade;
};

const char *const kCodes[] = {"EPC-L1", "EPC-L5", "EPC-L2", "EPC-L7", "EPC-L3", "EPC-L6"};

class RecLightingRulesTest : public RecRulesTest {
protected:
  void BuildProject(const std::vector<LitZoneInput> &zones, const Totals &t = Totals()) {
    std::string input = Head() + Object("System", "HVAC-SYSTEM",
                                        "   TYPE = Central heating using water: radiators\n"
                                        "   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.89\n");
    double kwh = 0;
    for (const LitZoneInput &z : zones) {
      input += envelope_test::Zone(z.name);
      kwh += z.kwh * z.multiplier;
    }
    project = std::make_unique<PROJECT>();
    comparison = std::make_unique<PROJECT>();
    Build(*project, input);
    Numbers(*project, "Project",
            {{"AREA", t.area},
             {"Q-TOTAL-P-WEIGHTED", t.QT},
             {"KG-CO2-EXCL-RENEWABLES", t.T},
             {"KWH-LI", kwh},
             {"KG-CO2-LI", kwh * 0.295}});
    for (const LitZoneInput &z : zones) {
      SetCode(project->ruvo, Index(*project, z.name), "LIGHT-TYPE", z.lampType);
      Numbers(*project, z.name,
              {{"KWH-LI", z.kwh}, {"MULTIPLIER", z.multiplier}, {"DRIVER2A", z.driver}});
    }
    Build(*comparison, Head());
    Numbers(*comparison, "Project", {{"KWH-LI", t.otherKwh}, {"KG-CO2-LI", 9000}});
  }
  void Run() {
    runlog::os.str("");
    project->ZONE_Recommendation(defaults, tables, *comparison);
  }
  // The listed measures written as expected, every other lighting code left.
  void ExpectOnly(const std::vector<Expected> &expected) {
    for (const char *code : kCodes) {
      const Expected *e = nullptr;
      for (const Expected &x : expected)
        if (std::string(x.code) == code)
          e = &x;
      const std::deque<double> list = RecList(code);
      if (e == nullptr) {
        EXPECT_EQ(list, std::deque<double>{2}) << code;
        continue;
      }
      ASSERT_EQ(list.size(), 5u) << code;
      EXPECT_EQ(list[0], 4) << code;
      EXPECT_EQ(list[1], e->energyImpact) << code;
      EXPECT_EQ(list[2], e->co2Impact) << code;
      EXPECT_NEAR(list[3], e->payback, 1e-9) << code;
      EXPECT_EQ(list[4], e->grade) << code;
    }
  }
};

TEST_F(RecLightingRulesTest, TwoLampTypesEachAfterSumOverEveryZone) {
  // 10000 kWh of type 10, 3 x 5000 of type 12, 2000 of type 5: 27000 kWh,
  // K = 67500, CLI = 7965.
  BuildProject({{"T12", 10, 10000, 1}, {"T8", 12, 5000, 3}, {"Other", 5, 2000, 1}});
  Run();
  // 7965 / 20000 kg.
  EXPECT_NEAR(project->ruvo.Vnum(project->recProjectIndex, "LIGHT-PERCENT-CO2"), 39.825, 1e-9);
  // 27000 kWh against 20000 (FAIR below 20000 x 1.25): POOR; 7965 kg against 9000: GOOD.
  EXPECT_EQ(Rec("PERF-LIGHT-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-LIGHT-SYSTEM-CO2"), "GOOD");
  // L1: T12 x 38 / 60 saves 3666.7 kWh: 9166.7 of 150000 (MEDIUM), 1081.7 of
  // 20000 kg (MEDIUM). L5: the three T8 x 50 / 90 save 6666.7 kWh: 16666.7
  // (HIGH), 1966.7 kg (MEDIUM). Paybacks P x 30 / (20 x 1.25) = 1.2 P, graded
  // at x 1.5.
  ExpectOnly({{"EPC-L1", 2, 2, 2.4, 1}, {"EPC-L5", 1, 2, 4.8, 1}});
}

TEST_F(RecLightingRulesTest, LampTypesAndTheirMeasures) {
  struct Case {
    int lampType;
    double QT;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      // 10000 kWh x 35 / 55 saves 9090.9 of 150000 and 1072.7 of 20000 kg.
      {15, 150000, {{"EPC-L3", 2, 2, 3.6, 1}, {"EPC-L6", 2, 2, 4.2, 1}}},
      // x 45 / 90 saves 12500 of 100000 (HIGH); x 45 / 60 saves 6250 (MEDIUM);
      // 1475 and 737.5 kg both MEDIUM.
      {11, 100000, {{"EPC-L5", 1, 2, 4.8, 1}, {"EPC-L7", 2, 2, 1.8, 1}}},
      // Types 9 and 14 and ids outside 8 to 15 call for nothing.
      {9, 150000, {}},
      {14, 150000, {}},
      {17, 150000, {}},
  };
  for (const Case &c : cases) {
    Totals t;
    t.QT = c.QT;
    BuildProject({{"Zone", c.lampType, 10000, 1}}, t);
    Run();
    SCOPED_TRACE(c.lampType);
    ExpectOnly(c.expected);
  }
}

TEST_F(RecLightingRulesTest, NoAreaOrComparisonLightingGivesPaybackZero) {
  for (const bool noArea : {true, false}) {
    Totals t;
    (noArea ? t.area : t.otherKwh) = 0;
    BuildProject({{"T12", 10, 10000, 1}}, t);
    Run();
    // Impacts as ever (9166.7 of 150000, 1081.7 of 20000 kg), graded at 0.
    ExpectOnly({{"EPC-L1", 2, 2, 0, 1}});
  }
}

TEST_F(RecLightingRulesTest, NoLightingIsNotApplicable) {
  BuildProject({});
  Run();
  EXPECT_EQ(Rec("PERF-LIGHT-SYSTEM-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(Rec("PERF-LIGHT-SYSTEM-CO2"), "NOT APPLICABLE");
  EXPECT_EQ(project->ruvo.Vnum(project->recProjectIndex, "LIGHT-PERCENT-CO2"), 0);
  ExpectOnly({});
}

TEST_F(RecLightingRulesTest, MissingEfficacyStops) {
  // DRIVER2A 4 reads row 5, past the table's four rows: the cell is missing.
  BuildProject({{"Hall", 10, 10000, 1, 4}});
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Run();
      },
      testing::ExitedWithCode(1),
      Literal("ERROR: tLUMINOUS-EFFICACY row 5 column 13 is -5555, not above 0, for zone "
              "\"Hall\""));
}

} // namespace
