// Solar air collectors of the ".sim" file: per collector and covered wall the
// monthly heat and its share of auxiliary energy and air flow; for a
// transpired collector also the values of each operating mode.
#include <array>

#include "monthly_values.h"
#include "report_lists.h"
#include "result_frame.h"

namespace {

constexpr int kTranspired = 1;          // TYPE-COLLECTOR
// Any other OPERATION-TYPE code makes TranspiredBlock print all four operating modes.
constexpr int kSingleOperatingMode = 1; // OPERATION-TYPE
constexpr int kOperatingModes = 4;

// The six detail lists of each mode and wall, after the air flow.
constexpr std::array<const char *, 6> kModeDetails = {"REP-HC",   "REP-T",        "REP-HR",
                                                      "REP-CEFF", "REP-INC-TDEL", "REP-TACT"};

// The share of the collector's value for a wall's area; 0 for a collector of no area.
double WallShare(const double value, const double wallArea, const double area) {
  // Divides in proportion to area: 120 kWh for a collector of 60 m2 gives a wall of 20 m2 a share
  // of 40 kWh. The test for 0 avoids a division by zero.
  return area == 0 ? 0 : value * wallArea / area;
}

// The covered wall's line above its twelve month rows.
std::string WallLine(const RUVO &ruvo, const int c, const int w, const double wallArea,
                     const char *columns) {
  // WALL-ID holds store indexes as numbers; StoredObjectIndex ends the run on a bad one before
  // ObjectAt is called with it.
  const int wall = StoredObjectIndex(ruvo, c, "WALL-ID", w);
  return ReportNumber(wallArea) + columns + ruvo.ObjectAt(wall).name + ",\n";
}

// Lays out one row per wall and month, with the general columns first and then one group of
// columns per operating mode. The ambient temperatures are passed in because they belong to the
// project's climate and are the same for all collectors.
std::string TranspiredBlock(const PROJECT &project, const int c,
                            const std::array<double, 12> &tamb) {
  const RUVO &ruvo = project.ruvo;
  // This count drives the heading, the units and the month rows alike, so the columns stay
  // aligned; it also limits which positions of the mode lists are read.
  const int modes = ruvo.Vcodid(c, "OPERATION-TYPE") == kSingleOperatingMode ? 1 : kOperatingModes;
  const double area = ruvo.Vnum(c, "AREA");
  std::string text = "\nREPORT- LD-SC Details of solar inputs from Transpired Solar Collector: " +
                     ObjectName(project, c) + "\n";
  text += RuleLine(kShortRule);
  text += ReportNumber(area) + ",m2,Absortivity: " + ruvo.Vcod(c, "ABSORTIVITY") + ",\n";
  std::string header = ",Uinf,Gsun,Tamb,Tset,Qsc,AuxEner,,";
  std::string units = "Month,m/s,W/m2,K,C,MJ,kWh,,";
  // Each pass adds seven columns and an empty one, matching the air flow, the six kModeDetails and
  // the closing commas of a month row. Ceff has an empty unit.
  for (int v = 0; v < modes; ++v) {
    header += "Air flow,hc,t,hr,Ceff,Tdel,Tact,,";
    units += "m3/s,W/m2K,K,W/m2K,,K,K,,";
  }
  text += header + "\n" + units + "\n\n";
  // The number of walls is part of the position in the mode lists: with 2 walls, mode 1, wall 1
  // and March (m = 2) are at 12 * 2 * 1 + 12 * 1 + 2 = 38.
  const CollectorPositions at{ruvo.Vint(c, "WALL-N")};
  const std::array<double, 12> setPoint = MonthList(ruvo, c, "ZONE-SET-POINT");
  const std::array<double, 12> aux = MonthList(ruvo, c, "KWH-AUX");
  for (int w = 0; w < at.walls; ++w) {
    const double wallArea = ruvo.V1lnum(c, "INWALL-AREA", w);
    text += WallLine(ruvo, c, w, wallArea, ",Uinf,Gsun,Tamb,Tset,Qtsc,AuxEner,from Wall: ");
    for (int m = 0; m < kMonths; ++m) {
      const std::size_t month = static_cast<std::size_t>(m);
      // The twelve months of one wall lie together, so March of the second wall is at 12 * 1 + 2 =
      // 14.
      const int wm = CollectorPositions::WallMonth(w, m);
      text += std::string(kMonthLabels[month]) + ",";
      text += ReportNumber(ruvo.V1lnum(c, "REP-WIND-SPEED", wm)) + ",";
      text += ReportNumber(ruvo.V1lnum(c, "REP-SOLAR-GAIN", wm)) + ",";
      text += ReportNumber(tamb[month]) + "," + ReportNumber(setPoint[month]) + ",";
      text += ReportNumber(ruvo.V1lnum(c, "REP-Q-TSC", wm)) + ",";
      text += ReportNumber(WallShare(aux[month], wallArea, area)) + ",,";
      for (int v = 0; v < modes; ++v) {
        // The air flow is stored per mode and month for the whole collector and has to be shared
        // out by wall area. The details after it are stored per wall and are printed as they are.
        const double flow =
            ruvo.V1lnum(c, "REP-AIR-FLOW-RATE", CollectorPositions::ModeMonth(v, m));
        text += ReportNumber(WallShare(flow, wallArea, area));
        for (const char *detail : kModeDetails)
          text += "," + ReportNumber(ruvo.V1lnum(c, detail, at.ModeWallMonth(v, w, m)));
        text += ",,";
      }
      text += "\n";
    }
  }
  return text + "\n";
}

std::string NonTranspiredBlock(const PROJECT &project, const int c) {
  const RUVO &ruvo = project.ruvo;
  const double area = ruvo.Vnum(c, "AREA");
  std::string text =
      "\nREPORT- LD-SC Details of solar inputs from Non-transpired Solar Collector: " +
      ObjectName(project, c) + "\n";
  text += RuleLine(kShortRule);
  text += ReportNumber(area) + ",m2,\n";
  text += ",Qntsc,AuxEner,,\nMonth,MJ,kWh,,m3/s,\n\n";
  const int walls = ruvo.Vint(c, "WALL-N");
  // A collector without walls ends after its headings, before its monthly lists are read, so lists
  // that are missing or short cannot stop the run in that case.
  if (walls <= 0)
    return text + "\n";
  const std::array<double, 12> aux = MonthList(ruvo, c, "KWH-AUX");
  const std::array<double, 12> flow = MonthList(ruvo, c, "AIR-FLOW-RATE");
  for (int w = 0; w < walls; ++w) {
    const double wallArea = ruvo.V1lnum(c, "INWALL-AREA", w);
    text += WallLine(ruvo, c, w, wallArea, ",Qntsc,AuxEner,from Wall: ");
    for (int m = 0; m < kMonths; ++m) {
      const std::size_t month = static_cast<std::size_t>(m);
      text += std::string(kMonthLabels[month]) + ",";
      // The heat is stored per wall and needs no sharing, whereas auxiliary energy and air flow
      // are collector values split by wall area.
      text += ReportNumber(ruvo.V1lnum(c, "Q-NTSC", CollectorPositions::WallMonth(w, m))) + ",";
      text += ReportNumber(WallShare(aux[month], wallArea, area)) + ",,";
      text += ReportNumber(WallShare(flow[month], wallArea, area)) + "\n";
    }
  }
  return text + "\n";
}

} // namespace

std::string PROJECT::Report_ld_sc(PROJECTDefaults &, PROJECTTables &tables) {
  // Leaving early also keeps the climate table from being looked up for a project that has no
  // collectors.
  if (solarCollectors.empty())
    return std::string();
  const std::array<double, 12> tamb = AmbientTemperatures(*this, tables);
  std::string text;
  for (const SOLAR_COLLECTOR &collector : solarCollectors) {
    const int c = collector.ObjectIndex();
    // Every type code other than kTranspired is printed as a non-transpired collector.
    text += ruvo.Vcodid(c, "TYPE-COLLECTOR") == kTranspired ? TranspiredBlock(*this, c, tamb)
                                                            : NonTranspiredBlock(*this, c);
  }
  return text;
}
