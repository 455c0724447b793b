// Transmission and ventilation coefficients, W/K: a wall, window, door or
// zone never gains heat by being colder outside.
#include <string>

#include "calculated_check.h"
#include "monthly_values.h"
#include "physical_bounds.h"
#include "store/valuetext.h"

namespace {

// Here keyword is the store field that is read, while keywords is the text telling the user which
// inputs drive it. Values down to -1e-6 pass as rounding.
void NotBelowZero(const RUVO &store, const int object, const char *keyword, const char *keywords,
                  Breaches &found) {
  const double value = store.Vnum(object, keyword);
  if (BelowZero(value))
    found.push_back({ObjectText(store, object), keyword, "is " + NumberText(value) + " W/K",
                     "below 0: a heat loss coefficient is never negative", keywords});
}

// The monthly form of NotBelowZero, for coefficients the store keeps as one value per month.
void MonthsNotBelowZero(const RUVO &store, const int object, const char *keyword,
                        const char *keywords, Breaches &found) {
  const MonthlyValues months = ReadMonthly(store, object, keyword);
  for (int m = 0; m < kMonths; ++m)
    if (BelowZero(months[m])) {
      found.push_back({ObjectText(store, object), keyword,
                       "is " + NumberText(months[m]) + " W/K in month " + std::to_string(m + 1),
                       "below 0: a heat loss coefficient is never negative", keywords});
      // Later months are not looked at, so a series that is negative all year adds one breach and
      // not twelve.
      return;
    }
}

constexpr const char *kWallKeywords =
    "its CONSTRUCTION's U-VALUE, its AREA and the PSI and L of its WALL-TM-BRIDGE objects";
constexpr const char *kOpeningKeywords = "its U-VALUE (or GLASS) and AREA and the PSI and L of its "
                                         "thermal bridges";
constexpr const char *kVentilationKeywords =
    "the zone's ventilation and infiltration inputs and its ACTIVITY's outdoor air "
    "(OCCUPANCY-DENS-USER, FRESH-AIR-RATE-USER)";

} // namespace

// Checks each wall, then its windows and doors, and the zone itself last, so the parts stand
// before their zone in the list. The parts need their own check because a sum can hide them: a
// wall at -5 W/K beside others totalling 20 W/K would leave 15 W/K, which passes. If the zone's
// value falls below 0 too, both are reported.
void CheckEnvelopeCoefficients(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const HVAC &hvac : project.hvacs)
    for (const ZONE &zone : hvac.zones) {
      for (const WALL &wall : zone.walls) {
        NotBelowZero(store, wall.ObjectIndex(), "H-TR", kWallKeywords, found);
        for (const WINDOW &window : wall.windows)
          NotBelowZero(store, window.ObjectIndex(), "H-TR", kOpeningKeywords, found);
        for (const DOOR &door : wall.doors)
          NotBelowZero(store, door.ObjectIndex(), "H-TR", kOpeningKeywords, found);
      }
      const int z = zone.ObjectIndex();
      NotBelowZero(store, z, "H-TR", "the H-TR of its walls, windows, doors and bridges", found);
      // Each of the four series is tested separately, so one zone can add up to four breaches
      // here.
      for (const char *keyword : {"H-VENT-HEAT", "H-INF-HEAT", "H-VENT-COOL", "H-INF-COOL"})
        MonthsNotBelowZero(store, z, keyword, kVentilationKeywords, found);
    }
}
