// The system's heating and auxiliary energy: each served zone's heating and
// auxiliary steps, then the zones' monthly values weighted by their
// MULTIPLIER, zones with assumed services left out where they carry none.
#include <cstddef>

#include "header_objects.h"
#include "hvac.h"
#include "monthly_values.h"
#include "shell_and_core.h"
#include "valuetext.h"

namespace {

constexpr double kMJPerKWh = 3.6;

// Twelve monthly sums and their annual total, MJ.
struct MonthlySum {
  MonthlyValues months{};
  double total = 0;

  // Adds the zone's list times its multiplier, month by month.
  void Add(const RUVO &ruvo, const int zone, const char *keyword, const double multiplier) {
    const MonthlyValues values = ReadMonthly(ruvo, zone, keyword);
    for (std::size_t m = 0; m < months.size(); ++m) {
      const double weighted = multiplier * values[m];
      months[m] += weighted;
      total += weighted;
    }
  }

  MonthlyValues InKWh() const {
    MonthlyValues kwh{};
    for (std::size_t m = 0; m < kwh.size(); ++m)
      kwh[m] = months[m] / kMJPerKWh;
    return kwh;
  }
};

// Writes the MJ list and total, then the kWh list and total, under the names given.
void WriteEnergy(RUVO &ruvo, const int system, const MonthlySum &sum, const char *mjList,
                 const char *mjTotal, const char *kwhList, const char *kwhTotal) {
  WriteMonthly(ruvo, system, mjList, sum.months);
  ruvo.ModKey(system, mjTotal, NumberText(sum.total));
  WriteMonthly(ruvo, system, kwhList, sum.InKWh());
  ruvo.ModKey(system, kwhTotal, NumberText(sum.total / kMJPerKWh));
}

} // namespace

void HVAC::fQ_PRIM_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones) {
    zone.fQ_PRIM_HEAT(defaults, tables, ruvo);
    zone.fAUX_ENERGY(defaults, tables, ruvo);
  }

  const int system = ObjectIndex();
  const int compliance = HeaderCompliance(*this, ruvo);
  // The demand of every zone; the delivered energy of those with services.
  MonthlySum demand, delivered, chp;
  for (const ZONE &record : zones) {
    const int zone = record.ObjectIndex();
    const double multiplier = ruvo.Vnum(zone, "MULTIPLIER");
    demand.Add(ruvo, zone, "Q-DEM-HEAT-M", multiplier);
    if (IsShellAssumedZone(ruvo, compliance, zone))
      continue;
    delivered.Add(ruvo, zone, "Q-PRIM-HEAT-M", multiplier);
    chp.Add(ruvo, zone, "Q-PRIM-HEAT-CHP-M", multiplier);
  }
  WriteMonthly(ruvo, system, "Q-DEM-HEAT-M", demand.months);
  ruvo.ModKey(system, "Q-DEM-HEAT", NumberText(demand.total));
  WriteEnergy(ruvo, system, delivered, "Q-PRIM-HEAT-M", "Q-PRIM-HEAT", "KWH-HEAT-M", "KWH-HEAT");
  WriteEnergy(ruvo, system, chp, "Q-PRIM-HEAT-CHP-M", "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP-M",
              "KWH-HEAT-CHP");
}

void HVAC::fQ_AUX(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int system = ObjectIndex();
  const int compliance = HeaderCompliance(*this, ruvo);
  MonthlySum auxiliary;
  for (const ZONE &record : zones) {
    const int zone = record.ObjectIndex();
    if (!IsShellAssumedZone(ruvo, compliance, zone))
      auxiliary.Add(ruvo, zone, "Q-AUX-M", ruvo.Vnum(zone, "MULTIPLIER"));
  }
  // Electricity: the CO2 factor of the fuel column dELEC_CODID, less the
  // reduction for the building's power factor.
  const int electricity = static_cast<int>(defaults.Value("dELEC_CODID"));
  const double reduction = tables.Value(
      "tPOWER_FACTOR", 1, ruvo.Vcodid(HeaderGeneral(*this, ruvo), "ELEC-POWER-FACTOR"));
  const double kwh = auxiliary.total / kMJPerKWh;
  ruvo.ModKey(system, "Q-AUX", NumberText(auxiliary.total));
  ruvo.ModKey(system, "KWH-AUX", NumberText(kwh));
  ruvo.ModKey(system, "KG-CO2-AUX",
              NumberText(kwh * tables.Value("tKGCO2_IR_2022", 1, electricity) * (1 - reduction)));
  WriteMonthly(ruvo, system, "KWH-AUX-M", auxiliary.InKWh());
  WriteMonthly(ruvo, system, "Q-AUX-M", auxiliary.months);
}
