#include "plant_kind.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "hvac/bivalent_sources.h"
#include "physical_bounds.h"
#include "records/code_ids.h"

namespace {

bool IsHeatPumpWord(const std::string &source) {
  for (const CodeWord &pump : kHeatPumpCodeIds)
    if (source == pump.word)
      return true;
  return false;
}

// Sources of no known bound: heat from the sun or from a source the input
// does not name.
bool IsUnboundedWord(const std::string &source) {
  for (const CodeWord &word :
       {kHeatSourceChp, kHeatSourceSolar, kHeatSourceOther, kDhwHeatSourceChp})
    if (source == word.word)
      return true;
  return false;
}

double BoundOfSource(const std::string &source, const bool heatPumpType) {
  if (heatPumpType || IsHeatPumpWord(source))
    return kMostHeatPumpCop;
  if (IsUnboundedWord(source))
    return 0;
  return kMostHeatPerFuel;
}

// 0 (no bound) wins over every bound: a system with an unbounded source
// is not judged.
double Combined(const double a, const double b) { return a == 0 || b == 0 ? 0 : std::max(a, b); }

} // namespace

double MostHeatPerEnergyOfSystem(const RUVO &store, const int system) {
  const BivalentSources sources = ReadSystemSources(store, system);
  double bound = BoundOfSource(store.Vcod(system, "HEAT-SOURCE"), false);
  for (std::size_t i = 0; i < sources.sources.size(); ++i)
    if (EntryOr(sources.loads, i, 0.0) > 0)
      bound = Combined(bound, BoundOfSource(sources.sources[i], false));
  return bound;
}

double MostHeatPerEnergyOfHotWater(const RUVO &store, const int generator) {
  const bool heatPump = store.Vcodid(generator, "HEAT-GEN-TYPE") == kDhwHeatPumpType;
  double bound = BoundOfSource(store.Vcod(generator, "HEAT-SOURCE"), heatPump);
  const std::deque<double> loads = NumberEntries(store, generator, "BH-LOAD");
  const std::deque<std::string> sources = TextEntries(store, generator, "BH-HEAT-SOURCE");
  const std::deque<std::string> types = TextEntries(store, generator, "BH-HEAT-GEN-TYPE");
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (loads[i] > 0)
      bound =
          Combined(bound, BoundOfSource(EntryOr(sources, i, std::string()),
                                        EntryOr(types, i, std::string()) == kDhwHeatPumpType.word));
  return bound;
}
