#pragma once
#include <deque>
#include <string>

#include "store/ruvo.h"
#include "store/sentinels.h"

// The bivalent heat sources of an HVAC system or a hot-water generator:
// parallel lists, entry i of each describing one source.
struct BivalentSources {
  std::deque<std::string> sources;          // BH-HEAT-SOURCE
  std::deque<std::string> types;            // BH-HEAT-GEN-TYPE: hot-water generators only
  std::deque<std::string> fuels;            // BH-FUEL-TYPE
  std::deque<double> efficiencies;          // BH-HEAT-SSEFF: HVAC systems only
  std::deque<double> generatorEfficiencies; // BH-HEAT-GEN-SEFF: HVAC systems only
  std::deque<double> dhwEfficiencies;       // BH-DHW-GEN-SEFF: hot-water generators only
  std::deque<double> systemEfficiencies;    // BH-HVAC-SYSTEM-EFF: hot-water generators only
  std::deque<double> loads;                 // BH-LOAD
};

// A list as the object holds it: no entries for the undefined text (a list
// that neither the input nor a step gave).
std::deque<std::string> TextEntries(const RUVO &ruvo, int object, const std::string &keyword);
std::deque<double> NumberEntries(const RUVO &ruvo, int object, const std::string &keyword);

// The lists of an object as its store holds them, each list its class has: a
// list not given (undefined, or first entry -5555) has no entries. Before the
// set-up these are the input's lists; after it, every source, the primary last.
BivalentSources ReadGivenSources(const RUVO &ruvo, int object);

// A load share of 1: the whole load of the system or generator.
constexpr double kWholeLoad = 1;

// The heat sources of an HVAC system as its zones and its generated versions
// read them, from ReadGivenSources. A list without entries or not given (first entry -5555) reads
// as the system's own source alone: HEAT-SOURCE, FUEL-TYPE, HEAT-SSEFF,
// HEAT-GEN-SEFF and the whole load, 1.
BivalentSources ReadSystemSources(const RUVO &ruvo, int system);

// The load shares of secondary sources, checked for the set-up of an HVAC
// system or a hot-water generator; `owner` names it in the stop message
// ("HVAC [name]"). Each share lies between 0 and 1, or the run stops.
void CheckLoadShares(const std::deque<double> &loads, const std::string &owner);

// The share the secondary sources leave to the primary one (0 for a sum
// within rounding of 1); a sum above 1 stops the run naming the owner.
double RemainingLoad(const std::deque<double> &loads, const std::string &owner);

// Entry i of a list, or the fallback past its end (lists of unequal length).
template <typename Entry>
Entry EntryOr(const std::deque<Entry> &list, const std::size_t i, const Entry &fallback) {
  return i < list.size() ? list[i] : fallback;
}
