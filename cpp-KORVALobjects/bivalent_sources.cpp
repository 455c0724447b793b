/*
 * Gathers a system's heat-source lists from the store into one BivalentSources. An undefined
 * keyword is first read as an empty list; an empty or missing list is then replaced by a single
 * fallback entry, so no list in the result is empty.
 */
#include "bivalent_sources.h"

#include "libraryline.h"
#include "sentinels.h"

namespace {

bool Undefined(const RUVO &ruvo, const int object, const std::string &keyword) {
  return ruvo.Vtext(object, keyword) == kUndefinedListText;
}

// The list, or the system's own entry alone when the list is not given.
std::deque<std::string> TextsOr(const RUVO &ruvo, const int system, const std::string &keyword,
                                const std::string &own) {
  std::deque<std::string> entries = TextEntries(ruvo, system, keyword);
  // Only the first entry is tested, so a missing marker further on stays in the list. The empty
  // test must come first, because front() needs an entry.
  if (entries.empty() || entries.front() == kLibraryMissingText)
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

// The lists are read independently, so their lengths can differ: three BH-HEAT-SOURCE entries
// without BH-FUEL-TYPE give three sources and one fuel.
BivalentSources ReadSystemSources(const RUVO &ruvo, const int system) {
  BivalentSources lists;
  lists.sources = TextsOr(ruvo, system, "BH-HEAT-SOURCE", ruvo.Vcod(system, "HEAT-SOURCE"));
  lists.fuels = TextsOr(ruvo, system, "BH-FUEL-TYPE", ruvo.Vcod(system, "FUEL-TYPE"));
  lists.efficiencies = NumbersOr(ruvo, system, "BH-HEAT-SSEFF", ruvo.Vnum(system, "HEAT-SSEFF"));
  lists.generatorEfficiencies =
      NumbersOr(ruvo, system, "BH-HEAT-GEN-SEFF", ruvo.Vnum(system, "HEAT-GEN-SEFF"));
  // The fallback here is the constant 1, not a keyword of the system.
  lists.loads = NumbersOr(ruvo, system, "BH-LOAD", 1);
  return lists;
}
