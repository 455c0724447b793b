#pragma once
#include <utility>
#include <vector>

#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// What the whole-building HVAC recommendations read of one HVAC-SYSTEM object
// and of the hot-water generators it serves.
struct HvacFacts {
  int type = 0;       // TYPE code id
  int fuel = 0;       // FUEL-TYPE code id
  bool heats = false; // tSYS_HEAT cell exactly 1
  bool cools = false; // tSYS_COOL cell exactly 1
  double qHeat = 0;   // Q-PRIM-HEAT, MJ
  double kwhHeat = 0; // KWH-HEAT, kWh
  double eta = 0;     // HEAT-GEN-SEFF
  std::vector<std::pair<double, double>>
      served;               // Q-PRIM (MJ), KWH-DHW (kWh) of each served generator
  int centralTime = 0;      // CEN-TIME-CTRL code id
  int roomTime = 0;         // ROOM-TIME-CTRL code id
  int optimumStart = 0;     // OPTIMUM-START code id
  int roomTemperature = 0;  // ROOM-TEMP-CTRL code id
  int weatherComp = 0;      // WEATHER-COMP code id
  int defaultHeat = 0;      // EFF-DEFAULT-HEAT code id
  double coolFuelValue = 0; // tFUEL_TYPE_COOL cell of FUEL-TYPE-COOL
  int coolFuel = 0;         // the same truncated: the cooling fuel's fuel-type id
  double qCool = 0;         // Q-PRIM-COOL, MJ
  double kwhCool = 0;       // KWH-COOL, kWh
  double eer = 0;           // COOL-GEN-EER
  int defaultCool = 0;      // EFF-DEFAULT-COOL code id
  bool ducted = false;      // TYPE code id 12 to 23
  double leakage = 0;       // DUCT-LEAKAGE-PC, %, read for ducted systems only
};

// A system type with ducted air distribution: TYPE code id 12 to 23.
inline bool IsDuctedType(const int type) { return type >= 12 && type <= 23; }

std::vector<HvacFacts> ReadHvacFacts(const PROJECTTables &tables, const RUVO &store,
                                     const std::vector<int> &objects);

// One system's weighting: CO2 factor c (kg/kWh), price weighting w, payback
// factor f; primary energy P (MJ), price-weighted energy E (MJ) and CO2 C (kg)
// of its heating with its served hot water, or of its cooling.
struct Weighting {
  double c = 0;
  double w = 0;
  double f = 0;
  double P = 0;
  double E = 0;
  double C = 0;
};

// The library factors a weighting needs, read once per rule set.
struct WeightingLibrary {
  const PROJECTTables &tables;
  double gridShare; // 1 - tPOWER_FACTOR of the building's ELEC-POWER-FACTOR
};

// Heating and served hot water on the system's FUEL-TYPE; the power factor
// reduces c of grid electricity (id 10) when `powerFactor` is set.
Weighting HeatingWeighting(const WeightingLibrary &library, const HvacFacts &s, bool powerFactor);
// Cooling on the fuel of FUEL-TYPE-COOL, c reduced when its table value is 10.
Weighting CoolingWeighting(const WeightingLibrary &library, const HvacFacts &s);
