// Recommendations of an HVAC system: ratings, triggers and the measures' code
// lists against values worked out by hand from the sample library values.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "energy_test_support.h"
#include "project/PROJECT.h"
#include "recommendation_records/rec_code_list.h"
#include "recommendation_records/rec_measure.h"

#include <gtest/gtest.h>

namespace {

using envelope_test::ExpectStored;
using envelope_test::SetCode;
using project_test::Object;

const char *const kHeatingCodes[] = {"EPC-H3", "EPC-H1", "EPC-R1", "EPC-R5", "EPC-H4", "EPC-H2",
                                     "EPC-H5", "EPC-H6", "EPC-H7", "EPC-H8", "EPC-F1", "EPC-F4",
                                     "EPC-F2", "EPC-F3", "EPC-F5", "EPC-F6"};
const char *const kCoolingCodes[] = {"EPC-C2", "EPC-C1", "EPC-C3"};

// A list the engine wrote: status 4 and the four results.
struct Written {
  std::string code;
  int energyImpact;
  int co2Impact;
  double payback;
  int grade;
};

// A text value as the store holds it.
std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

// Positions of sample defaults that single tests change.
constexpr int kRecDef15Position = 810;
constexpr int kRecDef21Position = 814;

// The GENERAL totals of every case: price-weighted energy T = 1e6 MJ, CO2 G =
// 5e4 kg, floor area 1000 m2.
std::string Input(const std::string &type, const std::string &keywords) {
  return energy_test::Head("   AREA = 1000\n   Q-TOTAL-P-WEIGHTED = 1000000\n"
                           "   KG-CO2-EXCL-RENEWABLES = 50000\n") +
         Object("System", "HVAC-SYSTEM",
                "   TYPE = " + type + "\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.89\n" +
                    keywords) +
         envelope_test::Zone("Office");
}

class HvacRecommendationTest : public energy_test::EnergyTest {
protected:
  // A system whose heating took Q-PRIM-HEAT 360000 MJ and KWH-HEAT 100000
  // kWh; the comparison heating figure is 80 kWh/m2.
  void BuildSystem(PROJECT &project,
                   const std::string &type = "Central heating using water: radiators",
                   const std::string &keywords = std::string()) {
    Build(project, Input(type, keywords));
    Set(project, "System", "Q-PRIM-HEAT", "360000");
    Set(project, "System", "KWH-HEAT", "100000");
    comparison.heat = 80000;
    comparison.cool = 15000;
    comparison.aux = 10000;
  }
  int System(const PROJECT &project) { return Index(project, "System"); }
  void Recommend(PROJECT &project) {
    project.hvacs.at(0).Recommendation(defaults, tables, project.ruvo, comparison);
  }
  // Every listed code holds its written list, every other one of `codes`
  // still the definitions' { 2 }.
  template <std::size_t N>
  void ExpectLists(const PROJECT &project, const char *const (&codes)[N],
                   const std::vector<Written> &written, const std::string &what) {
    for (const char *code : codes) {
      const std::deque<double> list = List(project, "System", code);
      const Written *expected = nullptr;
      for (const Written &w : written)
        if (w.code == code)
          expected = &w;
      if (expected == nullptr) {
        EXPECT_EQ(list, std::deque<double>{2}) << what << " " << code;
        continue;
      }
      ASSERT_EQ(list.size(), 5u) << what << " " << code;
      EXPECT_EQ(list[0], 4) << what << " " << code;
      EXPECT_EQ(list[1], expected->energyImpact) << what << " " << code;
      EXPECT_EQ(list[2], expected->co2Impact) << what << " " << code;
      EXPECT_NEAR(list[3], expected->payback, 1e-5 * expected->payback) << what << " " << code;
      EXPECT_EQ(list[4], expected->grade) << what << " " << code;
    }
  }
  DATA_REC comparison;
};

struct HeatingCase {
  const char *what;
  double efficiency;
  int fuel;
  const char *rating;
  std::vector<Written> written;
};

// Paybacks: cost x 140 / (80000 / 1000); grades of payback x tFuel_Payback,
// for fuel switches x tRel_Carbon as well.
TEST_F(HvacRecommendationTest, HeatingRatingTriggersAndMeasures) {
  const HeatingCase cases[] = {
      {"gas, poor",
       0.7,
       1,
       "POOR",
       {{"EPC-H3", 2, 2, 8.75, 1}, {"EPC-H1", 2, 2, 7, 1}, {"EPC-F5", 2, 1, 10.5, 1}}},
      {"gas, good", 0.9, 1, "GOOD", {{"EPC-F5", 2, 1, 10.5, 1}}},
      {"gas at the good limit",
       0.85,
       1,
       "FAIR",
       {{"EPC-H3", 3, 3, 8.75, 1}, {"EPC-F5", 2, 1, 10.5, 1}}},
      {"gas at the fair limit",
       0.75,
       1,
       "POOR",
       {{"EPC-H3", 2, 2, 8.75, 1}, {"EPC-H1", 2, 2, 7, 1}, {"EPC-F5", 2, 1, 10.5, 1}}},
      {"oil",
       0.8,
       4,
       "FAIR",
       {{"EPC-H3", 2, 2, 8.75, 1}, {"EPC-F1", 2, 1, 5.25, 1}, {"EPC-F4", 1, 1, 10.5, 1}}},
      {"LPG",
       0.8,
       2,
       "FAIR",
       {{"EPC-H3", 2, 2, 8.75, 1}, {"EPC-F1", 1, 2, 5.25, 1}, {"EPC-F4", 1, 1, 10.5, 1}}},
      {"coal",
       0.8,
       5,
       "FAIR",
       {{"EPC-F2", 3, 1, 5.25, 1}, {"EPC-F3", 3, 1, 10.5, 1}, {"EPC-F6", 3, 1, 5.25, 1}}},
      {"biogas", 0.8, 3, "FAIR", {}},
      {"grid electricity", 1.0, 10, "GOOD", {{"EPC-R1", 1, 1, 14, 2}, {"EPC-R5", 1, 1, 17.5, 2}}},
  };
  for (const HeatingCase &c : cases) {
    PROJECT project;
    BuildSystem(project);
    Set(project, "System", "HEAT-GEN-SEFF", NumberText(c.efficiency));
    SetCode(project.ruvo, System(project), "FUEL-TYPE", c.fuel);
    Recommend(project);
    EXPECT_EQ(Text(project, "System", "REC-PERFORMANCE-HEAT"), Quoted(c.rating)) << c.what;
    ExpectLists(project, kHeatingCodes, c.written, c.what);
    // A system without cooling rates none.
    EXPECT_EQ(Text(project, "System", "REC-PERFORMANCE-COOL"), " ") << c.what;
  }
}

TEST_F(HvacRecommendationTest, MissingControlsAndDefaultEfficiency) {
  PROJECT project;
  BuildSystem(project);
  Set(project, "System", "HEAT-GEN-SEFF", "0.9");
  for (const char *control :
       {"CEN-TIME-CTRL", "ROOM-TIME-CTRL", "OPTIMUM-START", "ROOM-TEMP-CTRL", "WEATHER-COMP"})
    SetCode(project.ruvo, System(project), control, 2);
  SetCode(project.ruvo, System(project), "EFF-DEFAULT-HEAT", 1);
  Recommend(project);
  ExpectLists(project, kHeatingCodes,
              {{"EPC-H4", 3, 3, 3.5, 1},
               {"EPC-H2", 3, 3, 1.75, 1},
               {"EPC-H5", 3, 3, 1.75, 1},
               {"EPC-H6", 3, 3, 0.875, 1},
               {"EPC-H7", 3, 3, 1.4, 1},
               {"EPC-H8", 3, 3, 1.05, 1},
               {"EPC-F5", 2, 1, 10.5, 1}},
              "controls");

  // With central time control fitted EPC-H2 is not proposed; the others stay.
  PROJECT fitted;
  BuildSystem(fitted);
  Set(fitted, "System", "HEAT-GEN-SEFF", "0.9");
  SetCode(fitted.ruvo, System(fitted), "ROOM-TIME-CTRL", 2);
  SetCode(fitted.ruvo, System(fitted), "OPTIMUM-START", 2);
  Recommend(fitted);
  ExpectLists(fitted, kHeatingCodes,
              {{"EPC-H5", 3, 3, 1.75, 1}, {"EPC-H7", 3, 3, 1.4, 1}, {"EPC-F5", 2, 1, 10.5, 1}},
              "central time control fitted");
}

TEST_F(HvacRecommendationTest, PaybackIsZeroWithoutAreaOrComparisonHeating) {
  for (const bool noArea : {true, false}) {
    PROJECT project;
    BuildSystem(project);
    Set(project, "System", "HEAT-GEN-SEFF", "0.7");
    if (noArea)
      Set(project, "Project", "AREA", "0");
    else
      comparison.heat = 0;
    Recommend(project);
    ExpectLists(project, kHeatingCodes,
                {{"EPC-H3", 2, 2, 0, 1}, {"EPC-H1", 2, 2, 0, 1}, {"EPC-F5", 2, 1, 0, 1}},
                noArea ? "area 0" : "comparison heating 0");
  }
}

TEST_F(HvacRecommendationTest, ZeroTargetsGiveNoImprovedEnergy) {
  // EPC-H1 with target 0: E' = T - Q x w = 640000, G' = G - C = 29700.
  defaults.InsertDefault(0.0, kRecDef15Position);
  // EPC-H2 with e + d = 0.
  defaults.InsertDefault(-0.7, kRecDef21Position);
  PROJECT project;
  BuildSystem(project);
  Set(project, "System", "HEAT-GEN-SEFF", "0.7");
  for (const char *control : {"CEN-TIME-CTRL", "ROOM-TIME-CTRL", "OPTIMUM-START"})
    SetCode(project.ruvo, System(project), control, 2);
  Recommend(project);
  const std::deque<double> h1 = List(project, "System", "EPC-H1");
  EXPECT_EQ(h1, (std::deque<double>{4, 1, 1, 7, 1}));
  const std::deque<double> h2 = List(project, "System", "EPC-H2");
  EXPECT_EQ(h2, (std::deque<double>{4, 1, 1, 1.75, 1}));
}

struct CoolingCase {
  const char *what;
  double eer;
  double leakage;
  bool defaultEfficiency;
  double total;
  double co2;
  const char *rating;
  std::vector<Written> written;
};

// Fan coils on grid electricity: Q-PRIM-COOL 72000 MJ, KWH-COOL 20000 kWh;
// C1 and C2 paybacks cost x 30 / (1.2 x 15000 / 1000), C3 cost x 60 / (10000 / 1000).
TEST_F(HvacRecommendationTest, CoolingRatingAndMeasures) {
  const CoolingCase cases[] = {
      {"poor, default efficiency, leakage 5",
       2.5,
       5,
       true,
       1e6,
       5e4,
       "POOR",
       {{"EPC-C2", 2, 2, 25.0 / 3, 1}, {"EPC-C1", 2, 2, 10.0 / 3, 1}, {"EPC-C3", 3, 3, 9, 1}}},
      {"fair, leakage 4.9", 2.8, 4.9, false, 4e5, 15000, "FAIR", {{"EPC-C2", 2, 2, 25.0 / 3, 1}}},
      {"good, leakage 5 (row 1)", 3.2, 5, false, 4e5, 15000, "GOOD", {{"EPC-C3", 3, 3, 9, 1}}},
      {"good, leakage 10 (row 2)", 3.2, 10, false, 4e5, 15000, "GOOD", {{"EPC-C3", 2, 2, 9, 1}}},
  };
  for (const CoolingCase &c : cases) {
    PROJECT project;
    BuildSystem(project, "Fan coil systems", "   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n");
    Set(project, "Project", "Q-TOTAL-P-WEIGHTED", NumberText(c.total));
    Set(project, "Project", "KG-CO2-EXCL-RENEWABLES", NumberText(c.co2));
    Set(project, "System", "HEAT-GEN-SEFF", "0.9");
    Set(project, "System", "COOL-GEN-EER", NumberText(c.eer));
    Set(project, "System", "DUCT-LEAKAGE-PC", NumberText(c.leakage));
    Set(project, "System", "Q-PRIM-COOL", "72000");
    Set(project, "System", "KWH-COOL", "20000");
    if (c.defaultEfficiency)
      SetCode(project.ruvo, System(project), "EFF-DEFAULT-COOL", 1);
    Recommend(project);
    EXPECT_EQ(Text(project, "System", "REC-PERFORMANCE-COOL"), Quoted(c.rating)) << c.what;
    ExpectLists(project, kCoolingCodes, c.written, c.what);
    // Fan coils heat too.
    EXPECT_EQ(Text(project, "System", "REC-PERFORMANCE-HEAT"), Quoted("GOOD")) << c.what;
  }
}

// A cooler whose input gives no COOL-GEN-EER is rated on the definitions'
// sample default 2.5, not above REC_DEF6 2.5: POOR, with EPC-C2 as for a
// given 2.5 (E' = 1e6 - 180000 + 180000 x 2.5 / 3.5, a cut of 5.1 %: MEDIUM;
// payback 5 x 30 / (1.2 x 15000 / 1000) = 25 / 3).
TEST_F(HvacRecommendationTest, CoolerWithoutItsRatioIsRatedOnTheDefault) {
  PROJECT project;
  BuildSystem(project, "Fan coil systems", "   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n");
  EXPECT_EQ(Num(project, "System", "COOL-GEN-EER"), 2.5);
  Set(project, "Project", "Q-TOTAL-P-WEIGHTED", "1e6");
  Set(project, "Project", "KG-CO2-EXCL-RENEWABLES", "5e4");
  Set(project, "System", "HEAT-GEN-SEFF", "0.9");
  Set(project, "System", "DUCT-LEAKAGE-PC", "4.9");
  Set(project, "System", "Q-PRIM-COOL", "72000");
  Set(project, "System", "KWH-COOL", "20000");
  Recommend(project);
  EXPECT_EQ(Text(project, "System", "REC-PERFORMANCE-COOL"), Quoted("POOR"));
  ExpectLists(project, kCoolingCodes, {{"EPC-C2", 2, 2, 25.0 / 3, 1}}, "default ratio");
}

TEST_F(HvacRecommendationTest, AssessorsListsSurviveTheMerge) {
  PROJECT project;
  BuildSystem(project);
  Set(project, "System", "HEAT-GEN-SEFF", "0.7");
  Set(project, "System", "EPC-H3", "{ 1 }");
  Set(project, "System", "EPC-H1", "{ 3, 0, 3, 0, 0, 7 }");
  Recommend(project);
  EXPECT_EQ(List(project, "System", "EPC-H3"), std::deque<double>{1});
  EXPECT_EQ(List(project, "System", "EPC-H1"), (std::deque<double>{3, 2, 3, 7, 1, 7}));
}

// ------------------------------------------------------------- code-list merge

TEST(RecCodeList, MergeKeepsTheAssessorsValues) {
  const MeasureResult result{1, 3, 8.75, 2};
  const struct {
    std::deque<double> stored;
    const char *merged;
  } cases[] = {
      {{2}, "{ 4, 1, 3, 8.75, 2 }"},
      {{1}, ""},
      {{1, 2, 2, 5, 1, 9}, ""},
      {{3, 0, 2, 0, 0, 7}, "{ 3, 1, 2, 8.75, 2, 7 }"},
      {{3, 2, 2, 5, 1}, "{ 4, 2, 2, 5, 1 }"},
      {{3, -1, 0, -1, 3, 17.9}, "{ 3, 1, 3, 8.75, 3, 17 }"},
      // Short lists are padded with zeros.
      {{}, "{ 4, 1, 3, 8.75, 2 }"},
      {{2, 2}, "{ 4, 2, 3, 8.75, 2 }"},
      {{2, 1, 1, 4.5}, "{ 4, 1, 1, 4.5, 2 }"},
      // A longer list keeps its first five numbers under the engine's status.
      {{3, 0, 0, 0, 0, 7, 8}, "{ 4, 1, 3, 8.75, 2 }"},
  };
  for (const auto &c : cases) {
    std::string stored;
    for (const double v : c.stored)
      stored += NumberText(v) + " ";
    EXPECT_EQ(MergedRecCodeList(c.stored, result), c.merged) << stored;
  }
}

// ------------------------------------------------------------------ ratings

class RatingTest : public envelope_test::EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    // Band limits exact in binary.
    defaults.InsertDefault(0.25, 800);  // REC_DEF8
    defaults.InsertDefault(0.125, 801); // REC_DEF9
  }
};

TEST_F(RatingTest, ImpactBands) {
  const struct {
    double after;
    int impact;
  } cases[] = {{5.9, 1}, {6, 2}, {6.9, 2}, {7, 3}, {9, 3}, {NAN, 3}};
  for (const auto &c : cases) {
    EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 8, c.after), c.impact) << c.after;
    EXPECT_EQ(LUMBAObject::fIMPACT_CO2(defaults, 8, c.after), c.impact) << c.after;
  }
  EXPECT_EQ(Log().find("WARNING"), std::string::npos);
}

TEST_F(RatingTest, ZeroTotalRatesHighAndWarns) {
  EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 0, 0), 1);
  EXPECT_EQ(Log(), "\n\nWARNING: Building total energy is 0");
  EXPECT_EQ(LUMBAObject::fIMPACT_CO2(defaults, 0, 5), 1);
  EXPECT_EQ(Log(),
            "\n\nWARNING: Building total energy is 0\n\nWARNING: Building total energy is 0");
  // The log file is rewritten at once.
  EXPECT_NE(LogFile().find("WARNING: Building total energy is 0"), std::string::npos);
}

TEST_F(RatingTest, CarbonSavingGrades) {
  // Sample bands 20 and 60.
  const struct {
    double cost;
    int grade;
  } cases[] = {{19.99, 1}, {20, 2}, {59.99, 2}, {60, 3}, {-1, 1}, {NAN, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(LUMBAObject::fCARBON_SAVING_POUND(defaults, c.cost), c.grade) << c.cost;
}

TEST(RecMeasure, ScaledValuesAndPaybackGuardAgainstZero) {
  EXPECT_DOUBLE_EQ(ScaledBy(360000, 0.7, 0.9), 280000);
  EXPECT_EQ(ScaledBy(0, 0.025, 0), 0); // a fuel without CO2 factor: 0, not NaN
  EXPECT_DOUBLE_EQ(Payback(5, 140, 80000, 1000), 8.75);
  EXPECT_EQ(Payback(5, 140, 0, 1000), 0);
  EXPECT_EQ(Payback(5, 140, 80000, 0), 0);
  EXPECT_EQ(MeasureCostName("EPC-C3"), "dEPC_C3");
  EXPECT_STREQ(PerformanceRating(NAN, 0.85, 0.75), "POOR");
}

// ------------------------------------------------------------- the example

// Each proposed measure rated against the building totals: the share of the
// price-weighted energy and of the CO2 without renewables that it saves, its
// payback against the comparison building's figure a m2 (the example compared
// with itself) and its grade; no rating meets a zero total.
TEST_F(HvacRecommendationTest, ExampleSystemsGetTheirRatingsAndLists) {
  PROJECT project;
  Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
  Calc(project);
  runlog::os.str("");
  project.Recommendation(defaults, tables, project);
  // Gas boilers of 0.91 and 0.9: GOOD, biomass proposed; EER 2.8: FAIR.
  EXPECT_EQ(Text(project, "Radiator system", "REC-PERFORMANCE-HEAT"), Quoted("GOOD"));
  EXPECT_EQ(Text(project, "Radiator system", "REC-PERFORMANCE-COOL"), " ");
  EXPECT_EQ(Text(project, "Meeting room system", "REC-PERFORMANCE-HEAT"), Quoted("GOOD"));
  EXPECT_EQ(Text(project, "Meeting room system", "REC-PERFORMANCE-COOL"), Quoted("FAIR"));
  EXPECT_EQ(List(project, "Meeting room system", "EPC-C3"), std::deque<double>{2});
  EXPECT_EQ(Log().find("Building total energy is 0"), std::string::npos);

  const RUVO &ruvo = project.ruvo;
  const int general = project.generalIndex;
  const double total = ruvo.Vnum(general, "Q-TOTAL-P-WEIGHTED");
  const double co2Total = ruvo.Vnum(general, "KG-CO2-EXCL-RENEWABLES");
  const double area = ruvo.Vnum(general, "AREA");
  ASSERT_GT(total, 0);
  ASSERT_GT(co2Total, 0);
  const auto impact = [&](const double before, const double after) {
    const double share = 1 - after / before;
    return share > Default("REC_DEF8") ? 1 : share > Default("REC_DEF9") ? 2 : 3;
  };
  const auto grade = [&](const double v) {
    return v < Default("dCO2Save_Good_Fair") ? 1 : v < Default("dCO2Save_Fair_Poor") ? 2 : 3;
  };
  const auto expectList = [&](const std::string &system, const char *code, const double after,
                              const double co2After, const double payback, const double factor) {
    const std::deque<double> stored = List(project, system, code);
    ASSERT_EQ(stored.size(), 5u) << system << " " << code;
    EXPECT_EQ(stored[0], 4) << system << " " << code;
    EXPECT_EQ(stored[1], impact(total, after)) << system << " " << code;
    EXPECT_EQ(stored[2], impact(co2Total, co2After)) << system << " " << code;
    ExpectStored(stored[3], payback, system + " " + code + " payback");
    EXPECT_EQ(stored[4], grade(payback * factor)) << system << " " << code;
  };
  const auto W = [&](const int fuel) { return Cell("tFuel_Price_Weighting", 1, fuel); };
  const auto F = [&](const int fuel) { return Cell("tKGCO2_IR_2022", 1, fuel); };

  // Biomass for the gas heating and the hot water it serves: cost x 140 over
  // the comparison heating a m2 (scaled by 2 over the run kind's divisor).
  const int biomass = static_cast<int>(Default("dBIOMASS_CODID"));
  const double heatFigure =
      ruvo.Vnum(general, "KWH-HEAT") * 2 /
      Cell("tCurrent_BR_TYP", 1, ruvo.Vcodid(project.complianceIndex, "EPC-TYPE")) / area;
  for (const char *name : {"Radiator system", "Meeting room system"}) {
    SCOPED_TRACE(name);
    const int system = Index(project, name);
    const int fuel = ruvo.Vcodid(system, "FUEL-TYPE");
    ASSERT_EQ(fuel, 1);
    double energy = ruvo.Vnum(system, "Q-PRIM-HEAT");
    double kwh = ruvo.Vnum(system, "KWH-HEAT");
    for (const int dhw : ruvo.Vlrefid(system, "DHW-SERVED-REF")) {
      energy += ruvo.Vnum(dhw, "Q-PRIM");
      kwh += ruvo.Vnum(dhw, "KWH-DHW");
    }
    const double co2 = kwh * F(fuel);
    expectList(name, "EPC-F5", total - energy * W(fuel) + energy * W(biomass),
               co2Total - co2 + kwh * F(biomass), Default("dEPC_F5") * 140 / heatFigure,
               Cell("tFuel_Payback", 1, fuel) * Cell("tRel_Carbon", biomass, fuel));
  }

  // Cold generation raised to the target EER: cost x 30 over 1.2 x the
  // comparison cooling a m2.
  const int cooler = Index(project, "Meeting room system");
  const int coolFuel =
      static_cast<int>(Cell("tFUEL_TYPE_COOL", 1, ruvo.Vcodid(cooler, "FUEL-TYPE-COOL")));
  ASSERT_EQ(coolFuel, 10);
  const double gridShare = 1 - Cell("tPOWER_FACTOR", 1, ruvo.Vcodid(general, "ELEC-POWER-FACTOR"));
  const double ratio = ruvo.Vnum(cooler, "COOL-GEN-EER") / Default("REC_DEF5");
  const double coolEnergy = ruvo.Vnum(cooler, "Q-PRIM-COOL");
  const double coolCo2 = ruvo.Vnum(cooler, "KWH-COOL") * F(coolFuel) * gridShare;
  expectList("Meeting room system", "EPC-C2",
             total - coolEnergy * W(coolFuel) + coolEnergy * ratio * W(coolFuel),
             co2Total - coolCo2 + coolCo2 * ratio,
             Default("dEPC_C2") * 30 / (1.2 * ruvo.Vnum(general, "KWH-COOL") / area),
             Cell("tFuel_Payback", 1, coolFuel));
}

} // namespace
