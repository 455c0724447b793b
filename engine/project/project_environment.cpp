// The two classifications that close a building's calculation: its
// environment, from where the zones' primary energy goes, and its main
// heating fuel.
#include <array>
#include <cstddef>

#include "PROJECT.h"
#include "common/truncint.h"

namespace {

// Position among the BUILDING-ENVIRONMENT code words of a zone's servicing
// strategy; 0 for a strategy that counts in none.
int EnvironmentPosition(const int strategy) {
  switch (strategy) {
  case 1:
  case 2:
  case 3:
    return strategy;
  case 5:
    return 4;
  case 6:
    return 5;
  default:
    return 0;
  }
}

// The code word written when no position has primary energy above 0.
constexpr int kUndefinedEnvironment = 6;

} // namespace

void PROJECT::fBUILDING_ENVIRONMENT(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  // Primary energy of the zones, kWh, by environment position 1 to 5.
  std::array<double, 5> S{};
  for (const HVAC &system : hvacs)
    for (const ZONE &record : system.zones) {
      const int zone = record.ObjectIndex();
      const int position = EnvironmentPosition(TruncateToInt(store.Vnum(zone, "SERVICE-STRATEGY")));
      if (position > 0)
        S[static_cast<std::size_t>(position - 1)] +=
            store.Vnum(zone, "KWH-PRIM") * store.Vnum(zone, "MULTIPLIER");
    }
  // The largest sum; a tie goes to the earlier position.
  int n = S[0] > 0 ? 1 : kUndefinedEnvironment;
  double best = S[0] > 0 ? S[0] : 0;
  for (std::size_t k = 1; k < S.size(); ++k)
    if (S[k] > best) {
      best = S[k];
      n = static_cast<int>(k) + 1;
    }
  store.ModKey(generalIndex, "BUILDING-ENVIRONMENT",
               store.Vcod(generalIndex, "BUILDING-ENVIRONMENT", n));
}

void PROJECT::fMAIN_FUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) {
  generals.front().fMAIN_FUEL_TYPE(defaults, tables, store);
}
