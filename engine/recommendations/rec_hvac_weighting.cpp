/*
 * Reads the facts of each HVAC system from the store and turns them into energy, price and CO2
 * figures with the factors of its fuel. ReadHvacFacts keeps the order of the given objects; the
 * two weighting functions then work on those facts and the library factors alone. P and E come
 * from the primary energy in MJ, C from the kWh.
 */
#include "rec_hvac_weighting.h"

#include "common/truncint.h"
#include "zone_energy/fuel_table.h"

std::vector<HvacFacts> ReadHvacFacts(const PROJECTTables &tables, const RUVO &store,
                                     const std::vector<int> &objects) {
  std::vector<HvacFacts> facts;
  facts.reserve(objects.size());
  for (const int o : objects) {
    HvacFacts s;
    s.type = store.Vcodid(o, "TYPE");
    s.heats = tables.Value("tSYS_HEAT", 1, s.type) == 1;
    s.cools = tables.Value("tSYS_COOL", 1, s.type) == 1;
    s.fuel = store.Vcodid(o, "FUEL-TYPE");
    s.qHeat = store.Vnum(o, "Q-PRIM-HEAT");
    s.kwhHeat = store.Vnum(o, "KWH-HEAT");
    s.eta = store.Vnum(o, "HEAT-GEN-SEFF");
    for (const int d : store.Vlrefid(o, "DHW-SERVED-REF"))
      s.served.emplace_back(store.Vnum(d, "Q-PRIM"), store.Vnum(d, "KWH-DHW"));
    s.centralTime = store.Vcodid(o, "CEN-TIME-CTRL");
    s.roomTime = store.Vcodid(o, "ROOM-TIME-CTRL");
    s.optimumStart = store.Vcodid(o, "OPTIMUM-START");
    s.roomTemperature = store.Vcodid(o, "ROOM-TEMP-CTRL");
    s.weatherComp = store.Vcodid(o, "WEATHER-COMP");
    s.defaultHeat = store.Vcodid(o, "EFF-DEFAULT-HEAT");
    s.coolFuelValue = tables.Value("tFUEL_TYPE_COOL", 1, store.Vcodid(o, "FUEL-TYPE-COOL"));
    // The factor tables are looked up by the whole id; the untruncated cell is kept for the grid
    // electricity test.
    s.coolFuel = TruncateToInt(s.coolFuelValue);
    s.qCool = store.Vnum(o, "Q-PRIM-COOL");
    s.kwhCool = store.Vnum(o, "KWH-COOL");
    s.eer = store.Vnum(o, "COOL-GEN-EER");
    s.defaultCool = store.Vcodid(o, "EFF-DEFAULT-COOL");
    s.ducted = IsDuctedType(s.type);
    // Other types keep a leakage of 0.
    if (s.ducted)
      s.leakage = store.Vnum(o, "DUCT-LEAKAGE-PC");
    facts.push_back(std::move(s));
  }
  return facts;
}

Weighting HeatingWeighting(const WeightingLibrary &library, const HvacFacts &s,
                           const bool powerFactor) {
  Weighting g;
  g.c = library.tables.Value("tKGCO2_IR_2022", 1, s.fuel);
  // Only c is scaled: with gridShare 0.95 a factor of 0.4 becomes 0.38, while w and f stay.
  if (powerFactor && s.fuel == kGridElectricityId)
    g.c *= library.gridShare;
  g.w = library.tables.Value("tFuel_Price_Weighting", 1, s.fuel);
  g.f = library.tables.Value("tFuel_Payback", 1, s.fuel);
  g.P = s.qHeat;
  g.E = s.qHeat * g.w;
  g.C = s.kwhHeat * g.c;
  // Hot water takes the heating fuel's factors: qHeat 1000, one served q of 200 and w 1.5 give P
  // 1200 and E 1800.
  for (const auto &[q, kwh] : s.served) {
    g.P += q;
    g.E += q * g.w;
    g.C += kwh * g.c;
  }
  return g;
}

Weighting CoolingWeighting(const WeightingLibrary &library, const HvacFacts &s) {
  Weighting g;
  g.c = library.tables.Value("tKGCO2_IR_2022", 1, s.coolFuel);
  if (s.coolFuelValue == kGridElectricityId)
    g.c *= library.gridShare;
  g.w = library.tables.Value("tFuel_Price_Weighting", 1, s.coolFuel);
  g.f = library.tables.Value("tFuel_Payback", 1, s.coolFuel);
  g.P = s.qCool;
  g.E = s.qCool * g.w;
  g.C = s.kwhCool * g.c;
  return g;
}
