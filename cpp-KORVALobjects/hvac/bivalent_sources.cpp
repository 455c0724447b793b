#include "bivalent_sources.h"

#include <cmath>

#include "common/fatal.h"
#include "library/libraryline.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// Rounding that a sum of load shares may carry (0.1 + 0.2 + 0.7).
constexpr double kLoadTolerance = 1e-9;

[[noreturn]] void Stop(const std::string &message) { FatalStop("\n\n" + message + "\n", true); }

bool Undefined(const RUVO &ruvo, const int object, const std::string &keyword) {
  return ruvo.Vtext(object, keyword) == kBlankText;
}

// The list, or the system's own entry alone when the list is not given.
std::deque<std::string> TextsOr(const RUVO &ruvo, const int system, const std::string &keyword,
                                const std::string &own) {
  std::deque<std::string> entries = TextEntries(ruvo, system, keyword);
  if (entries.empty() || entries.front() == kMissingValueText)
    return {own};
  return entries;
}

std::deque<double> NumbersOr(const RUVO &ruvo, const int system, const std::string &keyword,
                             const double own) {
  std::deque<double> entries = NumberEntries(ruvo, system, keyword);
  if (entries.empty() || entries.front() == kMissingValue)
    return {own};
  return entries;
}

} // namespace

std::deque<std::string> TextEntries(const RUVO &ruvo, const int object,
                                    const std::string &keyword) {
  if (Undefined(ruvo, object, keyword))
    return {};
  return ruvo.Vltext(object, keyword);
}

std::deque<double> NumberEntries(const RUVO &ruvo, const int object, const std::string &keyword) {
  if (Undefined(ruvo, object, keyword))
    return {};
  return ruvo.Vlnum(object, keyword);
}

BivalentSources ReadSystemSources(const RUVO &ruvo, const int system) {
  BivalentSources lists;
  lists.sources = TextsOr(ruvo, system, "BH-HEAT-SOURCE", ruvo.Vcod(system, "HEAT-SOURCE"));
  lists.fuels = TextsOr(ruvo, system, "BH-FUEL-TYPE", ruvo.Vcod(system, "FUEL-TYPE"));
  lists.efficiencies = NumbersOr(ruvo, system, "BH-HEAT-SSEFF", ruvo.Vnum(system, "HEAT-SSEFF"));
  lists.generatorEfficiencies =
      NumbersOr(ruvo, system, "BH-HEAT-GEN-SEFF", ruvo.Vnum(system, "HEAT-GEN-SEFF"));
  lists.loads = NumbersOr(ruvo, system, "BH-LOAD", kWholeLoad);
  return lists;
}

void CheckLoadShares(const std::deque<double> &loads, const std::string &owner) {
  for (const double load : loads)
    if (!(load >= 0 && load <= kWholeLoad))
      Stop("ERROR: Keyword BH-LOAD in " + owner + " holds the load " + NumberText(load) +
           ": a load share lies between 0 and 1");
}

double RemainingLoad(const std::deque<double> &loads, const std::string &owner) {
  double sum = 0;
  for (const double load : loads)
    sum += load;
  if (sum > kWholeLoad + kLoadTolerance)
    Stop("ERROR: Keyword BH-LOAD in " + owner + " adds up to " + NumberText(sum) +
         ": the secondary heat sources take more than the whole load");
  const double remainder = kWholeLoad - sum;
  return std::fabs(remainder) < kLoadTolerance ? 0 : remainder;
}
