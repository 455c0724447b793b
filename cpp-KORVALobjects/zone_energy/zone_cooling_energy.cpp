// The zone's cooling: the room demand less the share a trigeneration CHP unit
// covers, and the energy delivered to the cooling system, demand / EER (MJ).
#include <cstddef>

#include "building_kind.h"
#include "common/fatal.h"
#include "common/truncint.h"
#include "delivered_energy.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

// "tSYS_COOL" of a type that cools.
constexpr double kTypeCools = 1;
// SERVICE-STRATEGY of an unconditioned zone.
constexpr int kUnconditioned = 4;

// Rows of "Not_Space_Cool_SEER" for the zones of the 2017 reference building.
enum ReferenceCoolingRow : int {
  kAirConditionedRow = 1,
  kMixedModeRow = 2,
  kHighLoadRow = 3,
  kTerminalReheatRow = 4,
};

struct CoolingDemand {
  MonthlyValues d{};
  double D = 0;
};

double CoolingType(const PROJECTTables &tables, const RUVO &ruvo, const int hvac) {
  return tables.Value("tSYS_COOL", 1, ruvo.Vcodid(hvac, "TYPE"));
}

// The CHP unit that covers part of the zone's cooling: the system has CHP, a
// type that cools (a cell not found counts) and the unit at the GENERAL
// object's CHP-POS also supplies cooling; tested in this order. -1 for none.
int TrigenerationUnit(const PROJECTTables &tables, const RUVO &ruvo, const int hvac,
                      const int general) {
  if (ruvo.Vcod(hvac, "CHP") != "YES" || TruncateToInt(CoolingType(tables, ruvo, hvac)) == 0)
    return -1;
  const int chp = ruvo.Vint(general, "CHP-POS");
  return ruvo.Vcod(chp, "TRIGENERATION") == "YES" ? chp : -1;
}

// Takes the CHP unit's share X off the demand and adds the heat it needs,
// d x X / H / C / 3.6 x MULTIPLIER kWh, to the unit's KWH-HEATCOOL-M; nothing
// when its heat or cooling ratio is 0.
void CoverByTrigeneration(RUVO &ruvo, const int hvac, const int chp, const int zone,
                          CoolingDemand &demand) {
  const double X = ruvo.Vnum(chp, "BUILD-CHP-SCOOL");
  double H = ruvo.Vnum(chp, "HEAT-SEER");
  if (ruvo.Vnum(hvac, "HEAT-GEN-SEFF") != 0)
    H = H * ruvo.Vnum(hvac, "HEAT-SSEFF") / ruvo.Vnum(hvac, "HEAT-GEN-SEFF");
  double C = ruvo.Vnum(chp, "COOL-SEER");
  if (ruvo.Vnum(hvac, "COOL-GEN-SEER") != 0)
    C = C * ruvo.Vnum(hvac, "COOL-SSEER") / ruvo.Vnum(hvac, "COOL-GEN-SEER");
  MonthlyValues h = ReadMonthly(ruvo, chp, "KWH-HEATCOOL-M");
  if (H == 0 || C == 0)
    return;
  const double multiplier = ruvo.Vnum(zone, "MULTIPLIER");
  for (std::size_t m = 0; m < h.size(); ++m) {
    h[m] = h[m] + demand.d[m] * X / H / C / kMJPerKWh * multiplier;
    demand.d[m] = (1 - X) * demand.d[m];
  }
  demand.D = (1 - X) * demand.D;
  WriteMonthly(ruvo, chp, "KWH-HEATCOOL-M", h);
  ruvo.ModKeyNumber(chp, "KWH-HEATCOOL", SumOfMonths(h));
}

int ReferenceCoolingRowOf(const PROJECTDefaults &defaults, const RUVO &ruvo, const int hvac,
                          const int zone) {
  if (ruvo.Vcod(hvac, "MIXED-MODE") == "YES")
    return kMixedModeRow;
  if (ruvo.Vcodid(zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat)
    return kTerminalReheatRow;
  if (ruvo.Vnum(zone, "FRESH-AIR-RATE") > defaults.Value("dFRESH_AIR_PROC") ||
      ruvo.Vnum(zone, "LIGHT-ILLUM") > defaults.Value("dLIGHT_ILLUM_PROC") ||
      ruvo.Vnum(zone, "EQUIPMENT-PW") > defaults.Value("dEQUIP_PW_PROC"))
    return kHighLoadRow;
  return kAirConditionedRow;
}

// Seasonal energy efficiency ratio of the cooling: the 2017 reference
// building's by zone kind (written as the zone's COOL-SSEER), else the system's.
double CoolingEER(const PROJECTDefaults &defaults, const PROJECTTables &tables, RUVO &ruvo,
                  const int hvac, const int general, const int zone) {
  if (KindOfBuilding(ruvo, general, zone) != BuildingKind::kReference2017)
    return ruvo.Vnum(hvac, "COOL-SSEER");
  const double eer =
      tables.Value("Not_Space_Cool_SEER", ReferenceCoolingRowOf(defaults, ruvo, hvac, zone),
                   ruvo.Vint(zone, "NOT-CASE"));
  ruvo.ModKeyNumber(zone, "COOL-SSEER", eer);
  return eer;
}

// A type that cools, or the rating's reference building whatever its type;
// never an unconditioned zone.
bool Cooled(const PROJECTTables &tables, const RUVO &ruvo, const int hvac, const int general,
            const int zone) {
  const bool cooling =
      CoolingType(tables, ruvo, hvac) == kTypeCools ||
      (!IsActualBuilding(ruvo, general) && ruvo.Vcod(general, "NOT-TYPE") == "REF");
  return cooling && ruvo.Vint(zone, "SERVICE-STRATEGY") != kUnconditioned;
}

} // namespace

void ZONE::fQ_PRIM_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int hvac = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);

  // Room cooling demand, MJ.
  CoolingDemand demand;
  demand.d = ReadMonthly(ruvo, zone, "Q-DEM-COOL-M-ROOM");
  demand.D = SumOfMonths(demand.d);

  const int chp = TrigenerationUnit(tables, ruvo, hvac, general);
  if (chp >= 0)
    CoverByTrigeneration(ruvo, hvac, chp, zone, demand);
  WriteMonthly(ruvo, zone, "Q-DEM-COOL-M", demand.d);
  ruvo.ModKeyNumber(zone, "Q-DEM-COOL", demand.D);

  const double eer = CoolingEER(defaults, tables, ruvo, hvac, general, zone);
  // Energy delivered to the cooling system, MJ.
  DeliveredEnergy delivered;
  if (Cooled(tables, ruvo, hvac, general, zone)) {
    // Also a ratio that is no number, or a library value not found (-5555).
    if (!(eer > 0))
      FatalStop("ERROR: tCSSEER<=0.0\n", true);
    for (std::size_t m = 0; m < delivered.monthly.size(); ++m) {
      delivered.monthly[m] = demand.d[m] / eer;
      delivered.annual += delivered.monthly[m];
    }
  }
  WriteDeliveredEnergy(ruvo, zone, "Q-PRIM-COOL", "KWH-COOL", delivered);
}
