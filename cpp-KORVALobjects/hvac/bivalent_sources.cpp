/*
 * Reads the parallel lists of bivalent heat sources from the store and checks their load shares.
 * In ReadGivenSources an absent keyword, the undefined text and a list that starts with the
 * not-given marker all end as an empty deque, so its callers need to test only for emptiness.
 * ReadSystemSources builds on that and puts the system's own value into an empty list.
 * CheckLoadShares judges single shares and RemainingLoad their sum, so a set of loads needs both.
 */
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

// The list as given: a list not given (first entry -5555) has no entries.
template <typename Entry>
std::deque<Entry> Given(std::deque<Entry> entries, const Entry &notGiven) {
  // Emptiness is tested first because front() on an empty deque is undefined. Only the first entry
  // decides: a marker further down stays in the list as a value.
  if (!entries.empty() && entries.front() == notGiven)
    entries.clear();
  return entries;
}

bool HasKeyword(const RUVO &ruvo, const int object, const char *keyword) {
  const auto &keys = ruvo.ObjectAt(object).keys;
  return keys.find(keyword) != keys.end();
}

std::deque<std::string> GivenTexts(const RUVO &ruvo, const int object, const char *keyword) {
  // HVAC systems and hot-water generators carry different lists, and ReadGivenSources asks for all
  // of them; a keyword the object lacks must yield no entries before any read is tried.
  if (!HasKeyword(ruvo, object, keyword))
    return {};
  return Given(TextEntries(ruvo, object, keyword), std::string(kMissingValueText));
}

std::deque<double> GivenNumbers(const RUVO &ruvo, const int object, const char *keyword) {
  if (!HasKeyword(ruvo, object, keyword))
    return {};
  return Given(NumberEntries(ruvo, object, keyword), static_cast<double>(kMissingValue));
}

// The list, or the system's own entry alone when the list is not given.
template <typename Entry> std::deque<Entry> Or(std::deque<Entry> entries, const Entry &own) {
  if (entries.empty())
    entries.push_back(own);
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

BivalentSources ReadGivenSources(const RUVO &ruvo, const int object) {
  BivalentSources lists;
  lists.sources = GivenTexts(ruvo, object, "BH-HEAT-SOURCE");
  lists.types = GivenTexts(ruvo, object, "BH-HEAT-GEN-TYPE");
  lists.fuels = GivenTexts(ruvo, object, "BH-FUEL-TYPE");
  lists.efficiencies = GivenNumbers(ruvo, object, "BH-HEAT-SSEFF");
  lists.generatorEfficiencies = GivenNumbers(ruvo, object, "BH-HEAT-GEN-SEFF");
  lists.dhwEfficiencies = GivenNumbers(ruvo, object, "BH-DHW-GEN-SEFF");
  lists.systemEfficiencies = GivenNumbers(ruvo, object, "BH-HVAC-SYSTEM-EFF");
  lists.loads = GivenNumbers(ruvo, object, "BH-LOAD");
  return lists;
}

BivalentSources ReadSystemSources(const RUVO &ruvo, const int system) {
  BivalentSources lists = ReadGivenSources(ruvo, system);
  // Each list falls back on its own, so lengths can differ: two sources given without fuels come
  // back as two sources and one fuel. A reader that indexes them together needs EntryOr or a
  // length check.
  lists.sources = Or(lists.sources, ruvo.Vcod(system, "HEAT-SOURCE"));
  lists.fuels = Or(lists.fuels, ruvo.Vcod(system, "FUEL-TYPE"));
  lists.efficiencies = Or(lists.efficiencies, ruvo.Vnum(system, "HEAT-SSEFF"));
  lists.generatorEfficiencies = Or(lists.generatorEfficiencies, ruvo.Vnum(system, "HEAT-GEN-SEFF"));
  lists.loads = Or(lists.loads, kWholeLoad);
  return lists;
}

void CheckLoadShares(const std::deque<double> &loads, const std::string &owner) {
  // The range test is negated so that NaN, for which both comparisons are false, stops the run as
  // well.
  for (const double load : loads)
    if (!(load >= 0 && load <= kWholeLoad))
      Stop("ERROR: Keyword BH-LOAD in " + owner + " holds the load " + NumberText(load) +
           ": a load share lies between 0 and 1");
}

double RemainingLoad(const std::deque<double> &loads, const std::string &owner) {
  double sum = 0;
  for (const double load : loads)
    sum += load;
  // Shares 0.7 and 0.6 each pass CheckLoadShares but stop here with the sum 1.3.
  if (sum > kWholeLoad + kLoadTolerance)
    Stop("ERROR: Keyword BH-LOAD in " + owner + " adds up to " + NumberText(sum) +
         ": the secondary heat sources take more than the whole load");
  const double remainder = kWholeLoad - sum;
  // Shares 0.5 and 0.25 leave 0.25, and an empty list leaves 1. A sum of 1.0000000005 passes the
  // test above and gives 0 here instead of a tiny negative load.
  return std::fabs(remainder) < kLoadTolerance ? 0 : remainder;
}
