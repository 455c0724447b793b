// Whole-building rule set of the hot-water generation: efficiency ratings of
// the dedicated generators, the four hot-water measures, the share of the
// building's CO2 and the ratings against the comparison building.
#include <vector>

#include "project/PROJECT.h"
#include "rec_comparison_scale.h"
#include "rec_dhw_measures.h"
#include "rec_hvac_ratings.h"

void PROJECT::DHG_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                                 PROJECT &comparison) {
  const RUVO &other = comparison.ruvo;
  const int otherGeneral = comparison.generalIndex;
  const int rec = recProjectIndex;

  std::vector<int> objects;
  objects.reserve(dhwGenerators.size());
  for (const DHW_GENERATOR &generator : dhwGenerators)
    objects.push_back(generator.ObjectIndex());
  const std::vector<DhwFacts> generators =
      ReadDhwFacts(defaults, tables, ruvo, generalIndex, objects);

  // Survey of the dedicated generators; the store and circulation flags from all.
  const DhwSums sums = DhwSurvey(generators, true);
  DhwFlags flags;
  for (const DhwFacts &g : generators) {
    flags.w3 = flags.w3 || g.poorStore;
    flags.w4 = flags.w4 || g.untimedCirculation;
  }
  const double etaE = sums.Q != 0 ? sums.EQ / sums.Q : 0;
  const double etaC = sums.C != 0 ? sums.EC / sums.C : 0;
  const double good = defaults.Value("REC_DEF1a");
  const double fair = defaults.Value("REC_DEF2");
  const char *energy = EfficiencyRating(etaE, good, fair);
  const char *co2 = EfficiencyRating(etaC, good, fair);
  SetDhwRatingFlags(energy, flags);
  SetDhwRatingFlags(co2, flags);
  WriteRating(ruvo, rec, "PERF-DHW-ENERGY", energy);
  WriteRating(ruvo, rec, "PERF-DHW-CO2", co2);

  DhwMeasureFrame frame{defaults};
  frame.T = ruvo.Vnum(generalIndex, "Q-TOTAL-P-WEIGHTED");
  frame.K = ruvo.Vnum(generalIndex, "KG-CO2-EXCL-RENEWABLES");
  frame.A = ruvo.Vnum(generalIndex, "AREA");
  frame.reference = other.Vnum(otherGeneral, "KWH-DHW");
  frame.F = sums.Q != 0 ? sums.QP / sums.Q : 0;
  for (const DhwMeasureResult &m : EvaluateDhwMeasures(frame, generators, flags))
    Write_Rec_Keyword(defaults, tables, m.code, m.result.energyImpact, m.result.co2Impact,
                      m.result.payback, m.result.grade);

  WriteNumber(ruvo, rec, "DHW-PERCENT-CO2", PercentOf(sums.C, frame.K));
  // Hot-water energy (kWh) and CO2 (kg) against the comparison building's.
  const double scale = ComparisonScale(tables, ruvo, complianceIndex);
  for (const auto &[keyword, total] : {std::pair{"PERF-DHW-SYSTEM-ENERGY", "KWH-DHW"},
                                       std::pair{"PERF-DHW-SYSTEM-CO2", "KG-CO2-DHW"}})
    WriteRating(
        ruvo, rec, keyword,
        ScaledRating(ruvo.Vnum(generalIndex, total), other.Vnum(otherGeneral, total), scale));
}
