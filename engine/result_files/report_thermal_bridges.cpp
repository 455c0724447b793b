// Thermal bridges of the ".sim" file: per zone the sixteen junction types
// with their heat transfer coefficients, then the building totals, the
// additional bridges and the share of thermal bridging.
#include <array>
#include <cmath>

#include "common/fatal.h"
#include "junction_keywords.h"
#include "object_kinds.h"
#include "result_frame.h"

namespace {

// The rows' labels, in the order of kJunctionKeywords.
constexpr std::array<const char *, kJunctionTypes> kJunctionRows = {
    ",Wall to Roof,", ",Wall to Ground floor,",
    ",Wall to Wall,", ",Wall to Floor,",
    ",Lintels,",      ",Sills,",
    ",Jambs,",        ",Others,"};

// The classes of the additional linear thermal bridges, by class word and the
// class id the component tree gives them.
struct BridgeClass {
  const char *word;
  int id;
};

constexpr std::array<BridgeClass, 3> kBridgeClasses = {{
    {"WALL-TM-BRIDGE", kKindWallBridge},
    {"WINDOW-TM-BRIDGE", kKindWindowBridge},
    {"DOOR-TM-BRIDGE", kKindDoorBridge},
}};

// The class ids of the additional bridges, found by their words in the
// store's definitions; a word that is missing or stands at another id than
// the component tree reads ends the run.
std::array<int, 3> BridgeClassIds(const RUVO &ruvo) {
  std::array<int, 3> ids{};
  for (std::size_t k = 0; k < kBridgeClasses.size(); ++k) {
    const int id = ruvo.classes.Index().ClassPosition(kBridgeClasses[k].word) + 1;
    if (id != kBridgeClasses[k].id)
      FatalStop("\nERROR: The definitions file does not hold the class " +
                    std::string(kBridgeClasses[k].word) + " at position " +
                    std::to_string(kBridgeClasses[k].id) + "\n",
                true);
    ids[k] = id;
  }
  return ids;
}

// The eight rows of one group of a zone; returns the sum of length x psi (W/K).
double JunctionRows(const RUVO &ruvo, const int zone, const bool metalClad, std::string &text) {
  double sum = 0;
  for (std::size_t k = 0; k < kJunctionTypes; ++k) {
    const JunctionKeywords &j = kJunctionKeywords[k];
    const double length = ruvo.Vnum(zone, metalClad ? j.lengthMetalClad : j.length);
    const double psi = ruvo.Vnum(zone, metalClad ? j.psiMetalClad : j.psi);
    text += kJunctionRows[k];
    AppendReportNumber(text, length);
    text += ',';
    AppendReportNumber(text, psi);
    text += ',';
    AppendReportNumber(text, length * psi);
    text += '\n';
    sum += length * psi;
  }
  return sum;
}

// Alpha as a percentage with at most two decimals, halves away from zero;
// "Error" for a negative or undefined alpha.
std::string AlphaLine(const double alpha, const char *percent) {
  if (!(alpha >= 0))
    return ",Alpha,Error\n";
  return ",Alpha," + ReportNumber(std::round(alpha * 10000) / 100) + percent + "\n";
}

const char kBuildingTitle[] = "REPORT- LD-TM Details of Thermal Bridges for building: \n";

} // namespace

std::string PROJECT::Report_ld_tm(PROJECTDefaults &, PROJECTTables &) {
  const double alpha = ruvo.Vnum(generalIndex, "BUILDING-ALPHA");
  if (!IsActualCase(*this) && !IsReference2017ResultCase(*this))
    return "\n\n" + std::string(kBuildingTitle) + RuleLine(kShortRule) + AlphaLine(alpha, "%") +
           "\n";

  std::string text;
  double NMC = 0; // W/K, junctions not involving metal cladding
  double MC = 0;  // W/K, junctions involving metal cladding
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    text += "\nREPORT- LD-TM Details of Thermal Bridges for zone: " + ObjectName(*this, z) + "\n";
    text += RuleLine(kShortRule);
    text += ReportNumber(ruvo.Vnum(z, "AREA")) + ",Type of Junction,Length,Psi,H_TR,\n";
    text += ",,(m),(W/mK),(W/K)\n";
    text += "\nNot involving Metal Cladding\n";
    const double NZ = JunctionRows(ruvo, z, false, text);
    text += "\nInvolving Metal Cladding\n";
    const double MZ = JunctionRows(ruvo, z, true, text);
    const double m = ruvo.Vnum(z, "MULTIPLIER");
    NMC += NZ * m;
    MC += MZ * m;
  });

  // Additional bridges: every bridge object of the store, attached or not,
  // with its own multiplier only (W/K).
  const std::array<int, 3> bridgeIds = BridgeClassIds(ruvo);
  double additional = 0;
  for (int o = 0; o < static_cast<int>(ruvo.objects.size()); ++o) {
    const int cls = ruvo.objects[static_cast<std::size_t>(o)].classindex;
    if (cls == bridgeIds[0] || cls == bridgeIds[1] || cls == bridgeIds[2])
      additional += ruvo.Vnum(o, "L") * ruvo.Vnum(o, "MULTIPLIER") * ruvo.Vnum(o, "PSI");
  }
  const double all = MC + NMC;

  text += "\n\n" + std::string(kBuildingTitle) + RuleLine(kShortRule);
  text += ",H_TR MC,H_TR NMC,H_TR All,\n";
  text += ",(W/K),(W/K),(W/K)\n";
  text += "," + ReportNumber(MC) + "," + ReportNumber(NMC) + "," + ReportNumber(all) + "\n";
  text += ",,Additional," + ReportNumber(additional) + "\n";
  text += ",,Total," + ReportNumber(additional + all) + "\n";
  text += AlphaLine(alpha, " %") + "\n";
  return text;
}
