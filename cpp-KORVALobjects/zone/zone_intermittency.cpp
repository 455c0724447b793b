// Reduction of the room heating and cooling demand for intermittent operation:
// r = 1 - (1 - f) x (3 tau0 / tau) x gamma, limited to f ... 1, f the share of
// the month the system runs.
#include <cstddef>
#include <string>

#include "cooling_case.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// tSYS_COOL cell of a system type whose heating runs by SYS-T-HOURS.
constexpr double kSystemHours = 1;

double ReductionFactor(const double f, const double tau0, const double tau, const double gamma) {
  const double r = 1 - (1 - f) * (3 * tau0 / tau) * gamma;
  if (f > r)
    return f;
  return r > 1 ? 1 : r;
}

double DaysOfMonth(const PROJECTTables &tables, const std::size_t m) {
  return tables.Value("NJ", 1, static_cast<int>(m) + 1);
}

// Multiplies the monthly demand by the factors and writes the list, its sum
// January to December and the factors.
void WriteReduced(RUVO &ruvo, const int zone, const std::string &monthly, const std::string &annual,
                  const std::string &factorsKeyword, const MonthlyValues &factors) {
  MonthlyValues demand = ReadMonthly(ruvo, zone, monthly);
  double total = 0;
  for (std::size_t m = 0; m < demand.size(); ++m) {
    demand[m] = factors[m] * demand[m];
    total += demand[m];
  }
  WriteMonthly(ruvo, zone, monthly, demand);
  ruvo.ModKeyNumber(zone, annual, total);
  WriteMonthly(ruvo, zone, factorsKeyword, factors);
}

} // namespace

void SPACE::fHEAT_INTERMITTANCE(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const bool systemHours =
      tables.Value("tSYS_COOL", 1, ruvo.Vcodid(ParentIndex(), "TYPE")) == kSystemHours;
  const MonthlyValues hours =
      ReadMonthly(ruvo, zone, systemHours ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
  const MonthlyValues flag = ReadMonthly(ruvo, zone, "HEAT-INTERMIT-FLAG");
  const MonthlyValues ratio = ReadMonthly(ruvo, zone, "GAIN-LOSS-RATIO-H");
  const MonthlyValues tau = ReadMonthly(ruvo, zone, "TAU-HEAT");
  MonthlyValues factors;
  factors.fill(1);
  for (std::size_t m = 0; m < factors.size(); ++m) {
    if (flag[m] != 1 || tau[m] == 0 || tau[m] == kUndefined)
      continue;
    const double f = hours[m] / (DaysOfMonth(tables, m) * 24);
    factors[m] = ReductionFactor(f, tables.Value("tTCheat", 1, 2), tau[m], ratio[m]);
  }
  WriteReduced(ruvo, zone, "Q-DEM-HEAT-M-ROOM", "Q-DEM-HEAT-ROOM", "HEAT-INTERMIT-RED", factors);
}

void SPACE::fCOOL_INTERMITTANCE(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const CoolingCase coolingCase = CoolingCaseOf(ruvo, HeaderGeneral(*this, ruvo));
  if (coolingCase == CoolingCase::kNone)
    return;
  const int zone = ObjectIndex();
  const MonthlyValues days = ReadMonthly(ruvo, zone, "SYS-COOL-DAYS");
  const MonthlyValues mode = ReadMonthly(ruvo, zone, "COOL-MODE");
  const MonthlyValues tau = ReadMonthly(ruvo, zone, "TAU-COOL");
  const MonthlyValues ratio =
      ReadMonthly(ruvo, zone, CoolingKeyword("GAIN-LOSS-RATIO-C", coolingCase));
  MonthlyValues factors;
  factors.fill(1);
  for (std::size_t m = 0; m < factors.size(); ++m) {
    if (tau[m] == 0 || ratio[m] == 0 || tau[m] == kUndefined)
      continue;
    const double f = days[m] / DaysOfMonth(tables, m);
    // The reference time constant of the heating table, by the cooling mode's row.
    const double tau0 = tables.Value("tTCheat", static_cast<int>(mode[m]), 2);
    factors[m] = ReductionFactor(f, tau0, tau[m], 1 / ratio[m]);
  }
  WriteReduced(ruvo, zone, CoolingKeyword("Q-DEM-COOL-M-ROOM", coolingCase),
               CoolingKeyword("Q-DEM-COOL-ROOM", coolingCase),
               CoolingKeyword("COOL-INTERMIT-RED", coolingCase), factors);
}
