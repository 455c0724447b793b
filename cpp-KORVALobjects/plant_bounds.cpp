// Bounds of a user's plant by its kind: what a boiler, a heat pump, a
// chiller or a store can deliver.
#include "plant_bounds.h"

#include <algorithm>
#include <cstddef>
#include <deque>

#include "common/fatal.h"
#include "input_plausibility.h"
#include "object_kinds.h"
#include "plant_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// The code word of a keyword the object's class declares; empty otherwise.
std::string CodeWordOf(const RUVO &ruvo, const int object, const char *keyword) {
  return DeclaresKeyword(ruvo, object, keyword) ? ruvo.Vcod(object, keyword) : std::string();
}

// 0 keeps the meaning the calculation gives it (no share, no ratio).
bool WithinKind(const PlantKind &kind, const double value) {
  return value == 0 || (value >= kind.least && value <= kind.most);
}

void RefuseForKind(const RUVO &ruvo, const int object, const char *keyword, const double value,
                   const std::string &entry, const PlantKind &kind, const std::string &described,
                   const double least) {
  RefuseValue(ObjectText(ruvo, object), keyword, FormatNumber(value),
              entry + ": " + kind.what + " (" + described + ") takes " +
                  KindRangeText(kind, least));
}

void CheckGivenForKind(const RUVO &ruvo, const int object, const char *keyword,
                       const PlantKind &kind, const std::string &described) {
  if (!GivenInInput(ruvo, object, keyword))
    return;
  const double value = ruvo.Vnum(object, keyword);
  if (!WithinKind(kind, value))
    RefuseForKind(ruvo, object, keyword, value, "", kind, described, 0);
}

// Each efficiency of a bivalent heat source that carries a load divides its
// share: from kLeastEfficiency within the bound of its kind, and within the
// range of the object's single efficiency `single`.
// A list the set-up replaces (`byKind` false) takes the single's range only.
void CheckBivalentKinds(const RUVO &ruvo, const int object, const char *keyword, const char *single,
                        const BivalentSources &lists, const std::deque<double> &entries,
                        const bool byKind = true) {
  const double high = LargestAllowed(ruvo, object, single);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (!WeightedEntry(lists, k))
      continue;
    const SourceKind source =
        byKind ? EntrySourceKind(ruvo, object, lists, k) : SourceKind{nullptr, std::string()};
    const std::string entry = " in entry " + std::to_string(k + 1);
    const double value = entries[k];
    if (source.kind != nullptr) {
      PlantKind kind = *source.kind;
      if (high != kNotGiven)
        kind.most = std::min(kind.most, high);
      if (!(value >= std::max(kind.least, kLeastEfficiency) && value <= kind.most))
        RefuseForKind(ruvo, object, keyword, value, entry, kind, source.described,
                      kLeastEfficiency);
    } else if (!(value >= kLeastEfficiency && (high == kNotGiven || value <= high))) {
      RefuseValue(ObjectText(ruvo, object), keyword, FormatNumber(value),
                  entry + ": the efficiency of a bivalent heat source takes " +
                      AllowedRangeText(ruvo, object, single, kLeastEfficiency) + ", as " + single +
                      " does");
    }
  }
}

// The object's single efficiencies by the kind of its sources together.
void CheckSingleKind(const RUVO &ruvo, const int object, const BivalentSources &lists,
                     const std::initializer_list<const char *> keywords) {
  PlantKind kind{};
  if (!CombinedHeatKind(ruvo, object, lists, kind))
    return;
  const std::string described = OwnSourceKind(ruvo, object).described;
  for (const char *keyword : keywords)
    CheckGivenForKind(ruvo, object, keyword, kind, described);
}

// The CHP unit the systems find: the last one of the input.
int LastChpUnit(const RUVO &ruvo) {
  int unit = -1;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
    if (ruvo.objects[i].classindex == kKindChpGenerator)
      unit = static_cast<int>(i);
  return unit;
}

// Heat per unit of CHP fuel is HEAT-SEER times the system's ratio
// HEAT-SSEFF / HEAT-GEN-SEFF, electricity HEAT-SEER / HEAT-POWER-RATIO:
// together no more than 1.
void CheckChpThroughSystem(const RUVO &ruvo, const int system, const int unit) {
  if (unit < 0 || CodeWordOf(ruvo, system, "CHP") != kSystemChp.word ||
      !GivenInInput(ruvo, system, "HEAT-SSEFF") || !GivenInInput(ruvo, system, "HEAT-GEN-SEFF"))
    return;
  const double E = ruvo.Vnum(unit, "HEAT-SEER");
  const double R = ruvo.Vnum(unit, "HEAT-POWER-RATIO");
  const double e = ruvo.Vnum(system, "HEAT-SSEFF");
  const double g = ruvo.Vnum(system, "HEAT-GEN-SEFF");
  if (E <= 0 || R <= 0 || e <= 0 || g <= 0 || ruvo.Vnum(unit, "BUILD-CHP-SHEAT") <= 0)
    return;
  const double perFuel = E * (e / g + 1 / R);
  if (perFuel <= 1)
    return;
  RefuseValue(ObjectText(ruvo, system), "HEAT-GEN-SEFF", FormatNumber(g),
              ": with HEAT-SSEFF " + FormatNumber(e) + " it gives the heat of " +
                  ObjectText(ruvo, unit) + " (HEAT-SEER " + FormatNumber(E) +
                  ", HEAT-POWER-RATIO " + FormatNumber(R) +
                  ") more heat and electricity than its fuel holds: HEAT-SEER x (HEAT-SSEFF / "
                  "HEAT-GEN-SEFF + 1 / HEAT-POWER-RATIO) is " +
                  FormatNumber(perFuel) + ", at most 1 is allowed");
}

// "tSYS_COOL" of a system type that cools.
constexpr double kTypeCools = 1;

bool TypeCools(const RUVO &ruvo, const int system, const PROJECTTables &tables) {
  return tables.Value("tSYS_COOL", 1, ruvo.Vcodid(system, "TYPE")) == kTypeCools;
}

// A ratio `over` the system's ratio `under`, 1 when `under` is 0, as the
// zones' step takes it.
double SystemRatio(const RUVO &ruvo, const int system, const char *over, const char *under) {
  const double u = ruvo.Vnum(system, under);
  return u != 0 ? ruvo.Vnum(system, over) / u : 1;
}

// The cold that a trigeneration unit's heat gives the zones of a system per
// unit of its fuel, HEAT-SEER x HEAT-SSEFF / HEAT-GEN-SEFF x COOL-SEER x
// COOL-SSEER / COOL-GEN-SEER, within MostChpColdPerFuel.
void CheckChpColdThroughSystem(const RUVO &ruvo, const int system, const int unit,
                               const PROJECTTables &tables) {
  if (unit < 0 || !TypeCools(ruvo, system, tables) ||
      CodeWordOf(ruvo, system, "CHP") != kSystemChp.word ||
      CodeWordOf(ruvo, unit, "TRIGENERATION") != kChpTrigeneration.word ||
      ruvo.Vnum(unit, "BUILD-CHP-SCOOL") <= 0)
    return;
  const double E = ruvo.Vnum(unit, "HEAT-SEER");
  const double C = ruvo.Vnum(unit, "COOL-SEER");
  const double heat = E * SystemRatio(ruvo, system, "HEAT-SSEFF", "HEAT-GEN-SEFF");
  const double cold = heat * C * SystemRatio(ruvo, system, "COOL-SSEER", "COOL-GEN-SEER");
  const bool free = HasFreeCooling(ruvo, system);
  const double most = MostChpColdPerFuel(E, ruvo.Vnum(unit, "HEAT-POWER-RATIO"), free);
  if (!(heat > 0) || !(C > 0) || cold <= most)
    return;
  RefuseValue(ObjectText(ruvo, unit), "COOL-SEER", FormatNumber(C),
              ": through " + ObjectText(ruvo, system) + " (HEAT-SSEFF " +
                  FormatNumber(ruvo.Vnum(system, "HEAT-SSEFF")) + ", HEAT-GEN-SEFF " +
                  FormatNumber(ruvo.Vnum(system, "HEAT-GEN-SEFF")) + ", COOL-SSEER " +
                  FormatNumber(ruvo.Vnum(system, "COOL-SSEER")) + ", COOL-GEN-SEER " +
                  FormatNumber(ruvo.Vnum(system, "COOL-GEN-SEER")) + ") its heat (HEAT-SEER " +
                  FormatNumber(E) + ") gives " + FormatNumber(cold) +
                  " units of cold per unit of fuel: at most " + FormatNumber(most) +
                  ", the heat its electricity leaves through " + kAbsorptionChillerKind.what +
                  (free ? " with FREE-COOLING" : ""));
}

// The cold generator's ratio and the system's within the generator's kind,
// and for a system of a type that cools, the system's within its generator's
// as given.
void CheckCooling(const RUVO &ruvo, const int system, const PROJECTTables &tables) {
  const SourceKind generator = CoolingKind(ruvo, system);
  const bool free = HasFreeCooling(ruvo, system);
  const std::string described = generator.described + (free ? ", FREE-COOLING" : "");
  CheckGivenForKind(ruvo, system, "COOL-GEN-SEER", *generator.kind, generator.described);
  const PlantKind asSystem{generator.kind->what, 0, MostSystemCoolingRatio(*generator.kind, free)};
  CheckGivenForKind(ruvo, system, "COOL-SSEER", asSystem, described);
  if (!TypeCools(ruvo, system, tables) || !GivenInInput(ruvo, system, "COOL-SSEER") ||
      !GivenInInput(ruvo, system, "COOL-GEN-SEER"))
    return;
  const double sseer = ruvo.Vnum(system, "COOL-SSEER");
  const double seer = ruvo.Vnum(system, "COOL-GEN-SEER");
  const double most = seer * MostSystemOverGeneratorRatio(free);
  if (seer > 0 && sseer > most)
    RefuseValue(ObjectText(ruvo, system), "COOL-SSEER", FormatNumber(sseer),
                " with a COOL-GEN-SEER of " + FormatNumber(seer) +
                    (free ? ": with FREE-COOLING a system delivers at most " +
                                FormatNumber(kFreeCoolingGain) +
                                " times its generator's cold per unit of energy"
                          : ": without FREE-COOLING a system delivers at most its generator's "
                            "cold per unit of energy") +
                    "; allowed: at most " + FormatNumber(most));
}

void CheckHvacSystem(const RUVO &ruvo, const int system, const int chpUnit,
                     const PROJECTTables &tables) {
  const BivalentSources lists = ReadGivenSources(ruvo, system);
  CheckSingleKind(ruvo, system, lists, {"HEAT-SSEFF", "HEAT-GEN-SEFF"});
  CheckBivalentKinds(ruvo, system, "BH-HEAT-SSEFF", "HEAT-SSEFF", lists, lists.efficiencies);
  CheckBivalentKinds(ruvo, system, "BH-HEAT-GEN-SEFF", "HEAT-GEN-SEFF", lists,
                     lists.generatorEfficiencies);
  CheckCooling(ruvo, system, tables);
  CheckChpThroughSystem(ruvo, system, chpUnit);
  CheckChpColdThroughSystem(ruvo, system, chpUnit, tables);
}

// A store loses heat from the water it holds: none without water, and no
// more than MostStoreLoss of its volume.
void CheckStore(const RUVO &ruvo, const int generator) {
  if (!GivenInInput(ruvo, generator, "STORE-VOL") || !GivenInInput(ruvo, generator, "STORE-LOSS") ||
      CodeWordOf(ruvo, generator, "STORE-SYSTEM") != kDhwStorage.word)
    return;
  const double volume = ruvo.Vnum(generator, "STORE-VOL");
  const double loss = ruvo.Vnum(generator, "STORE-LOSS");
  if (volume == 0 && loss > 0)
    RefuseValue(ObjectText(ruvo, generator), "STORE-LOSS",
                GivenValueText(ruvo, generator, "STORE-LOSS"),
                " MJ a month with a STORE-VOL of 0 litres: a store without water loses no heat; "
                "allowed: 0, or a STORE-VOL above 0");
  else if (volume > 0 && loss > MostStoreLoss(volume))
    RefuseValue(
        ObjectText(ruvo, generator), "STORE-LOSS", GivenValueText(ruvo, generator, "STORE-LOSS"),
        " MJ a month with a STORE-VOL of " + FormatNumber(volume) +
            " l: a store of that volume loses at most " + FormatNumber(MostStoreLoss(volume)) +
            " MJ a month (water at 100 C through a bare metal surface)");
}

void CheckDhwGenerator(const RUVO &ruvo, const int generator) {
  const BivalentSources lists = ReadGivenSources(ruvo, generator);
  // The pair the generator's type takes: the space-heating generator's, or
  // its own as a dedicated hot-water generator.
  const bool fromHeating = ruvo.Vcodid(generator, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler;
  if (fromHeating) {
    CheckSingleKind(ruvo, generator, lists, {"HVAC-SYSTEM-EFF"});
    CheckBivalentKinds(ruvo, generator, "BH-HVAC-SYSTEM-EFF", "HVAC-SYSTEM-EFF", lists,
                       lists.systemEfficiencies);
    CheckBivalentKinds(ruvo, generator, "BH-DHW-GEN-SEFF", "DHW-GEN-SEFF", lists,
                       lists.dhwEfficiencies, false);
  } else {
    CheckSingleKind(ruvo, generator, lists, {"DHW-GEN-SEFF"});
    CheckBivalentKinds(ruvo, generator, "BH-DHW-GEN-SEFF", "DHW-GEN-SEFF", lists,
                       lists.dhwEfficiencies);
    CheckBivalentKinds(ruvo, generator, "BH-HVAC-SYSTEM-EFF", "HVAC-SYSTEM-EFF", lists,
                       lists.systemEfficiencies, false);
  }
  CheckStore(ruvo, generator);
}

} // namespace

void CheckPlantBounds(const RUVO &ruvo, const PROJECTDefaults & /*defaults*/,
                      const PROJECTTables &tables) {
  const int chpUnit = LastChpUnit(ruvo);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    switch (ruvo.objects[i].classindex) {
    case kKindHvac:
      CheckHvacSystem(ruvo, object, chpUnit, tables);
      break;
    case kKindDhwGenerator:
      CheckDhwGenerator(ruvo, object);
      break;
    case kKindChpGenerator:
      CheckGivenForKind(ruvo, object, "COOL-SEER", kAbsorptionChillerKind,
                        "the chiller that the unit's heat drives");
      break;
    default:
      break;
    }
  }
}
