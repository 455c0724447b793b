/*
 * Works out what one measure does to the building and rates it. A caller starts from
 * BuildingTotals, adds the end use's figures, forms the totals after the measure with EnergyAfter
 * and Co2After, and passes them to RateMeasure for the result that the code list takes.
 */
#include "rec_measure.h"

#include "records/LUMBAObject.h"
#include "zone_energy/fuel_split.h"

// Energy, weight and co2 stay 0 here; until they are set, EnergyAfter and Co2After add the new end
// use without removing the old one.
MeasureBase BuildingTotals(const RUVO &ruvo, const int general) {
  MeasureBase base;
  base.total = ruvo.Vnum(general, "Q-TOTAL-P-WEIGHTED");
  base.co2Total = ruvo.Vnum(general, "KG-CO2-EXCL-RENEWABLES");
  return base;
}

double MeasureCo2Factor(const PROJECTTables &tables, const RUVO &ruvo, const int general,
                        const int fuel, const bool gridElectricity) {
  const double factor = tables.Value("tKGCO2_IR_2022", 1, fuel);
  return gridElectricity ? factor * GridElectricityShare(tables, ruvo, general) : factor;
}

double EnergyAfter(const MeasureBase &base, const double weightedAfter) {
  // The new energy must already carry its price weighting: 1000 - 200 x 1.5 + 240 = 940.
  return (base.total - base.energy * base.weight) + weightedAfter;
}

double Co2After(const MeasureBase &base, const double co2After) {
  return (base.co2Total - base.co2) + co2After;
}

double ScaledBy(const double x, const double ratio, const double divisor) {
  return divisor == 0 ? 0 : x * ratio / divisor;
}

double Payback(const double cost, const double factor, const double figure, const double area) {
  if (area == 0 || figure == 0)
    return 0;
  // Cost 2, factor 3, figure 500 and area 100 give 6 / 5 = 1.2 years.
  return cost * factor / (figure / area);
}

std::string MeasureCostName(const std::string &keyword) { return "dEPC_" + keyword.substr(4); }

MeasureResult RateMeasure(PROJECTDefaults &defaults, const MeasureBase &base,
                          const double energyAfter, const double co2After, const double payback,
                          const double gradeFactor) {
  MeasureResult result;
  result.energyImpact = LUMBAObject::fIMPACT_ENERGY(defaults, base.total, energyAfter);
  result.co2Impact = LUMBAObject::fIMPACT_CO2(defaults, base.co2Total, co2After);
  result.payback = payback;
  // The factor scales only the graded value; the stored payback stays in years.
  result.grade = LUMBAObject::fCARBON_SAVING_POUND(defaults, payback * gradeFactor);
  return result;
}

const char *PerformanceRating(const double value, const double good, const double fair) {
  if (value > good)
    return "GOOD";
  return value > fair ? "FAIR" : "POOR";
}
