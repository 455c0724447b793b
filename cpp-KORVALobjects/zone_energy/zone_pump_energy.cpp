// Pump energy of a zone per m2 of floor: the pump power density of the serving
// system (its pump type and speed control in the user's building, the notional
// tables in a generated one) over the system's operating hours.
#include <cstddef>

#include "building_kind.h"
#include "header_objects.h"
#include "hvac/system_type_flags.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "zone/service_strategy.h"
#include "zone/zone.h"

namespace {

// W x h to kWh.
constexpr double kWattHoursPerKWh = 1000;

// Pump power density W/m2 of the user's system: constant-speed pumps by the
// system type's pump type (row 4, column pump type + 1), variable-speed ones
// by their control (row) and circuits (column).
double ActualPumpPower(const PROJECTTables &tables, const RUVO &ruvo, const int system,
                       const int type) {
  const int speed = ruvo.Vcodid(system, "VARIABLE-SPEED-PUMP");
  if (speed == kConstantSpeedPumps)
    return tables.Value("tVRP_Type", 4, tables.Vint("tPump_type", 1, type) + 1);
  return tables.Value("tVRP_Type", ruvo.Vcodid(system, "VARIABLE-SPEED-PUMP-TYPE"), speed);
}

bool KnownStrategy(const int strategy) {
  return strategy >= kFirstStrategy && strategy <= kLastStrategy;
}

// The generated buildings' zones run pumps unless unconditioned.
bool PumpedStrategy(const int strategy) {
  return KnownStrategy(strategy) && strategy != kUnconditionedStrategy;
}

} // namespace

void ZONE::fQ_AUX(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int system = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const int type = ruvo.Vcodid(system, "TYPE");
  const BuildingKind building = KindOfBuilding(ruvo, general, zone);
  const int strategy = ruvo.Vint(zone, "SERVICE-STRATEGY");

  double power = 0; // W/m2
  bool pumped = false;
  switch (building) {
  case BuildingKind::kActual:
    power = ActualPumpPower(tables, ruvo, system, type) * ruvo.Vnum(system, "METERING");
    pumped = KnownStrategy(strategy) && SystemTypeHas(tables, "tSYS_AUX", type);
    break;
  case BuildingKind::kReference2017: {
    const int row = ruvo.Vcodid(zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat ? 2 : 1;
    power = tables.Value("tNot_Pump_power", row, type) * ruvo.Vnum(system, "METERING");
    pumped = PumpedStrategy(strategy);
    break;
  }
  case BuildingKind::kRating:
    // Rows 11 and 12 of the notional efficiencies: the pump power of heated
    // and of air-conditioned zones, without metering.
    pumped = PumpedStrategy(strategy);
    if (pumped)
      power = tables.Value("Not_HVAC_Eff", strategy == kAirConditionedStrategy ? 12 : 11,
                           ruvo.Vint(general, "NOT-CASE"));
    break;
  }

  // Operating hours: of the whole system when it cools, of its heating otherwise.
  MonthlyValues pump{};
  if (pumped) {
    const bool cools = SystemTypeHas(tables, "tSYS_COOL", type);
    const MonthlyValues hours = ReadMonthly(ruvo, zone, cools ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
    for (std::size_t m = 0; m < pump.size(); ++m)
      pump[m] = power / kWattHoursPerKWh * hours[m];
  }
  WriteMonthly(ruvo, zone, "KWH-PUMP-AUX-M", pump); // kWh/m2
}
