// The building's main heating fuel, the energy of its heat-pump sources, and
// whether the notional building burns gas.
#include <array>
#include <cstddef>
#include <string>

#include "general.h"
#include "object_kinds.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_table.h"

namespace {

// The code word written when no fuel has heating energy, and the building
// environment that forces it.
constexpr int kUndefinedMainFuel = 14;
constexpr int kUndefinedEnvironment = 6;

// Main fuels whose notional building burns gas.
bool NotionalBurnsGas(const std::string &mainFuel) {
  return mainFuel == "Biogas" || mainFuel == "Biomass" || mainFuel == "Waste Heat";
}

} // namespace

void GENERAL::fMAIN_FUEL_TYPE(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int general = ObjectIndex();
  // Heating and hot-water energy by fuel-type id, MJ; grid-displaced
  // electricity is never a main fuel.
  std::array<double, kFuelTypeCount> V{};
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    V[static_cast<std::size_t>(fuel.id - 1)] = ruvo.Vnum(general, FuelMJHeatKeyword(fuel));
  // The largest; a tie goes to the lower fuel-type id.
  int n = kUndefinedMainFuel;
  double max = 0;
  for (std::size_t i = 0; i < V.size(); ++i)
    if (V[i] > max) {
      max = V[i];
      n = static_cast<int>(i) + 1;
    }
  if (ruvo.Vcodid(general, "BUILDING-ENVIRONMENT") == kUndefinedEnvironment)
    n = kUndefinedMainFuel;
  ruvo.ModKey(general, "MAIN-FUEL-TYPE", ruvo.Vcod(general, "MAIN-FUEL-TYPE", n));

  // Heat-pump energy, kWh; for the notional fuel a heat pump on the main
  // fuel counts twice.
  double HP = 0;
  double HPM = 0;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    const int kind = ruvo.objects[i].classindex;
    if (kind != kKindHvac && kind != kKindDhwGenerator)
      continue;
    const double m = kind == kKindHvac ? ruvo.Vnum(object, "MULTIPLIER") : 1;
    const double kwh = ruvo.Vnum(object, "KWH-HEATPUMP-HEAT") * m;
    HP += kwh;
    HPM += ruvo.Vcodid(object, "FUEL-TYPE") == n ? 2 * kwh : kwh;
  }
  ruvo.ModKeyNumber(general, "Q-HEATPUMP-HEAT", HP * kMJPerKWh);
  ruvo.ModKeyNumber(general, "KWH-HEAT-PUMP", HP);

  if (NotionalBurnsGas(ruvo.Vcod(general, "MAIN-FUEL-TYPE")) || HPM * kMJPerKWh > max)
    ruvo.ModKey(general, "NOT-FUEL", "GAS");
}
