// The bivalent heat sources of an HVAC system of the user's building, put in
// the form the calculation reads: the secondary sources given, without
// district heating, then the system's own (primary) source, with load shares
// that add up to 1.
#include <cstddef>
#include <string>
#include <vector>

#include "bivalent_sources.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "hvac.h"
#include "library/libraryline.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

[[noreturn]] void Stop(const std::string &message) { FatalStop("\n\n" + message + "\n", true); }

std::string CountText(const char *keyword, const std::size_t count) {
  if (count == 0)
    return std::string(keyword) + " is not given";
  return std::string(keyword) + " has " + std::to_string(count) +
         (count == 1 ? " entry" : " entries");
}

// The appending and the weighting read entry i of every list.
void CheckLengths(const BivalentSources &lists, const std::string &name) {
  const std::pair<const char *, std::size_t> counts[] = {
      {"BH-FUEL-TYPE", lists.fuels.size()},
      {"BH-HEAT-SSEFF", lists.efficiencies.size()},
      {"BH-HEAT-GEN-SEFF", lists.generatorEfficiencies.size()},
      {"BH-LOAD", lists.loads.size()}};
  for (const auto &[keyword, count] : counts)
    if (count != lists.sources.size())
      Stop("ERROR: Bivalent lists of different length in HVAC [" + name + "]: " +
           CountText("BH-HEAT-SOURCE", lists.sources.size()) + ", " + CountText(keyword, count));
}

template <typename Entry> void EraseAt(std::deque<Entry> &list, const std::size_t i) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// District heating is no secondary source: removed from every list, from the
// highest position down, with a warning each.
void RemoveDistrictHeating(BivalentSources &lists, const std::string &name) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < lists.sources.size(); ++i)
    if (lists.sources[i] == kHeatSourceDistrict.word)
      positions.push_back(i);
  for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
    EraseAt(lists.sources, *at);
    EraseAt(lists.fuels, *at);
    EraseAt(lists.efficiencies, *at);
    EraseAt(lists.generatorEfficiencies, *at);
    EraseAt(lists.loads, *at);
    SendLog("\nWARNING: District heating is not a valid secondary heat source in a bivalent "
            "system so it has been removed from: " +
            name + ".\n");
    WriteLog();
  }
}

// With district heating as the primary source there are no secondary ones.
void ClearForDistrictHeating(BivalentSources &lists, const RUVO &ruvo, const int system,
                             const std::string &name) {
  const bool primaryDistrict = ruvo.Vcodid(system, "HEAT-SOURCE") == kHeatSourceDistrict ||
                               ruvo.Vcodid(system, "FUEL-TYPE") == kFuelDistrict;
  if (!primaryDistrict)
    return;
  if (!lists.sources.empty()) {
    SendLog("\nWARNING: Bivalent system is not valid with district heating so all secondary heat "
            "sources have been removed from: " +
            name + ".\n");
    WriteLog();
  }
  lists = BivalentSources();
}

// Each source with a share of the load needs an efficiency above 0 for the
// harmonic means.
void CheckEfficiencies(const BivalentSources &lists, const std::string &name) {
  for (std::size_t i = 0; i < lists.sources.size(); ++i) {
    if (lists.loads[i] == 0)
      continue;
    const std::pair<const char *, double> efficiencies[] = {
        {"BH-HEAT-SSEFF", lists.efficiencies[i]},
        {"BH-HEAT-GEN-SEFF", lists.generatorEfficiencies[i]}};
    for (const auto &[keyword, efficiency] : efficiencies)
      if (!(efficiency > 0))
        Stop("ERROR: Keyword " + std::string(keyword) + " in HVAC [" + name +
             "] gives heat source [" + lists.sources[i] + "] with load " +
             NumberText(lists.loads[i]) + " the efficiency " + NumberText(efficiency));
  }
}

// 1 / sum of load / efficiency over the sources with a share of the load.
double HarmonicMean(const std::deque<double> &loads, const std::deque<double> &efficiencies) {
  std::deque<double> terms;
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (loads[i] != 0)
      terms.push_back(loads[i] / efficiencies[i]);
  return 1 / Sum_deque(terms);
}

} // namespace

void HVAC::NormaliseBivalentSources(RUVO &ruvo) const {
  const int system = ObjectIndex();
  const std::string name = ruvo.ObjectAt(system).name;

  BivalentSources lists = ReadGivenSources(ruvo, system);
  CheckLengths(lists, name);
  const std::string owner = "HVAC [" + name + "]";
  CheckLoadShares(lists.loads, owner);
  RemoveDistrictHeating(lists, name);
  ClearForDistrictHeating(lists, ruvo, system, name);

  // The primary source last: it takes the load the secondary ones leave; they
  // may leave none, but not less.
  lists.loads.push_back(lists.sources.empty() ? 1 : RemainingLoad(lists.loads, owner));
  lists.sources.push_back(ruvo.Vcod(system, "HEAT-SOURCE"));
  lists.fuels.push_back(ruvo.Vcod(system, "FUEL-TYPE"));
  lists.efficiencies.push_back(ruvo.Vnum(system, "HEAT-SSEFF"));
  lists.generatorEfficiencies.push_back(ruvo.Vnum(system, "HEAT-GEN-SEFF"));
  const bool bivalent = lists.sources.size() > 1;
  if (bivalent)
    CheckEfficiencies(lists, name);

  ruvo.ModKey(system, "BH-HEAT-SOURCE", TextListText(lists.sources));
  ruvo.ModKey(system, "BH-FUEL-TYPE", TextListText(lists.fuels));
  ruvo.ModKeyNumbers(system, "BH-HEAT-SSEFF", lists.efficiencies);
  ruvo.ModKeyNumbers(system, "BH-HEAT-GEN-SEFF", lists.generatorEfficiencies);
  ruvo.ModKeyNumbers(system, "BH-LOAD", lists.loads);

  // Seasonal system and generator efficiency of the sources together, from
  // the values in memory.
  if (bivalent) {
    ruvo.ModKeyNumber(system, "HEAT-SSEFF", HarmonicMean(lists.loads, lists.efficiencies));
    ruvo.ModKeyNumber(system, "HEAT-GEN-SEFF",
                      HarmonicMean(lists.loads, lists.generatorEfficiencies));
  }
}
