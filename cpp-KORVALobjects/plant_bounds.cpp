// Bounds of a user's plant by its kind: what a boiler, a heat pump, a
// chiller, a store, a photovoltaic array or a wind turbine can deliver.
#include "plant_bounds.h"

#include <algorithm>
#include <cstddef>
#include <deque>

#include "common/fatal.h"
#include "input_plausibility.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// Heat delivered per unit of what the plant takes in, by kind. A burner gives
// at most the gross calorific value of its fuel; an efficiency stated on the
// net value reaches at most the ratio of gross to net, 1.11 for natural gas,
// the largest of the fuels burnt here. Electric heating and a heat exchanger
// on a network pass on no more than they take. Seasonal coefficients of
// performance of electric heat pumps lie from 2 to 6: below 1 a heat pump
// gives less than a resistance heater, 8 is beyond the best ground-source
// units. Fuel-driven heat pumps (absorption, engine-driven) reach a gas
// utilisation of about 1.7. An absorption chiller's coefficient is at most
// 1.7 (triple effect).
constexpr PlantKind kBurner{"a heat source that burns its fuel", 0, kMostBurnerEfficiency};
constexpr PlantKind kElectricHeater{"direct electric heating", 0, 1};
constexpr PlantKind kHeatNetwork{"heat taken from a network or waste heat", 0, 1};
constexpr PlantKind kElectricHeatPump{"an electric heat pump", 1, 8};
constexpr PlantKind kFuelHeatPump{"a fuel-driven heat pump", 0, 2.5};
constexpr PlantKind kAbsorptionChiller{"an absorption chiller", 0, 2};

// Code words of the heat sources and fuels that name a kind; the same texts
// in the HVAC systems', the hot-water generators' and the bivalent lists.
constexpr char kElectricity[] = "Grid Supplied Electricity";
constexpr const char *kDisplacedElectricity = kFuelDisplacedElectricity.word;
constexpr char kElectricHeatPumpPrefix[] = "Heat pump (electric)";
constexpr char kFuelHeatPumpPrefix[] = "Heat pump (gas/oil)";
constexpr const char *kUnboundedSources[] = {kHeatSourceSolar.word, kHeatSourceOther.word};
constexpr char kDirectElectric[] = "Direct or storage electric heater";
constexpr const char *kNetworkSources[] = {kHeatSourceDistrict.word};
constexpr const char *kNetworkFuels[] = {kFuelDistrict.word, "Waste Heat"};
constexpr const char *kHeatPumpGenerator = kDhwHeatPumpType.word;
constexpr char kAbsorption[] = "ABSORPTION";

// The code word of a keyword the object's class declares; empty otherwise.
std::string CodeWordOf(const RUVO &ruvo, const int object, const char *keyword) {
  const auto &keys = ruvo.ObjectAt(object).keys;
  return keys.find(keyword) != keys.end() ? ruvo.Vcod(object, keyword) : std::string();
}

bool StartsWith(const std::string &text, const char *prefix) { return text.rfind(prefix, 0) == 0; }

template <std::size_t N> bool OneOf(const std::string &text, const char *const (&words)[N]) {
  return std::find(std::begin(words), std::end(words), text) != std::end(words);
}

std::string KindRangeText(const PlantKind &kind) {
  return kind.least > 0 ? "from " + FormatNumber(kind.least) + " to " + FormatNumber(kind.most)
                        : "at most " + FormatNumber(kind.most);
}

// 0 keeps the meaning the calculation gives it (no share, no ratio).
bool WithinKind(const PlantKind &kind, const double value) {
  return value == 0 || (value >= kind.least && value <= kind.most);
}

void RefuseForKind(const RUVO &ruvo, const int object, const char *keyword, const double value,
                   const std::string &entry, const PlantKind &kind, const std::string &described) {
  RefuseValue(ObjectText(ruvo, object), keyword, FormatNumber(value),
              entry + ": " + kind.what + " (" + described + ") takes " + KindRangeText(kind));
}

void CheckGivenForKind(const RUVO &ruvo, const int object, const char *keyword,
                       const PlantKind *kind, const std::string &described) {
  if (kind == nullptr || !GivenInInput(ruvo, object, keyword))
    return;
  const double value = ruvo.Vnum(object, keyword);
  if (!WithinKind(*kind, value))
    RefuseForKind(ruvo, object, keyword, value, "", *kind, described);
}

std::string Described(const std::string &source, const std::string &fuel) {
  return source.empty() ? fuel : fuel.empty() ? source : source + " on " + fuel;
}

std::deque<std::string> GivenTexts(const RUVO &ruvo, const int object, const char *keyword) {
  if (!GivenInInput(ruvo, object, keyword))
    return {};
  std::deque<std::string> texts = ruvo.Vltext(object, keyword);
  if (texts.size() == 1 && texts.front() == kMissingValueText)
    texts.clear();
  return texts;
}

std::string EntryOrEmpty(const std::deque<std::string> &texts, const std::size_t k) {
  return k < texts.size() ? texts[k] : std::string();
}

// The bivalent heat sources of an object as its input gives them.
struct BivalentSources {
  std::deque<double> loads;
  std::deque<std::string> sources, fuels, types;

  BivalentSources(const RUVO &ruvo, const int object, const char *generatorTypes)
      : sources(GivenTexts(ruvo, object, "BH-HEAT-SOURCE")),
        fuels(GivenTexts(ruvo, object, "BH-FUEL-TYPE")) {
    if (GivenInInput(ruvo, object, "BH-LOAD"))
      loads = ruvo.Vlnum(object, "BH-LOAD");
    if (generatorTypes != nullptr)
      types = GivenTexts(ruvo, object, generatorTypes);
  }
  std::size_t Count() const { return std::max({sources.size(), fuels.size(), types.size()}); }
  // A source the input gives no load is not weighted.
  bool Weighted(const std::size_t k) const { return k >= loads.size() || loads[k] != 0; }
  const PlantKind *Kind(const std::size_t k) const {
    return HeatSourceKind(EntryOrEmpty(sources, k), EntryOrEmpty(fuels, k),
                          EntryOrEmpty(types, k) == kHeatPumpGenerator);
  }
};

// The bivalent list `keyword` of an object: each entry with a load, by the
// kind of the entry's heat source, fuel and (hot water) generator type.
void CheckBivalentKinds(const RUVO &ruvo, const int object, const char *keyword,
                        const BivalentSources &bivalent) {
  if (!GivenInInput(ruvo, object, keyword))
    return;
  const std::deque<double> entries = ruvo.Vlnum(object, keyword);
  if (entries.size() == 1 && entries.front() == kMissingValue)
    return;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const PlantKind *kind = bivalent.Kind(k);
    if (bivalent.Weighted(k) && kind != nullptr && !WithinKind(*kind, entries[k]))
      RefuseForKind(ruvo, object, keyword, entries[k], " in entry " + std::to_string(k + 1), *kind,
                    Described(EntryOrEmpty(bivalent.sources, k), EntryOrEmpty(bivalent.fuels, k)));
  }
}

// The bound of an object's single efficiency: its own kind's, or with
// bivalent sources (whose weighted mean a processed model holds there) the
// largest of theirs and its own; none when one of them has none.
bool SingleKind(const PlantKind *own, const BivalentSources &bivalent, PlantKind &kind) {
  if (own == nullptr)
    return false;
  kind = *own;
  if (bivalent.Count() == 0)
    return true;
  kind = PlantKind{"a plant of several heat sources, the largest bound of theirs", 0, own->most};
  for (std::size_t k = 0; k < bivalent.Count(); ++k) {
    const PlantKind *source = bivalent.Kind(k);
    if (!bivalent.Weighted(k))
      continue;
    if (source == nullptr)
      return false;
    kind.most = std::max(kind.most, source->most);
  }
  return true;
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
  FatalStop("\nERROR: Keywords HEAT-SSEFF (" + FormatNumber(e) + ") and HEAT-GEN-SEFF (" +
                FormatNumber(g) + ") of " + ObjectText(ruvo, system) + " give the heat of " +
                ObjectText(ruvo, unit) + " (HEAT-SEER " + FormatNumber(E) + ", HEAT-POWER-RATIO " +
                FormatNumber(R) +
                ") more heat and electricity than its fuel holds: HEAT-SEER x (HEAT-SSEFF / "
                "HEAT-GEN-SEFF + 1 / HEAT-POWER-RATIO) is " +
                FormatNumber(perFuel) + ", at most 1 is allowed\n",
            true);
}

void CheckHvacSystem(const RUVO &ruvo, const int system, const int chpUnit) {
  const std::string source = CodeWordOf(ruvo, system, "HEAT-SOURCE");
  const std::string fuel = CodeWordOf(ruvo, system, "FUEL-TYPE");
  const BivalentSources bivalent(ruvo, system, nullptr);
  PlantKind kind{};
  if (SingleKind(HeatSourceKind(source, fuel, false), bivalent, kind))
    for (const char *keyword : {"HEAT-SSEFF", "HEAT-GEN-SEFF"})
      CheckGivenForKind(ruvo, system, keyword, &kind, Described(source, fuel));
  for (const char *keyword : {"BH-HEAT-SSEFF", "BH-HEAT-GEN-SEFF"})
    CheckBivalentKinds(ruvo, system, keyword, bivalent);
  if (CodeWordOf(ruvo, system, "CHILLER-TYPE") == kAbsorption)
    for (const char *keyword : {"COOL-SSEER", "COOL-GEN-SEER"})
      CheckGivenForKind(ruvo, system, keyword, &kAbsorptionChiller, "CHILLER-TYPE ABSORPTION");
  CheckChpThroughSystem(ruvo, system, chpUnit);
}

// A store of 0 litres holds no water to lose heat from.
void CheckStore(const RUVO &ruvo, const int generator) {
  if (!GivenInInput(ruvo, generator, "STORE-VOL") || ruvo.Vnum(generator, "STORE-VOL") != 0 ||
      !GivenInInput(ruvo, generator, "STORE-LOSS") || !(ruvo.Vnum(generator, "STORE-LOSS") > 0) ||
      CodeWordOf(ruvo, generator, "STORE-SYSTEM") != kDhwStorage.word)
    return;
  RefuseValue(ObjectText(ruvo, generator), "STORE-LOSS",
              GivenValueText(ruvo, generator, "STORE-LOSS"),
              " MJ a month with a STORE-VOL of 0 litres: a store without water loses no heat; "
              "allowed: 0, or a STORE-VOL above 0");
}

void CheckDhwGenerator(const RUVO &ruvo, const int generator) {
  const std::string source = CodeWordOf(ruvo, generator, "HEAT-SOURCE");
  const std::string fuel = CodeWordOf(ruvo, generator, "FUEL-TYPE");
  const bool heatPump = CodeWordOf(ruvo, generator, "HEAT-GEN-TYPE") == kDhwHeatPumpType.word;
  const BivalentSources bivalent(ruvo, generator, "BH-HEAT-GEN-TYPE");
  PlantKind kind{};
  const bool bounded = SingleKind(HeatSourceKind(source, fuel, heatPump), bivalent, kind);
  const std::string described =
      Described(source, fuel) +
      (heatPump ? std::string(", HEAT-GEN-TYPE ") + kHeatPumpGenerator : std::string());
  // The pair the generator's type takes: the space-heating generator's, or
  // its own as a dedicated hot-water generator.
  const bool fromHeating =
      CodeWordOf(ruvo, generator, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler.word;
  CheckGivenForKind(ruvo, generator, fromHeating ? "HVAC-SYSTEM-EFF" : "DHW-GEN-SEFF",
                    bounded ? &kind : nullptr, described);
  CheckBivalentKinds(ruvo, generator, fromHeating ? "BH-HVAC-SYSTEM-EFF" : "BH-DHW-GEN-SEFF",
                     bivalent);
  CheckStore(ruvo, generator);
}

// The largest peak per m2 of the library's module types.
double LargestModulePeak(const PROJECTTables &tables) {
  double largest = 0;
  for (int column = 1; column <= 100; ++column) {
    const double peak = tables.Value("T102_PVS_PEAK", 1, column);
    if (peak == kMissingValue)
      break;
    largest = std::max(largest, peak);
  }
  return largest;
}

// A library without module peaks gives no bound.
void CheckPhotovoltaic(const RUVO &ruvo, const int array, const double largestPeak) {
  if (largestPeak <= 0 || !GivenInInput(ruvo, array, "KW-PK") ||
      ruvo.Vnum(array, "KW-PK") == kMissingValue)
    return;
  const double area = ruvo.Vnum(array, "AREA");
  const double bound = std::max(area, 0.0) * kModulePeakMargin * largestPeak;
  if (ruvo.Vnum(array, "KW-PK") > bound)
    RefuseValue(ObjectText(ruvo, array), "KW-PK", GivenValueText(ruvo, array, "KW-PK"),
                " kW on an AREA of " + FormatNumber(area) + " m2: an array takes at most " +
                    FormatNumber(bound) + " kW, its area times " +
                    FormatNumber(kModulePeakMargin * largestPeak) +
                    " kW/m2 (twice the library's largest module peak)");
}

// A turbine of no rated power is taken as a small one, as the efficiency
// table takes it: below the library's size that separates the two.
void CheckWindTurbine(const RUVO &ruvo, const int turbine, const double smallTurbine) {
  const double area = ruvo.Vnum(turbine, "AREA");
  const double power = ruvo.Vnum(turbine, "POWER");
  const bool rated = power > 0;
  const double bound = (rated ? power : std::max(smallTurbine, 0.0)) * kLargestSweptAreaPerKw;
  if (area <= bound)
    return;
  RefuseValue(ObjectText(ruvo, turbine), "AREA", GivenValueText(ruvo, turbine, "AREA"),
              rated ? " m2 for a POWER of " + FormatNumber(power) +
                          " kW: a turbine sweeps at most " + FormatNumber(kLargestSweptAreaPerKw) +
                          " m2 per kW of its rated power, here " + FormatNumber(bound) + " m2"
                    : " m2 without a POWER, which takes it as a turbine below " +
                          FormatNumber(smallTurbine) + " kW: at most " + FormatNumber(bound) +
                          " m2 (" + FormatNumber(kLargestSweptAreaPerKw) +
                          " m2 per kW); give the turbine's rated POWER");
}

} // namespace

const PlantKind *HeatSourceKind(const std::string &source, const std::string &fuel,
                                const bool heatPumpGenerator) {
  const bool electric = fuel == kElectricity;
  if (StartsWith(source, kElectricHeatPumpPrefix) || (heatPumpGenerator && electric))
    return &kElectricHeatPump;
  if (StartsWith(source, kFuelHeatPumpPrefix) || heatPumpGenerator)
    return &kFuelHeatPump;
  if (OneOf(source, kUnboundedSources) || fuel == kDisplacedElectricity)
    return nullptr;
  if (source == kDirectElectric || electric)
    return &kElectricHeater;
  if (OneOf(source, kNetworkSources) || OneOf(fuel, kNetworkFuels))
    return &kHeatNetwork;
  return &kBurner;
}

void CheckPlantBounds(const RUVO &ruvo, const PROJECTDefaults &defaults,
                      const PROJECTTables &tables) {
  const int chpUnit = LastChpUnit(ruvo);
  const double smallTurbine = defaults.Value("dWind_size");
  const double largestPeak = LargestModulePeak(tables);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    switch (ruvo.objects[i].classindex) {
    case kKindHvac:
      CheckHvacSystem(ruvo, object, chpUnit);
      break;
    case kKindDhwGenerator:
      CheckDhwGenerator(ruvo, object);
      break;
    case kKindChpGenerator:
      CheckGivenForKind(ruvo, object, "COOL-SEER", &kAbsorptionChiller,
                        "the chiller that the unit's heat drives");
      break;
    case kKindPhotovoltaic:
      CheckPhotovoltaic(ruvo, object, largestPeak);
      break;
    case kKindWindGenerator:
      CheckWindTurbine(ruvo, object, smallTurbine);
      break;
    default:
      break;
    }
  }
}
