// Whole-building rule set of the HVAC systems: heating survey and ratings,
// the heating efficiency, control and fuel-switch measures, the heating and
// cooling system ratings against the comparison building, the cooling survey,
// ratings and measures, and the shares of the building's CO2.
#include <vector>

#include "project/PROJECT.h"
#include "rec_comparison_scale.h"
#include "rec_hvac_measures.h"
#include "rec_hvac_ratings.h"
#include "zone_energy/fuel_split.h"

// Reads the facts of the systems once, then surveys, rates and derives measures, heating before
// cooling. Results go to the object at recProjectIndex, so Create_RecProject has to run first.
// ENVELOPE_Recommendation reads the heating ratings, shares and payback factor stored here, so it
// must come after this rule set.
void PROJECT::HVAC_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                                  PROJECT &comparison) {
  const RUVO &other = comparison.ruvo;
  const int otherGeneral = comparison.generalIndex;
  const int rec = recProjectIndex;

  // Building totals: energy Q and price-weighted energy T (MJ), CO2 K (kg), area A (m2).
  const double Q = ruvo.Vnum(generalIndex, "Q-TOTAL");
  const WeightingLibrary library{tables, GridElectricityShare(tables, ruvo, generalIndex)};
  HvacMeasureFrame frame{defaults, library};
  frame.T = ruvo.Vnum(generalIndex, "Q-TOTAL-P-WEIGHTED");
  frame.K = ruvo.Vnum(generalIndex, "KG-CO2-EXCL-RENEWABLES");
  frame.A = ruvo.Vnum(generalIndex, "AREA");
  const double scale = ComparisonScale(tables, ruvo, complianceIndex);
  // Only the heating reference is scaled; the cooling one enters the frame as the comparison
  // building stores it.
  frame.heatReference = other.Vnum(otherGeneral, "KWH-HEAT") * scale;
  frame.coolReference = other.Vnum(otherGeneral, "KWH-COOL");

  std::vector<int> objects;
  objects.reserve(hvacs.size());
  for (const HVAC &hvac : hvacs)
    objects.push_back(hvac.ObjectIndex());
  const std::vector<HvacFacts> systems = ReadHvacFacts(tables, ruvo, objects);

  // Heating survey, payback weighting and efficiency ratings.
  HvacFlags flags;
  // One flags object serves the whole routine: the surveys and the rating calls receive it in
  // turn, and both measure passes read it.
  frame.heating = HeatingSurvey(defaults, library, systems, flags);
  const SurveyAverages heat = Averages(frame.heating);
  // The factor has to be in the frame before the heating measures are evaluated. It is also stored
  // because the envelope rules multiply their paybacks by it before grading the carbon saving.
  frame.F = heat.F;
  WriteNumber(ruvo, rec, "F-PAYBACK-HEAT", heat.F);
  const double good = defaults.Value("REC_DEF3");
  const double fair = defaults.Value("REC_DEF4");
  const char *heatEnergy = EfficiencyRating(heat.etaE, good, fair);
  const char *heatCo2 = EfficiencyRating(heat.etaC, good, fair);
  // The energy and CO2 ratings can differ, so both are applied to the flags before the measures
  // are evaluated.
  SetHeatingRatingFlags(heatEnergy, flags);
  SetHeatingRatingFlags(heatCo2, flags);
  WriteRating(ruvo, rec, "PERF-HEAT-ENERGY", heatEnergy);
  WriteRating(ruvo, rec, "PERF-HEAT-CO2", heatCo2);

  const auto store = [&](const std::vector<HvacMeasureResult> &results) {
    for (const HvacMeasureResult &m : results)
      Write_Rec_Keyword(defaults, tables, m.code, m.result.energyImpact, m.result.co2Impact,
                        m.result.payback, m.result.grade);
  };
  // False asks for the heating measures; the cooling part of the frame is not filled in yet.
  store(EvaluateHvacMeasures(frame, systems, flags, false));

  // End-use totals of the two buildings, kWh and kg.
  const auto rateScaled = [&](const char *keyword, const char *total) {
    WriteRating(
        ruvo, rec, keyword,
        ScaledRating(ruvo.Vnum(generalIndex, total), other.Vnum(otherGeneral, total), scale));
  };
  rateScaled("PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT");
  rateScaled("PERF-HEAT-SYSTEM-CO2", "KG-CO2-HEAT");
  WriteNumber(ruvo, rec, "HEAT-PERCENT-CO2", PercentOf(frame.heating.C, frame.K));
  // The energy share is taken of Q, not of the price-weighted total in frame.T. The envelope rules
  // choose their impact bands from this share and the CO2 share above.
  WriteNumber(ruvo, rec, "HEAT-PERCENT-ENERGY", PercentOf(frame.heating.P, Q));

  // Cooling survey, ratings of the energy efficiency ratio and measures.
  frame.cooling = CoolingSurvey(library, systems, flags);
  const SurveyAverages cool = Averages(frame.cooling);
  // Kept apart from frame.F, so the heating factor is still in the frame during the second measure
  // pass.
  frame.Fc = cool.F;
  const double goodEer = defaults.Value("REC_DEF5a");
  const double fairEer = defaults.Value("REC_DEF6");
  const char *coolEnergy = EfficiencyRating(cool.etaE, goodEer, fairEer);
  const char *coolCo2 = EfficiencyRating(cool.etaC, goodEer, fairEer);
  SetCoolingRatingFlags(coolEnergy, flags);
  SetCoolingRatingFlags(coolCo2, flags);
  WriteRating(ruvo, rec, "PERF-COOL-ENERGY", coolEnergy);
  WriteRating(ruvo, rec, "PERF-COOL-CO2", coolCo2);
  // Runs only now because it needs the cooling survey, Fc and the flags from the cooling ratings.
  store(EvaluateHvacMeasures(frame, systems, flags, true));
  WriteNumber(ruvo, rec, "COOL-PERCENT-CO2", PercentOf(frame.cooling.C, frame.K));

  const double goodCool = defaults.Value("REC_DEF18");
  const double fairCool = defaults.Value("REC_DEF19");
  // Cooling totals are rated with a pair of limits, REC_DEF18 and REC_DEF19, in place of the scale
  // used for heating.
  const auto rateMultiplied = [&](const char *keyword, const char *total) {
    WriteRating(ruvo, rec, keyword,
                MultiplierRating(ruvo.Vnum(generalIndex, total), other.Vnum(otherGeneral, total),
                                 goodCool, fairCool));
  };
  rateMultiplied("PERF-COOL-SYSTEM-ENERGY", "KWH-COOL");
  rateMultiplied("PERF-COOL-SYSTEM-CO2", "KG-CO2-COOL");
  // Auxiliary totals return to the scaled comparison, with the same factor as heating.
  rateScaled("PERF-AUX-SYSTEM-ENERGY", "KWH-AUX");
  rateScaled("PERF-AUX-SYSTEM-CO2", "KG-CO2-AUX");
  // No survey covers auxiliary energy, so its share comes from the building's stored CO2 total.
  WriteNumber(ruvo, rec, "AUX-PERCENT-CO2",
              PercentOf(ruvo.Vnum(generalIndex, "KG-CO2-AUX"), frame.K));
}
