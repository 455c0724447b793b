// Compliance-guide figures of an HVAC system: for each criterion that the
// system's kind has, the guide's figure for its code combination.
#include <string>
#include <vector>

#include "guide_tables.h"
#include "hvac.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "system_type_flags.h"

void HVAC::fCOMP_GUIDE_NO(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo,
                          PROJECTTables &guide) {
  const int system = ObjectIndex();
  const auto id = [&](const char *keyword) { return ruvo.Vcodid(system, keyword); };
  const int t = id("TYPE");

  // Heat generation.
  const double heat =
      SystemTypeHas(tables, "tSYS_HEAT", t)
          ? GuideValue(guide,
                       GuideTableName("tCOMPGUIDE_HEAT_", {t, id("HEAT-SOURCE"), id("FUEL-TYPE")}))
          : kNoCode;
  ruvo.ModKeyNumber(system, "HVACGUIDE-HEAT", heat);

  // Cooling.
  const double cool =
      SystemTypeHas(tables, "tSYS_COOL", t)
          ? GuideValue(guide, GuideTableName("tCOMPGUIDE_COOL_",
                                             {t, id("CHILLER-TYPE"), id("CHILLER-KW")}))
          : kNoCode;
  ruvo.ModKeyNumber(system, "HVACGUIDE-COOL", cool);

  // Specific fan power of the mechanical ventilation, W/(l/s).
  const bool ventilates = SystemTypeHas(tables, "tSYS_VENT", t);
  const double fanPower =
      ventilates ? GuideValue(guide, GuideTableName("tCOMPGUIDE_HVAC_SFP_", {t})) : kNoCode;
  ruvo.ModKeyNumber(system, "HVACGUIDE-SFP", fanPower);

  // Heat recovery efficiency, when the ventilation recovers heat.
  double recovery = kNoCode;
  if (ventilates) {
    const int h = id("HEAT-REC-SYSTEM");
    if (h != kSystemNoHeatRecovery)
      recovery = GuideValue(guide, GuideTableName("tCOMPGUIDE_HVAC_HREC_", {t, h}));
  }
  ruvo.ModKeyNumber(system, "HVACGUIDE-HEAT-REC", recovery);
}
