// Monthly internal gains of a zone and the gain totals of its heating and
// cooling balance, MJ (EN ISO 13790 10 and 12.2).
#include <cstddef>

#include "monthly_values.h"
#include "space.h"

namespace {

// a[m] + b[m] for every month.
MonthlyValues Plus(const MonthlyValues &a, const MonthlyValues &b) {
  MonthlyValues sum{};
  for (std::size_t m = 0; m < sum.size(); ++m)
    sum[m] = a[m] + b[m];
  return sum;
}

// The gains that every balance counts in full, in this order: internal, solar
// through glazing, solar through opaque elements.
MonthlyValues InternalAndSolar(const RUVO &ruvo, const int zone) {
  return Plus(Plus(ReadMonthly(ruvo, zone, "Q-I"), ReadMonthly(ruvo, zone, "Q-SUN")),
              ReadMonthly(ruvo, zone, "Q-SUN-NT"));
}

} // namespace

void SPACE::fQ_I(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double A = ruvo.Vnum(zone, "AREA");
  const MonthlyValues V{}; // internal gains carried by the ventilation: none
  WriteMonthly(ruvo, zone, "Q-I-VENT", V);
  const MonthlyValues P = ReadMonthly(ruvo, zone, "PERS-HG-SEN");
  const MonthlyValues E = ReadMonthly(ruvo, zone, "EQUP-HG-SEN");
  const MonthlyValues L = ReadMonthly(ruvo, zone, "Q-I-LI");
  // Gains W/m2 over a mean month (D008ACU) or over the month's days (D008 x NJ).
  const bool perMonth = ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES";
  const double D008ACU = defaults.Value("D008ACU"); // MJ per Wh
  const double D008 = defaults.Value("D008");       // W x days to MJ
  MonthlyValues Q{};
  for (std::size_t m = 0; m < Q.size(); ++m) {
    if (perMonth)
      Q[m] = (P[m] + E[m]) * A * D008ACU + L[m] + V[m];
    else
      Q[m] = tables.Value("NJ", 1, static_cast<int>(m) + 1) * (D008 * ((P[m] + E[m]) * A)) + L[m] +
             V[m];
  }
  WriteMonthly(ruvo, zone, "Q-I", Q);
}

void SPACE::fQ_GAIN_HEAT(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const MonthlyValues collectors = ReadMonthly(ruvo, zone, "Q-SC-HEAT");
  const MonthlyValues direct = ReadMonthly(ruvo, zone, "Q-SC-HEAT-DIRECT");
  const MonthlyValues utilisation = ReadMonthly(ruvo, zone, "R-B-HEAT");
  const MonthlyValues utilised = Plus(InternalAndSolar(ruvo, zone), collectors);
  // The direct collector gain enters without the gain utilisation factor.
  MonthlyValues G{};
  for (std::size_t m = 0; m < G.size(); ++m)
    G[m] = utilised[m] * utilisation[m] + direct[m];
  WriteMonthly(ruvo, zone, "Q-GAIN-HEAT", G);
}

void SPACE::fQ_GAIN_COOL(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "Q-GAIN-COOL",
               Plus(InternalAndSolar(ruvo, zone), ReadMonthly(ruvo, zone, "Q-SC-COOL")));
}
