// Criterion 2, fabric half: U-values of eight element classes against their
// limits, the air permeability, the zones listed with a fan power, and the
// record's figures.
#include "criteria_test_support.h"

namespace {

class FabricTest : public CriteriaTest {
protected:
  // Limits with a different value in every column, so that a column mix-up shows.
  const std::vector<double> average = {0.21, 0.22, 0.16, 0.2, 1.6, 1.7, 1.5, 3.0};
  const std::vector<double> individual = {0.6, 0.61, 0.35, 0.3, 3.0, 3.1, 3.2, 3.3};
  // The element classes in column order.
  const std::vector<std::string> prefixes = {"WALL",    "FLOOR",  "P-ROOF", "F-ROOF",
                                             "WINROOF", "P-DOOR", "V-DOOR", "H-DOOR"};

  void SetUp() override {
    CriteriaTest::SetUp();
    LoadDefaults({{"Q50_INF_MAX", 5}});
    LoadTables({{"tC2Uave", {average}}, {"tC2Umax", {individual}}});
  }

  // A CHECK2 object whose figures equal their limits, with the given changes
  // ("KEY = value" lines, later ones win).
  std::string Check2(const std::vector<std::string> &changes) const {
    std::map<std::string, std::string> figures;
    for (std::size_t k = 0; k < prefixes.size(); ++k) {
      figures[prefixes[k] + "-U-AVE"] = NumberText(average[k]);
      figures[prefixes[k] + "-U-MAX"] = NumberText(individual[k]);
    }
    figures["Q50-INF"] = "5";
    for (const std::string &change : changes) {
      const std::size_t eq = change.find(" = ");
      figures[change.substr(0, eq)] = change.substr(eq + 3);
    }
    std::vector<std::string> lines;
    for (const auto &figure : figures)
      lines.push_back(figure.first + " = " + figure.second);
    return Object("CHECK2", "CHECK2", lines);
  }

  void Run(const std::vector<std::string> &changes) {
    Reload(Head() + Check2(changes));
    project.check2s.front().Calc(project.defaults, project.tables, project.store);
    ExpectNoFinding();
  }
};

TEST_F(FabricTest, FiguresEqualToTheirLimitsPass) {
  Run({});
  for (const std::string &prefix : prefixes) {
    EXPECT_EQ(Text("CHECK2", "C-" + prefix + "-U-MAX"), "PASS") << prefix;
    EXPECT_EQ(Text("CHECK2", "C-" + prefix + "-U-AVE"), "PASS") << prefix;
  }
  EXPECT_EQ(Text("CHECK2", "C-Q50-INF"), "PASS");
  EXPECT_EQ(Text("CHECK2", "FABRIC-PASS-FAIL"), "PASS");
  EXPECT_EQ(project.store.Vcod(IndexOf("CHECK2"), "FABRIC-PASS-FAIL"), "PASS");
}

// Each of the sixteen figures above its own limit fails that verdict alone,
// and the fabric with it.
TEST_F(FabricTest, OneFigureAboveItsLimitFailsItAndTheFabric) {
  for (std::size_t k = 0; k < prefixes.size(); ++k) {
    for (const bool isAverage : {false, true}) {
      const std::string keyword = prefixes[k] + (isAverage ? "-U-AVE" : "-U-MAX");
      SCOPED_TRACE(keyword);
      const double limit = isAverage ? average[k] : individual[k];
      Run({keyword + " = " + NumberText(limit + 0.001)});
      for (const std::string &prefix : prefixes)
        for (const char *suffix : {"-U-MAX", "-U-AVE"}) {
          const std::string verdict = prefix + suffix;
          EXPECT_EQ(Text("CHECK2", "C-" + verdict), verdict == keyword ? "FAIL" : "PASS")
              << verdict;
        }
      EXPECT_EQ(Text("CHECK2", "FABRIC-PASS-FAIL"), "FAIL");
      EXPECT_EQ(Text("CHECK2", "C-Q50-INF"), "PASS");
    }
  }
}

TEST_F(FabricTest, AirPermeabilityStaysOutOfTheFabricVerdict) {
  Run({"Q50-INF = 5.01"});
  EXPECT_EQ(Text("CHECK2", "C-Q50-INF"), "FAIL");
  EXPECT_EQ(Text("CHECK2", "FABRIC-PASS-FAIL"), "PASS");
  EXPECT_EQ(project.store.Vcod(IndexOf("CHECK2"), "C-Q50-INF"), "FAIL");
}

// The roofs taken together have no criterion; figures of 0 pass any limit of
// 0 or more.
TEST_F(FabricTest, AllRoofsAndZeroFigures) {
  Run({"ROOF-U-MAX = 9", "ROOF-U-AVE = 9", "WALL-U-MAX = 0", "WALL-U-AVE = 0"});
  EXPECT_EQ(Text("CHECK2", "FABRIC-PASS-FAIL"), "PASS");
  EXPECT_EQ(Text("CHECK2", "C-WALL-U-MAX"), "PASS");
}

// A limit of -9999 is compared like any number; a missing table reads -5555.
TEST_F(FabricTest, MarkerLimitsFail) {
  std::vector<double> marked = average;
  marked[0] = -9999;
  LoadTables({{"tC2Uave", {marked}}});
  Run({});
  EXPECT_EQ(Text("CHECK2", "C-WALL-U-AVE"), "FAIL");
  EXPECT_EQ(Text("CHECK2", "C-FLOOR-U-AVE"), "PASS");
  for (const std::string &prefix : prefixes)
    EXPECT_EQ(Text("CHECK2", "C-" + prefix + "-U-MAX"), "FAIL") << prefix;
  EXPECT_EQ(Text("CHECK2", "FABRIC-PASS-FAIL"), "FAIL");
}

TEST_F(FabricTest, InitReadsTheNineteenFigures) {
  Reload(Head() +
         Object("CHECK2", "CHECK2",
                {"WALL-U-MAX = 1", "WALL-U-AVE = 2", "ROOF-U-MAX = 3", "ROOF-U-AVE = 4",
                 "P-ROOF-U-MAX = 5", "P-ROOF-U-AVE = 6", "F-ROOF-U-MAX = 7", "F-ROOF-U-AVE = 8",
                 "FLOOR-U-MAX = 9", "FLOOR-U-AVE = 10", "WINROOF-U-MAX = 11", "WINROOF-U-AVE = 12",
                 "P-DOOR-U-MAX = 13", "P-DOOR-U-AVE = 14", "V-DOOR-U-MAX = 15", "V-DOOR-U-AVE = 16",
                 "H-DOOR-U-MAX = 17", "H-DOOR-U-AVE = 18", "Q50-INF = 19"}) +
         Object("Z", "CHECK2-ZONE"));
  const tolvek::CHECK2 copy = project.check2s.front(); // copies figures and lists
  const double figures[] = {copy.wallUMax,  copy.wallUAve,  copy.roofUMax,    copy.roofUAve,
                            copy.pRoofUMax, copy.pRoofUAve, copy.fRoofUMax,   copy.fRoofUAve,
                            copy.floorUMax, copy.floorUAve, copy.winRoofUMax, copy.winRoofUAve,
                            copy.pDoorUMax, copy.pDoorUAve, copy.vDoorUMax,   copy.vDoorUAve,
                            copy.hDoorUMax, copy.hDoorUAve, copy.q50Inf};
  for (int k = 0; k < 19; ++k)
    EXPECT_EQ(figures[k], k + 1) << k;
  ASSERT_EQ(copy.zones.size(), 1u);
  EXPECT_EQ(copy.zones.front().index, IndexOf("Z"));
}

// ZONE-SFP-ID lists the zones whose first fan power is above 0, by store index.
TEST_F(FabricTest, ZonesWithAFanPowerAreListed) {
  const auto zone = [](const std::string &name, const std::string &sfp) {
    return Object(name, "CHECK2-ZONE", {"SFP = " + sfp});
  };
  const auto filler = [](const std::string &name) { return Object(name, "CHECK2-HVAC"); };
  // Store indices: G 0, C 1, CHECK2 2, fillers 3 to 6, zones 7 and 8, fillers
  // 9 to 11, zone 12.
  const std::string fillers4 = filler("h3") + filler("h4") + filler("h5") + filler("h6");
  const std::string fillers3 = filler("h9") + filler("h10") + filler("h11");
  const struct {
    const char *what;
    std::string zones;
    const char *listed;
  } cases[] = {
      {"first values 1.5, 0 and 2.0 at 7, 8 and 12",
       fillers4 + zone("Z7", "{1.5}") + zone("Z8", "{0,1.5}") + fillers3 + zone("Z12", "{2.0,0}"),
       "{ 7, 12 }"},
      {"one zone at 9", fillers4 + zone("Z7", "{-1}") + zone("Z8", "{0}") + zone("Z9", "{0.4}"),
       "{ 9 }"},
      {"none listed: the keyword keeps its default", fillers4 + zone("Z7", "{0}"), "{ -6666 }"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Reload(Head() + Check2({}) + c.zones);
    project.check2s.front().Calc(project.defaults, project.tables, project.store);
    EXPECT_EQ(Text("CHECK2", "ZONE-SFP-ID"), c.listed);
    ExpectNoFinding();
  }
  EXPECT_EQ(Numbers("CHECK2", "ZONE-SFP-ID"), std::deque<double>({-6666}));
}

// A zone whose SFP list holds no value has no first value: it is neither
// listed nor fan-power checked.
TEST_F(FabricTest, AZoneWithoutFanPowerValuesIsLeftOut) {
  LoadTables({{"tC2Uave", {average}},
              {"tC2Umax", {individual}},
              {"tCOMP_GUIDE_CHECK", GuideRows({{1, {1.0, -9999}}})}});
  Reload(Head() + Check2({}) + Object("Empty", "CHECK2-ZONE", {"HVACGUIDE-SFP = {1}"}));
  auto &keys = project.store.objects[static_cast<std::size_t>(IndexOf("Empty"))].keys;
  keys.find(std::string("SFP"))->second.MutableLnum().clear();
  ASSERT_TRUE(Numbers("Empty", "SFP").empty());
  project.check2s.front().Calc(project.defaults, project.tables, project.store);
  EXPECT_EQ(Text("CHECK2", "ZONE-SFP-ID"), "{ -6666 }");
  EXPECT_EQ(Text("Empty", "SFP-MAX"), "{ -6666 }");
  EXPECT_EQ(Texts("Empty", "SFP-PASS-FAIL"), std::deque<std::string>({"FAIL"}));
}

} // namespace
