// Building summary sections of the result files: delivered energy per m2,
// energy by end use month by month, each HVAC system's performance, energy
// from low and zero carbon technologies, displaced CO2 and the regulation check.
#include <array>

#include "monthly_values.h"
#include "per_area.h"

namespace {

// The end uses of the monthly tables, in column order: keyword stem.
constexpr std::array<const char *, 5> kEndUses = {"HEAT", "COOL", "AUX", "LI", "DHW"};

// The first CHP generator's monthly lists, kWh; zeros without a generator.
struct ChpMonths {
  // The empty braces matter: FirstChp hands the struct back untouched when the project has no
  // generator, and EndUseTable then subtracts and prints these values without any test of its own.
  MonthlyValues displaced{}, heat{}, cool{}, hotWater{};
};

ChpMonths FirstChp(const PROJECT &project) {
  ChpMonths chp;
  if (project.chpGenerators.empty())
    return chp;
  // Only the front generator is read, so the monthly lists of further generators do not reach the
  // tables.
  const int o = project.chpGenerators.front().ObjectIndex();
  chp.displaced = ReadMonthly(project.ruvo, o, "KWH-DISP-M");
  chp.heat = ReadMonthly(project.ruvo, o, "KWH-HEAT-M");
  chp.cool = ReadMonthly(project.ruvo, o, "KWH-HEATCOOL-M");
  chp.hotWater = ReadMonthly(project.ruvo, o, "KWH-DHW-M");
  return chp;
}

// The COMPLIANCE object of the regulation results: the first record's.
int FirstCompliance(const PROJECT &project) {
  // With an empty list the project's own complianceIndex is used, so callers get an index without
  // having to test the list.
  return project.compliances.empty() ? project.complianceIndex
                                     : project.compliances.front().ObjectIndex();
}

// Only a stored code of exactly 1 prints YES; 0, 2 or a NaN all print NO. The comma comes first so
// that the cell can be chained directly after Cell() values.
std::string PassCell(const double code) { return code == 1 ? ",YES" : ",NO"; }

// One end-use table. prefix is "Q-" or "KWH-"; displacedFactor turns the
// CHP's displaced kWh into the table's unit. The kWh table adds the CHP columns.
std::string EndUseTable(const PROJECT &project, const char *prefix, const double displacedFactor,
                        const ChpMonths &chp, const bool chpColumns) {
  const RUVO &ruvo = project.ruvo;
  const int g = project.generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  std::array<MonthlyValues, 5> uses{};
  // Joins prefix, stem and "-M" into the monthly keyword, for example "Q-HEAT-M" or "KWH-DHW-M".
  // The slots of uses follow kEndUses, which must therefore keep the order of the headings in
  // Report_END_USES.
  for (std::size_t u = 0; u < kEndUses.size(); ++u)
    uses[u] = ReadMonthly(ruvo, g, std::string(prefix) + kEndUses[u] + "-M");
  const MonthlyValues equipment = ReadMonthly(ruvo, g, std::string(prefix) + "EQUP-M");

  std::string text;
  double allSum = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    double sum = 0;
    text += kMonthLabels[m];
    for (std::size_t u = 0; u < uses.size(); ++u) {
      text += Cell(PerM2(uses[u][m], A));
      sum += uses[u][m];
    }
    // The displaced energy comes off the All value only; the end-use cells are printed
    // undiminished, so with a positive displaced value they add up to more than All. It is
    // subtracted as a project total, before the division by area: 10 kWh displaced takes 36 MJ off
    // the month in the "Q-" table and 10 kWh in the "KWH-" table.
    const double all = MonthlyTotalPerM2(sum - displacedFactor * chp.displaced[m], A);
    allSum += all;
    const double equip = PerM2(equipment[m], A);
    // The lone comma leaves the empty column between All and Equipment that the heading has too.
    // The last cell adds two values that are already per m2.
    text += Cell(all) + "," + Cell(equip) + Cell(equip + all);
    if (chpColumns)
      text += ",," + Cell(PerM2(chp.heat[m], A)) + Cell(PerM2(chp.cool[m], A)) +
              Cell(PerM2(chp.hotWater[m], A)) +
              Cell(PerM2(chp.heat[m] + chp.cool[m] + chp.hotWater[m], A)) + "," +
              Cell(PerM2(chp.displaced[m], A));
    text += "\n";
  }
  text += "\nSUM";
  // The end-use cells of the SUM row come from the stored annual keywords, such as "Q-HEAT", not
  // from adding the rows above. All differs: it is the sum of the monthly values, because those
  // already have the displaced energy taken off.
  for (const char *use : kEndUses)
    text += Cell(PerM2(ruvo.Vnum(g, std::string(prefix) + use), A));
  const double equip = PerM2(ruvo.Vnum(g, std::string(prefix) + "EQUP"), A);
  text += Cell(allSum) + "," + Cell(equip) + Cell(equip + allSum);
  if (chpColumns) {
    // The CHP cells of the SUM row are added up from the twelve months and only then divided by
    // the area, in the column order of the month rows: heat, cool, hot water, all, displaced.
    const double h = SumOfMonths(chp.heat), k = SumOfMonths(chp.cool),
                 w = SumOfMonths(chp.hotWater);
    text += ",," + Cell(PerM2(h, A)) + Cell(PerM2(k, A)) + Cell(PerM2(w, A)) +
            Cell(PerM2(h + k + w, A)) + "," + Cell(PerM2(SumOfMonths(chp.displaced), A));
  }
  return text + "\n";
}

// Sum over the objects of KG-CO2-DISP x MULTIPLIER, kg.
template <typename Records> double DisplacedCo2(const RUVO &ruvo, const Records &records) {
  // Each object's value counts as often as its multiplier says: 100 kg with a MULTIPLIER of 3 adds
  // 300 kg. An empty list gives 0.
  double sum = 0;
  for (const auto &r : records)
    sum += ruvo.Vnum(r.ObjectIndex(), "KG-CO2-DISP") * ruvo.Vnum(r.ObjectIndex(), "MULTIPLIER");
  return sum;
}

} // namespace

std::string PROJECT::Report_PEPS(PROJECTDefaults &, PROJECTTables &) {
  const int g = generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  // The total is the stored KWH-TOTAL and is not derived from the five end-use cells printed
  // beside it, so a change to kEndUses alters the cells but not this figure.
  const double total = PerM2(ruvo.Vnum(g, "KWH-TOTAL"), A);
  const double equip = PerM2(ruvo.Vnum(g, "KWH-EQUP"), A);
  const double chp = PerM2(ruvo.Vnum(g, "KWH-CHP"), A);
  std::string text = "\nREPORT- PEPS Project Energy Performance. Delivered energy consumption \n";
  text += RuleLine(kShortRule);
  text +=
      ",HEATING,COOLING,AUX,LIGHT,HOT WATER,TOTAL,,EQUIP,TOTAL+EQUIP,,DISP_CHP,TOTAL+DISP_CHP\n";
  text += "kWh/m2";
  for (const char *use : kEndUses)
    text += Cell(PerM2(ruvo.Vnum(g, std::string("KWH-") + use), A));
  // Equipment and displaced CHP energy are each shown alone and then added to the same total; the
  // last cell does not include equipment. The lone commas produce the empty columns of the
  // heading.
  text += Cell(total) + "," + Cell(equip) + Cell(equip + total) + "," + Cell(chp) +
          Cell(total + chp) + "\n\n";
  return text;
}

// Prints the same table twice, in MJ and in kWh, from one reading of the CHP lists. Those lists
// are in kWh for both, which is why EndUseTable needs a factor as well as a prefix.
std::string PROJECT::Report_END_USES(PROJECTDefaults &, PROJECTTables &) {
  const double A = ruvo.Vnum(generalIndex, "AREA");
  const ChpMonths chp = FirstChp(*this);
  std::string text = "\nREPORT- Energy consumption by End Uses (MJ/m2): \n" + RuleLine(kShortRule);
  text += ReportNumber(A) + ",Heating,Cooling,Aux Energy,Lighting,Hot Water,All,,Equipment,"
                            "All+Equipment\n";
  text += "Month,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,,MJ/m2,MJ/m2,\n\n";
  // 1 kWh is 3.6 MJ, so the factor brings the displaced kWh to the unit of the "Q-" lists.
  text += EndUseTable(*this, "Q-", 3.6, chp, false);
  text += "\nREPORT- Energy consumption by End Uses (kWh/m2): \n" + RuleLine(kShortRule);
  text += ReportNumber(A) + ",Heating,Cooling,Aux Energy,Lighting,Hot Water,All,,Equipment,"
                            "All+Equipment,,,CHP_Heat,CHP_Cool,CHP_HW,CHP_All,,CHP_Displaced\n";
  text += "Month,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,,kWh/m2,kWh/m2,,,kWh/m2,kWh/m2,kWh/m2,"
          "kWh/m2,,kWh/m2\n\n";
  text += EndUseTable(*this, "KWH-", 1.0, chp, true);
  return text;
}

std::string PROJECT::Report_BEPS(PROJECTDefaults &, PROJECTTables &) {
  // The order must match the heading below. Equipment is one of the summed uses here, so a
  // system's TOTAL includes it, whereas the building tables keep equipment outside their total.
  static constexpr std::array<const char *, 5> kSystemUses = {"KWH-HEAT", "KWH-COOL", "KWH-AUX",
                                                              "KWH-LI", "KWH-EQUP"};
  std::string text;
  for (const HVAC &hvac : hvacs) {
    const int o = hvac.ObjectIndex();
    const double Ah = ruvo.Vnum(o, "AREA");
    // Written as a negation so that a NaN area is skipped along with zero and negative ones. The
    // plain division by Ah further down relies on this test.
    if (!(Ah > 0))
      continue;
    text += "\nREPORT- HVAC Energy performance for HVAC: " + ObjectName(*this, o) + "\n";
    text += RuleLine(kShortRule);
    text += ReportNumber(Ah) + ",HEATING,COOLING,AUX,LIGHT,EQUP,TOTAL\nkWh/m2,";
    double total = 0;
    for (const char *use : kSystemUses) {
      const double v = ruvo.Vnum(o, use) / Ah;
      total += v;
      text += ReportNumber(v) + ",";
    }
    text += ReportNumber(total) + ",\n\n";
  }
  return text;
}

std::string PROJECT::Report_RENEWABLES(PROJECTDefaults &, PROJECTTables &) {
  const int g = generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  const double pvs = PerM2(ruvo.Vnum(g, "KWH-PVS"), A);
  const double wind = PerM2(ruvo.Vnum(g, "KWH-WIND"), A);
  const double chp = PerM2(ruvo.Vnum(g, "KWH-CHP"), A);
  // Built up zone by zone as monthly factor times monthly heat times zone multiplier: a factor of
  // 0.5 on 200 MJ in a zone with multiplier 2 adds 200 MJ. The product has to be taken month by
  // month, since the factor can differ between months.
  double SC = 0; // MJ, heat from the transpired solar air collectors
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    const MonthlyValues rb = ReadMonthly(ruvo, z, "R-B-HEAT");
    const MonthlyValues sc = ReadMonthly(ruvo, z, "Q-SC-HEAT");
    const double multiplier = ruvo.Vnum(z, "MULTIPLIER");
    for (std::size_t m = 0; m < kMonths; ++m)
      SC += rb[m] * sc[m] * multiplier;
  });
  std::string text = "\nREPORT- Energy produced by LZC technologies \n" + RuleLine(kShortRule);
  text += ",PVS, Wind, CHP, TOTAL,,,SES,SC\n";
  // TOTAL covers PV, wind and CHP in kWh/m2. The SES and SC cells stand apart in MJ/m2 and are not
  // part of it; KWH-SES is multiplied by 3.6 to get there, while SC is already in MJ.
  text += "kWh/m2" + Cell(pvs) + Cell(wind) + Cell(chp) + Cell(pvs + wind + chp) + ",,MJ/m2" +
          Cell(PerM2(ruvo.Vnum(g, "KWH-SES") * 3.6, A)) + Cell(PerM2(SC, A)) + "\n\n";
  return text;
}

std::string PROJECT::Report_KGCO2_DISP(PROJECTDefaults &, PROJECTTables &) {
  const int g = generalIndex;
  const double A = ruvo.Vnum(g, "AREA");
  const double chp =
      chpGenerators.empty() ? 0 : ruvo.Vnum(chpGenerators.front().ObjectIndex(), "KG-CO2-DISP");
  std::string text =
      "\nREPORT- KG CO2 Displaced. KG CO2 displaced by renewables \n" + RuleLine(kShortRule);
  text += ",PVS, Wind, CHP, TOTAL,,S&C Actual ratio\n";
  // The TOTAL cell is the project's own stored KG-CO2-DISP, not the sum of the three cells before
  // it. The ratio at the end comes from the compliance object.
  text += "KgCO2/m2" + Cell(PerM2(DisplacedCo2(ruvo, pvSystems), A)) +
          Cell(PerM2(DisplacedCo2(ruvo, windGenerators), A)) + Cell(PerM2(chp, A)) +
          Cell(PerM2(ruvo.Vnum(g, "KG-CO2-DISP"), A)) + "," +
          Cell(ruvo.Vnum(FirstCompliance(*this), "SC-ACTUAL-RATIO")) + ",\n\n";
  return text;
}

std::string PROJECT::Report_BR_CHECK(PROJECTDefaults &defaults, PROJECTTables &, PROJECT &) {
  const int g = generalIndex;
  const int c = FirstCompliance(*this);
  const double A = ruvo.Vnum(g, "AREA");
  std::string text = "\nREPORT- BR CHECK - CO2 and Primary Energy:\n" + RuleLine(kShortRule);
  text += ",Actual,Reference,CPC,MPCPC,Pass,Actual,Reference,EPC,MPEPC,Pass,RER,Target RER,Pass\n";
  text += ",kgCO2/m2,kgCO2/m2,-,-,YES/NO,kWh/m2,kWh/m2,-,-,YES/NO,-,-,YES/NO\n\n";
  // Figures of the actual building come from the general object, those of the reference building,
  // the coefficients and the pass codes from the compliance object, and the two limits from the
  // defaults. Nothing is compared here: YES or NO follows the stored codes alone, so changing a
  // limit in the defaults changes its cell but not the verdict beside it.
  text += Cell(PerM2(ruvo.Vnum(g, "KG-CO2"), A)) + Cell(PerM2(ruvo.Vnum(c, "KG-CO2-NOT"), A)) +
          Cell(ruvo.Vnum(c, "CPC-IR")) + Cell(defaults.Value("dMPCPC")) +
          PassCell(ruvo.Vnum(c, "PASS-CODE-CO2-IR")) + Cell(PerM2(ruvo.Vnum(g, "KWH-PRIM-IR"), A)) +
          Cell(PerM2(ruvo.Vnum(c, "KWH-PRIM-IR-NOT"), A)) + Cell(ruvo.Vnum(c, "EPC-IR")) +
          Cell(defaults.Value("dMPEPC")) + PassCell(ruvo.Vnum(c, "PASS-CODE-ENERGY-IR")) +
          Cell(ruvo.Vnum(c, "RER-IR")) + Cell(ruvo.Vnum(c, "TARGET-RER-IR")) +
          PassCell(ruvo.Vnum(c, "PASS-CODE-RER-IR")) + ",\n\n";
  return text;
}
