// The sample compliance-guide tables against the sample definitions: every
// heating, cooling and hot-water code combination that an input can name has
// its guide table, and the guide number it holds is a row of the compliance
// program's standards with a kind. A missing table hands the compliance
// program -5555, which it cannot check.
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The store's headers come before gtest's.
#include "definition_classes.h"
#include "definitions/definitions.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"

#include <gtest/gtest.h>

namespace {

const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

class GuideTables : public ::testing::Test {
protected:
  void SetUp() override {
    LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
    guide.Init(kInstall + "LUMBALib/LUMBAIElibraryTabHVG.lib", 1);
    standards.Init(kInstall + "LUMBALib/TOLVEKlibraryTab.lib", 1);
    ASSERT_TRUE(classes.opened);
  }

  std::vector<int> Ids(std::string_view cls, std::string_view keyword) const {
    std::vector<int> ids;
    if (const Propiedad *key = classes.Keyword(cls, keyword))
      for (const Codigo &code : key->codes)
        ids.push_back(code.id);
    EXPECT_FALSE(ids.empty()) << cls << " " << keyword;
    return ids;
  }

  // The HVAC system types whose cell of a flag table is 1.
  std::vector<int> TypesWith(const char *flag) const {
    std::vector<int> types;
    for (const int t : Ids("HVAC-SYSTEM", "TYPE"))
      if (tables.Value(flag, 1, t) == 1)
        types.push_back(t);
    EXPECT_FALSE(types.empty()) << flag;
    return types;
  }

  // The guide number of a table, checked to name a row of the standards.
  double Guide(const std::string &name) const {
    const double row = guide.Value(name, 1, 1);
    EXPECT_NE(row, -5555) << name << " missing";
    if (row != -5555) {
      EXPECT_NE(standards.Value("tCOMP_GUIDE_CHECK", static_cast<int>(row), 1), -5555)
          << name << " names row " << row << ", which has no kind";
    }
    return row;
  }

  double Standard(const std::string &name) const {
    return standards.Value("tCOMP_GUIDE_CHECK", static_cast<int>(guide.Value(name, 1, 1)), 1);
  }

  PROJECTTables tables, guide, standards;
  const definition_classes::DefinitionClasses classes{kInstall + "csv/korvalie.csv"};
};

std::string Name(const char *stem, std::initializer_list<int> ids) {
  std::string name = stem;
  for (const int id : ids)
    name += "_" + std::to_string(id);
  return name;
}

TEST_F(GuideTables, EveryHeatingCombinationHasItsGuideNumber) {
  for (const int t : TypesWith("tSYS_HEAT"))
    for (const int s : Ids("HVAC-SYSTEM", "HEAT-SOURCE"))
      for (const int f : Ids("HVAC-SYSTEM", "FUEL-TYPE"))
        Guide(Name("tCOMPGUIDE_HEAT", {t, s, f}));
}

TEST_F(GuideTables, EveryCoolingCombinationHasItsGuideNumber) {
  for (const int t : TypesWith("tSYS_COOL"))
    for (const int c : Ids("HVAC-SYSTEM", "CHILLER-TYPE"))
      for (const int k : Ids("HVAC-SYSTEM", "CHILLER-KW"))
        Guide(Name("tCOMPGUIDE_COOL", {t, c, k}));
}

// Every system type that ventilates mechanically has its fan-power guide
// number and those of its dry heat recovery (plate heat exchanger id 2,
// run-around coil id 5); the warm-air type (5, its fans distributing the
// air, with the fan power and heat recovery of the data reflection) is one
// of them, so that its fan power reaches the compliance program.
TEST_F(GuideTables, EveryVentilatingTypeHasItsFanPowerAndHeatRecoveryGuideNumbers) {
  const std::vector<int> types = TypesWith("tSYS_VENT");
  EXPECT_NE(std::find(types.begin(), types.end(), 5), types.end()) << "warm air";
  for (const int t : types) {
    Guide(Name("tCOMPGUIDE_HVAC_SFP", {t}));
    for (const int h : {2, 5})
      Guide(Name("tCOMPGUIDE_HVAC_HREC", {t, h}));
  }
  EXPECT_EQ(Standard("tCOMPGUIDE_HVAC_SFP_5"), 1.5); // central ventilation with heating only
}

// Id 1 takes the space-heating system's guide number and has no table.
TEST_F(GuideTables, EveryHotWaterCombinationHasItsGuideNumber) {
  for (const int g : Ids("DHW-GENERATOR", "HEAT-GEN-TYPE"))
    for (const int f : Ids("DHW-GENERATOR", "FUEL-TYPE"))
      if (g != 1)
        Guide(Name("tCOMPGUIDE_DHW", {g, f}));
}

// The standards the tables lead to, worked from the sample rows: boilers by
// their fuel, electric heat pumps by COP, everything else without a standard.
TEST_F(GuideTables, CombinationsReachTheStandardsOfTheirKind) {
  struct Case {
    std::string name;
    double standard;
  };
  const Case cases[] = {
      {"tCOMPGUIDE_HEAT_2_1_1", 0.91},    // radiators, LTHW boiler, natural gas
      {"tCOMPGUIDE_HEAT_7_2_2", 0.92},    // radiant heater type, MTHW boiler, LPG
      {"tCOMPGUIDE_HEAT_29_3_4", 0.9},    // unflued air heater type, HTHW boiler, oil
      {"tCOMPGUIDE_HEAT_12_1_9", 0.77},   // VAV, LTHW boiler, biomass
      {"tCOMPGUIDE_HEAT_4_18_10", 2.5},   // floor heating, electric air source heat pump
      {"tCOMPGUIDE_HEAT_4_19_10", 3.5},   // floor heating, electric ground source heat pump
      {"tCOMPGUIDE_HEAT_4_19_1", -9999},  // an electric heat pump named on gas: no standard
      {"tCOMPGUIDE_HEAT_10_4_10", -9999}, // direct electric heater
      {"tCOMPGUIDE_HEAT_2_15_13", -9999}, // district heating
      {"tCOMPGUIDE_COOL_12_3_2", -9999},  // absorption chiller over 750 kW
      {"tCOMPGUIDE_COOL_28_1_1", 4.6},    // split system
      {"tCOMPGUIDE_COOL_16_2_2", 6.1},    // water-cooled chiller
      {"tCOMPGUIDE_DHW_2_4", 0.9},        // dedicated boiler on oil
      {"tCOMPGUIDE_DHW_3_2", 0.92},       // stand-alone heater on LPG
      {"tCOMPGUIDE_DHW_5_1", 0.91},       // combi on natural gas
      {"tCOMPGUIDE_DHW_7_10", 2},         // heat pump on grid electricity
      {"tCOMPGUIDE_DHW_4_10", -9999},     // instantaneous electric: no standard
      {"tCOMPGUIDE_DHW_7_13", -9999},     // district heating
  };
  for (const Case &c : cases)
    EXPECT_EQ(Standard(c.name), c.standard) << c.name;
}

} // namespace
