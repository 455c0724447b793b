// The renewable energy ratio on small buildings whose totals are set in the
// store: the two passes of the user's building, its items, the heat pumps, the
// CHP credit and the notional contribution of a generated building, against
// values worked out by hand from the sample library values.
#include <deque>
#include <string>

#include "energy_test_support.h"
#include "project/PROJECT.h"
#include "store/valuetext.h"

namespace {

using energy_test::Flat;
using envelope_test::ExpectStored;
using project_test::Object;

// Sample library values the expected values are worked with: primary energy
// factors 1.1 (fuels 1 to 9), 1.753 (grid-supplied and displaced
// electricity), 1.0 waste heat, 1.2 district heating; displaced electricity
// 0.295 kg CO2/kWh; tPOWER_FACTOR 0, 0.01, 0.02; dRER_PRIM_IR_NONREN 1.1, the
// renewable factors 1, dRER_IR_CHP 0.9, dRER_IR_HP 2.5, dNOT_RER 0.1.
constexpr double kP1 = 1.1, kP11 = 1.753, kP13 = 1.2;
constexpr int kRerPrimHeatPumpPosition = 1205;
constexpr int kRerChpPosition = 1206;

const char kRadiators[] = "   TYPE = Central heating using water: radiators\n"
                          "   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.89\n";

class RenewableRatioTest : public energy_test::EnergyTest {
protected:
  void Ratio(PROJECT &project) { project.fRENEWABLE_ENERGY_RATIO(defaults, tables); }
  void SecondPass(PROJECT &project) { Set(project, "Checks", "RER-RUN", "NUMERATOR"); }
  // Items of the second pass, after a stored denominator of 1000.
  std::deque<double> Items(PROJECT &project) {
    SecondPass(project);
    Set(project, "Checks", "RER-KWH-DENOMIN", "{ 0, 1000 }");
    Ratio(project);
    return List(project, "Checks", "RER-ITEMS-KWH-IR");
  }
};

TEST_F(RenewableRatioTest, FirstPassStoresTheDenominatorTheSecondDividesByIt) {
  PROJECT project;
  Build(project, energy_test::Head());
  // Total 6 kWh of waste heat, process generation 2: NUM 2, DEN 6 + 2.
  Set(project, "Project", "KWH-WASTEHEAT", "6");
  Set(project, "Project", "PROC-EXPORT-PRIM-KWH", "5");
  Set(project, "Project", "PROC-USE-PRIM-KWH", "3");
  Ratio(project);
  EXPECT_EQ(Text(project, "Checks", "RER-KWH-DENOMIN"), "{ 2.0000, 8.0000 }");
  for (const char *keyword : {"RER-KWH-NUMERAT", "RER-IR", "RER-ITEMS-KWH-IR"})
    EXPECT_EQ(Text(project, "Checks", keyword), " ") << keyword;

  // Second pass: NUM 1, DEN 100 + 1; the ratio 1 / 8 = 0.125 goes up.
  SecondPass(project);
  Set(project, "Project", "KWH-WASTEHEAT", "100");
  Set(project, "Project", "PROC-USE-PRIM-KWH", "4");
  Ratio(project);
  EXPECT_EQ(Text(project, "Checks", "RER-KWH-DENOMIN"), "{ 2.0000, 8.0000 }");
  EXPECT_EQ(Text(project, "Checks", "RER-KWH-NUMERAT"), "{ 1.0000, 101.0000 }");
  EXPECT_EQ(Num(project, "Checks", "RER-IR"), 0.13);
  EXPECT_EQ(Text(project, "Checks", "RER-ITEMS-KWH-IR"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 1, 8.0000 }");

  // A stored denominator of 0 or less gives 0.
  for (const char *stored : {"{ 1, 0 }", "{ 1, -3 }"}) {
    Set(project, "Checks", "RER-KWH-DENOMIN", stored);
    Ratio(project);
    EXPECT_EQ(Num(project, "Checks", "RER-IR"), 0) << stored;
  }
}

TEST_F(RenewableRatioTest, ItemsAndTotalOfTheUserBuilding) {
  PROJECT project;
  Build(project, energy_test::Head("   ELEC-POWER-FACTOR = >0.95\n   DH-PRIMF-RENEW = 0.5\n"));
  const struct {
    const char *keyword;
    const char *value;
  } totals[] = {
      {"KWH-SUPELEC", "10000"},         {"KWH-NATGAS", "5000"},          {"KWH-BIOGAS", "500"},
      {"KWH-BIOMASS", "400"},           {"KWH-DISTRICT-HEATING", "600"}, {"KWH-PVS", "1000"},
      {"KWH-WIND", "123.4567"},         {"KWH-DISP", "1123.4567"},       {"KWH-SES", "300"},
      {"PROC-EXPORT-PRIM-KWH", "1000"}, {"PROC-USE-PRIM-KWH", "250"},
  };
  for (const auto &t : totals)
    Set(project, "Project", t.keyword, t.value);
  // TOTAL = 0.98 x 1.753 x 10000 + 1.1 x 5900 + 1.2 x 600 = 24389.4; DISP =
  // 1.753 x 1123.4567; items PV 1753, WIND 216.4196, SES 300, BIOMASS 400,
  // BIOGAS 500, DH 300, PROC 750: NUM 4219.4196, DEN = TOTAL - DISP + ONSITE
  // = 25439.4 (wind counts in both), RER 0.1659 to 0.17.
  Ratio(project);
  EXPECT_EQ(Text(project, "Checks", "RER-KWH-DENOMIN"), "{ 4219.4196, 25439.4000 }");
  SecondPass(project);
  Ratio(project);
  EXPECT_EQ(Text(project, "Checks", "RER-KWH-NUMERAT"), "{ 4219.4196, 25439.4000 }");
  EXPECT_EQ(Num(project, "Checks", "RER-IR"), 0.17);
  EXPECT_EQ(Text(project, "Checks", "RER-ITEMS-KWH-IR"),
            "{ 1753, 216.42, 300, 400, 500, 0, 0, 300, 750, 25439.4000 }");
}

TEST_F(RenewableRatioTest, HeatPumpsAboveTheLimitCount) {
  // Two systems with the same sources, MULTIPLIER 2 and 1, and a third whose
  // efficiency list is shorter than its loads; G = 2, K = 1000 kWh.
  PROJECT project;
  Build(project, energy_test::Head() + Object("S1", "HVAC-SYSTEM", kRadiators) +
                     envelope_test::Zone("Z1") + Object("S2", "HVAC-SYSTEM", kRadiators) +
                     envelope_test::Zone("Z2") + Object("S3", "HVAC-SYSTEM", kRadiators) +
                     envelope_test::Zone("Z3") +
                     Object("Hot water", "DHW-GENERATOR", "   ACTIVATED = YES\n"));
  // The set-up leaves every system MULTIPLIER 1; the ratio still reads it.
  Set(project, "S1", "MULTIPLIER", "2");
  for (const char *system : {"S1", "S2"}) {
    Set(project, system, "KWH-HEAT", "1000");
    Set(project, system, "HEAT-SSEFF", "2");
    Set(project, system, "BH-HEAT-SOURCE",
        "{ \"Heat pump (electric): air source\", \"LTHW boiler\", "
        "\"Heat pump (electric): ground or water source\", \"Heat pump (gas/oil): air source\" }");
    // Load 0 with efficiencies 0 and above the limit; the last heat pump at the limit.
    Set(project, system, "BH-LOAD", "{ 0.5, 0.3, 0, 0.2 }");
    Set(project, system, "BH-HEAT-SSEFF", "{ 2.5, 0.9, 0, 2.5 }");
    Set(project, system, "BH-HEAT-GEN-SEFF", "{ 3.5, 4, 3, 2.5 }");
  }
  Set(project, "S3", "KWH-HEAT", "1000");
  Set(project, "S3", "HEAT-SSEFF", "2");
  Set(project, "S3", "BH-HEAT-SOURCE",
      "{ \"Heat pump (electric): air source\", \"Heat pump (electric): air source\" }");
  Set(project, "S3", "BH-LOAD", "{ 0.5, 0.5 }");
  Set(project, "S3", "BH-HEAT-SSEFF", "{ 2.5, 2.5 }");
  Set(project, "S3", "BH-HEAT-GEN-SEFF", "{ 3.5 }");
  // Hot water, no multiplier: a heat-pump source and a heat-pump type.
  Set(project, "Hot water", "KWH-DHW", "1000");
  Set(project, "Hot water", "HEAT-GEN-EFF", "3.5");
  Set(project, "Hot water", "BH-HEAT-SOURCE",
      "{ \"Heat pump (electric): air source\", \"LTHW boiler\", \"LTHW boiler\" }");
  Set(project, "Hot water", "BH-HEAT-GEN-TYPE",
      "{ \"Dedicated hot water boiler\", \"Heat pump\", \"Dedicated hot water boiler\" }");
  Set(project, "Hot water", "BH-LOAD", "{ 0.5, 0.5, 0 }");
  Set(project, "Hot water", "BH-HEAT-GEN-EFF", "{ 3.5, 5, 9 }");

  // One system: share 0.5 / 2.5 x 2 x 1000 = 400, (3.5 - 2.5) x 400 = 400;
  // S1 x 2 + S2 + S3 (its first source only) = 1600. Hot water: (3.5 - 2.5) x
  // 0.5 / 3.5 x 3.5 x 1000 = 500 and (5 - 2.5) x 0.5 / 5 x 3.5 x 1000 = 875.
  const struct {
    const char *what;
    double factor;
    double hp;
  } cases[] = {{"sample factor 1", 1, 1600 + 1375}, {"factor 2", 2, 2 * (1600 + 1375)}};
  for (const auto &c : cases) {
    defaults.InsertDefault(c.factor, kRerPrimHeatPumpPosition);
    const std::deque<double> items = Items(project);
    ASSERT_EQ(items.size(), 10u) << c.what;
    ExpectStored(items[5], c.hp, c.what);
    // The heat pumps are on-site energy: in NUM and in the denominator.
    ExpectStored(List(project, "Checks", "RER-KWH-NUMERAT")[0], c.hp, c.what);
    ExpectStored(List(project, "Checks", "RER-KWH-NUMERAT")[1], c.hp, c.what);
  }
}

// Two CHP units: CHP-POS names the second, which took the fuel: E = 0.5, S =
// 12 x (10 + 5) = 180, Q = 90. With dRER_IR_CHP 0.55 the credit is 1.1 / 0.55
// + 1.753 / R - 1.1 / E, signed: a unit that burns more primary energy than
// it displaces gives a negative item (with the sample 0.9, a unit of E 0.5 and
// R 1.8: 1.2222 + 0.9739 - 2.2 < 0).
TEST_F(RenewableRatioTest, ChpCreditOfTheUnitThatTookTheFuel) {
  const struct {
    const char *what;
    const char *seer, *ratio;
    double rerChp, p11;
    double chp;
  } cases[] = {
      {"2 + 1 - 2.2", "0.5", "1.753", 0.55, kP11, 0.8 * 90},
      {"ratio 0: its term 0", "0.8", "0", 0.55, kP11, (2 - 1.375) * 144},
      {"reference efficiency 0: its term 0", "0.8", "0.8765", 0, kP11, (2 - 1.375) * 144},
      {"P(11) 0: its term 0", "0.8", "1.753", 0.55, 0, (2 - 1.375) * 144},
      {"heat efficiency 0: no heat", "0", "1.753", 0.55, kP11, 0},
      {"ratio 0 and no saving: negative", "0.5", "0", 0.55, kP11, (2 - 2.2) * 90},
      {"sample reference, E 0.5, R 1.8: negative", "0.5", "1.8", 0.9, kP11,
       (1.1 / 0.9 + 1.753 / 1.8 - 2.2) * 90},
      {"sample reference, E 0.5, R 1.6", "0.5", "1.6", 0.9, kP11,
       (1.1 / 0.9 + 1.753 / 1.6 - 2.2) * 90},
  };
  for (const auto &c : cases) {
    PROJECT project;
    Build(project, energy_test::Head() + Object("First", "CCHP-GENERATOR") +
                       Object("Second", "CCHP-GENERATOR"));
    EXPECT_EQ(Num(project, "Project", "CHP-POS"), Index(project, "Second")) << c.what;
    defaults.InsertDefault(c.rerChp, kRerChpPosition);
    tables.ValueMod("tKWH_PRIM_IR_2022", 1, 11, c.p11);
    Set(project, "First", "HEAT-SEER", "0.8");
    Set(project, "First", "HEAT-POWER-RATIO", "2");
    SetList(project, "First", "KWH-HEAT-M", Flat(100));
    SetList(project, "First", "KWH-DHW-M", Flat(100));
    Set(project, "Second", "HEAT-SEER", c.seer);
    Set(project, "Second", "HEAT-POWER-RATIO", c.ratio);
    SetList(project, "Second", "KWH-HEAT-M", Flat(10));
    SetList(project, "Second", "KWH-DHW-M", Flat(5));
    const std::deque<double> items = Items(project);
    ASSERT_EQ(items.size(), 10u) << c.what;
    ExpectStored(items[6], c.chp, c.what);
    tables.ValueMod("tKWH_PRIM_IR_2022", 1, 11, kP11);
  }

  // A CHP-POS that names no CHP unit gives no credit.
  PROJECT project;
  Build(project, energy_test::Head() + Object("Unit", "CCHP-GENERATOR"));
  SetList(project, "Unit", "KWH-HEAT-M", Flat(10));
  Set(project, "Unit", "HEAT-SEER", "0.5");
  Set(project, "Project", "CHP-POS", "0");
  EXPECT_EQ(Items(project)[6], 0);
}

TEST_F(RenewableRatioTest, GeneratedBuildingGetsItsNotionalContributionOnly) {
  for (const char *pass : {"DENOMINATOR", "NUMERATOR"}) {
    PROJECT project;
    Build(project, energy_test::Head("   ACT-NOT = NOT\n   DH-PRIMF-RENEW = 0.5\n"));
    Set(project, "Checks", "RER-RUN", pass); // the pass sets it, not the input
    // TOTAL = 1.753 x 1000 + 1.1 x 1000 + 1.2 x 100 = 2973, with renewables
    // and displaced electricity that a generated building does not count.
    Set(project, "Project", "KWH-SUPELEC", "1000");
    Set(project, "Project", "KWH-NATGAS", "1000");
    Set(project, "Project", "KWH-DISTRICT-HEATING", "100");
    Set(project, "Project", "KWH-PVS", "500");
    Set(project, "Project", "KWH-DISP", "500");
    Ratio(project);
    const double total = kP11 * 1000 + kP1 * 1000 + kP13 * 100;
    ExpectStored(Num(project, "Checks", "KWH-DISP-RER"), 0.1 * total, pass);
    ExpectStored(Num(project, "Checks", "KG-CO2-DISP-RER"), 0.295 * 0.1 * total / kP11, pass);
    for (const char *keyword : {"RER-KWH-DENOMIN", "RER-KWH-NUMERAT", "RER-IR", "RER-ITEMS-KWH-IR"})
      EXPECT_EQ(Text(project, "Checks", keyword), " ") << pass << " " << keyword;
  }

  // Displaced electricity without a primary factor: no CO2, not inf.
  PROJECT project;
  Build(project, energy_test::Head("   ACT-NOT = NOT\n"));
  Set(project, "Project", "KWH-SUPELEC", "1000");
  tables.ValueMod("tKWH_PRIM_IR_2022", 1, 11, 0);
  Ratio(project);
  EXPECT_EQ(Num(project, "Checks", "KG-CO2-DISP-RER"), 0);
  tables.ValueMod("tKWH_PRIM_IR_2022", 1, 11, kP11);
}

} // namespace
