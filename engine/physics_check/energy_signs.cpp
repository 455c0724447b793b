// Demands, losses and delivered energy, kWh or MJ: none below 0. Exported
// electricity (KWH-DISP) is a credit and keeps its sign.
#include <string>

#include "calculated_check.h"
#include "monthly_values.h"
#include "physical_bounds.h"
#include "store/valuetext.h"

namespace {

// One row of the sign check: the store keyword to read, the unit printed after its value, and the
// inputs the message names. The unit is only a label, since no value is converted here.
struct Quantity {
  const char *keyword;
  const char *unit;
  const char *keywords; // the inputs that drive it
};

constexpr const char *kZoneInputs =
    "the zone's ACTIVITY and its -USER overrides (OCCUPANCY-DENS-USER, EQUIPMENT-PW-USER, "
    "LIGHT-ILLUM-USER, FRESH-AIR-RATE-USER), its walls and its system";

// Read as annual values for each zone; a row added here is checked without further code.
constexpr Quantity kZoneQuantities[] = {
    {"Q-DEM-HEAT", "MJ", kZoneInputs}, {"Q-DEM-COOL", "MJ", kZoneInputs},
    {"KWH-HEAT", "kWh", kZoneInputs},  {"KWH-COOL", "kWh", kZoneInputs},
    {"KWH-AUX", "kWh", kZoneInputs},   {"KWH-LI", "kWh", kZoneInputs},
    {"KWH-EQUP", "kWh", kZoneInputs},
};

constexpr const char *kHotWaterInputs =
    "HOT-WATER-USE-USER of its zones' activities, its STORE-LOSS, STORE-VOL, SEC-LOOP-LENGTH, "
    "SEC-CIRC-LOSS/M and its SES objects";

constexpr const char *kGeneralInputs = "the totals of the zones, systems and generators";
// Read on the general object. The rows for generators name their own objects, so that a message
// points to these rather than to the totals.
constexpr Quantity kGeneralQuantities[] = {
    {"KWH-HEAT", "kWh", kGeneralInputs},
    {"KWH-COOL", "kWh", kGeneralInputs},
    {"KWH-DHW", "kWh", kGeneralInputs},
    {"KWH-AUX", "kWh", kGeneralInputs},
    {"KWH-LI", "kWh", kGeneralInputs},
    {"KWH-EQUP", "kWh", kGeneralInputs},
    {"KWH-NATGAS", "kWh", kGeneralInputs},
    {"KWH-LPG", "kWh", kGeneralInputs},
    {"KWH-BIOGAS", "kWh", kGeneralInputs},
    {"KWH-OIL", "kWh", kGeneralInputs},
    {"KWH-COAL", "kWh", kGeneralInputs},
    {"KWH-ANTHRACITE", "kWh", kGeneralInputs},
    {"KWH-SMOKELESS", "kWh", kGeneralInputs},
    {"KWH-DUELFUEL", "kWh", kGeneralInputs},
    {"KWH-BIOMASS", "kWh", kGeneralInputs},
    {"KWH-SUPELEC", "kWh", kGeneralInputs},
    {"KWH-WASTEHEAT", "kWh", kGeneralInputs},
    {"KWH-DISTRICT-HEATING", "kWh", kGeneralInputs},
    {"KWH-PVS", "kWh", "the PVS objects"},
    {"KWH-WIND", "kWh", "the WIND-GENERATOR objects"},
    {"KWH-SES", "kWh", "the SES objects and the hot-water demand they cover"},
    {"KWH-CHP", "kWh", "the CCHP-GENERATOR objects"},
    {"KWH-HEAT-PUMP", "kWh", "the heat pumps' systems and generators"},
};

// Adds a breach when the stored value is below 0 by more than the absolute slack of 1e-6:
// -0.0000005 passes as rounding, while -0.5 is reported. The caller passes the object's name, so
// that it is built once for several quantities.
void Annual(const RUVO &store, const int object, const std::string &name, const Quantity &q,
            Breaches &found) {
  const double value = store.Vnum(object, q.keyword);
  if (BelowZero(value))
    found.push_back({name, q.keyword, "is " + NumberText(value) + " " + q.unit + " a year",
                     "below 0: no demand, loss or delivered energy is negative", q.keywords});
}

// Same test as Annual on each month's value, adding at most one breach per keyword.
void Monthly(const RUVO &store, const int object, const std::string &name, const Quantity &q,
             Breaches &found) {
  const MonthlyValues months = ReadMonthly(store, object, q.keyword);
  for (int m = 0; m < kMonths; ++m)
    if (BelowZero(months[m])) {
      // The array counts from 0, so index 0 is reported as month 1.
      found.push_back(
          {name, q.keyword,
           "is " + NumberText(months[m]) + " " + q.unit + " in month " + std::to_string(m + 1),
           "below 0: no demand or loss is negative", q.keywords});
      // The first month below 0 is enough: with months 3 and 7 negative, only month 3 is listed,
      // and the keyword counts as one error instead of two.
      return;
    }
}

} // namespace

// Goes from the zones to the hot-water generators and then to the building's totals, which is also
// the order of the breaches in the stop's text. Zones are reached through their systems.
void CheckEnergySigns(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const HVAC &hvac : project.hvacs)
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      const std::string name = ObjectText(store, z);
      for (const Quantity &q : kZoneQuantities)
        Annual(store, z, name, q, found);
    }
  for (const DHW_GENERATOR &generator : project.dhwGenerators) {
    const int g = generator.ObjectIndex();
    const std::string name = ObjectText(store, g);
    // The delivered energy of a month may fall below 0 where solar or CHP
    // heat exceeds that month's demand; the year's never.
    Annual(store, g, name, {"KWH-DHW", "kWh", kHotWaterInputs}, found);
    // The Quantity built for each call lives only until the call ends; that suffices because a
    // breach copies its texts into strings.
    for (const char *keyword : {"Q-DEM-TOT", "DIST-LOSS", "SEC-CIRC-LOSS"})
      Monthly(store, g, name, {keyword, "MJ", kHotWaterInputs}, found);
    const double storeLoss = store.Vnum(g, "STORE-LOSS"); // -1: no store
    // Without this test the marker -1 would itself count as a value below 0 and stop a building
    // whose generator has no store.
    if (storeLoss != -1)
      Annual(store, g, name, {"STORE-LOSS", "MJ", kHotWaterInputs}, found);
  }
  const int G = project.generalIndex;
  const std::string general = ObjectText(store, G);
  for (const Quantity &q : kGeneralQuantities)
    Annual(store, G, general, q, found);
  for (const char *keyword : {"KWH-HEAT-DEMAND-M", "KWH-COOL-DEMAND-M"})
    Monthly(store, G, general, {keyword, "kWh", kGeneralInputs}, found);
}
