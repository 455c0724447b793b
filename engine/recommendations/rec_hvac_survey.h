#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "rec_hvac_weighting.h"

// The building-wide conditions that make an HVAC measure apply.
enum class HvacFlag {
  kElectric,        // electric heat generator below REC_DEF7
  kTimeControl,     // no central time, room time nor optimum-start control
  kRoomTime,        // no room time control
  kRoomTemperature, // no room temperature control
  kOptimumStart,    // no optimum start
  kWeatherComp,     // no weather compensation
  kDefaultHeat,     // heat generator efficiency from the defaults
  kGasLpgOil,       // natural gas, LPG or oil
  kGas,             // natural gas
  kLpgOil,          // LPG or oil
  kCoal,            // coal
  kUpgrade,         // set by the heating ratings on gas, LPG or oil
  kPoor,            // a heating rating POOR
  kCooling,         // a cooling rating FAIR or POOR
  kDefaultCool,     // cold generator EER from the defaults
  kDuct,            // ducted cooling leaking 5 % or more
  kCount,
};

struct HvacFlags {
  bool on[static_cast<int>(HvacFlag::kCount)] = {};
  bool operator()(const HvacFlag f) const { return on[static_cast<int>(f)]; }
  void Set(const HvacFlag f) { on[static_cast<int>(f)] = true; }
};

// Sums of a survey over the heating (or cooling) systems: primary energy P,
// price-weighted energy E and CO2 C before any measure; payback factor x P,
// efficiency x P and efficiency x C.
struct SurveySums {
  double P = 0;
  double E = 0;
  double C = 0;
  double FP = 0;
  double etaP = 0;
  double etaC = 0;
};

// Heating survey over the heating systems, setting the fuel and control flags.
SurveySums HeatingSurvey(PROJECTDefaults &defaults, const WeightingLibrary &library,
                         const std::vector<HvacFacts> &systems, HvacFlags &flags);
// Cooling survey over the cooling systems, setting the default-EER and duct flags.
SurveySums CoolingSurvey(const WeightingLibrary &library, const std::vector<HvacFacts> &systems,
                         HvacFlags &flags);

// The flags a heating rating sets: FAIR or POOR on gas, LPG or oil the
// upgrade flag, POOR the poor flag; a cooling rating FAIR or POOR the cooling
// flag. No rating clears a flag.
void SetHeatingRatingFlags(const char *rating, HvacFlags &flags);
void SetCoolingRatingFlags(const char *rating, HvacFlags &flags);

// Code id of a control that is not fitted, and of an efficiency from the defaults.
inline constexpr int kControlNotFitted = 2;
inline constexpr int kEfficiencyFromDefaults = 1;

// FUEL-TYPE code id groups of the fuel flags and switches.
inline bool IsGasFuel(const int fuel) { return fuel == 1; }
inline bool IsLpgOrOilFuel(const int fuel) { return fuel == 2 || fuel == 4; }
inline bool IsCoalFuel(const int fuel) { return fuel == 5; }

// An electric heat generator (FUEL-TYPE the truncated dELEC_CODID) whose
// efficiency is below REC_DEF7.
bool IsPoorElectric(const HvacFacts &s, PROJECTDefaults &defaults);

// Leakage, %, from which sealing the ducts is proposed.
inline constexpr double kLeakageProposed = 5.0;

// Averages of a survey: payback weighting F = FP / P and the energy-weighted
// efficiency etaP / P (0 when P is 0), the CO2-weighted etaC / C (0 when C is 0).
struct SurveyAverages {
  double F = 0;
  double etaE = 0;
  double etaC = 0;
};
SurveyAverages Averages(const SurveySums &sums);
