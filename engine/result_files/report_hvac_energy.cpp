// HVAC energy of the ".sim" file: per system with a floor area, its demand
// and consumption by end use and by fuel, per m2 of the area it serves, and
// the demand of all those systems together.
#include <array>
#include <vector>

#include "monthly_values.h"
#include "per_area.h"

namespace {

// EndUseBlock prints these by position under a fixed heading, so the order has to stay heating,
// cooling, auxiliary, equipment, lighting.
constexpr std::array<const char *, 5> kMJUses = {"Q-PRIM-HEAT-M", "Q-PRIM-COOL-M", "Q-AUX-M",
                                                 "Q-PRIM-EQUP-M", "Q-PRIM-LI-M"};
// Must keep the same order as kMJUses, because both lists are printed under the one heading.
constexpr std::array<const char *, 5> kKWhUses = {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M",
                                                  "KWH-EQUP-M", "KWH-LI-M"};

// The month rows and SUM row of a demand block: heating, cooling, three
// empty cells, All; the SUM cells add the monthly per-m2 values.
std::string DemandRows(const MonthlyValues &heat, const MonthlyValues &cool, const double A) {
  std::string text;
  double heatSum = 0, coolSum = 0, allSum = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    const double h = PerM2(heat[m], A), c = PerM2(cool[m], A);
    // The total is formed from the undivided heating and cooling energies, not from the two per-m2
    // cells, so it goes through MonthlyTotalPerM2 once as a whole.
    const double all = MonthlyTotalPerM2(heat[m] + cool[m], A);
    heatSum += h;
    coolSum += c;
    allSum += all;
    text += kMonthLabels[m];
    AppendCell(text, h);
    AppendCell(text, c);
    // These three commas and the one that AppendCell puts before its value make the three empty
    // cells between Cooling and All.
    text += ",,,";
    AppendCell(text, all);
    text += '\n';
  }
  return text + "\nSUM" + Cell(heatSum) + Cell(coolSum) + ",,," + Cell(allSum) + "\n";
}

// The area takes the first cell of the heading row, above the month names; the unit row leaves the
// same empty cells as DemandRows.
std::string DemandHead(const std::string &title, const double A) {
  return "\n" + title + "\n" + RuleLine(kShortRule) + ReportNumber(A) +
         ",Heating,Cooling,,,,All\nMonth,MJ/m2,MJ/m2,,,,MJ/m2\n\n";
}

// One consumption block by end use of a system.
std::string EndUseBlock(const RUVO &ruvo, const int o, const double A, const std::string &title,
                        const std::array<const char *, 5> &keywords, const char *unit) {
  std::string text = "\n" + title + "\n" + RuleLine(kShortRule) + ReportNumber(A) +
                     ",Heating,Cooling,Aux Energy,Equipment,Lighting,All\nMonth";
  // Six units: one for each of the five end uses and one for All.
  for (int k = 0; k < 6; ++k)
    text += std::string(",") + unit;
  text += "\n\n";
  std::array<MonthlyValues, 5> uses{};
  for (std::size_t u = 0; u < keywords.size(); ++u)
    uses[u] = ReadMonthly(ruvo, o, keywords[u]);
  std::array<double, 5> sums{};
  double allSum = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    text += kMonthLabels[m];
    double sum = 0;
    for (std::size_t u = 0; u < uses.size(); ++u) {
      const double v = PerM2(uses[u][m], A);
      // Two sums run side by side: sums[u] collects per-m2 values down a column for the SUM row,
      // while sum collects undivided energy across the month for All.
      sums[u] += v;
      sum += uses[u][m];
      AppendCell(text, v);
    }
    const double all = MonthlyTotalPerM2(sum, A);
    allSum += all;
    AppendCell(text, all);
    text += '\n';
  }
  text += "\nSUM";
  for (const double s : sums)
    AppendCell(text, s);
  return text + Cell(allSum) + "\n";
}

// One block by fuel of a system; prefix "Q-" or "KWH-".
std::string FuelBlock(const RUVO &ruvo, const int o, const double A, const std::string &title,
                      const char *prefix, const char *unit) {
  std::string text = "\n" + title + "\n" + RuleLine(kShortRule) + ReportNumber(A);
  for (const FuelColumn &column : kFuelColumns)
    text += std::string(",") + column.label;
  text += ",All\nMonth";
  // Thirteen units: twelve fuels and All. The number has to change together with kFuelColumns.
  for (int k = 0; k < 13; ++k)
    text += std::string(",") + unit;
  text += "\n\n";
  // The size is fixed here, but the loop below runs to kFuelColumns.size(), so that table must not
  // grow past twelve entries without this array growing too.
  std::array<MonthlyValues, 12> fuels{};
  for (std::size_t k = 0; k < kFuelColumns.size(); ++k)
    fuels[k] = ReadMonthly(ruvo, o, std::string(prefix) + kFuelColumns[k].fuel.stem + "-M");
  double allSum = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    text += kMonthLabels[m];
    double sum = 0;
    for (std::size_t k = 0; k < fuels.size(); ++k) {
      AppendCell(text, PerM2(fuels[k][m], A));
      sum += fuels[k][m];
    }
    const double all = MonthlyTotalPerM2(sum, A);
    allSum += all;
    AppendCell(text, all);
    text += '\n';
  }
  text += "\nSUM";
  // Unlike EndUseBlock, the fuel cells of the SUM row are read from the stored annual keywords,
  // the same name without "-M". Only All is added up from the months.
  for (const FuelColumn &column : kFuelColumns)
    AppendCell(text, PerM2(ruvo.Vnum(o, std::string(prefix) + column.fuel.stem), A));
  return text + Cell(allSum) + "\n";
}

// The systems with a floor area above 0, in list order.
std::vector<int> ReportedSystems(const PROJECT &project) {
  // Both HVAC reports take their systems from here, so the area passed to each system block is
  // above 0 and the two sections cover the same systems.
  std::vector<int> systems;
  for (const HVAC &hvac : project.hvacs)
    if (project.ruvo.Vnum(hvac.ObjectIndex(), "AREA") > 0)
      systems.push_back(hvac.ObjectIndex());
  return systems;
}

} // namespace

std::string PROJECT::Report_HVAC_END_USES(PROJECTDefaults &, PROJECTTables &) {
  std::string text;
  // Energies are added undivided and related to the joint area only at the end, which weights each
  // system by its size. A system of 100 m2 with 5000 MJ and one of 300 m2 with 3000 MJ give 8000 /
  // 400 = 20 MJ/m2, not 30, the mean of 50 and 10.
  MonthlyValues heatAll{}, coolAll{};
  double At = 0;
  for (const int o : ReportedSystems(*this)) {
    const double A = ruvo.Vnum(o, "AREA");
    const std::string &N = ObjectName(*this, o);
    const MonthlyValues heat = ReadMonthly(ruvo, o, "Q-DEM-HEAT-M");
    const MonthlyValues cool = ReadMonthly(ruvo, o, "Q-DEM-COOL-M");
    text += DemandHead("REPORT- HVAC Energy demand by End Uses (MJ/m2): " + N, A);
    text += DemandRows(heat, cool, A);
    for (std::size_t m = 0; m < kMonths; ++m) {
      heatAll[m] += heat[m];
      coolAll[m] += cool[m];
    }
    At += A;
    text += EndUseBlock(ruvo, o, A, "REPORT- HVAC Energy consumption by End Uses (MJ/m2): " + N,
                        kMJUses, "MJ/m2");
    text += EndUseBlock(ruvo, o, A, "REPORT- HVAC Energy consumption by End Uses (kWh/m2): " + N,
                        kKWhUses, "kWh/m2");
  }
  // This block is printed even when no system was reported; the lists are then all zero and At is
  // 0.
  text += DemandHead("REPORT- Energy demand by End Uses (MJ/m2):", At);
  // The last line of the section carries no empty line after it.
  return text + DemandRows(heatAll, coolAll, At);
}

// Each system gets an MJ block and a kWh block that differ only in prefix and unit. There is no
// block for all systems together, so the text is empty when none has a floor area.
std::string PROJECT::Report_HVAC_FUEL(PROJECTDefaults &, PROJECTTables &) {
  std::string text;
  for (const int o : ReportedSystems(*this)) {
    const double A = ruvo.Vnum(o, "AREA");
    const std::string &N = ObjectName(*this, o);
    text += FuelBlock(ruvo, o, A, "REPORT- HVAC Energy consumption by Fuel Type (MJ/m2): " + N,
                      "Q-", "MJ/m2");
    text += FuelBlock(ruvo, o, A, "REPORT- HVAC Energy consumption by Fuel Type (kWh/m2): " + N,
                      "KWH-", "kWh/m2");
  }
  return text;
}
