// Gains of a zone from the transpired solar air collectors that supply it:
// each collector's monthly heat (MJ) and fan energy (kWh) shared out by the
// zone's part of the collector's supply.
#include <cstddef>
#include <deque>
#include <string>

#include "collector_of_zone.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "space.h"

namespace {

// The four monthly sums of the zone.
struct CollectorGains {
  MonthlyValues heat{};        // Q-SC-HEAT, MJ
  MonthlyValues heatDirect{};  // Q-SC-HEAT-DIRECT, MJ
  MonthlyValues coolingGain{}; // Q-SC-COOL, MJ
  MonthlyValues fanEnergy{};   // SC-KWH-AUX, kWh
};

// Adds the zone's share of one collector: w = u x supply / ZONE-SUPPLY / n,
// with u the month's usage factor for a collector with its own fan, else 1.
// A collector whose ZONE-SUPPLY is 0 or less adds nothing.
void AddShare(CollectorGains &gains, const PROJECTTables &tables, const RUVO &ruvo,
              const int collector, const double supply, const double n,
              const MonthlyValues &usage) {
  const MonthlyValues QT = ReadMonthly(ruvo, collector, "Q-TOT");
  const MonthlyValues QD = ReadMonthly(ruvo, collector, "Q-TOT-DIRECT");
  const MonthlyValues QA = ReadMonthly(ruvo, collector, "KWH-AUX");
  const double c = tables.Value("tSC_CoolCtrl", 1, ruvo.Vcodid(collector, "CONTROL-TYPE"));
  const double z = ruvo.Vnum(collector, "ZONE-SUPPLY");
  const bool ownFan = ruvo.Vcodid(collector, "FAN-INDEPENDENT") == kCollectorOwnFan;
  if (z <= 0)
    return;
  for (std::size_t m = 0; m < QT.size(); ++m) {
    const double u = ownFan ? usage[m] : 1;
    const double w = ((u * supply) / z) / n;
    gains.heat[m] += w * QT[m];
    gains.heatDirect[m] += w * QD[m];
    gains.coolingGain[m] += ((QT[m] + QD[m]) * c) * w;
    gains.fanEnergy[m] += w * QA[m];
  }
}

} // namespace

void SPACE::fQ_SC(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const TableRef use = tables.NumericTable("tSC_use");
  MonthlyValues usage{};
  for (std::size_t m = 0; m < usage.size(); ++m)
    usage[m] = use.Value(1, static_cast<int>(m) + 1);

  CollectorGains gains;
  if (ruvo.Vcodid(zone, "SC-SYSTEM") == kSuppliedByCollectors) {
    const std::deque<std::string> names = CollectorNamesOfZone(ruvo, zone);
    const double multiplier = ruvo.Vnum(zone, "MULTIPLIER");
    const double n = multiplier == 0 ? 1 : multiplier;
    for (std::size_t j = 0; j < names.size(); ++j) {
      // One SC-SUPPLY value per collector: a shorter list stops the run.
      const double supply = ruvo.V1lnum(zone, "SC-SUPPLY", static_cast<int>(j));
      const int collector = CollectorOfZone(ruvo, zone, names[j]);
      RequireCollectorArea(ruvo, zone, collector);
      AddShare(gains, tables, ruvo, collector, supply, n, usage);
    }
  }
  WriteMonthly(ruvo, zone, "Q-SC-HEAT", gains.heat);
  WriteMonthly(ruvo, zone, "Q-SC-HEAT-DIRECT", gains.heatDirect);
  WriteMonthly(ruvo, zone, "Q-SC-COOL", gains.coolingGain);
  WriteMonthly(ruvo, zone, "SC-KWH-AUX", gains.fanEnergy);
}
