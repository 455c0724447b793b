#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "rec_code_list.h"

// The building totals before a measure and the end use that the measure
// changes: its primary energy, the price weighting of its fuel and its CO2.
struct MeasureBase {
  double total = 0;    // T: price-weighted primary energy of the building, MJ
  double co2Total = 0; // G: CO2 of the building without renewables, kg
  double energy = 0;   // primary energy of the end use, MJ
  double weight = 0;   // price weighting of the end use's fuel
  double co2 = 0;      // CO2 of the end use, kg
};

// The building totals T and G of the GENERAL object; the end use still 0.
MeasureBase BuildingTotals(const RUVO &ruvo, int general);

// CO2 factor of a fuel, kg/kWh ("tKGCO2_IR_2022" row 1, column the fuel-type
// id); for grid-supplied electricity times the share the power factor leaves.
double MeasureCo2Factor(const PROJECTTables &tables, const RUVO &ruvo, int general, int fuel,
                        bool gridElectricity);

// Price-weighted energy of the building with the end use's weighted energy
// replaced: (T - energy x weight) + weightedAfter.
double EnergyAfter(const MeasureBase &base, double weightedAfter);
// CO2 of the building with the end use's CO2 replaced: (G - co2) + co2After.
double Co2After(const MeasureBase &base, double co2After);

// x times ratio / divisor; 0 when the divisor is 0.
double ScaledBy(double x, double ratio, double divisor);

// Payback years: cost x factor / (figure / area); 0 when the area or the
// comparison figure is 0.
double Payback(double cost, double factor, double figure, double area);

// The cost default of a measure: "dEPC_H3" for EPC-H3.
std::string MeasureCostName(const std::string &keyword);

// Impacts against T and G, the payback as given and the grade of
// payback x gradeFactor.
MeasureResult RateMeasure(PROJECTDefaults &defaults, const MeasureBase &base, double energyAfter,
                          double co2After, double payback, double gradeFactor);

// "GOOD" above `good`, "FAIR" above `fair`, else "POOR" (also for NaN).
const char *PerformanceRating(double value, double good, double fair);
