// The whole-building HVAC rule set: its survey sums, ratings, shares and the
// measure lists on the REC-PROJECT object of a fixture whose results are set
// as input, against values worked out by hand from the sample library:
// tKGCO2_IR_2022 gas 0.203, oil 0.272, coal 0.361, biomass 0.025, grid 0.295;
// tFuel_Price_Weighting 1, 1.2, 0.9, 0.9, 2.5; tFuel_Payback 1, 1.1, 0.9, 1,
// 1.5; tPOWER_FACTOR id 3 0.02; tCurrent_BR_TYP 1.6 (certificate run); REC_DEF3 0.85, REC_DEF4
// 0.75, REC_DEF7 2, REC_DEF5a 3, REC_DEF6 2.5, REC_DEF5 3.5, REC_DEF15 0.91,
// REC_DEF16 2.5, REC_DEF17 3, REC_DEF20 0.9, REC_DEF21 0.05, REC_DEF22 0.03,
// REC_DEF23 0.02, REC_DEF18 1, REC_DEF19 1.5; impact bands 0.1 and 0.03,
// grade bands 20 and 60; tDUCT_LEAK_CORR type 12: 5 and 10.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "energy_test_support.h"
#include "project/PROJECT.h"
#include "recommendations/rec_hvac_measures.h"
#include "recommendations/rec_hvac_ratings.h"

#include <gtest/gtest.h>

namespace {

using envelope_test::SetCode;
using project_test::Object;

std::string Head() {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n");
}

std::string Hvac(const std::string &name, const std::string &type,
                 const std::string &keywords = std::string()) {
  return Object(name, "HVAC-SYSTEM",
                "   TYPE = " + type + "\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.89\n" +
                    keywords);
}

// Gas heating that also heats "Hot water"; coal; electric below REC_DEF7; a
// cooler that heats nothing but names "Hot water" and is on coal; a ducted
// system heating with oil and cooling, leaking 7 %.
std::string FixtureInput() {
  const std::string served = "   DHW-SERVED-REF = ( \"Hot water\" )\n";
  const std::string cools = "   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n";
  return Head() + Object("Hot water", "DHW-GENERATOR", "   ACTIVATED = YES\n") +
         Hvac("Gas", "Central heating using water: radiators", served) +
         Hvac("Coal", "Central heating using water: radiators") +
         Hvac("Electric", "Other local room heater - unfanned") +
         Hvac("Cooler", "Single room cooling system", served + cools) +
         Hvac("Ducted", "Single-duct VAV", cools) + envelope_test::Zone("Office");
}

struct Result {
  const char *code;
  int energyImpact;
  int co2Impact;
  double payback;
  int grade;
};

class RecHvacRulesTest : public energy_test::EnergyTest {
protected:
  void SetNumbers(PROJECT &p, const std::string &object,
                  const std::vector<std::pair<const char *, double>> &values) {
    for (const auto &[keyword, value] : values)
      Set(p, object, keyword, NumberText(value));
  }
  void SetCodes(PROJECT &p, const std::string &object,
                const std::vector<std::pair<const char *, int>> &codes) {
    for (const auto &[keyword, id] : codes)
      SetCode(p.ruvo, Index(p, object), keyword, id);
  }

  void BuildFixture() {
    Build(project, FixtureInput());
    SetNumbers(project, "Project",
               {{"AREA", 1000},
                {"Q-TOTAL", 2e6},
                {"Q-TOTAL-P-WEIGHTED", 1.5e6},
                {"KG-CO2-EXCL-RENEWABLES", 1e5},
                {"KWH-HEAT", 300000},
                {"KG-CO2-HEAT", 60000},
                {"KWH-COOL", 20000},
                {"KG-CO2-COOL", 5000},
                {"KWH-AUX", 15000},
                {"KG-CO2-AUX", 4000}});
    SetCodes(project, "Project", {{"ELEC-POWER-FACTOR", 3}});
    SetNumbers(project, "Hot water", {{"Q-PRIM", 50000}, {"KWH-DHW", 12000}});
    SetNumbers(project, "Gas",
               {{"Q-PRIM-HEAT", 400000}, {"KWH-HEAT", 100000}, {"HEAT-GEN-SEFF", 0.8}});
    SetCodes(project, "Gas",
             {{"FUEL-TYPE", 1},
              {"CEN-TIME-CTRL", 2},
              {"ROOM-TIME-CTRL", 2},
              {"OPTIMUM-START", 2},
              {"WEATHER-COMP", 2}});
    SetNumbers(project, "Coal",
               {{"Q-PRIM-HEAT", 200000}, {"KWH-HEAT", 50000}, {"HEAT-GEN-SEFF", 0.5}});
    SetCodes(project, "Coal", {{"FUEL-TYPE", 5}, {"ROOM-TEMP-CTRL", 2}, {"EFF-DEFAULT-HEAT", 1}});
    SetNumbers(project, "Electric",
               {{"Q-PRIM-HEAT", 100000}, {"KWH-HEAT", 25000}, {"HEAT-GEN-SEFF", 1}});
    SetCodes(project, "Electric", {{"FUEL-TYPE", 10}, {"ROOM-TIME-CTRL", 2}});
    SetNumbers(project, "Cooler",
               {{"Q-PRIM-HEAT", 0},
                {"KWH-HEAT", 0},
                {"HEAT-GEN-SEFF", 0.6},
                {"Q-PRIM-COOL", 30000},
                {"KWH-COOL", 5000},
                {"COOL-GEN-EER", 2.4}});
    SetCodes(project, "Cooler", {{"FUEL-TYPE", 5}, {"EFF-DEFAULT-COOL", 1}});
    SetNumbers(project, "Ducted",
               {{"Q-PRIM-HEAT", 50000},
                {"KWH-HEAT", 12500},
                {"HEAT-GEN-SEFF", 0.9},
                {"Q-PRIM-COOL", 60000},
                {"KWH-COOL", 10000},
                {"COOL-GEN-EER", 3.2},
                {"DUCT-LEAKAGE-PC", 7}});
    SetCodes(project, "Ducted", {{"FUEL-TYPE", 4}});

    Build(comparison, Head());
    SetNumbers(comparison, "Project",
               {{"KWH-HEAT", 20000},
                {"KG-CO2-HEAT", 70000},
                {"KWH-COOL", 4000},
                {"KG-CO2-COOL", 4000},
                {"KWH-AUX", 20000},
                {"KG-CO2-AUX", 3000}});
  }
  void Run() {
    runlog::os.str("");
    project.HVAC_Recommendation(defaults, tables, comparison);
  }
  // The code word of a rating keyword.
  std::string Rec(const std::string &keyword) const {
    return project.ruvo.Vcod(project.recProjectIndex, keyword);
  }
  double RecNum(const std::string &keyword) const {
    return project.ruvo.Vnum(project.recProjectIndex, keyword);
  }
  std::deque<double> RecList(const std::string &keyword) const {
    return project.ruvo.Vlnum(project.recProjectIndex, keyword);
  }
  void ExpectWritten(const Result &r) {
    const std::deque<double> list = RecList(r.code);
    ASSERT_EQ(list.size(), 5u) << r.code;
    EXPECT_EQ(list[0], 4) << r.code;
    EXPECT_EQ(list[1], r.energyImpact) << r.code;
    EXPECT_EQ(list[2], r.co2Impact) << r.code;
    EXPECT_NEAR(list[3], r.payback, 1e-9 * r.payback) << r.code;
    EXPECT_EQ(list[4], r.grade) << r.code;
  }

  PROJECT project;
  PROJECT comparison;
};

// A cooled building whose system gives no COOL-GEN-EER: the rule set reads
// the definitions' sample default 2.5, so both ratings are POOR (not above
// REC_DEF6 2.5), not NOT APPLICABLE, and EPC-C2 is proposed with the payback
// dEPC_C2 x 30 / (Rc x 1.2 / A) = 5 x 30 / (4000 x 1.2 / 1000) = 31.25.
TEST_F(RecHvacRulesTest, CoolerWithoutItsRatioIsRatedAndGetsTheUpgrade) {
  Build(project, Head() +
                     Hvac("Cooler", "Single room cooling system",
                          "   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n") +
                     envelope_test::Zone("Office"));
  ASSERT_EQ(project.ruvo.Vnum(Index(project, "Cooler"), "COOL-GEN-EER"), 2.5);
  SetNumbers(project, "Project",
             {{"AREA", 1000},
              {"Q-TOTAL-P-WEIGHTED", 1.5e6},
              {"KG-CO2-EXCL-RENEWABLES", 1e5},
              {"KWH-COOL", 5000}});
  SetNumbers(project, "Cooler", {{"Q-PRIM-COOL", 30000}, {"KWH-COOL", 5000}});
  Build(comparison, Head());
  SetNumbers(comparison, "Project", {{"KWH-COOL", 4000}});
  Run();
  EXPECT_EQ(Rec("PERF-COOL-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-COOL-CO2"), "POOR");
  const std::deque<double> c2 = RecList("EPC-C2");
  ASSERT_EQ(c2.size(), 5u);
  EXPECT_EQ(c2[0], 4);
  EXPECT_NEAR(c2[3], 31.25, 1e-9);
}

TEST_F(RecHvacRulesTest, FixtureSumsRatingsSharesAndMeasures) {
  BuildFixture();
  ASSERT_EQ(project.ruvo.Vlrefid(Index(project, "Cooler"), "DHW-SERVED-REF").size(), 1u);
  Run();

  // Heating systems Gas, Coal, Electric, Ducted: P = 450000 + 200000 +
  // 100000 + 50000 = 800000 MJ; F = (450000 + 0.9 x 200000 + 1.5 x 100000 +
  // 1.1 x 50000) / 800000 = 1.04375.
  EXPECT_NEAR(RecNum("F-PAYBACK-HEAT"), 1.04375, 1e-9);
  // etaE = (0.8 x 450000 + 0.5 x 200000 + 100000 + 0.9 x 50000) / 800000 =
  // 0.75625: FAIR on gas sets the upgrade flag. C = 112000 x 0.203 + 50000 x
  // 0.361 + 25000 x 0.295 x 0.98 + 12500 x 0.272 = 51413.5 kg; etaC =
  // 37501.8 / 51413.5 = 0.7294: POOR sets the poor flag.
  EXPECT_EQ(Rec("PERF-HEAT-ENERGY"), "FAIR");
  EXPECT_EQ(Rec("PERF-HEAT-CO2"), "POOR");
  // Stored as code words: FAIR id 2, POOR id 3.
  EXPECT_EQ(project.ruvo.Vcodid(project.recProjectIndex, "PERF-HEAT-ENERGY"), 2);
  EXPECT_EQ(project.ruvo.Vcodid(project.recProjectIndex, "PERF-HEAT-CO2"), 3);

  // Paybacks d x 140 / (20000 x 2 / 1.6 / 1000) = 5.6 d, graded at 5.6 d x F
  // (x rho for the switches). E before = 450000 + 180000 + 250000 + 60000 = 940000.
  // H3: Gas x 0.8 / 0.9 alone, the Cooler's 45000 MJ and 4332 kg added
  // unchanged: E' 935000, C' 53219.28: LOW, LOW; 28 years, 29.2 FAIR.
  // H1: Gas, Coal, Cooler at eta / 0.91: E' 888571, C' 46137: shares 0.055
  // and 0.053 MEDIUM; 22.4, 23.4 FAIR. H4: Coal: E' 903901 (0.024 LOW), C'
  // 47613 (0.038 MEDIUM); 11.2 GOOD. R5 and R1: Electric x 1/3 and x 1/2.5,
  // 56 (58.45 FAIR) and 44.8 (46.76 FAIR).
  // H2 changes Gas only, H5 Gas and Electric (eta / (eta + 0.05)).
  const Result heating[] = {
      {"EPC-H3", 3, 3, 28, 2},   {"EPC-H1", 2, 2, 22.4, 2}, {"EPC-H4", 3, 2, 11.2, 1},
      {"EPC-R5", 2, 3, 56, 2},   {"EPC-R1", 2, 3, 44.8, 2}, {"EPC-H2", 3, 3, 5.6, 1},
      {"EPC-H5", 3, 3, 5.6, 1},  {"EPC-H6", 3, 3, 2.8, 1},  {"EPC-H7", 3, 3, 4.48, 1},
      {"EPC-H8", 3, 3, 3.36, 1},
  };
  for (const Result &r : heating)
    ExpectWritten(r);
  // Fuel switches without the power factor: all systems unchanged add E
  // 985000 (the Cooler's hot water 45000 too) and C 55893 (Electric 7375).
  // F1, oil to gas on Ducted: E' 975000, C' 55030.5, rho = tRel_Carbon(1, 4)
  // 0.746 x 60000 / 940000 = 0.04762; F3, coal to biomass on Coal and the
  // Cooler: C' 35061 saves 16352 of K (HIGH); F5, gas to biomass on Gas:
  // E' 940000, C' 35957 (HIGH).
  const Result switches[] = {
      {"EPC-F1", 3, 3, 16.8, 1}, {"EPC-F2", 3, 2, 16.8, 1}, {"EPC-F3", 3, 1, 33.6, 1},
      {"EPC-F4", 3, 3, 33.6, 1}, {"EPC-F5", 3, 1, 33.6, 1}, {"EPC-F6", 3, 3, 16.8, 1},
  };
  for (const Result &r : switches)
    ExpectWritten(r);
  // The after-sums and relative carbon behind them.
  const WeightingLibrary library{tables, 0.98};
  HvacMeasureFrame frame{defaults, library};
  frame.T = 1.5e6;
  frame.K = 1e5;
  frame.A = 1000;
  frame.heatReference = 20000;
  std::vector<int> objects;
  for (const HVAC &hvac : project.hvacs)
    objects.push_back(hvac.ObjectIndex());
  const std::vector<HvacFacts> facts = ReadHvacFacts(tables, project.ruvo, objects);
  HvacFlags flags;
  frame.heating = HeatingSurvey(defaults, library, facts, flags);
  EXPECT_NEAR(frame.heating.P, 800000, 1e-6);
  EXPECT_NEAR(frame.heating.E, 940000, 1e-6);
  EXPECT_NEAR(frame.heating.C, 51413.5, 1e-9);
  flags.Set(HvacFlag::kUpgrade);
  flags.Set(HvacFlag::kPoor);
  const struct {
    const char *code;
    double energyAfter;
    double co2After;
    double rho;
  } sums[] = {
      // H3: 985000 - 450000 + 450000 x 0.8 / 0.9; 55745.5 - 22736 x (1 - 0.8 / 0.9).
      {"EPC-H3", 935000, 53219.277777777778, 0},
      // H5: Gas x 0.8 / 0.85 and Electric x 1 / 1.05.
      {"EPC-H5", 946624.64985994398, 54063.921568627451, 0},
      {"EPC-F1", 975000, 55030.5, 0.746 * 60000 / 940000},
      // F2, coal to gas on Coal and the Cooler: 250000 MJ weighted 1 for 0.9,
      // 62000 kWh at 0.203 for 0.361; rho = tRel_Carbon(1, 5) 0.562 x their
      // E 225000 / 940000, the Cooler's share counted although it heats nothing.
      {"EPC-F2", 1010000, 46097, 0.562 * 225000 / 940000},
  };
  const std::vector<HvacMeasureResult> results = EvaluateHvacMeasures(frame, facts, flags, false);
  for (const auto &expected : sums) {
    bool found = false;
    for (const HvacMeasureResult &r : results) {
      if (r.code != expected.code)
        continue;
      found = true;
      EXPECT_NEAR(r.energyAfter, expected.energyAfter, 1e-6) << r.code;
      EXPECT_NEAR(r.co2After, expected.co2After, 1e-6) << r.code;
      EXPECT_NEAR(r.rho, expected.rho, 1e-12) << r.code;
    }
    EXPECT_TRUE(found) << expected.code;
  }

  // System ratings: heat 300000 against 20000 POOR, 60000 kg against 70000
  // GOOD; cooling 20000 against 4000 (x 1, x 1.5) POOR, 5000 kg against 4000
  // FAIR; aux 15000 against 20000 GOOD, 4000 kg against 3000 POOR.
  EXPECT_EQ(Rec("PERF-HEAT-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-HEAT-SYSTEM-CO2"), "GOOD");
  EXPECT_EQ(Rec("PERF-COOL-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(Rec("PERF-COOL-SYSTEM-CO2"), "FAIR");
  EXPECT_EQ(Rec("PERF-AUX-SYSTEM-ENERGY"), "GOOD");
  EXPECT_EQ(Rec("PERF-AUX-SYSTEM-CO2"), "POOR");
  // Shares: 51413.5 / 1e5 and 800000 / 2e6.
  EXPECT_NEAR(RecNum("HEAT-PERCENT-CO2"), 51.4135, 1e-9);
  EXPECT_NEAR(RecNum("HEAT-PERCENT-ENERGY"), 40, 1e-9);

  // Cooling: Cooler and Ducted on grid electricity, c = 0.295 x 0.98; E =
  // 2.5 x 90000 = 225000, C = 15000 x 0.2891 = 4336.5; eps = (2.4 x 30000 +
  // 3.2 x 60000) / 90000 = 2.933 FAIR for both: EPC-C2. Fc = 1.5.
  EXPECT_EQ(Rec("PERF-COOL-ENERGY"), "FAIR");
  EXPECT_EQ(Rec("PERF-COOL-CO2"), "FAIR");
  // C2 and C1: the Cooler x 2.4 / 3.5: 5 x 30 / (4800 / 1000) = 31.25 years,
  // 46.9 FAIR; 2 x 30 / 4.8 = 12.5, 18.75 GOOD. C3: Ducted x 0.95, 1.5 x 60 /
  // 4 = 22.5, 33.75 FAIR. All save less than 3 % of T and K: LOW.
  const Result cooling[] = {
      {"EPC-C2", 3, 3, 31.25, 2}, {"EPC-C1", 3, 3, 12.5, 1}, {"EPC-C3", 3, 3, 22.5, 2}};
  for (const Result &r : cooling)
    ExpectWritten(r);
  EXPECT_NEAR(RecNum("COOL-PERCENT-CO2"), 4.3365, 1e-9);
  EXPECT_NEAR(RecNum("AUX-PERCENT-CO2"), 4, 1e-9);
  EXPECT_EQ(runlog::os.str().find("Building total energy is 0"), std::string::npos);
}

// ------------------------------------------------------------- edge cases

TEST(RecHvacRatings, ThresholdsAndComparisonRulesAreStrict) {
  const double nan = std::nan("");
  const struct {
    const char *what;
    const char *rating;
    const char *expected;
  } cases[] = {
      {"eta at REC_DEF3", EfficiencyRating(0.85, 0.85, 0.75), "FAIR"},
      {"eta at REC_DEF4", EfficiencyRating(0.75, 0.85, 0.75), "POOR"},
      {"eta above REC_DEF3", EfficiencyRating(0.851, 0.85, 0.75), "GOOD"},
      {"eta 0", EfficiencyRating(0, 0.85, 0.75), "NOT APPLICABLE"},
      {"eta NaN", EfficiencyRating(nan, 0.85, 0.75), "NOT APPLICABLE"},
      {"EER at REC_DEF5a", EfficiencyRating(3, 3, 2.5), "FAIR"},
      {"EER at REC_DEF6", EfficiencyRating(2.5, 3, 2.5), "POOR"},
      {"a equal to b, cell 2", ScaledRating(100, 100, 2.0 / 2), "POOR"},
      {"a equal to b, cell 1.5", ScaledRating(100, 100, 2.0 / 1.5), "FAIR"},
      {"a below b", ScaledRating(99, 100, 1), "GOOD"},
      {"no heating", ScaledRating(0, 100, 1), "NOT APPLICABLE"},
      {"a at good x b", MultiplierRating(100, 100, 1, 1.5), "FAIR"},
      {"a at fair x b", MultiplierRating(150, 100, 1, 1.5), "POOR"},
      {"no comparison cooling", MultiplierRating(1, 0, 1, 1.5), "POOR"},
      {"no cooling", MultiplierRating(0, 0, 1, 1.5), "NOT APPLICABLE"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(c.rating, c.expected) << c.what;
  EXPECT_EQ(PercentOf(5, 0), 0);
  EXPECT_DOUBLE_EQ(PercentOf(5, 20), 25);
}

TEST(RecHvacRatings, RatingPairsSetTheirFlags) {
  const struct {
    const char *what;
    const char *energy;
    const char *co2;
    bool gasLpgOil;
    bool upgrade;
    bool poor;
  } cases[] = {
      {"good and poor on gas", "GOOD", "POOR", true, true, true},
      {"poor on coal or electricity", "POOR", "POOR", false, false, true},
      {"fair and good on oil", "FAIR", "GOOD", true, true, false},
      {"fair on coal", "FAIR", "FAIR", false, false, false},
      {"good and not applicable", "GOOD", "NOT APPLICABLE", true, false, false},
  };
  for (const auto &c : cases) {
    HvacFlags flags;
    if (c.gasLpgOil)
      flags.Set(HvacFlag::kGasLpgOil);
    SetHeatingRatingFlags(c.energy, flags);
    SetHeatingRatingFlags(c.co2, flags);
    EXPECT_EQ(flags(HvacFlag::kUpgrade), c.upgrade) << c.what;
    EXPECT_EQ(flags(HvacFlag::kPoor), c.poor) << c.what;
  }
  const struct {
    const char *energy;
    const char *co2;
    bool cooling;
  } cool[] = {{"GOOD", "FAIR", true},
              {"POOR", "GOOD", true},
              {"GOOD", "GOOD", false},
              {"NOT APPLICABLE", "NOT APPLICABLE", false}};
  for (const auto &c : cool) {
    HvacFlags flags;
    SetCoolingRatingFlags(c.energy, flags);
    SetCoolingRatingFlags(c.co2, flags);
    EXPECT_EQ(flags(HvacFlag::kCooling), c.cooling) << c.energy << " " << c.co2;
  }
}

// Cooling systems on grid electricity (Q-PRIM-COOL 1000 MJ, KWH-COOL 100
// kWh, EER 3.2), rated with the sample library and a power factor share 0.98.
class RecHvacEdgeTest : public energy_test::EnergyTest {
protected:
  static HvacFacts Cooler(const int type, const double leakage) {
    HvacFacts s;
    s.type = type;
    s.cools = true;
    s.coolFuelValue = 10;
    s.coolFuel = 10;
    s.qCool = 1000;
    s.kwhCool = 100;
    s.eer = 3.2;
    s.defaultCool = 2;
    s.ducted = IsDuctedType(type);
    s.leakage = leakage;
    return s;
  }
};

TEST_F(RecHvacEdgeTest, DuctLeakageRowsAndUnductedTypes) {
  for (const int type : {11, 24})
    EXPECT_FALSE(IsDuctedType(type)) << type;
  EXPECT_TRUE(IsDuctedType(12));
  EXPECT_TRUE(IsDuctedType(23));
  const WeightingLibrary library{tables, 0.98};
  // Unchanged E = 2500 MJ and C = 100 x 0.295 x 0.98 = 28.91 kg a system;
  // sealing saves tDUCT_LEAK_CORR(1 or 2, 12) = 5 or 10 percent. Type 24
  // leaking 50 % is not ducted and stays as it is.
  const struct {
    double leakage;
    bool flag;
    double factor;
  } cases[] = {{4.99, false, 1}, {5, true, 0.95}, {9.99, true, 0.95}, {10, true, 0.9}};
  for (const auto &c : cases) {
    const std::vector<HvacFacts> systems = {Cooler(12, c.leakage), Cooler(24, 50)};
    HvacFlags flags;
    HvacMeasureFrame frame{defaults, library};
    frame.T = 1e5;
    frame.K = 1e4;
    frame.cooling = CoolingSurvey(library, systems, flags);
    EXPECT_EQ(flags(HvacFlag::kDuct), c.flag) << c.leakage;
    flags.Set(HvacFlag::kDuct);
    const std::vector<HvacMeasureResult> r = EvaluateHvacMeasures(frame, systems, flags, true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].code, "EPC-C3");
    EXPECT_NEAR(r[0].energyAfter, 2500 * c.factor + 2500, 1e-9) << c.leakage;
    EXPECT_NEAR(r[0].co2After, 28.91 * c.factor + 28.91, 1e-9) << c.leakage;
    // No comparison cooling: payback 0, graded as 0 (GOOD).
    EXPECT_EQ(r[0].result.payback, 0);
    EXPECT_EQ(r[0].result.grade, 1);
  }
}

TEST_F(RecHvacEdgeTest, PowerFactorOnGridElectricityOnly) {
  const WeightingLibrary library{tables, 0.98};
  HvacFacts s = Cooler(26, 0);
  EXPECT_NEAR(CoolingWeighting(library, s).c, 0.295 * 0.98, 1e-12);
  s.coolFuelValue = 1; // natural gas cooling
  s.coolFuel = 1;
  EXPECT_NEAR(CoolingWeighting(library, s).c, 0.203, 1e-12);
  s.fuel = 10;
  s.qHeat = 100;
  s.kwhHeat = 10;
  s.served = {{50, 5}};
  const Weighting heat = HeatingWeighting(library, s, true);
  EXPECT_NEAR(heat.c, 0.2891, 1e-12);
  EXPECT_NEAR(heat.P, 150, 1e-12);
  EXPECT_NEAR(heat.E, 375, 1e-12);
  EXPECT_NEAR(heat.C, 15 * 0.2891, 1e-12);
  EXPECT_NEAR(HeatingWeighting(library, s, false).c, 0.295, 1e-12);
  s.fuel = 1;
  EXPECT_NEAR(HeatingWeighting(library, s, true).c, 0.203, 1e-12);
}

TEST_F(RecHvacEdgeTest, ElectricAtTheLimitAndControlFlags) {
  const WeightingLibrary library{tables, 1};
  HvacFacts s;
  s.heats = true;
  s.fuel = 10;
  s.eta = 2; // exactly REC_DEF7
  s.qHeat = 1000;
  s.kwhHeat = 100;
  s.centralTime = 2; // room time control fitted, optimum start not
  s.roomTime = 1;
  s.optimumStart = 2;
  HvacFlags flags;
  HeatingSurvey(defaults, library, {s}, flags);
  EXPECT_FALSE(flags(HvacFlag::kElectric));
  EXPECT_FALSE(flags(HvacFlag::kTimeControl));
  EXPECT_TRUE(flags(HvacFlag::kOptimumStart));
  EXPECT_FALSE(flags(HvacFlag::kRoomTime));
  s.eta = 1.99;
  HeatingSurvey(defaults, library, {s}, flags);
  EXPECT_TRUE(flags(HvacFlag::kElectric));
}

TEST_F(RecHvacRulesTest, NoHvacSystemsRateNotApplicableAndWriteZeroShares) {
  Build(project, Head());
  Set(project, "Project", "KG-CO2-EXCL-RENEWABLES", "0");
  Set(project, "Project", "KG-CO2-AUX", "10");
  Build(comparison, Head());
  Run();
  for (const char *rating :
       {"PERF-HEAT-ENERGY", "PERF-HEAT-CO2", "PERF-COOL-ENERGY", "PERF-COOL-CO2",
        "PERF-HEAT-SYSTEM-ENERGY", "PERF-COOL-SYSTEM-CO2", "PERF-AUX-SYSTEM-ENERGY"})
    EXPECT_EQ(Rec(rating), "NOT APPLICABLE") << rating;
  // K = 0: every share 0, the aux share too.
  for (const char *share : {"F-PAYBACK-HEAT", "HEAT-PERCENT-CO2", "HEAT-PERCENT-ENERGY",
                            "COOL-PERCENT-CO2", "AUX-PERCENT-CO2"})
    EXPECT_EQ(RecNum(share), 0) << share;
  for (const char *code : {"EPC-H3", "EPC-H1", "EPC-F5", "EPC-C2", "EPC-C3"})
    EXPECT_EQ(RecList(code), std::deque<double>{2}) << code;
  EXPECT_EQ(runlog::os.str().find("Building total energy is 0"), std::string::npos);
}

TEST_F(RecHvacRulesTest, ZeroCo2TotalWarnsForEachMeasureAndRatesHigh) {
  BuildFixture();
  Set(project, "Project", "KG-CO2-EXCL-RENEWABLES", "0");
  Run();
  EXPECT_EQ(RecNum("HEAT-PERCENT-CO2"), 0);
  EXPECT_EQ(RecNum("AUX-PERCENT-CO2"), 0);
  EXPECT_EQ(RecList("EPC-H3")[2], 1);
  // Ten heating, six switching and three cooling measures: a warning each.
  const std::string log = runlog::os.str();
  std::size_t count = 0;
  for (std::size_t at = log.find("Building total energy is 0"); at != std::string::npos;
       at = log.find("Building total energy is 0", at + 1))
    ++count;
  EXPECT_EQ(count, 19u);
}

} // namespace
