// Monthly solar gains of a zone, MJ: the transmitted gains of its windows and
// the opaque gains of its walls, the summer glazing gain in kWh and the peak
// glazing gain per unit floor area.
#include <array>
#include <cstddef>
#include <string>

#include "common/fatal.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "space.h"
#include "store/valuetext.h"

namespace {

// Hours of the peak gain table, one column each.
constexpr int kPeakHours = 13;

// total[m] += values[m] x factor for every month.
void AddScaled(MonthlyValues &total, const MonthlyValues &values, const double factor) {
  for (std::size_t m = 0; m < total.size(); ++m)
    total[m] += values[m] * factor;
}

// Code id of the wall's ORIENTATION; one outside 1 to 9 stops the run.
int Orientation(const RUVO &ruvo, const int wall) {
  const int orientation = ruvo.Vcodid(wall, "ORIENTATION");
  if (orientation < 1 || orientation > kOrientations)
    FatalStop("\nERROR: WALL [" + ruvo.ObjectAt(wall).name + "] has ORIENTATION code id " +
                  std::to_string(orientation) + ", outside 1 to " + std::to_string(kOrientations) +
                  "\n",
              true);
  return orientation;
}

// Peak glazing solar gain W: the largest over the hours of tCIBSEA230 of the
// gains per glazed area of each orientation times the zone's glazed area there.
double PeakGlazingGain(const PROJECTTables &tables, const std::array<double, kOrientations> &G) {
  const TableRef gains = tables.NumericTable("tCIBSEA230");
  double peak = 0;
  for (int c = 1; c <= kPeakHours; ++c) {
    double S = 0;
    for (int r = 1; r <= kOrientations; ++r)
      S += gains.Value(r, c) * G[static_cast<std::size_t>(r - 1)];
    if (c == 1 || S > peak)
      peak = S;
  }
  return peak;
}

} // namespace

void SPACE::fQ_SUN(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double A = ruvo.Vnum(zone, "AREA");
  // Glazed area (m2) by orientation: the windows' own multipliers only.
  std::array<double, kOrientations> G{};
  MonthlyValues QT{};
  for (const WALL &wall : walls) {
    const int w = wall.ObjectIndex();
    const double wallMultiplier = ruvo.Vnum(w, "MULTIPLIER");
    for (const WINDOW &window : wall.windows) {
      const int o = window.ObjectIndex();
      const double multiplier = ruvo.Vnum(o, "MULTIPLIER");
      AddScaled(QT, ReadMonthly(ruvo, o, "Q-SUN-T"), wallMultiplier * multiplier);
      G[static_cast<std::size_t>(Orientation(ruvo, w) - 1)] += ruvo.Vnum(o, "AREA") * multiplier;
    }
  }
  WriteMonthly(ruvo, zone, "Q-SUN-T", QT);
  // April to September, MJ to kWh.
  double summer = 0;
  for (std::size_t m = 3; m <= 8; ++m)
    summer += QT[m];
  ruvo.ModKeyNumber(zone, "SOLAR-GAIN", summer / 3.6);
  WriteMonthly(ruvo, zone, "Q-SUN", QT);

  // A zone without walls keeps the twelve months of Q-SUN-NT it has; without
  // them it gets zeros, so the steps after it can read the list.
  MonthlyValues NT{};
  for (const WALL &wall : walls)
    AddScaled(NT, ReadMonthly(ruvo, wall.ObjectIndex(), "Q-SUN-NT"),
              ruvo.Vnum(wall.ObjectIndex(), "MULTIPLIER"));
  if (!walls.empty() || ruvo.Vlnum(zone, "Q-SUN-NT").size() < NT.size())
    WriteMonthly(ruvo, zone, "Q-SUN-NT", NT);

  // W/m2; a zone without floor area has none (0, not inf or NaN).
  const double peak = PeakGlazingGain(tables, G);
  ruvo.ModKeyNumber(zone, "AE-PSG", A > 0 ? peak / A : 0);
}
