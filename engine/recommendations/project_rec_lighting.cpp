// Whole-building rule set of the lighting: the share of the building's CO2,
// the ratings against the comparison building and the lamp-type measures.
#include <vector>

#include "project/PROJECT.h"
#include "rec_comparison_scale.h"
#include "rec_hvac_ratings.h"
#include "rec_lighting_measures.h"
#include "zone_energy/fuel_split.h"

void PROJECT::ZONE_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                                  PROJECT &comparison) {
  const RUVO &other = comparison.ruvo;
  const int otherGeneral = comparison.generalIndex;
  const int rec = recProjectIndex;

  // Lighting CO2 (kg) as a share of the building's, %.
  const double T = ruvo.Vnum(generalIndex, "KG-CO2-EXCL-RENEWABLES");
  WriteNumber(ruvo, rec, "LIGHT-PERCENT-CO2", PercentOf(ruvo.Vnum(generalIndex, "KG-CO2-LI"), T));

  // Lighting energy (kWh) and CO2 (kg) against the comparison building's.
  const double scale = ComparisonScale(tables, ruvo, complianceIndex);
  const double kwh = ruvo.Vnum(generalIndex, "KWH-LI");
  const double otherKwh = other.Vnum(otherGeneral, "KWH-LI");
  WriteRating(ruvo, rec, "PERF-LIGHT-SYSTEM-ENERGY", ScaledRating(kwh, otherKwh, scale));
  WriteRating(ruvo, rec, "PERF-LIGHT-SYSTEM-CO2",
              ScaledRating(ruvo.Vnum(generalIndex, "KG-CO2-LI"),
                           other.Vnum(otherGeneral, "KG-CO2-LI"), scale));

  // Served zones: the systems in input order, each with its zones in order.
  std::vector<LitZone> zones;
  for (const HVAC &hvac : hvacs)
    for (const ZONE &zone : hvac.zones)
      zones.push_back(ReadLitZone(ruvo, zone.ObjectIndex()));

  const int E = ElectricityFuelId(defaults);
  LightingFrame frame{defaults, tables};
  frame.QT = ruvo.Vnum(generalIndex, "Q-TOTAL-P-WEIGHTED");
  frame.T = T;
  frame.F = tables.Value("tKGCO2_IR_2022", 1, E);
  frame.PW = tables.Value("tFuel_Price_Weighting", 1, E);
  frame.FP = tables.Value("tFuel_Payback", 1, E);
  frame.K = kwh * frame.PW;
  frame.CLI = frame.F * kwh;
  frame.A = ruvo.Vnum(generalIndex, "AREA");
  frame.R = otherKwh * scale;
  for (const LightingMeasureResult &m : EvaluateLightingMeasures(frame, ruvo, zones))
    Write_Rec_Keyword(defaults, tables, m.code, m.result.energyImpact, m.result.co2Impact,
                      m.result.payback, m.result.grade);
}
