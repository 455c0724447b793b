// Recommendations of a hot-water generator: its rating, the four measures'
// triggers and their code lists against values worked out by hand from the
// sample library values, and the merge into an assessor's list.
#include <deque>
#include <string>
#include <vector>

#include "energy_test_support.h"
#include "project/PROJECT.h"
#include "store/valuetext.h"

namespace {

using envelope_test::SetCode;
using project_test::Object;

const char *const kCodes[] = {"EPC-W1", "EPC-W2", "EPC-W3", "EPC-W4"};

// A list the engine wrote: status 4 and the four results.
struct Written {
  std::string code;
  int energyImpact;
  int co2Impact;
  double payback;
  int grade;
};

// Sample values: REC_DEF1a 0.85, REC_DEF2 0.75, targets REC_DEF1 0.9 and
// REC_DEF2a 0.95, REC_DEF12 0.16, REC_DEF13 0.5, REC_DEF14 0.1, costs dEPC_W1
// to dEPC_W4 4, 5, 1, 0.5; impact bands 0.1 and 0.03, grade bands 20 and 60.
// Natural gas: 0.203 kg/kWh, price weight 1, payback factor 1; grid
// electricity 0.295 kg/kWh (power factor below 0.9: no correction), 2.5, 1.5.
class DhwRecommendationTest : public energy_test::EnergyTest {
protected:
  // Totals T = 1e6 MJ and G = 5e4 kg, floor area 1000 m2; the generator
  // delivered Q-PRIM 360000 MJ and KWH-DHW 100000 kWh; the reference
  // building's hot water 20000 kWh (20 kWh/m2).
  void BuildGenerator(PROJECT &project, const std::string &type, const std::string &fuel,
                      const double efficiency) {
    Build(project, energy_test::Head("   AREA = 1000\n   Q-TOTAL-P-WEIGHTED = 1000000\n"
                                     "   KG-CO2-EXCL-RENEWABLES = 50000\n") +
                       Object("Hot water", "DHW-GENERATOR",
                              "   ACTIVATED = YES\n   HEAT-GEN-TYPE = " + type +
                                  "\n   FUEL-TYPE = " + fuel + "\n"));
    Set(project, "Hot water", "HEAT-GEN-EFF", NumberText(efficiency));
    Set(project, "Hot water", "Q-PRIM", "360000");
    Set(project, "Hot water", "KWH-DHW", "100000");
    Set(project, "Hot water", "STORE-LOSS-DEFAULT", "100");
    comparison.dhw = 20000;
  }
  void Recommend(PROJECT &project) {
    project.dhwGenerators.at(0).Recommendation(defaults, tables, project.ruvo, comparison);
  }
  void ExpectLists(const PROJECT &project, const std::vector<Written> &written,
                   const std::string &what) {
    for (const char *code : kCodes) {
      const std::deque<double> list = List(project, "Hot water", code);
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
      EXPECT_NEAR(list[3], expected->payback, 1e-9) << what << " " << code;
      EXPECT_EQ(list[4], expected->grade) << what << " " << code;
    }
  }
  DATA_REC comparison;
};

struct RatingCase {
  const char *what;
  const char *type;
  double efficiency;
  const char *rating; // " " when none is written
  std::vector<Written> written;
};

// Paybacks cost x 10 / 20: W1 2, W2 2.5. W1 at 0.7: Q' = 280000, share of T
// 0.08; C' = 0.7 / 0.9 x 20300, share of G 0.090. W2: shares 0.095 and 0.107.
TEST_F(DhwRecommendationTest, RatingAtItsEdgesTriggersTheEfficiencyMeasures) {
  const RatingCase cases[] = {
      {"poor",
       "Dedicated hot water boiler",
       0.7,
       "POOR",
       {{"EPC-W1", 2, 2, 2, 1}, {"EPC-W2", 2, 1, 2.5, 1}}},
      // W1: shares 0.06 and 0.068; W2: 0.076 and 0.085.
      {"at REC_DEF2: poor",
       "Dedicated hot water boiler",
       0.75,
       "POOR",
       {{"EPC-W1", 2, 2, 2, 1}, {"EPC-W2", 2, 2, 2.5, 1}}},
      {"fair", "Stand-alone water heater", 0.76, "FAIR", {{"EPC-W1", 2, 2, 2, 1}}},
      // Shares 0.02 and 0.023.
      {"at REC_DEF1a: fair", "Instantaneous combi", 0.85, "FAIR", {{"EPC-W1", 3, 3, 2, 1}}},
      {"good", "Dedicated hot water boiler", 0.86, "GOOD", {}},
      {"from the space-heating boiler: no rating", "Using Central Heating boiler", 0.5, " ", {}},
  };
  for (const RatingCase &c : cases) {
    PROJECT project;
    BuildGenerator(project, c.type, "Natural Gas", c.efficiency);
    Recommend(project);
    const std::string rating =
        c.rating == std::string(" ") ? " " : "\"" + std::string(c.rating) + "\"";
    EXPECT_EQ(Text(project, "Hot water", "REC-PERFORMANCE"), rating) << c.what;
    ExpectLists(project, c.written, c.what);
  }
}

struct TriggerCase {
  const char *what;
  const char *store;
  double storeLoss;
  const char *circulation, *timeSwitch;
  std::vector<Written> written;
};

// A good generator, so only the store and circulation measures: W3 saves 0.5
// x 12 x SL MJ (shares 0.0001), W4 10 % (shares 0.036 and 0.041); paybacks 0.5
// and 0.25.
TEST_F(DhwRecommendationTest, StoreAndCirculationTriggersAtTheirEdges) {
  const TriggerCase cases[] = {
      {"store loss at 0.16 x the default", "YES", 16, "NO", "NO", {}},
      {"store loss above it", "YES", 17, "NO", "NO", {{"EPC-W3", 3, 3, 0.5, 1}}},
      {"no store", "NO", 1000, "NO", "NO", {}},
      {"circulation without time switch", "NO", 0, "YES", "NO", {{"EPC-W4", 2, 2, 0.25, 1}}},
      {"circulation on a time switch", "NO", 0, "YES", "YES", {}},
      {"no circulation", "NO", 0, "NO", "NO", {}},
  };
  for (const TriggerCase &c : cases) {
    PROJECT project;
    BuildGenerator(project, "Dedicated hot water boiler", "Natural Gas", 0.9);
    const int generator = Index(project, "Hot water");
    project.ruvo.ModKey(generator, "STORE-SYSTEM", c.store);
    Set(project, "Hot water", "STORE-LOSS", NumberText(c.storeLoss));
    project.ruvo.ModKey(generator, "SEC-CIRCULATION", c.circulation);
    project.ruvo.ModKey(generator, "SEC-CIRC-TS", c.timeSwitch);
    Recommend(project);
    EXPECT_EQ(Text(project, "Hot water", "REC-PERFORMANCE"), "\"GOOD\"") << c.what;
    ExpectLists(project, c.written, c.what);
  }
}

// Grid electricity, reference hot water 1 kWh/m2: paybacks cost x 10, graded
// x 1.5. T - Qw = 1e6 - 2.5 x 360000 = 1e5, C = 29500.
TEST_F(DhwRecommendationTest, ElectricityWeightsAndGrades) {
  PROJECT project;
  BuildGenerator(project, "Stand-alone water heater", "Grid Supplied Electricity", 0.7);
  const int generator = Index(project, "Hot water");
  project.ruvo.ModKey(generator, "STORE-SYSTEM", "YES");
  Set(project, "Hot water", "STORE-LOSS", "200");
  project.ruvo.ModKey(generator, "SEC-CIRCULATION", "YES");
  project.ruvo.ModKey(generator, "SEC-CIRC-TS", "NO");
  comparison.dhw = 1000;
  Recommend(project);
  // W1: E' = 1e5 + 2.5 x 280000, share 0.2; G' share 0.131; 40 x 1.5 = 60 is POOR.
  // W2: shares 0.237 and 0.155; W3: 0.003 and 0.002; W4: 0.09 and 0.059.
  ExpectLists(project,
              {{"EPC-W1", 1, 1, 40, 3},
               {"EPC-W2", 1, 1, 50, 3},
               {"EPC-W3", 3, 3, 10, 1},
               {"EPC-W4", 2, 2, 5, 1}},
              "electricity");
}

TEST_F(DhwRecommendationTest, PaybackIsZeroWithoutAreaOrReferenceHotWater) {
  for (const bool noArea : {true, false}) {
    PROJECT project;
    BuildGenerator(project, "Dedicated hot water boiler", "Natural Gas", 0.7);
    if (noArea)
      Set(project, "Project", "AREA", "0");
    else
      comparison.dhw = 0;
    Recommend(project);
    ExpectLists(project, {{"EPC-W1", 2, 2, 0, 1}, {"EPC-W2", 2, 1, 0, 1}},
                noArea ? "area 0" : "reference hot water 0");
  }
}

// The engine's result 1, 3, 8.75, 2 merged into lists as the assessor left them.
TEST_F(DhwRecommendationTest, MergeIntoTheAssessorsList) {
  const struct {
    const char *stored;
    const char *merged;
  } cases[] = {
      {"{ 1, 0, 0, 0, 0 }", "{ 1, 0, 0, 0, 0 }"},
      {"{ 3 }", "{ 4, 1, 3, 8.75, 2 }"},
      {"{ 3, 0, -1, 6.5, 0 }", "{ 4, 1, 3, 6.5, 2 }"},
      {"{ 3, 2, 0, 0, -1, 7.9 }", "{ 3, 2, 3, 8.75, 2, 7 }"},
      // Short lists widened with zeros first.
      {"{ 2, 2 }", "{ 4, 2, 3, 8.75, 2 }"},
      {"{ 2, 1, 1 }", "{ 4, 1, 1, 8.75, 2 }"},
      {"{ 2, 3, 3, 4.5 }", "{ 4, 3, 3, 4.5, 2 }"},
  };
  for (const auto &c : cases) {
    PROJECT project;
    BuildGenerator(project, "Dedicated hot water boiler", "Natural Gas", 0.9);
    Set(project, "Hot water", "EPC-W2", c.stored);
    project.dhwGenerators.at(0).Write_Rec_Keyword(defaults, tables, project.ruvo, "EPC-W2", 1, 3,
                                                  8.75, 2);
    EXPECT_EQ(Text(project, "Hot water", "EPC-W2"), c.merged) << c.stored;
    EXPECT_EQ(List(project, "Hot water", "EPC-W1"), std::deque<double>{2}) << c.stored;
  }
}

} // namespace
