// Infiltration coefficients and opaque solar gain of an external surface.
#include <cmath>
#include <cstddef>

#include "envelope_terms.h"
#include "monthly_values.h"
#include "store/sentinels.h"
#include "wall.h"

namespace {

// Column of tU_INF3 (wind pressure factor) by the kind of surface.
int WindPressureColumn(const RUVO &ruvo, const int wall) {
  // Anything but a roof, floors included, takes column 1.
  if (ruvo.Vcodid(wall, "TYPE-ENV") != kSurfaceRoof)
    return 1;
  if (ruvo.Vcodid(wall, "ROOF-PITCH") <= kLastFlatRoofPitch)
    return 2;
  // A pitched roof shares the walls' column 1 for the lower FLAT-ROOF codes and takes column 3 for
  // the rest.
  return ruvo.Vcodid(wall, "FLAT-ROOF") <= kLastNormalFlatRoof ? 1 : 3;
}

} // namespace

void WALL::fU_INF_WIND(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int wall = ObjectIndex();
  const int zone = ParentIndex();
  // Both arrays start at zero, so a surface that does not face outside still gets twelve zeros
  // written under each key.
  MonthlyValues wind{};
  MonthlyValues stack{};
  if (ruvo.Vcodid(wall, "TYPE") == kAdjacentOutside) {
    const std::string suffix = WeatherSuffix(ruvo, GeneralIndex());
    const MonthlyValues v =
        MonthlyColumn(tables, "tVinf" + suffix, ruvo.Vcodid(wall, "ORIENTATION"));
    // Air permeability of the zone converted by the activity's column of tn50Q4.
    const double q = ruvo.Vnum(zone, "Q50-INF") *
                     tables.Value("tn50Q4", 1, ruvo.V1lint(zone, "BR-LIGHT-CHECK", 7));
    const double cp = tables.Value("tU_INF3", 1, WindPressureColumn(ruvo, wall));
    const double height = ruvo.Vnum(zone, "HEIGHT");
    const MonthlyValues setPoints = ReadMonthly(ruvo, zone, "HEAT-SET-POINT");
    // Monthly mean outdoor temperature, C.
    const TableRef outdoor = tables.NumericTable("T003" + suffix);
    const double U1 = defaults.Value("dU_INF1");
    const double U2 = defaults.Value("dU_INF2");
    const double U4 = defaults.Value("dU_INF4");
    const double U5 = defaults.Value("dU_INF5");
    const double U6 = defaults.Value("dU_INF6");
    for (std::size_t m = 0; m < kMonths; ++m) {
      // The wind term needs no set point, so it is filled in even for months that the stack term
      // skips.
      wind[m] = (U1 * q) * std::pow(cp * v[m] * v[m], U2);
      const double setPoint = setPoints[m];
      // The marker is not a temperature; used in the difference below it would yield a false stack
      // flow, so the month stays 0.
      if (setPoint == kNoSetPoint)
        continue;
      // Months count from 0 here but table columns from 1, so January (m = 0) reads column 1.
      const double Te = outdoor.Value(1, static_cast<int>(m) + 1);
      // The size of the difference counts, not its sign: 5 C outside and a set point of 20 give
      // 15. A negative base with a fractional exponent would make pow return NaN.
      stack[m] = (U4 * q) * std::pow(std::fabs(Te - setPoint) * (U5 * height), U6);
    }
  }
  WriteMonthly(ruvo, wall, "U-INF-WIND-WALL", wind);
  WriteMonthly(ruvo, wall, "U-INF-STACK-WALL", stack);
}

void WALL::fQ_SUN_NT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int wall = ObjectIndex();
  MonthlyValues gain{};
  if (ruvo.Vcodid(wall, "TYPE") == kAdjacentOutside) {
    // Uses the U-VALUE and NET-AREA already in the store, so fU_VALUE and fNET_AREA must have run.
    gain = OpaqueSolarGain(defaults, tables, ruvo, GeneralIndex(), wall, ruvo.Vnum(wall, "U-VALUE"),
                           ruvo.Vnum(wall, "NET-AREA"));
    // A door's stored gain is for one door, hence the MULTIPLIER; Calc has run the doors before
    // this step.
    for (const DOOR &door : doors) {
      const double multiplier = ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER");
      const MonthlyValues doorGain = ReadMonthly(ruvo, door.ObjectIndex(), "Q-SUN-NT");
      for (std::size_t m = 0; m < kMonths; ++m)
        gain[m] += doorGain[m] * multiplier;
    }
  }
  WriteMonthly(ruvo, wall, "Q-SUN-NT", gain);
}
