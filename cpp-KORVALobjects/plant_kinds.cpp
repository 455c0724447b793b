// The kinds of plant by what they draw and their types, with the bounds of
// what each delivers per unit drawn.
#include "plant_kinds.h"

#include <algorithm>
#include <cmath>

#include "common/auxiliar.h"
#include "input_plausibility.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"

// Heat per unit drawn. A burner gives at most the gross calorific value of
// its fuel: stated on the net value, at most the ratio of gross to net, 1.11
// for natural gas, the largest of the fuels burnt here. Electric heating and a
// heat exchanger on a network pass on no more than they take. Seasonal
// coefficients of performance of electric heat pumps (EN 14825) lie from 2 to
// 6: below 1 a heat pump gives less than a resistance heater, 8 is beyond the
// best ground-source units. Gas absorption heat pumps reach a seasonal gas
// utilisation of about 1.5 (EN 12309), engine-driven ones about 1.7.
const PlantKind kBurnerKind{"a heat source that burns its fuel", 0, 1.11};
const PlantKind kElectricHeaterKind{"direct electric heating", 0, 1};
const PlantKind kHeatNetworkKind{"heat taken from a network or waste heat", 0, 1};
const PlantKind kElectricHeatPumpKind{"an electric heat pump", 1, 8};
const PlantKind kFuelHeatPumpKind{"a fuel-driven heat pump", 0, 2.5};
const PlantKind kElectricPlantKind{"heating on electricity, a heat pump or not", 0, 8};
// Cold per unit drawn. Seasonal energy efficiency ratios of electric chillers
// and air conditioners (EN 14825) lie from 3 to about 10 for the best split
// units: 12 is beyond them. An absorption chiller's coefficient is at most
// 1.7 (triple effect); an engine-driven chiller's cold per unit of fuel is
// at most its engine's 45 % times a compressor's seasonal ratio of 6 to 7.
const PlantKind kVapourCompressionKind{"a vapour-compression chiller or heat pump on electricity",
                                       0, 12};
const PlantKind kAbsorptionChillerKind{"an absorption chiller", 0, 2};
const PlantKind kFuelChillerKind{"a chiller driven by burning its fuel", 0, 3};

namespace {

// What a word or a type says of a heat source.
enum class Says { kNothing, kHeatPump, kNotHeatPump, kSunHeat };

constexpr char kHeatPumpPrefix[] = "Heat pump";

bool StartsWith(const std::string &text, const char *prefix) { return text.rfind(prefix, 0) == 0; }

// "Other heat source" leaves the kind open; any other word but a heat pump
// names a source that is none.
Says WordSays(const std::string &source) {
  if (source.empty() || source == kHeatSourceOther.word)
    return Says::kNothing;
  if (StartsWith(source, kHeatPumpPrefix))
    return Says::kHeatPump;
  if (source == kHeatSourceSolar.word)
    return Says::kSunHeat;
  return Says::kNotHeatPump;
}

// Split and water-loop systems heat by their refrigerant cycle; a hot-water
// heat pump is one by its type, a boiler or an instantaneous heater is none.
Says TypeSays(const HeatSourceWords &words) {
  for (const CodeWord &type :
       {kTypeSplit, kTypeObsoleteSplit, kTypeObsoleteMultiSplit, kTypeWaterLoopHeatPump})
    if (words.systemType == type.id)
      return Says::kHeatPump;
  if (words.generatorType == kDhwHeatPumpType.word)
    return Says::kHeatPump;
  for (const CodeWord &type : {kDhwDedicatedBoiler, kDhwInstantaneous, kDhwInstantaneousCombi})
    if (words.generatorType == type.word)
      return Says::kNotHeatPump;
  return Says::kNothing;
}

// The types first: the word counts where they leave it open.
Says SourceSays(const HeatSourceWords &words) {
  const Says type = TypeSays(words);
  return type != Says::kNothing ? type : WordSays(words.heatSource);
}

// The code word the input gives, or empty.
std::string GivenWord(const RUVO &ruvo, const int object, const char *keyword) {
  return GivenInInput(ruvo, object, keyword) ? ruvo.Vcod(object, keyword) : std::string();
}

// The default text of a keyword in the definitions.
std::string DefaultWord(const RUVO &ruvo, const int object, const char *keyword) {
  const BObject &record = ruvo.ObjectAt(object);
  const Objeto *definition = ruvo.ClassOf(record);
  std::string word;
  if (definition != nullptr)
    for (const int row : ruvo.KeywordRows(record, keyword))
      word = definition->props[static_cast<std::size_t>(row)].defval;
  return word;
}

// A list entry: empty when it may be the set-up's copy of the own keyword's
// default that the input leaves out.
std::string EntryWord(const RUVO &ruvo, const int object, const char *ownKeyword,
                      const std::deque<std::string> &entries, const std::size_t k) {
  const std::string word = EntryOr(entries, k, std::string());
  if (!GivenInInput(ruvo, object, ownKeyword) && word == DefaultWord(ruvo, object, ownKeyword))
    return std::string();
  return word;
}

// "LTHW boiler on Natural Gas"; `type` names a system type that gave the kind.
std::string Described(const HeatSourceWords &words, const std::string &type) {
  std::string what = words.heatSource;
  if (!words.generatorType.empty())
    what += (what.empty() ? "HEAT-GEN-TYPE " : ", HEAT-GEN-TYPE ") + words.generatorType;
  if (!type.empty())
    what += (what.empty() ? "TYPE " : ", TYPE ") + type;
  return what.empty() ? words.fuel : what + " on " + words.fuel;
}

bool IsDhwGenerator(const RUVO &ruvo, const int object) {
  return ruvo.ObjectAt(object).classindex == kKindDhwGenerator;
}

// A hot-water generator heated by the space heating: the set-up gives every
// entry its generator type and keeps their heat sources; any other generator
// keeps their types and gives every entry its own HEAT-SOURCE.
bool HeatedBySpaceHeating(const RUVO &ruvo, const int generator) {
  return ruvo.Vcodid(generator, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler;
}

} // namespace

Draws DrawsOf(const std::string &fuel) {
  const int id = FuelTypeId(fuel);
  if (id == kFuelElectricity)
    return Draws::kElectricity;
  if (id == kFuelDisplacedElectricity)
    return Draws::kNothing;
  if (id >= kFuelWasteHeat)
    return Draws::kBoughtHeat;
  return Draws::kBurntFuel;
}

const PlantKind *HeatSourceKind(const HeatSourceWords &words) {
  switch (DrawsOf(words.fuel)) {
  case Draws::kBoughtHeat:
    return &kHeatNetworkKind;
  case Draws::kNothing:
    return nullptr;
  case Draws::kBurntFuel:
    return SourceSays(words) == Says::kHeatPump ? &kFuelHeatPumpKind : &kBurnerKind;
  case Draws::kElectricity:
    break;
  }
  switch (SourceSays(words)) {
  case Says::kHeatPump:
    return &kElectricHeatPumpKind;
  case Says::kNotHeatPump:
    return &kElectricHeaterKind;
  case Says::kSunHeat:
    return nullptr;
  case Says::kNothing:
    break;
  }
  return &kElectricPlantKind;
}

SourceKind OwnSourceKind(const RUVO &ruvo, const int object) {
  HeatSourceWords words;
  words.fuel = ruvo.Vcod(object, "FUEL-TYPE");
  words.heatSource = GivenWord(ruvo, object, "HEAT-SOURCE");
  std::string type;
  if (IsDhwGenerator(ruvo, object)) {
    words.generatorType = GivenWord(ruvo, object, "HEAT-GEN-TYPE");
  } else {
    words.systemType = ruvo.Vcodid(object, "TYPE");
    if (TypeSays(words) != Says::kNothing)
      type = ruvo.Vcod(object, "TYPE");
  }
  return {HeatSourceKind(words), Described(words, type)};
}

SourceKind EntrySourceKind(const RUVO &ruvo, const int object, const BivalentSources &lists,
                           const std::size_t k) {
  HeatSourceWords words;
  words.fuel = EntryOr(lists.fuels, k, std::string());
  if (!IsDhwGenerator(ruvo, object) || HeatedBySpaceHeating(ruvo, object)) {
    words.heatSource = EntryWord(ruvo, object, "HEAT-SOURCE", lists.sources, k);
  } else {
    words.heatSource = GivenWord(ruvo, object, "HEAT-SOURCE");
    words.generatorType = EntryWord(ruvo, object, "HEAT-GEN-TYPE", lists.types, k);
  }
  return {HeatSourceKind(words), Described(words, std::string())};
}

bool WeightedEntry(const BivalentSources &lists, const std::size_t k) {
  return k >= lists.loads.size() || lists.loads[k] != 0;
}

bool CombinedHeatKind(const RUVO &ruvo, const int object, const BivalentSources &lists,
                      PlantKind &kind) {
  const PlantKind *own = OwnSourceKind(ruvo, object).kind;
  if (own == nullptr)
    return false;
  kind = *own;
  const std::size_t count =
      std::max({lists.sources.size(), lists.fuels.size(), lists.types.size()});
  if (count == 0)
    return true;
  kind = PlantKind{"a plant of several heat sources, the largest bound of theirs", 0, own->most};
  for (std::size_t k = 0; k < count; ++k) {
    if (!WeightedEntry(lists, k))
      continue;
    const PlantKind *source = EntrySourceKind(ruvo, object, lists, k).kind;
    if (source == nullptr)
      return false;
    kind.most = std::max(kind.most, source->most);
  }
  return true;
}

SourceKind CoolingKind(const RUVO &ruvo, const int system) {
  const std::string chiller = GivenWord(ruvo, system, "CHILLER-TYPE");
  const std::string fuel =
      DeclaresKeyword(ruvo, system, "FUEL-TYPE-COOL") ? ruvo.Vcod(system, "FUEL-TYPE-COOL") : "";
  if (chiller == kAbsorptionChiller.word)
    return {&kAbsorptionChillerKind, "CHILLER-TYPE " + chiller};
  const std::string described = (chiller.empty() ? "" : "CHILLER-TYPE " + chiller + " on ") + fuel;
  if (!fuel.empty() && DrawsOf(fuel) == Draws::kBurntFuel)
    return {&kFuelChillerKind, described};
  return {&kVapourCompressionKind, described};
}

double MostSystemCoolingRatio(const PlantKind &generator, const bool freeCooling) {
  return generator.most * MostSystemOverGeneratorRatio(freeCooling);
}

double MostSystemOverGeneratorRatio(const bool freeCooling) {
  return freeCooling ? kFreeCoolingGain : 1;
}

bool HasFreeCooling(const RUVO &ruvo, const int system) {
  return DeclaresKeyword(ruvo, system, "FREE-COOLING") &&
         ruvo.Vcod(system, "FREE-COOLING") == kSystemFreeCooling.word;
}

double MostChpColdPerFuel(const double heatSeer, const double heatPowerRatio,
                          const bool freeCooling) {
  const double power = heatPowerRatio > 0 ? heatSeer / heatPowerRatio : 0;
  return std::max(1 - power, 0.0) * MostSystemCoolingRatio(kAbsorptionChillerKind, freeCooling);
}

double MostStoreLoss(const double litres) {
  constexpr double kSurfacePerVolume = 10;    // m2 per (m3)^(2/3)
  constexpr double kBareSurfaceTransfer = 10; // W/m2K
  constexpr double kLargestExcess = 100;      // K
  constexpr double kSecondsOfAverageMonth = 365.0 / 12 * 86400;
  const double cubicMetres = std::max(litres, 0.0) / 1000;
  const double area = kSurfacePerVolume * std::cbrt(cubicMetres * cubicMetres);
  return kBareSurfaceTransfer * kLargestExcess * area * kSecondsOfAverageMonth / 1e6;
}

std::string KindRangeText(const PlantKind &kind, const double least) {
  const double low = std::max(kind.least, least);
  return low > 0 ? "from " + FormatNumber(low) + " to " + FormatNumber(kind.most)
                 : "at most " + FormatNumber(kind.most);
}

std::string SystemRangeText(const RUVO &ruvo, const int system, const std::string &keyword,
                            const double least) {
  if (keyword == "COOL-SSEER") {
    const SourceKind generator = CoolingKind(ruvo, system);
    const bool free = HasFreeCooling(ruvo, system);
    const PlantKind asSystem{generator.kind->what, 0,
                             MostSystemCoolingRatio(*generator.kind, free)};
    return KindRangeText(asSystem, least) + " for " + asSystem.what + " (" + generator.described +
           (free ? ", FREE-COOLING" : "") + ")";
  }
  PlantKind kind{};
  if (!CombinedHeatKind(ruvo, system, ReadGivenSources(ruvo, system), kind))
    return std::string();
  return KindRangeText(kind, least) + " for " + kind.what + " (" +
         OwnSourceKind(ruvo, system).described + ")";
}
