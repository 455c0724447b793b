// The kind of a heat source and the bound of its efficiency, by the code
// words of its heat source, fuel and generator type.
#include "definition_classes.h"
#include "plant_bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using definition_classes::DefinitionClasses;

const std::string kDefinitions = std::string(KORVAL_BINARY_DIR) + "/install/csv/korvalie.csv";

TEST(PlantKind, BoundByHeatSourceFuelAndGeneratorType) {
  const struct {
    const char *source;
    const char *fuel;
    bool heatPumpGenerator;
    double least, most; // most -1: no bound of its own
  } cases[] = {
      {"LTHW boiler", "Natural Gas", false, 0, 1.11},
      {"Room heater", "Coal", false, 0, 1.11},
      {"Unflued gas warm air heater", "LPG", false, 0, 1.11},
      {"CHP", "Natural Gas", false, 0, 1.11},
      {"LTHW boiler", "Grid Supplied Electricity", false, 0, 1}, // an electric boiler
      {"Direct or storage electric heater", "Grid Supplied Electricity", false, 0, 1},
      {"District heating", "District Heating", false, 0, 1},
      {"LTHW boiler", "Waste Heat", false, 0, 1},
      {"Heat pump (electric): air source", "Grid Supplied Electricity", false, 1, 8},
      {"Heat pump (electric): ground or water source", "Grid Supplied Electricity", false, 1, 8},
      {"Heat pump (gas/oil): air source", "Natural Gas", false, 0, 2.5},
      {"LTHW boiler", "Grid Supplied Electricity", true, 1, 8}, // hot-water heat pump
      {"LTHW boiler", "Natural Gas", true, 0, 2.5},
      {"Other heat source", "Natural Gas", false, 0, -1},
      {"Solar thermal", "Grid Supplied Electricity", false, 0, -1},
      {"LTHW boiler", "Grid Displaced Electricity", false, 0, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.source) + " on " + c.fuel);
    const PlantKind *kind = HeatSourceKind(c.source, c.fuel, c.heatPumpGenerator);
    if (c.most < 0) {
      EXPECT_EQ(kind, nullptr);
      continue;
    }
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->least, c.least);
    EXPECT_EQ(kind->most, c.most);
  }
}

// Every heat source the definitions offer has a kind with a bound, but the
// two whose kind the words do not tell: a misspelt word in the kinds' table
// would leave its heat source unbounded.
TEST(PlantKind, EveryHeatSourceOfTheDefinitionsHasAKind) {
  const DefinitionClasses classes(kDefinitions);
  ASSERT_TRUE(classes.opened);
  for (const char *cls : {"HVAC-SYSTEM", "DHW-GENERATOR"}) {
    const std::vector<std::string> sources = classes.CodeWords(cls, "HEAT-SOURCE");
    ASSERT_FALSE(sources.empty()) << cls;
    for (const std::string &source : sources) {
      const bool unbounded = source == "Solar thermal" || source == "Other heat source";
      EXPECT_EQ(HeatSourceKind(source, "Natural Gas", false) == nullptr, unbounded)
          << cls << " " << source;
    }
  }
  // The fuels and the generator type the kinds name are code words.
  for (const char *fuel : {"Grid Supplied Electricity", "Grid Displaced Electricity",
                           "District Heating", "Waste Heat"}) {
    EXPECT_GT(classes.CodeId("HVAC-SYSTEM", "FUEL-TYPE", fuel), 0) << fuel;
    EXPECT_GT(classes.CodeId("DHW-GENERATOR", "FUEL-TYPE", fuel), 0) << fuel;
  }
  EXPECT_GT(classes.CodeId("DHW-GENERATOR", "HEAT-GEN-TYPE", "Heat pump"), 0);
  EXPECT_GT(classes.CodeId("HVAC-SYSTEM", "CHILLER-TYPE", "ABSORPTION"), 0);
}

} // namespace
