// Zone gains of the ".sim" file: the solar-gain check of every zone and the
// internal heat gains zone by zone.
#include <array>

#include "monthly_values.h"
#include "per_area.h"
#include "report_lists.h"
#include "result_frame.h"
#include "store/sentinels.h"

namespace {

constexpr char kNoWord[] = "NO";
constexpr char kYesWord[] = "YES";

// The verdict of a zone's solar-gain check: not applicable, over or within its limit.
const char *SolarVerdict(const std::string &check, const std::string &overLimit) {
  if (check == kNoWord)
    return "NA";
  return overLimit == kYesWord ? "Fail" : "OK";
}

// One row of the solar-gain table, every cell followed by ",".
std::string SolarGainRow(const PROJECT &project, const int z) {
  const RUVO &ruvo = project.ruvo;
  const auto limit = [&](const int n) {
    return ReportNumber(ruvo.V1lnum(z, "SOLAR-GAIN-LIMITS", n));
  };
  const std::string check = ruvo.Vcod(z, "SOLAR-GAIN-CHECK");
  std::string row = ObjectName(project, z) + ",";
  row += ReportNumber(ruvo.Vnum(z, "AREA-WALL")) + ",";
  row += ReportNumber(ruvo.Vnum(z, "AREA-ROOF")) + ",";
  row += ReportNumber(ruvo.Vnum(z, "AREA-FLOOR")) + ",";
  row += limit(0) + "," + limit(1) + "," + limit(2) + ",,";
  row += limit(3) + ",";
  row += ReportNumber(ruvo.Vnum(z, "SOLAR-GAIN")) + ",";
  row += check + ",";
  row += std::string(SolarVerdict(check, ruvo.Vcod(z, "SOLAR-GAIN-OVER-LIMIT"))) + ",";
  row += limit(4) + ",";
  return row;
}

// The five columns of the internal gains: keyword and whether the value is
// an activity gain per m2 that the zone's factor scales.
struct GainColumn {
  const char *keyword;
  bool perArea;
};

constexpr std::array<GainColumn, 5> kGainColumns = {{
    {"PERS-HG-SEN", true},
    {"EQUP-HG-SEN", true},
    {"Q-I-LI", false},
    {"Q-I-VENT", false},
    {"Q-I", false},
}};

// The zone's wall-to-floor ratio as people read it: a zone without floor
// area, whose ratio the store holds as the marker, has none (0).
double WallToFloorRatio(const RUVO &ruvo, const int z) {
  const double ratio = ruvo.Vnum(z, "LIGHT-WALL/FLOOR-AREA");
  return ratio == kMissingValue ? 0 : ratio;
}

} // namespace

std::string PROJECT::Report_ld_sg(PROJECTDefaults &, PROJECTTables &) {
  std::string text = "REPORT- LD-SG Details of Solar Gains for project: \n";
  text += RuleLine(kShortRule);
  text += ",Warea,Rarea,Farea,Wslimit,Rslimit,Fslimit,,Solar Limit,Solar Gain,Solar "
          "Check,Fail?,%over limit\n";
  text += "Zone,m2,m2,m2,kWh,kWh,kWh,,kWh,kWh,Yes/No,Fail/OK/NA,%\n";
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    text += "\n" + SolarGainRow(*this, zone.ObjectIndex());
  });
  return text + "\n";
}

std::string PROJECT::Report_ld_i(PROJECTDefaults &defaults, PROJECTTables &) {
  std::string text;
  const double acu = defaults.Value("D008ACU");
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    const double area = ruvo.Vnum(z, "AREA");
    const double f = area * acu;
    text += "\nREPORT- LD-I Details of Internal heat production for zone: " + ObjectName(*this, z) +
            "\n";
    text += RuleLine(kShortRule);
    text += ReportNumber(area) + ",Qi;pers,Qi;app,Qi;li,Qi;vent,Qi,Light Power Dens,DL%,LFE,W/F\n";
    text += "Month,MJ,MJ,MJ,MJ,MJ,W/m2,%,W/m2.100lux,\n";
    text += ",,,,,," + ReportNumber(ruvo.Vnum(z, "LIGHT-PW")) + "," +
            ReportNumber(ruvo.Vnum(z, "LIGHT-DL-AREA-PERC")) + "," +
            ReportNumber(ruvo.Vnum(z, "LIGHT-FACTOR-EQU")) + "," +
            ReportNumber(WallToFloorRatio(ruvo, z)) + "\n";
    std::array<std::array<double, 12>, kGainColumns.size()> values{};
    for (std::size_t c = 0; c < kGainColumns.size(); ++c) {
      values[c] = MonthList(ruvo, z, kGainColumns[c].keyword);
      if (kGainColumns[c].perArea)
        for (double &v : values[c])
          v *= f;
    }
    std::array<double, kGainColumns.size()> sums{};
    for (std::size_t m = 0; m < kMonths; ++m) {
      text += kMonthLabels[m];
      for (std::size_t c = 0; c < kGainColumns.size(); ++c) {
        AppendCell(text, values[c][m]);
        sums[c] += values[c][m];
      }
      text += ",\n";
    }
    text += "\nSUM";
    for (const double sum : sums)
      AppendCell(text, sum);
    text += "\n";
  });
  return text;
}
