// Set-up of a hot-water generator: the bivalent source lists normalised once
// on the user's building (secondary sources without district heating, the
// primary source last, load shares and combined efficiencies), and the
// natural-gas marker on the GENERAL object.
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "building_kind.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "dhw_generator.h"
#include "exported_fuel.h"
#include "header_objects.h"
#include "hvac/bivalent_sources.h"
#include "input_plausibility.h"
#include "library/libraryline.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// The six parallel lists of a hot-water generator, entry k of each for source k.
struct DhwSources {
  std::deque<std::string> sources;       // BH-HEAT-SOURCE
  std::deque<std::string> fuels;         // BH-FUEL-TYPE
  std::deque<double> dhwEfficiencies;    // BH-DHW-GEN-SEFF
  std::deque<std::string> types;         // BH-HEAT-GEN-TYPE
  std::deque<double> systemEfficiencies; // BH-HVAC-SYSTEM-EFF
  std::deque<double> loads;              // BH-LOAD
};

// Inputs that the calculation replaces by a default or enlarges.
constexpr const char *kDefaultedInputs[] = {"STORE-VOL",       "STORE-LOSS",      "STORE-VOL-SES",
                                            "SEC-LOOP-LENGTH", "SEC-CIRC-LOSS/M", "SEC-PUMP-POWER"};

// Built on use: the library's marker is defined in another file.
std::string NotGivenText() { return kMissingValueText; }
constexpr double kNotGivenNumber = kMissingValue;

// A list the definitions could not give a default holds no entries: it counts
// as not given.
std::deque<std::string> TextsOrNotGiven(const RUVO &ruvo, const int object, const char *keyword) {
  std::deque<std::string> entries = TextEntries(ruvo, object, keyword);
  if (entries.empty())
    entries.push_back(NotGivenText());
  return entries;
}

std::deque<double> NumbersOrNotGiven(const RUVO &ruvo, const int object, const char *keyword) {
  std::deque<double> entries = NumberEntries(ruvo, object, keyword);
  if (entries.empty())
    entries.push_back(kNotGivenNumber);
  return entries;
}

DhwSources ReadSources(const RUVO &ruvo, const int object) {
  DhwSources lists;
  lists.sources = TextsOrNotGiven(ruvo, object, "BH-HEAT-SOURCE");
  lists.fuels = TextsOrNotGiven(ruvo, object, "BH-FUEL-TYPE");
  lists.dhwEfficiencies = NumbersOrNotGiven(ruvo, object, "BH-DHW-GEN-SEFF");
  lists.types = TextsOrNotGiven(ruvo, object, "BH-HEAT-GEN-TYPE");
  lists.systemEfficiencies = NumbersOrNotGiven(ruvo, object, "BH-HVAC-SYSTEM-EFF");
  lists.loads = NumbersOrNotGiven(ruvo, object, "BH-LOAD");
  return lists;
}

// Entry k removed where the list has one: a shorter list is never cut past its end.
template <typename Entry> void EraseAt(std::deque<Entry> &list, const std::size_t k) {
  if (k < list.size())
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
}

void Warn(const std::string &text, const std::string &name) {
  SendLog("\nWARNING: " + text + name + ".\n");
  WriteLog();
}

// District heating is no secondary source: removed from every list, the
// highest position first, one warning each.
void RemoveDistrictHeating(DhwSources &lists, const std::string &name) {
  std::vector<std::size_t> positions;
  for (std::size_t k = 0; k < lists.sources.size(); ++k)
    if (lists.sources[k] == kHeatSourceDistrict.word)
      positions.push_back(k);
  for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
    EraseAt(lists.sources, *at);
    EraseAt(lists.fuels, *at);
    EraseAt(lists.dhwEfficiencies, *at);
    EraseAt(lists.types, *at);
    EraseAt(lists.systemEfficiencies, *at);
    EraseAt(lists.loads, *at);
    Warn("District heating is not a valid secondary heat source in a bivalent system so it has "
         "been removed from: ",
         name);
  }
}

// With district heating as the primary source, or no secondary source left,
// the lists hold no secondary source.
void ClearForDistrictHeating(DhwSources &lists, const RUVO &ruvo, const int object,
                             const std::string &name) {
  const bool district = ruvo.Vcodid(object, "HEAT-SOURCE") == kDhwHeatSourceDistrict ||
                        ruvo.Vcodid(object, "FUEL-TYPE") == kDhwFuelDistrict;
  if (!district && !lists.sources.empty())
    return;
  if (!lists.sources.empty() && lists.sources.front() != NotGivenText())
    Warn("Bivalent system is not valid with district heating so all secondary heat sources have "
         "been removed from: ",
         name);
  lists.sources = {NotGivenText()};
  lists.fuels = {NotGivenText()};
  lists.dhwEfficiencies = {kNotGivenNumber};
  lists.types = {NotGivenText()};
  lists.systemEfficiencies = {kNotGivenNumber};
  lists.loads = {kNotGivenNumber};
}

// The primary entry in place of a list's not-given marker, or after its entries.
template <typename Entry>
void PutPrimary(std::deque<Entry> &list, const Entry &primary, const Entry &notGiven) {
  if (!list.empty() && list.front() == notGiven)
    list.front() = primary;
  else
    list.push_back(primary);
}

// One entry per fuel, every one the primary's.
template <typename Entry>
void RepeatPrimary(std::deque<Entry> &list, const Entry &primary, const std::size_t count) {
  list.assign(count, primary);
}

void AddPrimarySource(DhwSources &lists, const RUVO &ruvo, const int object,
                      const std::string &owner) {
  PutPrimary(lists.fuels, ruvo.Vcod(object, "FUEL-TYPE"), NotGivenText());
  const std::size_t count = lists.fuels.size();
  const std::string type = ruvo.Vcod(object, "HEAT-GEN-TYPE");
  const std::string source = ruvo.Vcod(object, "HEAT-SOURCE");
  const double dhwEfficiency = ruvo.Vnum(object, "DHW-GEN-SEFF");
  const double systemEfficiency = ruvo.Vnum(object, "HVAC-SYSTEM-EFF");
  if (ruvo.Vcodid(object, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler) {
    // The space-heating boiler heats the water: its type and hot-water
    // efficiency for every source.
    RepeatPrimary(lists.types, type, count);
    RepeatPrimary(lists.dhwEfficiencies, dhwEfficiency, count);
    PutPrimary(lists.systemEfficiencies, systemEfficiency, kNotGivenNumber);
    PutPrimary(lists.sources, source, NotGivenText());
  } else {
    PutPrimary(lists.types, type, NotGivenText());
    PutPrimary(lists.dhwEfficiencies, dhwEfficiency, kNotGivenNumber);
    RepeatPrimary(lists.sources, source, count);
    RepeatPrimary(lists.systemEfficiencies, systemEfficiency, count);
  }
  // The primary source takes the load the secondary ones leave; a sum above
  // 1 stops the run before anything is written.
  if (!lists.loads.empty() && lists.loads.front() == kNotGivenNumber)
    lists.loads.front() = kWholeLoad;
  else
    lists.loads.push_back(RemainingLoad(lists.loads, owner));
}

// The keyword the calculation writes from the bivalent efficiency lists; an
// input that gives it in their place is told which list to give.
constexpr const char *kWrittenEfficiency = "BH-HEAT-GEN-EFF";

// The efficiency list that this generator type reads for its secondary
// sources, when it is the short one: the primary's entry is the set-up's,
// and a list given under the other keyword is not read.
std::string ReadEfficiencyText(const RUVO &ruvo, const int object, const std::string &shortList) {
  const bool fromBoiler = ruvo.Vcodid(object, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler;
  const std::string read = fromBoiler ? "BH-HVAC-SYSTEM-EFF" : "BH-DHW-GEN-SEFF";
  const std::string other = fromBoiler ? "BH-DHW-GEN-SEFF" : "BH-HVAC-SYSTEM-EFF";
  if (shortList != read)
    return "";
  std::string text = ". The entry of the primary source is the one the calculation adds from " +
                     std::string(fromBoiler ? "HVAC-SYSTEM-EFF" : "DHW-GEN-SEFF") +
                     "; with HEAT-GEN-TYPE " + ruvo.Vcod(object, "HEAT-GEN-TYPE") +
                     " the efficiencies of the secondary sources are read from " + read;
  if (GivenInInput(ruvo, object, other.c_str()))
    text += ". The input gives " + other + ", which this generator type does not read";
  return text + ": give " + read + " with one entry for each secondary source of BH-HEAT-SOURCE";
}

// After the set-up every list holds one entry per heat source, as many as
// BH-FUEL-TYPE: a list of another length (an efficiency given under another
// keyword, a source left out of one list) stops the run, naming the generator
// and the list, before anything is written or combined.
void CheckAligned(const DhwSources &lists, const RUVO &ruvo, const int object,
                  const std::string &owner) {
  const std::size_t count = lists.fuels.size();
  const std::pair<const char *, std::size_t> sizes[] = {
      {"BH-HEAT-SOURCE", lists.sources.size()},
      {"BH-DHW-GEN-SEFF", lists.dhwEfficiencies.size()},
      {"BH-HEAT-GEN-TYPE", lists.types.size()},
      {"BH-HVAC-SYSTEM-EFF", lists.systemEfficiencies.size()},
      {"BH-LOAD", lists.loads.size()}};
  for (const auto &[keyword, size] : sizes) {
    if (size == count)
      continue;
    const std::string name = keyword;
    const bool efficiency = name == "BH-DHW-GEN-SEFF" || name == "BH-HVAC-SYSTEM-EFF";
    const std::string written =
        efficiency && GivenInInput(ruvo, object, kWrittenEfficiency)
            ? std::string(". The input gives ") + kWrittenEfficiency +
                  ", a keyword the calculation writes: give these efficiencies as " + name
            : std::string();
    const std::string read = efficiency && written.empty() && size < count
                                 ? ReadEfficiencyText(ruvo, object, name)
                                 : std::string();
    FatalStop("\n\nERROR: Keyword " + name + " in " + owner + " holds " + std::to_string(size) +
                  (size == 1 ? " entry" : " entries") + " for " + std::to_string(count) +
                  " heat sources: each bivalent list needs one entry per heat source" + written +
                  read + "\n",
              true);
  }
}

void WriteSources(RUVO &ruvo, const int object, const DhwSources &lists) {
  ruvo.ModKey(object, "BH-HEAT-SOURCE", TextListText(lists.sources));
  ruvo.ModKey(object, "BH-FUEL-TYPE", TextListText(lists.fuels));
  ruvo.ModKeyNumbers(object, "BH-DHW-GEN-SEFF", lists.dhwEfficiencies);
  ruvo.ModKey(object, "BH-HEAT-GEN-TYPE", TextListText(lists.types));
  ruvo.ModKeyNumbers(object, "BH-HVAC-SYSTEM-EFF", lists.systemEfficiencies);
  ruvo.ModKeyNumbers(object, "BH-LOAD", lists.loads);
}

// Combined efficiencies of several sources (the lists aligned): 1 / sum of
// load / efficiency per group, the sources heated by the space-heating boiler
// on their system efficiency, the others on their hot-water efficiency. A
// source of efficiency 0 adds nothing; a group whose sum is 0 keeps its keyword.
void WriteCombinedEfficiencies(RUVO &ruvo, const int object, const DhwSources &lists) {
  double system = 0;
  double dedicated = 0;
  for (std::size_t k = 0; k < lists.types.size(); ++k) {
    const bool fromBoiler = GenTypeId(lists.types[k]) == kDhwFromSpaceHeatingBoiler;
    const double efficiency = fromBoiler ? lists.systemEfficiencies[k] : lists.dhwEfficiencies[k];
    if (efficiency == 0)
      continue;
    (fromBoiler ? system : dedicated) += lists.loads[k] / efficiency;
  }
  if (system != 0)
    ruvo.ModKeyNumber(object, "HVAC-SYSTEM-EFF", 1 / system);
  if (dedicated != 0)
    ruvo.ModKeyNumber(object, "DHW-GEN-SEFF", 1 / dedicated);
}

} // namespace

void DHW_GENERATOR::Init(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int object = ObjectIndex();
  if (defaultedInputs.empty())
    for (const char *keyword : kDefaultedInputs)
      defaultedInputs.emplace_back(keyword, ruvo.Vtext(object, keyword));
  if (!flag || !IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
    return;
  const std::string name = ruvo.ObjectAt(object).name;
  const std::string owner = "DHW-GENERATOR [" + name + "]";
  if (ruvo.Vcodid(object, "ACTIVATED") == kDhwActivated)
    RefuseExportedElectricity(ruvo, object, owner);
  DhwSources lists = ReadSources(ruvo, object);
  RemoveDistrictHeating(lists, name);
  ClearForDistrictHeating(lists, ruvo, object, name);
  AddPrimarySource(lists, ruvo, object, owner);
  CheckAligned(lists, ruvo, object, owner);
  WriteSources(ruvo, object, lists);
  if (lists.types.size() > 1)
    WriteCombinedEfficiencies(ruvo, object, lists);
  flag = false;
}

void DHW_GENERATOR::RestoreStoreInputs(RUVO &ruvo) const {
  for (const auto &[keyword, text] : defaultedInputs)
    ruvo.ModKey(ObjectIndex(), keyword, text);
}

void DHW_GENERATOR::Init_fuel(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, PROJECTDefaults &,
                              PROJECTTables &) {
  const int object = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const std::string gas = kFuelNaturalGas.word;
  bool burnsGas = ruvo.Vcod(object, "FUEL-TYPE") == gas;
  if (!burnsGas && ruvo.Vcod(object, "CHP") != kDhwChp.word) {
    const std::deque<std::string> fuels = TextEntries(ruvo, object, "BH-FUEL-TYPE");
    if (!fuels.empty() && fuels.front() != NotGivenText())
      for (const std::string &fuel : fuels)
        burnsGas = burnsGas || fuel == gas;
  } else if (!burnsGas) {
    const int chp = ruvo.Vint(general, "CHP-POS");
    burnsGas = chp >= 1 && chp < static_cast<int>(ruvo.objects.size()) &&
               ruvo.Vcod(chp, "FUEL-TYPE") == gas;
  }
  if (burnsGas)
    ruvo.ModKey(general, "NOT-FUEL", "GAS");
}
