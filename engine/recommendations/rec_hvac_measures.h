#pragma once
#include <string>
#include <vector>

#include "rec_hvac_survey.h"
#include "recommendation_records/rec_code_list.h"

// What the HVAC measures are evaluated against: the building totals T
// (price-weighted energy, MJ) and K (CO2 without renewables, kg), the floor
// area A (m2), the comparison building's reference energies (kWh), the two
// surveys and their payback weightings.
struct HvacMeasureFrame {
  PROJECTDefaults &defaults;
  const WeightingLibrary &library;
  double T = 0;
  double K = 0;
  double A = 0;
  double heatReference = 0; // comparison KWH-HEAT x 2.0 / tCurrent_BR_TYP
  double coolReference = 0; // comparison KWH-COOL
  SurveySums heating{};
  SurveySums cooling{};
  double F = 0;  // heating payback weighting
  double Fc = 0; // cooling payback weighting
};

// A measure's rated result with its after-sums of price-weighted energy (MJ)
// and CO2 (kg) and, for a fuel switch, its relative carbon.
struct HvacMeasureResult {
  std::string code;
  MeasureResult result;
  double energyAfter = 0;
  double co2After = 0;
  double rho = 0;
};

// The heating efficiency, control and fuel-switch measures (cooling false) or
// the cooling measures (cooling true) whose trigger flags are set, in their
// order of evaluation, each rated with its after-sums over the systems.
std::vector<HvacMeasureResult> EvaluateHvacMeasures(const HvacMeasureFrame &frame,
                                                    const std::vector<HvacFacts> &systems,
                                                    const HvacFlags &flags, bool cooling);
