// Input validation of an HVAC system and the natural-gas flag of the building.
#include <cstddef>
#include <deque>
#include <string>

#include "building_kind.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "exported_fuel.h"
#include "header_objects.h"
#include "heat_recovery.h"
#include "hvac.h"
#include "input_plausibility.h"
#include "library/libraryline.h"
#include "object_kinds.h"
#include "plant_kinds.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// A table cell of the system's TYPE column that marks a capability: 1 the
// type heats or cools; 0 it cannot run in mixed mode or use free cooling.
constexpr double kProvides = 1;
constexpr double kCannot = 0;

[[noreturn]] void Stop(const std::string &message) { FatalStop("\n\n" + message + "\n", true); }

bool Given(const RUVO &ruvo, const int system, const char *keyword) {
  return ruvo.Vnum(system, keyword) != kNotGiven;
}

// TYPE code ids 25 and 27 are no longer offered. The word the user gave, or
// an empty text when the type stays.
std::string ReplaceObsoleteType(RUVO &ruvo, const int system) {
  const int type = ruvo.Vcodid(system, "TYPE");
  if (type != kTypeObsoleteSplit && type != kTypeObsoleteMultiSplit)
    return std::string();
  const std::string given = ruvo.Vcod(system, "TYPE");
  WarnObsoleteReplaced(ruvo,
                       "HVAC SYSTEM type [" + given + "] has been chosen for HVAC system [" +
                           ruvo.ObjectAt(system).name + "]",
                       std::string("This system is no longer used and has been replaced by HVAC "
                                   "system '") +
                           kTypeSplit.word + "'");
  ruvo.ModKey(system, "TYPE", kTypeSplit.word);
  return given;
}

// The line that follows a stop on a keyword the replacing type needs.
std::string AfterReplacement(const std::string &given, const std::string &name, const char *keyword,
                             const char *does) {
  if (given.empty())
    return std::string();
  return "\nHVAC [" + name + "] was given TYPE " + given +
         ", which is no longer offered: it was replaced by '" + kTypeSplit.word + "', which " +
         does + ". Give " + keyword + " in HVAC [" + name + "], or choose a TYPE that is offered.";
}

// The CHP generator that CHP-POS of the GENERAL object names; a stop naming
// the system when it names none.
int ServingChpGenerator(const RUVO &ruvo, const int system, const int general) {
  const int chp = ruvo.Vint(general, "CHP-POS");
  const bool found = chp >= 0 && static_cast<std::size_t>(chp) < ruvo.objects.size() &&
                     ruvo.objects[static_cast<std::size_t>(chp)].classindex == kKindChpGenerator;
  if (!found)
    Stop("ERROR: HVAC [" + ruvo.ObjectAt(system).name +
         "] has CHP YES but the input file has no CCHP-GENERATOR object");
  return chp;
}

// A user's system that heats or cools divides its delivered heat or cold by
// its seasonal efficiency and hands over its generator's: both are given,
// the system's at least kLeastEfficiency.
// `note` follows the stop: what a replaced TYPE asks for.
void CheckEfficiencies(const RUVO &ruvo, const int system, const char *seasonal,
                       const char *generator, const std::string &note) {
  const std::string owner = "HVAC-SYSTEM [" + ruvo.ObjectAt(system).name + "]";
  if (ruvo.Vnum(system, seasonal) < kLeastEfficiency) {
    const std::string range = SystemRangeText(ruvo, system, seasonal, kLeastEfficiency);
    RefuseValue(
        owner, seasonal, GivenValueText(ruvo, system, seasonal),
        ": a system of its TYPE takes " +
            (range.empty() ? AllowedRangeText(ruvo, system, seasonal, kLeastEfficiency) : range) +
            note);
  }
  if (!GivenInInput(ruvo, system, generator))
    RecordRefusal("ERROR: Keyword " + std::string(generator) + " of " + owner +
                  " is required: a system of its TYPE hands over its generator's seasonal "
                  "efficiency (" +
                  AllowedRangeText(ruvo, system, generator, 0) + ")" + note);
}

} // namespace

void HVAC::Init(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo, PROJECTDefaults &,
                PROJECTTables &) {
  const int system = ObjectIndex();
  // The run reads both objects of every system.
  const int general = HeaderGeneral(*this, ruvo);
  HeaderCompliance(*this, ruvo);

  const std::string replaced = ReplaceObsoleteType(ruvo, system);
  ReplaceObsoleteHeatRecovery(ruvo, system, "HVAC system");

  const int type = ruvo.Vcodid(system, "TYPE");
  const std::string &name = ruvo.ObjectAt(system).name;
  const std::string coolNote =
      AfterReplacement(replaced, name, "COOL-SSEER and COOL-GEN-SEER", "makes it a cooling system");
  const std::string heatNote =
      AfterReplacement(replaced, name, "HEAT-SSEFF and HEAT-GEN-SEFF", "heats");
  if (tables.Value("tSYS_COOL", 1, type) == kProvides && !Given(ruvo, system, "COOL-SSEER"))
    Stop("ERROR: Keyword COOL-SSEER has not been defined in HVAC [" + name + "]" + coolNote);
  if (tables.Value("tSYS_HEAT", 1, type) == kProvides && !Given(ruvo, system, "HEAT-SSEFF"))
    Stop("ERROR: Keyword HEAT-SSEFF has not been defined in HVAC [" + name + "]" + heatNote);
  if (ruvo.Vcod(system, "MIXED-MODE") == "YES" && tables.Value("tMIXED_MODE", 1, type) == kCannot)
    Stop("ERROR: HVAC [" + name + "] cannot have MIXED-MODE operation");
  // The rating's reference building keeps the free cooling of the actual one.
  if (ruvo.Vcod(system, "FREE-COOLING") == "YES" &&
      tables.Value("tFREE_COOL", 1, type) == kCannot && ruvo.Vcod(general, "NOT-TYPE") != "REF")
    Stop("ERROR: HVAC [" + name + "] cannot have FREE-COOLING operation");

  // The zones' multipliers weight the system sums.
  ruvo.ModKey(system, "MULTIPLIER", "1");

  if (IsActualBuilding(ruvo, general) && type != kTypeNoSystem)
    RefuseExportedElectricity(ruvo, system, "HVAC [" + name + "]");
  if (IsActualBuilding(ruvo, general) && tables.Value("tSYS_HEAT", 1, type) == kProvides)
    CheckEfficiencies(ruvo, system, "HEAT-SSEFF", "HEAT-GEN-SEFF", heatNote);
  if (IsActualBuilding(ruvo, general) && tables.Value("tSYS_COOL", 1, type) == kProvides)
    CheckEfficiencies(ruvo, system, "COOL-SSEER", "COOL-GEN-SEER", coolNote);
  if (IsActualBuilding(ruvo, general) && type != kTypeNoSystem && bivalentPending) {
    NormaliseBivalentSources(ruvo);
    bivalentPending = false;
  }
}

void HVAC::Init_fuel(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, PROJECTDefaults &,
                     PROJECTTables &) {
  const int system = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  // The zones of a CHP system add their CHP fuel to the generator at CHP-POS.
  const bool chp = ruvo.Vcod(system, "CHP") == "YES";
  const int generator = chp ? ServingChpGenerator(ruvo, system, general) : -1;

  if (ruvo.Vcod(system, "FUEL-TYPE") == kFuelNaturalGas.word) {
    ruvo.ModKey(general, "NOT-FUEL", "GAS");
    return;
  }
  if (chp) {
    if (ruvo.Vcod(generator, "FUEL-TYPE") == kFuelNaturalGas.word)
      ruvo.ModKey(general, "NOT-FUEL", "GAS");
    return;
  }
  const std::deque<std::string> fuels = ruvo.Vltext(system, "BH-FUEL-TYPE");
  if (fuels.empty() || fuels.front() == kMissingValueText)
    return;
  for (const std::string &fuel : fuels)
    if (fuel == kFuelNaturalGas.word) {
      ruvo.ModKey(general, "NOT-FUEL", "GAS");
      return;
    }
}
