// Monthly cooling and heating balances of the ".sim" file, zone by zone: one
// block writer driven by a column table for each of the three sections.
#include <array>
#include <cstring>
#include <vector>

#include "monthly_values.h"
#include "records/code_ids.h"
#include "report_lists.h"
#include "result_frame.h"

namespace {

// A column of a balance block; an empty keyword is an empty column.
struct BalanceColumn {
  const char *header;
  const char *units;
  const char *keyword;
  bool reduction = false; // a reduction factor of the intermittent calculation
};

constexpr char kMJ[] = "MJ";

constexpr std::array<BalanceColumn, 14> kCoolingColumns = {{
    {"Qi", kMJ, "Q-I"},
    {"Qsun;t", kMJ, "Q-SUN-T"},
    {"Qsun;nt", kMJ, "Q-SUN-NT"},
    {"Qsc", kMJ, "Q-SC-COOL"},
    {"Qtr", kMJ, "Q-TR-COOL"},
    {"Qvent+inf", kMJ, "Q-VENT-COOL"},
    {"QventNC", kMJ, "Q-VENT-COOL-NC"},
    {"Rb;cool", "ratio", "R-B-COOL"},
    {"Qloss", kMJ, "Q-LOSS-COOL"},
    {"glratio", "ratio", "GAIN-LOSS-RATIO-C"},
    {"a-factor", "ratio", "A-FACTOR-COOL"},
    {"Tau-cool", "hours", "TAU-COOL"},
    {"a-cool;red", "ratio", "COOL-INTERMIT-RED", true},
    {"Qdem;cool;m;room", kMJ, "Q-DEM-COOL-M-ROOM"},
}};

constexpr std::array<BalanceColumn, 14> kHeatingColumns = {{
    {"Qi", kMJ, "Q-I"},
    {"Qsun", kMJ, "Q-SUN"},
    {"Qsun;nt", kMJ, "Q-SUN-NT"},
    {"Qsc", kMJ, "Q-SC-HEAT"},
    {"Qscd", kMJ, "Q-SC-HEAT-DIRECT"},
    {"Qtr", kMJ, "Q-TR-HEAT"},
    {"Qvent+inf", kMJ, "Q-VENT-HEAT"},
    {"glratio", "ratio", "GAIN-LOSS-RATIO-H"},
    {"Rb;heat", "ratio", "R-B-HEAT"},
    {"Qgain", kMJ, "Q-GAIN-HEAT"},
    {"a-factor", "ratio", "A-FACTOR-HEAT"},
    {"Tau-heat", "hours", "TAU-HEAT"},
    {"a-heat;red", "ratio", "HEAT-INTERMIT-RED", true},
    {"Qdem;heat;m;room", kMJ, "Q-DEM-HEAT-M-ROOM"},
}};

// The cooling balance beside the balance of the overheating assessment.
constexpr std::array<BalanceColumn, 24> kOverheatingColumns = {{
    {"Qi", kMJ, "Q-I"},
    {"Qsun;t", kMJ, "Q-SUN-T"},
    {"Qsun;nt", kMJ, "Q-SUN-NT"},
    {"Qsc", kMJ, "Q-SC-COOL"},
    {"Qtr", kMJ, "Q-TR-COOL"},
    {"Qvent+inf", kMJ, "Q-VENT-COOL"},
    {"QventNC", kMJ, "Q-VENT-COOL-NC"},
    {"Rb;cool", "ratio", "R-B-COOL"},
    {"Qloss", kMJ, "Q-LOSS-COOL"},
    {"glratio", "ratio", "GAIN-LOSS-RATIO-C"},
    {"Qdem;cool;m;room", kMJ, "Q-DEM-COOL-M-ROOM"},
    {"a-factor", "ratio", "A-FACTOR-COOL"},
    {"Tau-cool", "hours", "TAU-COOL"},
    {"a-cool;red", "ratio", "COOL-INTERMIT-RED", true},
    {"", "", ""},
    {"", "", ""},
    {"Qtr", kMJ, "Q-TR-COOL-OH"},
    {"Qvent+inf", kMJ, "Q-VENT-COOL-OH"},
    {"Rb;cool", "ratio", "R-B-COOL-OH"},
    {"Qloss", kMJ, "Q-LOSS-COOL-OH"},
    {"glratio", "ratio", "GAIN-LOSS-RATIO-C-OH"},
    {"Qdem;cool;m;room", kMJ, "Q-DEM-COOL-M-ROOM-OH"},
    {"a-factor", "ratio", "A-FACTOR-COOL-OH"},
    {"a-cool;red", "ratio", "COOL-INTERMIT-RED-OH", true},
}};

struct BalanceLayout {
  const char *title;
  const BalanceColumn *columns;
  std::size_t count;
  const char *filler; // the line after the units row, without its line end
  bool riskBand;      // the overheating band line above the header
};

constexpr char kCoolingTitle[] = "REPORT- LD-C Details of Cooling demand for zone: ";

// The reduction factors of a zone: without the intermittent calculation the
// zone calculation writes none and the demand stays unreduced, factor 1.
std::array<double, 12> ReductionFactors(const PROJECT &project, const int z, const char *keyword) {
  const RUVO &ruvo = project.ruvo;
  if (ruvo.Vcodid(project.generalIndex, "INTERMIT-CALC") != kIntermittentCalc &&
      ruvo.Vlnum(z, keyword).size() < 12) {
    std::array<double, 12> ones{};
    ones.fill(1);
    return ones;
  }
  return MonthList(ruvo, z, keyword);
}

// One zone's block: title, rule, headers, twelve month rows and the sums of
// the MJ columns.
std::string BalanceBlock(const PROJECT &project, const int z, const BalanceLayout &layout) {
  const RUVO &ruvo = project.ruvo;
  std::string text = "\n" + std::string(layout.title) + ObjectName(project, z) + "\n";
  text += RuleLine(kShortRule);
  if (layout.riskBand)
    text += "NORMAL COOLING,,,,,,,,,,,,,,,,,OVERHEATING RISK,," + ruvo.Vcod(z, "OVERHEATING-RISK") +
            "\n";
  std::string header = ReportNumber(ruvo.Vnum(z, "AREA"));
  std::string units = "Month";
  std::vector<std::array<double, 12>> values(layout.count);
  for (std::size_t c = 0; c < layout.count; ++c) {
    const BalanceColumn &column = layout.columns[c];
    header += std::string(",") + column.header;
    units += std::string(",") + column.units;
    if (*column.keyword)
      values[c] = column.reduction ? ReductionFactors(project, z, column.keyword)
                                   : MonthList(ruvo, z, column.keyword);
  }
  text += header + "\n" + units + "\n" + layout.filler + "\n";
  std::vector<double> sums(layout.count, 0.0);
  text.reserve(text.size() + 13 * 14 * layout.count); // twelve rows and the sums, short numbers
  for (std::size_t m = 0; m < kMonths; ++m) {
    text += kMonthLabels[m];
    for (std::size_t c = 0; c < layout.count; ++c) {
      text += ',';
      if (*layout.columns[c].keyword) {
        AppendReportNumber(text, values[c][m]);
        sums[c] += values[c][m];
      }
    }
    text += '\n';
  }
  text += "\nSUM,";
  for (std::size_t c = 0; c < layout.count; ++c) {
    if (std::strcmp(layout.columns[c].units, kMJ) == 0)
      AppendReportNumber(text, sums[c]);
    text += ',';
  }
  text += '\n';
  return text;
}

std::string BalanceSection(const PROJECT &project, const BalanceLayout &layout) {
  std::string text;
  ForEachServedZone(project, [&](const HVAC &, const ZONE &zone) {
    text += BalanceBlock(project, zone.ObjectIndex(), layout);
  });
  return text;
}

} // namespace

std::string PROJECT::Report_ld_c(PROJECTDefaults &, PROJECTTables &) {
  return BalanceSection(*this, {kCoolingTitle, kCoolingColumns.data(), kCoolingColumns.size(),
                                ",,,,,,,,,,,,", false});
}

std::string PROJECT::Report_ld_h(PROJECTDefaults &, PROJECTTables &) {
  return BalanceSection(*this, {"REPORT- LD-H Details of Heating demand for zone: ",
                                kHeatingColumns.data(), kHeatingColumns.size(), "", false});
}

std::string PROJECT::Report_ld_c_oh(PROJECTDefaults &, PROJECTTables &) {
  return BalanceSection(*this, {kCoolingTitle, kOverheatingColumns.data(),
                                kOverheatingColumns.size(), ",,,,,,,,,,,,,,,,,,,,,,", true});
}
