/*
 * Condenses the building's HVAC systems into weighted sums and a set of flags. Each survey skips
 * the systems without its service, adds one weighting per remaining system and sets flags that
 * nothing here clears, so one matching system is enough for the whole building. Averages then
 * divides the sums. The heating rating flags build on the fuel flags, so HeatingSurvey has to run
 * first on the same HvacFlags.
 */
#include "rec_hvac_survey.h"

#include <string>

#include "records/code_ids.h"
#include "zone_energy/fuel_split.h"

namespace {

void Add(SurveySums &sums, const Weighting &g, const double efficiency) {
  sums.P += g.P;
  sums.E += g.E;
  sums.C += g.C;
  sums.FP += g.f * g.P;
  sums.etaP += efficiency * g.P;
  sums.etaC += efficiency * g.C;
}

void SetHeatingFlags(PROJECTDefaults &defaults, const HvacFacts &s, HvacFlags &flags) {
  if (IsPoorElectric(s, defaults))
    flags.Set(HvacFlag::kElectric);
  // All three controls must be missing on the same system; gaps spread over several systems do not
  // set this flag.
  if (s.centralTime == kNoCentralTimeControl && s.roomTime == kNoRoomTimeControl &&
      s.optimumStart == kNoOptimumStart)
    flags.Set(HvacFlag::kTimeControl);
  if (s.roomTime == kNoRoomTimeControl)
    flags.Set(HvacFlag::kRoomTime);
  if (s.roomTemperature == kNoRoomTemperatureControl)
    flags.Set(HvacFlag::kRoomTemperature);
  if (s.optimumStart == kNoOptimumStart)
    flags.Set(HvacFlag::kOptimumStart);
  if (s.weatherComp == kNoWeatherCompensation)
    flags.Set(HvacFlag::kWeatherComp);
  if (s.defaultHeat == kHeatEfficiencyFromDefaults)
    flags.Set(HvacFlag::kDefaultHeat);
  if (IsGasFuel(s.fuel) || IsLpgOrOilFuel(s.fuel))
    flags.Set(HvacFlag::kGasLpgOil);
  if (IsGasFuel(s.fuel))
    flags.Set(HvacFlag::kGas);
  if (IsLpgOrOilFuel(s.fuel))
    flags.Set(HvacFlag::kLpgOil);
  if (IsCoalFuel(s.fuel))
    flags.Set(HvacFlag::kCoal);
}

bool IsFairOrPoor(const std::string &rating) { return rating == "FAIR" || rating == "POOR"; }

} // namespace

void SetHeatingRatingFlags(const char *rating, HvacFlags &flags) {
  if (IsFairOrPoor(rating) && flags(HvacFlag::kGasLpgOil))
    flags.Set(HvacFlag::kUpgrade);
  // Wrapped in std::string so that == compares the text, not the pointers.
  if (std::string(rating) == "POOR")
    flags.Set(HvacFlag::kPoor);
}

void SetCoolingRatingFlags(const char *rating, HvacFlags &flags) {
  if (IsFairOrPoor(rating))
    flags.Set(HvacFlag::kCooling);
}

bool IsPoorElectric(const HvacFacts &s, PROJECTDefaults &defaults) {
  return s.fuel == ElectricityFuelId(defaults) && s.eta < defaults.Value("REC_DEF7");
}

SurveySums HeatingSurvey(PROJECTDefaults &defaults, const WeightingLibrary &library,
                         const std::vector<HvacFacts> &systems, HvacFlags &flags) {
  SurveySums sums;
  for (const HvacFacts &s : systems) {
    if (!s.heats)
      continue;
    Add(sums, HeatingWeighting(library, s, true), s.eta);
    SetHeatingFlags(defaults, s, flags);
  }
  return sums;
}

SurveySums CoolingSurvey(const WeightingLibrary &library, const std::vector<HvacFacts> &systems,
                         HvacFlags &flags) {
  SurveySums sums;
  for (const HvacFacts &s : systems) {
    if (!s.cools)
      continue;
    // A leakage of exactly 5 % already counts.
    if (s.ducted && s.leakage >= kLeakageProposed)
      flags.Set(HvacFlag::kDuct);
    Add(sums, CoolingWeighting(library, s), s.eer);
    if (s.defaultCool == kCoolEfficiencyFromDefaults)
      flags.Set(HvacFlag::kDefaultCool);
  }
  return sums;
}

SurveyAverages Averages(const SurveySums &sums) {
  SurveyAverages a;
  if (sums.P != 0) {
    // Systems with P 300 and 100 and f 1 and 3 give FP 600 over P 400, so F is 1.5.
    a.F = sums.FP / sums.P;
    a.etaE = sums.etaP / sums.P;
  }
  // Tested apart from P, since a CO2 factor of 0 makes C 0 while P is not.
  if (sums.C != 0)
    a.etaC = sums.etaC / sums.C;
  return a;
}
