// The notional version of an HVAC system in a generated building: the actual
// system's type and operating codes with a gas boiler, grid-supplied cooling
// and the efficiencies, heat recovery, fan power and metering of the notional
// tables at column NOT-CASE.
#include "hvac.h"

#include "bivalent_notional.h"
#include "building_kind.h"
#include "common/auxiliar.h"
#include "header_objects.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"

namespace {

// tSYS_VENT value of a system type that ventilates with heat recovery.
constexpr double kVentilatesWithRecovery = 1;

bool IsMixedMode(const RUVO &ruvo, const int system) {
  return ruvo.Vcod(system, "MIXED-MODE") == "YES";
}

// Seasonal energy efficiency ratio of cooling.
double CoolingSeer(const PROJECTTables &tables, const int type, const int notCase,
                   const bool mixedMode) {
  if (IsReference2017Case(notCase))
    return tables.Value("Not_Space_Cool_SEER", mixedMode ? 2 : 1, notCase);
  const int row =
      mixedMode ? tables.Vint("tSYS_VENT", 1, type) + 4 : tables.Vint("tNOT_GROUP", type, notCase);
  return tables.Value("Not_HVAC_Eff", row, notCase);
}

// Seasonal heating efficiency of the rating's notional building, by the
// notional group of the system type (rows 6 to 10 of the efficiency table).
double RatingHeatingEfficiency(const PROJECTTables &tables, const int type, const int notCase,
                               const bool mixedMode) {
  const int vent = tables.Vint("tSYS_VENT", 1, type);
  if (mixedMode)
    return tables.Value("Not_HVAC_Eff", vent + 9, notCase);
  int group = tables.Vint("tNOT_GROUP", type, notCase);
  if (group == 1)
    group = 2 * vent + 1;
  return tables.Value("Not_HVAC_Eff", group + 5, notCase);
}

} // namespace

void HVAC::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                    const int position) {
  const int notCase = ruvo.Vint(HeaderGeneral(*this, ruvo), "NOT-CASE");
  const int type = ruvo.Vcodid(position, "TYPE");
  const bool mixedMode = IsMixedMode(ruvo, position);

  NotionalObject system(ruvo.ObjectAt(position).name, kKindHvac, "HVAC-SYSTEM");
  system.AddCode("TYPE", ruvo.Vcod(position, "TYPE"));
  system.AddCode("HEAT-SOURCE", "LTHW boiler");
  fADJUST_BH_NOT(defaults, tables, ruvo, position);
  system.AddCode("FUEL-TYPE", "Natural Gas");
  system.AddCode("FUEL-TYPE-COOL", "Grid Supplied Electricity");
  system.Add("BH-HEAT-SOURCE", kTypeLTEXT, ruvo.Vtext(position, "BH-HEAT-SOURCE-NOT"));
  system.Add("BH-FUEL-TYPE", kTypeLTEXT, ruvo.Vtext(position, "BH-FUEL-TYPE-NOT"));
  system.Add("BH-LOAD", kTypeLNUM, ruvo.Vtext(position, "BH-LOAD-NOT"));
  system.AddNumber("COOL-SSEER", CoolingSeer(tables, type, notCase, mixedMode));

  if (IsReference2017Case(notCase)) {
    // 2017 reference building: every back-up source at the reference efficiency.
    const BivalentSources lists = ReadBivalentSources(ruvo, position, "-NOT", false);
    std::deque<double> terms;
    for (std::size_t i = 0; i < lists.fuels.size(); ++i)
      terms.push_back(fHSSeff(defaults, tables, ruvo, EntryOr(lists.sources, i, std::string()),
                              lists.fuels[i], EntryOr(lists.loads, i, 0.0)));
    // 1 without sources or with loads adding up to 0 or less.
    const double sum = Sum_deque(terms);
    system.AddNumber("HEAT-SSEFF", sum > 0 ? 1 / sum : 1);
  } else {
    system.AddNumber("HEAT-SSEFF", RatingHeatingEfficiency(tables, type, notCase, mixedMode));
  }

  if (tables.Value("tSYS_VENT", 1, type) == kVentilatesWithRecovery) {
    system.AddCode("HEAT-REC-SYSTEM", tables.TValue("Not_Heat_Recovery_Sys", 1, notCase));
    system.AddNumber("HEAT-REC-SEFF", tables.Value("Not_Heat_Recovery_SEff", 1, notCase));
    system.AddCode("HEAT-REC-VAR-EFF", tables.TValue("Not_Var_Heat_Recovery", 1, notCase));
  }
  system.AddNumber("MULTIPLIER", ruvo.Vnum(position, "MULTIPLIER"));
  system.AddCode("MIXED-MODE", ruvo.Vcod(position, "MIXED-MODE"));
  system.AddCode("FREE-COOLING", ruvo.Vcod(position, "FREE-COOLING"));
  system.AddNumber("SFP", tables.Value("tNOT_SFP", 1, notCase));
  system.AddNumber("METERING", tables.Value("Not_HVAC_Metering", 1, notCase));
  system.AppendTo(ruvoNot);
}

void HVAC::fADJUST_BH_NOT(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, const int position) {
  BivalentSources lists = ReadSystemSources(ruvo, position);
  if (ruvo.Vcodid(position, "CHP") == kSystemChp)
    AddChpSource(lists, LastChpSupply(ruvo, "BUILD-CHP-SHEAT"), false);
  WriteNotionalSources(ruvo, position, lists, false);
}

double HVAC::fHSSeff(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo, const std::string &,
                     const std::string &, const double load) const {
  const int notCase = ruvo.Vint(HeaderGeneral(*this, ruvo), "NOT-CASE");
  return load / tables.Value("Not_Space_Heat_SEff", 1, notCase);
}
