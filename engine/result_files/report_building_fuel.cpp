// Building energy by fuel of the result files: month by month per m2 in MJ
// and kWh, the displaced electricity beside the fuels, CO2 and primary energy.
#include <array>

#include "common/fatal.h"
#include "monthly_values.h"
#include "per_area.h"
#include "store/sentinels.h"

namespace {

constexpr char kPrimaryTable[] = "tKWH_PRIM_IR_2022";
constexpr char kPowerFactorTable[] = "tPOWER_FACTOR";

// Row 1 of a factor table at the column; a cell the table lacks ends the run
// naming table, row and column, so that no -5555 enters a product.
double FactorCell(const PROJECTTables &tables, const char *table, const int column) {
  const double value = tables.Value(table, 1, column);
  if (value == kMissingValue)
    FatalStop("\nERROR: The table " + std::string(table) + " has no value in row 1, column " +
                  std::to_string(column) + "\n",
              true);
  return value;
}

const char kFuelHeader[] = ",NatGas,LPG,BioGas,Oil,Coal,Anthracite,Smokeless,DualFuel,Biomass,"
                           "GridSupElec,WasteHeat,DH,All, ,Displaced,All-Displaced\n";

// Title, rule, header, units and the month and SUM rows of one half. prefix is
// "Q-" or "KWH-"; unit the units cell.
std::string FuelHalf(const PROJECT &project, const char *prefix, const char *unit) {
  const RUVO &ruvo = project.ruvo;
  const int g = project.generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  std::string text = "\nREPORT- Energy consumption by Fuel Type (" + std::string(unit) +
                     "): PROJECT\n" + RuleLine(kShortRule);
  text += ReportNumber(A) + kFuelHeader;
  text += "Month";
  for (int k = 0; k < 13; ++k)
    text += std::string(",") + unit;
  text += std::string(", ,") + unit + "," + unit + "\n\n";

  std::array<MonthlyValues, 12> fuels{};
  for (std::size_t k = 0; k < kFuelColumns.size(); ++k)
    fuels[k] = ReadMonthly(ruvo, g, std::string(prefix) + kFuelColumns[k].fuel.stem + "-M");
  const MonthlyValues displaced = ReadMonthly(ruvo, g, std::string(prefix) + "DISP-M");
  double S = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    text += kMonthLabels[m];
    double sum = 0;
    for (std::size_t k = 0; k < fuels.size(); ++k) {
      text += Cell(PerM2(fuels[k][m], A));
      sum += fuels[k][m];
    }
    const double T = MonthlyTotalPerM2(sum, A);
    const double D = PerM2(displaced[m], A);
    S += T;
    text += Cell(T) + ", " + Cell(D) + Cell(T - D) + "\n";
  }
  text += "\nSUM";
  for (const FuelColumn &column : kFuelColumns)
    text += Cell(PerM2(ruvo.Vnum(g, std::string(prefix) + column.fuel.stem), A));
  const double D = PerM2(ruvo.Vnum(g, std::string(prefix) + "DISP"), A);
  text += Cell(S) + ", " + Cell(D) + Cell(S - D) + "\n";
  return text;
}

std::string Co2Row(const RUVO &ruvo, const int g) {
  const double A = ruvo.Vnum(g, "AREA");
  std::string text = "KG CO2/m2";
  for (const FuelColumn &column : kFuelColumns)
    text += Cell(PerM2(ruvo.Vnum(g, FuelCo2Keyword(column.fuel)), A));
  const double co2 = PerM2(ruvo.Vnum(g, "KG-CO2"), A);
  const double disp = PerM2(ruvo.Vnum(g, "KG-CO2-DISP"), A);
  return text + Cell(co2 + disp) + "," + Cell(disp) + Cell(co2) + "\n";
}

} // namespace

std::string PROJECT::Report_FUEL(PROJECTDefaults &, PROJECTTables &tables) {
  const int g = generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  std::string text = FuelHalf(*this, "Q-", "MJ/m2") + Co2Row(ruvo, g);
  text += FuelHalf(*this, "KWH-", "kWh/m2") + Co2Row(ruvo, g);

  const double powerFactor =
      FactorCell(tables, kPowerFactorTable, ruvo.Vcodid(g, "ELEC-POWER-FACTOR"));
  text += "Primary Energy";
  double P = 0;
  for (const FuelColumn &column : kFuelColumns) {
    double Pk = ruvo.Vnum(g, FuelEnergyKeyword(column.fuel)) *
                FactorCell(tables, kPrimaryTable, column.fuel.id);
    if (column.fuel.id == kGridElectricityId)
      Pk *= 1 - powerFactor;
    P += Pk;
    text += Cell(PerM2(Pk, A));
  }
  const double D =
      ruvo.Vnum(g, "KWH-DISP") * FactorCell(tables, kPrimaryTable, kDisplacedElectricityId);
  text += Cell(PerM2(P, A)) + ", " + Cell(PerM2(D, A)) + Cell(PerM2(P, A) - PerM2(D, A)) + "\n";
  return text;
}
