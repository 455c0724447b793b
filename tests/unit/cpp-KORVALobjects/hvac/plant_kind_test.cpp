// The kind of a heat source and the bound of its efficiency, by what it
// draws (its fuel), its generator and system type and, where they leave it
// open, its heat-source word.
#include "definition_classes.h"
#include "plant_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using definition_classes::DefinitionClasses;

const std::string kDefinitions = std::string(KORVAL_BINARY_DIR) + "/install/csv/korvalie.csv";

constexpr int kRadiators = 2; // TYPE Central heating using water: radiators
constexpr int kSplit = 28;    // TYPE Split or multi-split system
constexpr int kObsoleteSplit = 25;
constexpr int kWaterLoop = 24; // TYPE Water loop heat pump

const char *const kGas = "Natural Gas";
const char *const kElectric = "Grid Supplied Electricity";

TEST(PlantKind, KindByFuelTypesAndWord) {
  const struct {
    const char *fuel, *source, *generatorType;
    int systemType;
    const PlantKind *kind; // null: no bound of its own
  } cases[] = {
      // Burnt fuels: a burner, unless a type or the word makes it a heat pump.
      {kGas, "LTHW boiler", "", kRadiators, &kBurnerKind},
      {"Coal", "Room heater", "", 0, &kBurnerKind},
      {"Biomass", "", "", kRadiators, &kBurnerKind},
      {kGas, "CHP", "", 0, &kBurnerKind},
      {kGas, "Other heat source", "", kRadiators, &kBurnerKind},
      {kGas, "Solar thermal", "", kRadiators, &kBurnerKind},
      {kGas, "Heat pump (electric): air source", "", kRadiators, &kFuelHeatPumpKind},
      {kGas, "Heat pump (gas/oil): ground or water source", "", 0, &kFuelHeatPumpKind},
      {"LPG", "", "", kSplit, &kFuelHeatPumpKind}, // a gas-engine split system
      {kGas, "", "Heat pump", 0, &kFuelHeatPumpKind},
      // A boiler type says more than a copied heat-pump word.
      {kGas, "Heat pump (electric): air source", "Dedicated hot water boiler", 0, &kBurnerKind},
      // Bought heat passes on at most what it takes, whatever the words.
      {"Waste Heat", "Heat pump (electric): air source", "", kRadiators, &kHeatNetworkKind},
      {"District Heating", "District heating", "", kSplit, &kHeatNetworkKind},
      {"Waste Heat", "", "Heat pump", 0, &kHeatNetworkKind},
      // Electricity: a heat pump by its type or word, direct heating by a word
      // that names another source, open without either.
      {kElectric, "Heat pump (electric): ground or water source", "", kRadiators,
       &kElectricHeatPumpKind},
      {kElectric, "Heat pump (gas/oil): air source", "", 0, &kElectricHeatPumpKind},
      {kElectric, "", "", kSplit, &kElectricHeatPumpKind},
      {kElectric, "", "", kObsoleteSplit, &kElectricHeatPumpKind},
      {kElectric, "", "", kWaterLoop, &kElectricHeatPumpKind},
      {kElectric, "Direct or storage electric heater", "", kSplit, &kElectricHeatPumpKind},
      {kElectric, "", "Heat pump", 0, &kElectricHeatPumpKind},
      {kElectric, "Direct or storage electric heater", "", kRadiators, &kElectricHeaterKind},
      {kElectric, "LTHW boiler", "", kRadiators, &kElectricHeaterKind},
      {kElectric, "", "Instantaneous hot water only", 0, &kElectricHeaterKind},
      {kElectric, "Heat pump (electric): air source", "Instantaneous combi", 0,
       &kElectricHeaterKind},
      {kElectric, "", "", kRadiators, &kElectricPlantKind},
      {kElectric, "", "Using Central Heating boiler", 0, &kElectricPlantKind},
      {kElectric, "", "Stand-alone water heater", 0, &kElectricPlantKind},
      {kElectric, "Other heat source", "", kRadiators, &kElectricPlantKind},
      {kElectric, "Solar thermal", "", kRadiators, nullptr},
      // The exported electricity is drawn by no plant.
      {"Grid Displaced Electricity", "LTHW boiler", "", kRadiators, nullptr},
      // A fuel word the calculation does not know is charged as natural gas.
      {"Peat", "LTHW boiler", "", kRadiators, &kBurnerKind},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.source) + " / " + c.generatorType + " / type " +
                 std::to_string(c.systemType) + " on " + c.fuel);
    HeatSourceWords words;
    words.fuel = c.fuel;
    words.heatSource = c.source;
    words.generatorType = c.generatorType;
    words.systemType = c.systemType;
    const PlantKind *kind = HeatSourceKind(words);
    EXPECT_EQ(kind, c.kind) << (kind != nullptr ? kind->what : "no bound");
  }
}

// The bounds of the kinds, each from its published range (see plant_kinds.cpp).
TEST(PlantKind, BoundsOfTheKinds) {
  const struct {
    const PlantKind &kind;
    double least, most;
  } cases[] = {
      {kBurnerKind, 0, 1.11},          {kElectricHeaterKind, 0, 1},    {kHeatNetworkKind, 0, 1},
      {kElectricHeatPumpKind, 1, 8},   {kFuelHeatPumpKind, 0, 2.5},    {kElectricPlantKind, 0, 8},
      {kVapourCompressionKind, 0, 12}, {kAbsorptionChillerKind, 0, 2}, {kFuelChillerKind, 0, 3},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.kind.least, c.least) << c.kind.what;
    EXPECT_EQ(c.kind.most, c.most) << c.kind.what;
  }
}

// What the system ratio may reach against its generator's, and the cold a
// CHP unit's heat gives per unit of its fuel.
TEST(PlantKind, CoolingRatiosAndChpCold) {
  EXPECT_EQ(MostSystemCoolingRatio(kVapourCompressionKind, false), 12);
  EXPECT_EQ(MostSystemCoolingRatio(kAbsorptionChillerKind, true), 20);
  EXPECT_EQ(MostSystemOverGeneratorRatio(false), 1);
  EXPECT_EQ(MostSystemOverGeneratorRatio(true), 10);
  // HEAT-SEER 0.5, HEAT-POWER-RATIO 1.6: electricity 0.3125, heat left
  // 0.6875, through an absorption chiller of 2: 1.375; with free cooling 13.75.
  EXPECT_DOUBLE_EQ(MostChpColdPerFuel(0.5, 1.6, false), 1.375);
  EXPECT_DOUBLE_EQ(MostChpColdPerFuel(0.5, 1.6, true), 13.75);
}

// A store's most loss: 10 W/m2K x 100 K x 10 V^(2/3) m2 = 10000 V^(2/3) W
// over an average month of 365 / 12 days (2628000 s): 26280 V^(2/3) MJ, V in m3.
TEST(PlantKind, StoreLossByVolume) {
  const struct {
    double litres, most;
  } cases[] = {
      {1000, 26280},                    // 1 m3
      {1, 262.8},                       // (0.001)^(2/3) = 0.01
      {8000, 105120},                   // (8)^(2/3) = 4
      {200, 26280 * 0.341995189335339}, // (0.2)^(2/3)
      {0, 0},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(MostStoreLoss(c.litres), c.most, c.most * 1e-9 + 1e-9) << c.litres << " l";
  EXPECT_LT(MostStoreLoss(1), 100000);
  EXPECT_GT(MostStoreLoss(200), 100);
}

// Every heat source, fuel and generator type the definitions offer reaches a
// kind: a misspelt word in the kinds' rules would leave its source with the
// wrong one.
TEST(PlantKind, TheWordsOfTheKindsAreThoseOfTheDefinitions) {
  const DefinitionClasses classes(kDefinitions);
  ASSERT_TRUE(classes.opened);
  for (const char *cls : {"HVAC-SYSTEM", "DHW-GENERATOR"}) {
    const std::vector<std::string> sources = classes.CodeWords(cls, "HEAT-SOURCE");
    ASSERT_FALSE(sources.empty()) << cls;
    for (const std::string &source : sources) {
      HeatSourceWords words;
      words.fuel = kElectric;
      words.heatSource = source;
      const bool heatPump = source.rfind("Heat pump", 0) == 0;
      const bool open = source == "Other heat source";
      const bool sun = source == "Solar thermal";
      const PlantKind *expected = heatPump ? &kElectricHeatPumpKind
                                  : open   ? &kElectricPlantKind
                                  : sun    ? nullptr
                                           : &kElectricHeaterKind;
      EXPECT_EQ(HeatSourceKind(words), expected) << cls << " " << source;
    }
  }
  for (const char *fuel :
       {kElectric, "Grid Displaced Electricity", "District Heating", "Waste Heat", "Biomass", kGas})
    for (const char *cls : {"HVAC-SYSTEM", "DHW-GENERATOR", "CCHP-GENERATOR"})
      EXPECT_GT(classes.CodeId(cls, "FUEL-TYPE", fuel), 0) << cls << " " << fuel;
  for (const char *type :
       {"Heat pump", "Dedicated hot water boiler", "Instantaneous hot water only",
        "Instantaneous combi", "Using Central Heating boiler"})
    EXPECT_GT(classes.CodeId("DHW-GENERATOR", "HEAT-GEN-TYPE", type), 0) << type;
  EXPECT_EQ(classes.CodeId("HVAC-SYSTEM", "TYPE", "Split or multi-split system"), kSplit);
  EXPECT_EQ(classes.CodeId("HVAC-SYSTEM", "TYPE", "Water loop heat pump"), kWaterLoop);
  EXPECT_GT(classes.CodeId("HVAC-SYSTEM", "CHILLER-TYPE", "ABSORPTION"), 0);
}

} // namespace
