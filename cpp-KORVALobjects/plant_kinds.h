#pragma once
#include <cstddef>
#include <string>

#include "hvac/bivalent_sources.h"
#include "store/ruvo.h"

// The kinds of heating, hot-water and cooling plant and what each delivers
// per unit of what it draws: the one table that the reading of a user's
// building and the check of a calculated building both take their bounds
// from. The kind follows from what the plant draws (its fuel), its generator
// type and its system type; a heat-source word counts only where those leave
// open whether it is a heat pump, and never a default the user did not give.

struct PlantKind {
  const char *what;
  double least; // 0: no bound below the keyword's own
  double most;
};

// Heat delivered per unit of what is drawn.
extern const PlantKind kBurnerKind;           // burns its fuel
extern const PlantKind kElectricHeaterKind;   // resistance heating
extern const PlantKind kHeatNetworkKind;      // bought or waste heat passed on
extern const PlantKind kElectricHeatPumpKind; // a heat pump on electricity
extern const PlantKind kFuelHeatPumpKind;     // absorption or engine-driven
extern const PlantKind kElectricPlantKind;    // on electricity, heat pump or not
// Cold delivered per unit of what is drawn, by the cold generator.
extern const PlantKind kVapourCompressionKind;
extern const PlantKind kAbsorptionChillerKind;
extern const PlantKind kFuelChillerKind;

// What a source draws, by the fuel it is charged (a fuel word the
// calculation does not know counts as natural gas, as it charges it).
enum class Draws { kBurntFuel, kElectricity, kBoughtHeat, kNothing };
Draws DrawsOf(const std::string &fuel);

// What the input says of one heat source. An empty word is one the input
// does not give.
struct HeatSourceWords {
  std::string fuel;          // the fuel charged, given or not
  std::string heatSource;    // HEAT-SOURCE or a BH-HEAT-SOURCE entry
  std::string generatorType; // hot water: HEAT-GEN-TYPE or a BH-HEAT-GEN-TYPE entry
  int systemType = 0;        // the HVAC TYPE code id of a system's own source
};

// The kind of one heat source; null for one of no bound of its own (heat of
// the sun on electricity, a fuel that is not drawn).
const PlantKind *HeatSourceKind(const HeatSourceWords &words);

// A source of an HVAC system or a hot-water generator with its kind and the
// words that gave it, for a message ("LTHW boiler on Natural Gas").
struct SourceKind {
  const PlantKind *kind = nullptr;
  std::string described;
};

// The system's or generator's own (primary) source, from its keywords.
SourceKind OwnSourceKind(const RUVO &ruvo, int object);
// Entry k of its bivalent lists (ReadGivenSources). The set-up gives every
// entry of a hot-water generator that is not heated by the space heating the
// generator's own HEAT-SOURCE: such an entry is judged by that, its generator
// type and its fuel. A list entry that is the definitions' default of the
// object's own keyword, which the input leaves out, may be the set-up's copy
// of that default: it says nothing.
SourceKind EntrySourceKind(const RUVO &ruvo, int object, const BivalentSources &lists,
                           std::size_t k);

// A source whose BH-LOAD entry is 0 carries no load and is not weighted.
bool WeightedEntry(const BivalentSources &lists, std::size_t k);

// The bound of the object's single efficiency (HEAT-SSEFF, DHW-GEN-SEFF, and
// what a processed model holds there: the weighted mean of its sources):
// its own kind, or with bivalent sources the largest bound of its own and
// theirs with no bound below; false when one of them has no bound of its own.
bool CombinedHeatKind(const RUVO &ruvo, int object, const BivalentSources &lists, PlantKind &kind);

// The cold generator of an HVAC system: CHILLER-TYPE where the input gives
// it, else its cooling fuel FUEL-TYPE-COOL.
SourceKind CoolingKind(const RUVO &ruvo, int system);

// The largest system ratio COOL-SSEER of a cold generator's kind. Free
// cooling meets part of the season's cold without the generator, so the
// system's ratio may exceed its generator's by up to kFreeCoolingGain.
inline constexpr double kFreeCoolingGain = 10; // free cooling meeting 9/10 of the cold
double MostSystemCoolingRatio(const PlantKind &generator, bool freeCooling);
// The largest COOL-SSEER over COOL-GEN-SEER: the distribution only loses
// cold (1) unless free cooling adds to it.
double MostSystemOverGeneratorRatio(bool freeCooling);
// True when the system has FREE-COOLING "YES".
bool HasFreeCooling(const RUVO &ruvo, int system);

// The most cold a CHP unit's heat gives per unit of its fuel: the heat its
// electricity leaves, 1 - HEAT-SEER / HEAT-POWER-RATIO, through a
// heat-driven chiller at its largest system ratio.
double MostChpColdPerFuel(double heatSeer, double heatPowerRatio, bool freeCooling);

// The most a hot-water store of `litres` loses in an average month (MJ):
// its water at 100 C in surroundings at 0 C through a bare metal surface
// (10 W/m2K, convection and radiation) of a slim cylinder's area,
// 10 x V^(2/3) m2 for V m3.
double MostStoreLoss(double litres);

// "from 0.01 to 1.11 for a heat source that burns its fuel (LTHW boiler on
// Natural Gas)": the range of an HVAC system's HEAT-SSEFF or COOL-SSEER by its
// kind, from `least`; empty when its kind has no bound of its own.
std::string SystemRangeText(const RUVO &ruvo, int system, const std::string &keyword, double least);

// "from L to U" or "at most U" of a kind, the lower bound raised to `least`.
std::string KindRangeText(const PlantKind &kind, double least);
