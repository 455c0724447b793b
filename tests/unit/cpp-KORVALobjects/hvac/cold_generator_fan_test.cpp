// Cold-generator and fan records: the operations that no step of the run
// calls, on small inputs, against values worked out by hand from the sample
// library values (T029, T001, T019, D018, D043, D045).
#include <cmath>
#include <string>

#include "energy_test_support.h"
#include "project/PROJECT.h"

#include <gtest/gtest.h>

namespace {

using envelope_test::SetCode;
using project_test::Object;

// Two cold generators of capacity 10000 W: "Chiller" named twice by zone
// "Office" (100 m2 x 2) and once by "Store" (100 m2), "Spare" by none.
std::string Input(const std::string &fan = std::string()) {
  // The order of the objects matters: "Fan" follows "Office" and is reached below as the first fan
  // of the first zone. The text in fan is appended to the keywords of "Fan", so a test adds its
  // electrical data there. No TYPE or GEN-COP is given to the generators; tests that need one set
  // it after Build.
  return energy_test::Head() + Object("Chiller", "COLD_GENERATOR", "   GEN-CAP = 10000\n") +
         Object("Spare", "COLD_GENERATOR", "   GEN-CAP = 10000\n") +
         Object("System", "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n   "
                "HEAT-GEN-SEFF = 0.89\n") +
         envelope_test::Zone("Office", "   MULTIPLIER = 2\n   SYSTEM-TYPE = VARIABLE-VOLUME\n"
                                       "   COLD-GENERATOR = { \"Chiller\", \"Chiller\" }\n") +
         Object("Fan", "FAN", "   P-SHAFT = 0.69\n   FLOW-CTRL-TYPE = SPEED-CONTROL\n" + fan) +
         envelope_test::Zone("Store", "   COLD-GENERATOR = { \"Chiller\" }\n");
}

// Each test, or each case of a table, builds its own project, so keywords written by one
// calculation never reach the next. The operations are called directly on the records, and their
// results are read back from the store by object name.
class ColdGeneratorTest : public energy_test::EnergyTest {
protected:
  // Generators are counted in input order: 0 is "Chiller", 1 is "Spare". The reference points into
  // the project's own list, so the project must outlive it.
  COLD_GENERATOR &Generator(PROJECT &project, const std::size_t n) {
    return project.coldGenerators.at(n);
  }
  FAN &ZoneFan(PROJECT &project) { return project.hvacs.at(0).zones.at(0).fans.at(0); }
};

// "Office" adds 100 m2 x 2 for each of its two mentions, 400 m2, and "Store" adds 100, which makes
// 500. A generator that no zone names gets a written 0, not a keyword left blank.
TEST_F(ColdGeneratorTest, AreaCooledCountsEveryTimeAZoneNamesTheGenerator) {
  PROJECT project;
  Build(project, Input());
  ASSERT_EQ(project.coldGenerators.size(), 2u);
  Generator(project, 0).fAREA(defaults, tables, project.ruvo);
  Generator(project, 1).fAREA(defaults, tables, project.ruvo);
  EXPECT_DOUBLE_EQ(Num(project, "Chiller", "AREA-COOLED"), 100 * 2 * 2 + 100);
  EXPECT_EQ(Text(project, "Spare", "AREA-COOLED"), "0");
}

// Types 1, 4 and 5 take their T029 value times D018, so type 4 gives 3.5 x 0.95 = 3.325. Type 2
// takes the T001 factor of its DH-TYPE row instead, and type 3 uses its value alone.
TEST_F(ColdGeneratorTest, EfficiencyByType) {
  // T029 3 0.7 10 3.5 3.2; D018 0.95; T001 row 3 (HIGH-TEMPERATURE) 1.
  const struct {
    int type;
    double efficiency;
  } cases[] = {{1, 3 * 0.95}, {2, 0.7 * 1}, {3, 10}, {4, 3.5 * 0.95}, {5, 3.2 * 0.95}};
  for (const auto &c : cases) {
    PROJECT project;
    Build(project, Input());
    const int chiller = Index(project, "Chiller");
    SetCode(project.ruvo, chiller, "TYPE", c.type);
    SetCode(project.ruvo, chiller, "DH-TYPE", 3);
    Generator(project, 0).fGEN_EFF(defaults, tables, project.ruvo);
    envelope_test::ExpectStored(Num(project, "Chiller", "GEN-EFF"), c.efficiency,
                                "type " + std::to_string(c.type));
  }
}

// The capacity is multiplied by the COP for types 1 and 5 only: 10000 x 3 / 500 = 60 W/m2 for type
// 5, against 10000 / 500 = 20 for types 2 and 3, whose COP is still stored.
TEST_F(ColdGeneratorTest, NormalisedCapacityAndDefaultCop) {
  const struct {
    int type;
    const char *cop; // as given, or " " for none
    double usedCop;
    double normalised; // W/m2 over 500 m2
  } cases[] = {
      {5, " ", 3, 10000 * 3 / 500.0}, // D045 enters the capacity
      {2, " ", 2.5, 10000 / 500.0},   // D043 is written back only
      {1, "4", 4, 10000 * 4 / 500.0},
      {3, " ", 2.5, 10000 / 500.0},
  };
  for (const auto &c : cases) {
    PROJECT project;
    Build(project, Input());
    const int chiller = Index(project, "Chiller");
    SetCode(project.ruvo, chiller, "TYPE", c.type);
    if (std::string(c.cop) != " ")
      Set(project, "Chiller", "GEN-COP", c.cop);
    COLD_GENERATOR &generator = Generator(project, 0);
    // The area has to be stored first, since the normalised capacity is divided by it.
    generator.fAREA(defaults, tables, project.ruvo);
    generator.fGEN_CAP_NORM(defaults, tables, project.ruvo);
    const std::string what = "type " + std::to_string(c.type);
    EXPECT_DOUBLE_EQ(Num(project, "Chiller", "GEN-COP"), c.usedCop) << what;
    envelope_test::ExpectStored(Num(project, "Chiller", "GEN-CAP-NORM"), c.normalised, what);
  }
}

// "Spare" cools 0 m2, so there is no area to divide by. The default COP is not written back
// either: both keywords keep the blank that stands for not given.
TEST_F(ColdGeneratorTest, NothingWrittenWithoutAreaOrKnownType) {
  PROJECT project;
  Build(project, Input());
  COLD_GENERATOR &spare = Generator(project, 1);
  spare.fAREA(defaults, tables, project.ruvo);
  spare.fGEN_CAP_NORM(defaults, tables, project.ruvo);
  EXPECT_EQ(Text(project, "Spare", "GEN-COP"), " ");
  EXPECT_EQ(Text(project, "Spare", "GEN-CAP-NORM"), " ");
}

// The whole store is compared as text before and after, so a change to any keyword it prints would
// show, not just one to the generators' own.
TEST_F(ColdGeneratorTest, RunOperationsLeaveTheStoreUnchanged) {
  PROJECT project;
  Build(project, Input());
  const std::string before = project.ruvo.String_INP_MOD();
  for (COLD_GENERATOR &generator : project.coldGenerators) {
    generator.Calc(defaults, tables, project.ruvo);
    generator.Recommendation(defaults, tables, project.ruvo);
  }
  EXPECT_EQ(project.ruvo.String_INP_MOD(), before);
}

// p = 230 V x 5 A x k; eta = 1000 x 0.69 / p; f = T019(2, 4) = 0.6.
TEST_F(ColdGeneratorTest, FanConnectedPower) {
  // With electrical power, P-SHAFT x f / eta comes down to p / 1000 x f: single phase 230 x 5 x
  // 0.8 = 920 W, eta 690 / 920 = 0.75, and 0.69 x 0.6 / 0.75 = 0.552 kW. The DC case leaves the
  // power factor out, giving p 1150 and eta 0.6. Without FAN-I p is 0, and eta 1 stands in for the
  // division by it.
  const double f = 0.6;
  const struct {
    const char *what;
    std::string keywords;
    double connected;
  } cases[] = {
      {"single phase, p 920, eta 0.75",
       "   FAN-TYPE = SINGLE-PHASE\n   POWER-FACTOR = 0.8\n   FAN-U-ELE = 230\n   FAN-I = 5\n",
       0.92 * f},
      {"three phase, p 920 x sqrt 3",
       "   FAN-TYPE = THREE-PHASE\n   POWER-FACTOR = 0.8\n   FAN-U-ELE = 230\n   FAN-I = 5\n",
       0.69 * f / (690 / (920 * std::sqrt(3.0)))},
      {"other type, p 1150",
       "   FAN-TYPE = DC\n   POWER-FACTOR = 0.8\n   FAN-U-ELE = 230\n   FAN-I = 5\n",
       0.69 * f / 0.6},
      {"no electrical power, eta 1", "   FAN-U-ELE = 230\n", 0.69 * f},
  };
  for (const auto &c : cases) {
    PROJECT project;
    Build(project, Input(c.keywords));
    ZoneFan(project).Calc(defaults, tables, project.ruvo);
    envelope_test::ExpectStored(Num(project, "Fan", "P-EFF-CONNECT"), c.connected, c.what);
  }
}

// A shaft power of 0 makes eta 0 as well, and P-SHAFT x f / eta would be 0 / 0. The stored result
// must be a plain 0.
TEST_F(ColdGeneratorTest, FanWithoutShaftPowerDrawsNone) {
  PROJECT project;
  Build(project, Input("   FAN-U-ELE = 230\n   FAN-I = 5\n"));
  Set(project, "Fan", "P-SHAFT", "0");
  ZoneFan(project).fP_EFF_CONNECT(defaults, tables, project.ruvo);
  EXPECT_EQ(Text(project, "Fan", "P-EFF-CONNECT"), "0");
}

// Each copy is appended to the notional store, so the order of the two calls fixes which index
// holds which object. The multiplier of the fan is set before copying and arrives as 3; the
// chiller, given none, carries 1.
TEST_F(ColdGeneratorTest, NotionalCopiesCarryTheirKeywordAndMultiplier) {
  PROJECT project;
  Build(project, Input());
  RUVO notional;
  notional.Init_NOT(definitions);
  const int chiller = Index(project, "Chiller");
  const int fan = Index(project, "Fan");
  Set(project, "Fan", "MULTIPLIER", "3");
  Generator(project, 0).Notional(defaults, tables, project.ruvo, notional, chiller);
  ZoneFan(project).Notional(defaults, tables, project.ruvo, notional, fan);
  ASSERT_EQ(notional.objects.size(), 2u);
  const BObject &copy = notional.objects[0];
  EXPECT_EQ(copy.name, "Chiller");
  EXPECT_EQ(copy.classindex, 11);
  EXPECT_EQ(copy.classname, "COLD_GENERATOR");
  // Just GEN-CAP and MULTIPLIER: a further keyword carried into the copy would fail here.
  EXPECT_EQ(copy.keys.size(), 2u);
  EXPECT_EQ(copy.keys.find("GEN-CAP")->second.Text(), "10000");
  EXPECT_EQ(copy.keys.find("MULTIPLIER")->second.Text(), "1");
  const BObject &fanCopy = notional.objects[1];
  EXPECT_EQ(fanCopy.name, "Fan");
  EXPECT_EQ(fanCopy.classindex, 10);
  EXPECT_EQ(fanCopy.classname, "FAN");
  EXPECT_EQ(fanCopy.keys.find("P-SHAFT")->second.Text(), "0.69");
  EXPECT_EQ(fanCopy.keys.find("MULTIPLIER")->second.Text(), "3");
}

} // namespace
