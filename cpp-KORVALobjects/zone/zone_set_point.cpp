// Heating set point raised by the vertical air temperature gradient of the space.
#include <cstddef>

#include "building_kind.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "store/sentinels.h"

namespace {

// Service strategies whose generated zones take the second row of Not_TEMP_GRAD.
bool SecondGradientRow(const int strategy) { return strategy == 3 || strategy == 4; }

} // namespace

void SPACE::fHEAT_QUASI_CONTINUOUS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const MonthlyValues heat = ReadMonthly(ruvo, zone, "HEAT-SET-POINT");
  WriteMonthly(ruvo, zone, "HEAT-SET-POINT-ORI", heat);
  WriteMonthly(ruvo, zone, "SB-SET-POINT-ORI", ReadMonthly(ruvo, zone, "SB-SET-POINT"));
  WriteMonthly(ruvo, zone, "HEAT-SET-AVE-ORI", ReadMonthly(ruvo, zone, "HEAT-SET-AVE"));
  const TableRef outdoor = tables.NumericTable("T003" + WeatherSuffix(ruvo, GeneralIndex()));

  MonthlyValues raised = heat;
  if (ruvo.Vcod(zone, "DESTRAT-FAN") == "NO") {
    double g = 0; // gradient factor
    if (IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
      g = ruvo.Vnum(ParentIndex(), "GRAD");
    else
      g = tables.Value("Not_TEMP_GRAD",
                       SecondGradientRow(ruvo.Vint(zone, "SERVICE-STRATEGY")) ? 2 : 1,
                       ruvo.Vint(zone, "NOT-CASE"));
    // Rise of the set point, K; the same for every month.
    const double d = (ruvo.Vnum(zone, "HEIGHT") / defaults.Value("dTEMP_GRAD1") -
                      defaults.Value("dTEMP_GRAD2")) *
                     g;
    for (std::size_t m = 0; m < raised.size(); ++m) {
      const double S = heat[m];
      // A month without heating keeps its marker.
      if (S == kNoSetPoint)
        continue;
      const double T = outdoor.Value(1, static_cast<int>(m) + 1);
      raised[m] = (T > S && S + d > T) ? T : S + d;
    }
  }
  WriteMonthly(ruvo, zone, "HEAT-SET-POINT", raised);
  MonthlyValues flags{};
  flags.fill(1);
  WriteMonthly(ruvo, zone, "HEAT-INTERMIT-FLAG", flags);
}
