// Heating energy of a zone: the room heating demand less the share that a
// combined heat and power unit covers, over the seasonal heating efficiency of
// the serving system (per bivalent source in the 2017 reference building).
#include <cstddef>
#include <deque>
#include <string>

#include "building_kind.h"
#include "common/fatal.h"
#include "delivered_energy.h"
#include "header_objects.h"
#include "hvac/bivalent_sources.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/service_strategy.h"
#include "zone/shell_and_core.h"
#include "zone/zone.h"

namespace {

// The room demand and the CHP unit's share of it while the step runs, MJ.
struct HeatingDemand {
  MonthlyValues room{}; // left to the system's heat generators
  double total = 0;     // its annual sum
  MonthlyValues chp{};  // energy for the heat the CHP unit supplies
};

// Takes the CHP unit's share out of the demand and adds the unit's energy,
// weighted by the zone's MULTIPLIER, to its KWH-HEAT-M; a CHP unit without a
// heat efficiency takes no share.
void TakeChpShare(HeatingDemand &demand, RUVO &ruvo, const int system, const int general,
                  const int zone, const int compliance) {
  const int chp = ruvo.Vint(general, "CHP-POS");
  const double share = ruvo.Vnum(chp, "BUILD-CHP-SHEAT");
  double efficiency = ruvo.Vnum(chp, "HEAT-SEER");
  // The unit's efficiency in the terms of the system's distribution.
  const double generator = ruvo.Vnum(system, "HEAT-GEN-SEFF");
  if (generator != 0)
    efficiency = ruvo.Vnum(system, "HEAT-SSEFF") / generator * efficiency;
  MonthlyValues output = ReadMonthly(ruvo, chp, "KWH-HEAT-M");
  if (efficiency == 0)
    return;
  const double multiplier = ruvo.Vnum(zone, "MULTIPLIER");
  for (std::size_t m = 0; m < output.size(); ++m) {
    demand.chp[m] = share * demand.room[m] / efficiency;
    output[m] += multiplier * demand.chp[m] / kMJPerKWh;
    demand.room[m] = (1 - share) * demand.room[m];
  }
  demand.total = (1 - share) * demand.total;
  // A zone with assumed services adds nothing to the unit.
  if (IsShellAssumedZone(ruvo, compliance, zone))
    return;
  WriteMonthly(ruvo, chp, "KWH-HEAT-M", output);
  ruvo.ModKeyNumber(chp, "KWH-HEAT", SumOfMonths(output));
}

} // namespace

void ZONE::fQ_PRIM_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int system = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);

  HeatingDemand demand;
  demand.room = ReadMonthly(ruvo, zone, "Q-DEM-HEAT-M-ROOM");
  demand.total = SumOfMonths(demand.room);
  if (ruvo.Vcod(system, "CHP") == kSystemChp.word)
    TakeChpShare(demand, ruvo, system, general, zone, HeaderCompliance(*this, ruvo));
  WriteMonthly(ruvo, zone, "Q-DEM-HEAT-M", demand.room);
  ruvo.ModKeyNumber(zone, "Q-DEM-HEAT", demand.total);

  // Seasonal heating efficiency; an unheated zone (strategy 4) draws no energy.
  const bool heated = ruvo.Vint(zone, "SERVICE-STRATEGY") != kUnconditionedStrategy;
  double efficiency = 0;
  if (KindOfBuilding(ruvo, general, zone) == BuildingKind::kReference2017) {
    // Every bivalent source at the reference efficiency: the load-weighted
    // harmonic mean, 1 without sources; never a stop.
    const BivalentSources sources = ReadSystemSources(ruvo, system);
    const int type = ruvo.Vcodid(system, "TYPE");
    double sum = 0;
    std::deque<double> perSource;
    for (std::size_t i = 0; i < sources.fuels.size(); ++i) {
      const double load = EntryOr(sources.loads, i, 0.0);
      const double term =
          fHSSeff(defaults, tables, ruvo, EntryOr(sources.sources, i, std::string()),
                  sources.fuels[i], load, type, general, zone);
      sum += term;
      perSource.push_back(term != 0 && load != 0 ? load / term : 0);
    }
    efficiency = sum != 0 ? 1 / sum : 1;
    ruvo.ModKeyNumber(zone, "HEAT-SSEFF", efficiency);
    ruvo.ModKeyNumbers(zone, "BH-HEAT-SSEFF", perSource);
    if (!(efficiency > 0))
      efficiency = 0;
  } else if (heated) {
    efficiency = ruvo.Vnum(system, "HEAT-SSEFF");
    if (!(efficiency > 0))
      FatalStop("ERROR: tHSSeff<=0.0\n", true);
  }

  // Energy delivered to the heat generators, MJ.
  DeliveredEnergy delivered;
  if (heated && efficiency > 0)
    for (std::size_t m = 0; m < delivered.monthly.size(); ++m) {
      delivered.monthly[m] = demand.room[m] / efficiency;
      delivered.annual += delivered.monthly[m];
    }
  WriteDeliveredEnergy(ruvo, zone, "Q-PRIM-HEAT", "KWH-HEAT", delivered);
  WriteDeliveredEnergy(ruvo, zone, "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP",
                       DeliveredEnergy{demand.chp, SumOfMonths(demand.chp)});
}

double ZONE::fHSSeff(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo, const std::string &,
                     const std::string &, const double load, const int, const int,
                     const int zone) const {
  // Row 2 for zones with terminal reheat; the zone's notional column.
  const int row = ruvo.Vcodid(zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat ? 2 : 1;
  return load / tables.Value("Not_Space_Heat_SEff", row, ruvo.Vint(zone, "NOT-CASE"));
}
