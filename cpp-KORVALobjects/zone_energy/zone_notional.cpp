// The notional version of a zone in a generated building: the actual zone's
// size, ventilation and hot-water arrangement and activity, with the lighting,
// heat recovery, fan power, infiltration, thermal bridges and U-value factor
// of the notional tables and defaults at the notional column.
#include "store/sentinels.h"
#include "zone/zone.h"

#include "building_kind.h"
#include "header_objects.h"
#include "junction_keywords.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

// Activity values a zone of activity 0 carries itself: (written, read) pairs.
struct Copied {
  const char *keyword;
  const char *source;
};
const Copied kCopiedNumbers[] = {
    {"LIGHT-ILLUM", "LIGHT-ILLUM"}, {"LIGHT-DISP-PW", "LIGHT-DISP-PW-ORI"},
    {"DRIVER2A", "DRIVER2A"},       {"DRIVER2B", "DRIVER2B"},
    {"AE-PIG", "AE-PIG"},           {"METAL-CLADDING", "METAL-CLADDING"},
};
const Copied kCopiedLists[] = {
    {"BR-LIGHT-CHECK", "BR-LIGHT-CHECK"},
    {"PERS-HG-SEN", "PERS-HG-SEN"},
    {"PERS-HG-LAT", "PERS-HG-LAT"},
    {"EQUP-HG-SEN", "EQUP-HG-SEN"},
    {"EQUP-HG-LAT", "EQUP-HG-LAT"},
    {"COOL-SET-POINT", "COOL-SET-POINT"},
    {"HEAT-SET-POINT", "HEAT-SET-POINT-ORI"},
    {"HEAT-SET-AVE", "HEAT-SET-AVE-ORI"},
    {"SB-SET-POINT", "SB-SET-POINT-ORI"},
    {"OA-FLOW-PERS-MIN", "OA-FLOW-PERS-MIN"},
    {"OA-FLOW-PERS-DES", "OA-FLOW-PERS-DES"},
    {"DHW", "DHW"},
    {"MAX-TIME-REDUCED", "MAX-TIME-REDUCED"},
    {"MIN-TIME-REDUCED", "MIN-TIME-REDUCED"},
    {"OCC-T-START", "OCC-T-START"},
    {"OCC-T-END", "OCC-T-END"},
    {"LIGHT-T-START", "LIGHT-T-START"},
    {"LIGHT-T-END", "LIGHT-T-END"},
    {"SYS-T-START", "SYS-T-START"},
    {"SYS-T-END", "SYS-T-END"},
    {"SYS-T-HOURS", "SYS-T-HOURS"},
    {"SYS-HEAT-T-START", "SYS-HEAT-T-START"},
    {"SYS-HEAT-T-END", "SYS-HEAT-T-END"},
    {"SYS-HEAT-T-HOURS", "SYS-HEAT-T-HOURS"},
    {"HEAT-MODE", "HEAT-MODE"},
    {"COOL-MODE", "COOL-MODE"},
    {"OCC-T-HOURS", "OCC-T-HOURS"},
    {"SYS-COOL-DAYS", "SYS-COOL-DAYS"},
    {"LIGHT-T-HOURS", "LIGHT-T-HOURS"},
};
const char *const kCopiedCodes[] = {"SERVICE-TYPE", "SOLAR-GAIN-CHECK", "DIMMING-NOT",
                                    "TERMINAL-REHEAT-NOT"};

constexpr int kAccreditedDetails = 8;

// What the steps read: the libraries, the actual store, the zone and its
// GENERAL object, the run kind n and the notional column c.
struct Source {
  const PROJECTDefaults &defaults;
  const PROJECTTables &tables;
  const RUVO &ruvo;
  int zone;
  int general;
  int notCase;
  int column;

  std::string Code(const char *keyword) const { return ruvo.Vcod(zone, keyword); }
  double Cell(const char *table, const int row) const { return tables.Value(table, row, column); }
  std::string TextCell(const char *table, const int row) const {
    return tables.TValue(table, row, column);
  }
};

// The activity: its id and name, or for activity 0 the values themselves.
void AddActivity(NotionalObject &zone, const Source &s) {
  const double activity = s.ruvo.Vnum(s.zone, "ACTIVITY");
  if (activity != 0) {
    zone.AddNumber("ACTIVITY", activity);
    zone.Add("ACTIVITY-NAME", kTypeTEXT, s.ruvo.Vtext(s.zone, "ACTIVITY-NAME"));
    return;
  }
  for (const Copied &c : kCopiedNumbers)
    if (s.ruvo.Vtext(s.zone, c.source) != kBlankText) // left undefined, as the actual's
      zone.AddNumber(c.keyword, s.ruvo.Vnum(s.zone, c.source));
  for (const Copied &c : kCopiedLists)
    zone.Add(c.keyword, kTypeLNUM, s.ruvo.Vtext(s.zone, c.source));
  for (const char *keyword : kCopiedCodes)
    zone.Add(keyword, kTypeCOD, s.ruvo.Vtext(s.zone, keyword));
}

// Run kind, size and ventilation arrangement.
void AddSize(NotionalObject &zone, const Source &s) {
  zone.AddNumber("NOT-CASE", s.column);
  for (const char *keyword : {"AREA", "MULTIPLIER", "HEIGHT"})
    zone.AddNumber(keyword, s.ruvo.Vnum(s.zone, keyword));
  for (const char *keyword : {"Q-V-TYPE", "HEPA-FILTER", "Q-V-FACILITY"})
    zone.AddCode(keyword, s.Code(keyword));
  zone.AddNumber("VENT-FRACT-ON", s.ruvo.Vnum(s.zone, "VENT-FRACT-ON"));
  zone.AddCode("Q-PRIM-LI-MET", s.Code("Q-PRIM-LI-MET"));
}

// The hot-water generator, named as the actual one; pipes only in the 2017
// reference building.
void AddHotWater(NotionalObject &zone, const Source &s) {
  const std::string generator = s.ruvo.Vref(s.zone, "DHW-GENERATOR");
  if (generator == kBlankText)
    return;
  zone.Add("DHW-GENERATOR", kTypeREF, ReferenceText(generator));
  zone.AddCode("DHW-SYS-DIST", s.Code("DHW-SYS-DIST"));
  zone.AddNumber("DHW-PIPE-LEN",
                 s.notCase == kReference2017Case ? s.ruvo.Vnum(s.zone, "DHW-PIPE-LEN") : 0);
}

// NOT2 for an activity whose first lighting check flag is 1, else NOT1.
std::string NotionalLampType(const Source &s) {
  const std::deque<double> checks = s.ruvo.Vlnum(s.zone, "BR-LIGHT-CHECK");
  return !checks.empty() && checks.front() == 1 ? "NOT2" : "NOT1";
}

// Lighting controls, lamps and display lighting.
void AddLighting(NotionalObject &zone, const Source &s) {
  const bool reference = s.notCase == kReference2017Case;
  zone.AddCode("LIGHT-OCC-SENS-T", s.TextCell("Not_Light_Occ_Sens", 1));
  zone.AddNumber("LIGHT-PARAS-PW-OCC", s.Cell("Not_Light_Occ_Sens_Pwr", 1));
  if (reference) {
    zone.AddCode("LIGHT-CONTROL", s.defaults.TValue("dNOT_LIGHT_CTRL2"));
    zone.AddCode("LIGHT-PHOTO-TYPE", s.defaults.TValue("dNOT_LIGHT_PH_TYPE"));
    zone.AddCode("LIGHT-PH-BACK", s.defaults.TValue("dNOT_LIGHT_PH_BACK"));
    zone.AddNumber("LIGHT-PARAS-PW",
                   s.ruvo.Vint(s.zone, "DRIVER2A") > 0 ? s.defaults.Value("dNOT_PARAS_PWR1") : 0);
  } else {
    zone.AddCode("LIGHT-CONTROL", s.defaults.TValue("dNOT_LIGHT_CTRL1"));
    zone.AddNumber("LIGHT-PARAS-PW", 0);
  }
  zone.AddCode("CONSTANT-ILLUM", s.defaults.TValue("dNOT_CONST_ILLUM"));
  if (reference) {
    zone.AddCode("LIGHT-CASE", "CHOSEN");
    zone.AddNumber("LAMP-BALLAST-EFF", s.Cell("Not_Light_Lum_Eff", 1));
    zone.AddNumber("LIGHT-OUTPUT-RATIO", 1);
  } else {
    zone.AddCode("LIGHT-CASE", "UNKNOWN");
    zone.AddCode("LIGHT-TYPE", NotionalLampType(s));
  }
  zone.AddCode("LIGHT-DISPLAY-EFF", s.TextCell("Not_Eff_Disp_Light", 1));
  zone.AddNumber("LAMP-BALLAST-EFF-DL", s.Cell("Not_Disp_Light_Lum_Eff", 1));
  zone.AddCode("LIGHT-TIME-SWITCH", "NO");
}

// Air permeability at 50 Pa: the larger buildings' value only above the area
// of the default.
void AddInfiltration(NotionalObject &zone, const Source &s) {
  const double area = s.ruvo.Vnum(s.general, "AREA");
  const bool larger = s.defaults.Value("dNOT_INF_AREA") < area;
  zone.AddNumber("Q50-INF", s.Cell(larger ? "Not_Inf2" : "Not_Inf1", 1));
}

// Heat recovery and demand-controlled ventilation of mechanically ventilated zones.
void AddHeatRecovery(NotionalObject &zone, const Source &s) {
  if (s.ruvo.Vcodid(s.zone, "Q-V-TYPE") != kMechanicalVentilation) {
    zone.AddCode("HEAT-REC-SYSTEM", kNoHeatRecovery.word);
    zone.AddNumber("HEAT-REC-SEFF", 0);
    zone.AddCode("HEAT-REC-VAR-EFF", "NO");
    return;
  }
  zone.AddCode("HEAT-REC-SYSTEM", s.TextCell("Not_Heat_Recovery_Sys", 1));
  zone.AddNumber("HEAT-REC-SEFF", s.Cell("Not_Heat_Recovery_SEff", 1));
  zone.AddCode("HEAT-REC-VAR-EFF", s.TextCell("Not_Var_Heat_Recovery", 1));
  const bool reheat = s.ruvo.Vcodid(s.zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat;
  zone.AddCode("F-CTRL-VENT-DEM", s.TextCell("Not_Demand_Ctrl_Vent", reheat ? 2 : 1));
  if (IsReference2017Case(s.notCase))
    zone.AddCode("FLOW-REGU-TYPE", s.TextCell("Not_Flow_Regu_Type", 1));
}

// Mechanical exhaust and specific fan powers, W/(l/s).
void AddFans(NotionalObject &zone, const Source &s) {
  zone.AddCode("VENT-MECH-EXH", s.Code("VENT-MECH-EXH"));
  zone.AddCode("VENT-MECH-EXH-ZUL", s.Code("VENT-MECH-EXH-ZUL"));
  if (s.Code("VENT-MECH-EXH") == "YES") {
    const bool remote = s.ruvo.Vcodid(s.zone, "VENT-MECH-EXH-ZUL") == kRemoteExhaust;
    zone.AddNumber("VENT-SFP-EXH", s.Cell("tNOT_SFP", remote ? 4 : 3));
    zone.AddNumber("Q-V-M-EXH", s.ruvo.Vnum(s.zone, "Q-V-M-EXH"));
  }
  const std::string ventilation = s.Code("VENT-ZONE-HVAC");
  zone.AddCode("VENT-ZONE-HVAC", ventilation);
  const bool mechanical = s.Code("Q-V-TYPE") == "Mechanical";
  double sfp = 0;
  if (ventilation == "HVAC")
    sfp = s.Cell("tNOT_SFP", 1);
  else if (ventilation == "ZONE" && mechanical)
    sfp = s.Cell("tNOT_SFP", 2);
  if (s.Code("HEPA-FILTER") == "YES" && mechanical)
    sfp += 1;
  zone.AddNumber("VENT-SFP", sfp);
  zone.AddNumber("SFP-TU", s.Cell("tNOT_SFP", 5));
}

// Linear thermal transmittance of the junctions, W/mK, and the accredited
// details of the 2017 reference building.
void AddBridges(NotionalObject &zone, const Source &s) {
  // Rows 1 to 7 of the tables, one per junction type with a psi.
  for (std::size_t k = 0; k < kJunctionTypesWithPsi; ++k) {
    const int row = static_cast<int>(k) + 1;
    zone.AddNumber(kJunctionKeywords[k].psi, s.Cell("Not_Psi", row));
    zone.AddNumber(kJunctionKeywords[k].psiMetalClad, s.Cell("Not_Psi_MC", row));
  }
  if (IsReference2017Case(s.column)) {
    const std::vector<double> accredited(kAccreditedDetails, 1);
    zone.Add(kAccreditedDetailKeyword, kTypeLNUM, NumberListText(accredited));
    zone.Add(kAccreditedDetailKeywordMetalClad, kTypeLNUM, NumberListText(accredited));
  }
}

} // namespace

void ZONE::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                    const int position) {
  const int general = HeaderGeneral(*this, ruvo);
  const int notCase = ruvo.Vint(general, "NOT-CASE");
  const int column =
      IsReference2017Case(notCase) ? notCase + ruvo.Vint(position, "DRIVER2A") : notCase;
  const Source source{defaults, tables, ruvo, position, general, notCase, column};

  NotionalObject zone(ruvo.ObjectAt(position).name, kKindZone, "ZONE");
  AddActivity(zone, source);
  AddSize(zone, source);
  AddHotWater(zone, source);
  AddLighting(zone, source);
  AddInfiltration(zone, source);
  AddHeatRecovery(zone, source);
  AddFans(zone, source);
  AddBridges(zone, source);
  if (source.Code("SHELL-ASSUMED") == "YES")
    zone.AddCode("SHELL-ASSUMED", "YES");
  // U-value factor less one.
  zone.AddNumber("ALPHA", source.Cell("Not_U_Value_Factor", 1) - 1);
  zone.AppendTo(ruvoNot);
}
