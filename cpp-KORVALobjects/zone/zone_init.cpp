// Set-up steps of a zone: heat recovery, ventilation type, schedules, the
// hot-water generator, outdoor air per person, service strategy, illuminance.
#include <algorithm>
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "common/runlog.h"
#include "header_objects.h"
#include "hvac/heat_recovery.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "zone.h"

namespace {

// Reads the stored Q-V-TYPE, so the answer depends on whether fVENT_TYPE has already run.
bool Mechanical(const RUVO &ruvo, const int zone) {
  return ruvo.Vcod(zone, "Q-V-TYPE") == "Mechanical";
}

} // namespace

void ZONE::fHEAT_REC_OBSOLETE(RUVO &ruvo) {
  ReplaceObsoleteHeatRecovery(ruvo, ObjectIndex(), "ZONE");
}

// Settles Q-V-TYPE, which fOA_FLOW_PERS and fSERVICE_STRATEGY read later. The REF test comes first
// and so wins over VENT-ZONE-HVAC; a zone that matches neither test keeps its stored type.
void ZONE::fVENT_TYPE(RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  if (!IsActualBuilding(ruvo, general) && ruvo.Vcod(general, "NOT-TYPE") == "REF")
    ruvo.ModKey(zone, "Q-V-TYPE", "Natural Supply");
  else if (ruvo.Vcodid(zone, "VENT-ZONE-HVAC") == kVentilatedBySystem)
    ruvo.ModKey(zone, "Q-V-TYPE", "Mechanical");
}

void ZONE::fSCHEDULES(const RUVO &ruvo) {
  const int zone = ObjectIndex();
  lightStart = ruvo.Vlnum(zone, "LIGHT-T-START");
  lightEnd = ruvo.Vlnum(zone, "LIGHT-T-END");
  occStart = ruvo.Vlnum(zone, "OCC-T-START");
  occEnd = ruvo.Vlnum(zone, "OCC-T-END");
  lightWork = 1;
  // Only the first monthly list starts at 1; the others start at 0.
  lightMonthly[0].fill(1);
  for (std::size_t k = 1; k < lightMonthly.size(); ++k)
    lightMonthly[k].fill(0);
}

void ZONE::fDHW_GENERATOR(RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int generator = ruvo.Vrefid(zone, "DHW-GENERATOR");
  // Index 0 means that no generator was resolved. The run goes on after the warning.
  if (generator == 0) {
    SendLog("\n\nWARNING: No/wrong HWS assigned to ZONE [" + ruvo.ObjectAt(zone).name + "]\n");
    WriteLog();
  } else if (ruvo.Vcodid(generator, "ACTIVATED") == kDhwNotActivated) {
    // Changes the generator object, not the zone, so the effect reaches beyond this zone.
    ruvo.ModKey(generator, "ACTIVATED", "YES");
  }
}

void ZONE::fOA_FLOW_PERS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const MonthlyValues design = ReadMonthly(ruvo, zone, "OA-FLOW-PERS-DES");
  const BuildingKind building = KindOfBuilding(ruvo, general, zone);
  const bool controlled = building == BuildingKind::kActual ||
                          (building == BuildingKind::kReference2017 &&
                           ruvo.Vcodid(zone, "Q-V-TYPE") == kMechanicalVentilation);
  // Without demand control the design rates are stored unchanged, and neither the coefficient
  // table nor the minimum is read.
  if (!controlled)
    return WriteMonthly(ruvo, zone, "OA-FLOW-PERS", design);

  // Weight c of demand control and factor k on the design rate.
  const double c = tables.Value("tDem_Cont_Vent_Coeff", 1, ruvo.Vcodid(zone, "F-CTRL-VENT-DEM"));
  const double k = defaults.Value("dDEM_CONT_VENT1");
  const MonthlyValues minimum = ReadMonthly(ruvo, zone, "OA-FLOW-PERS-MIN");
  MonthlyValues rate{};
  // Blends the controlled and design rates. With c 0.5, k 0.6, design 10 and minimum 8, the
  // controlled rate is max(6, 8) = 8 and the result 0.5 x 8 + 0.5 x 10 = 9. A c of 0 leaves the
  // design rate.
  for (std::size_t m = 0; m < rate.size(); ++m)
    rate[m] = c * std::max(k * design[m], minimum[m]) + (1 - c) * design[m];
  WriteMonthly(ruvo, zone, "OA-FLOW-PERS", rate);
}

void ZONE::fSERVICE_STRATEGY(PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int system = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const bool mechanical = Mechanical(ruvo, zone);
  int s = static_cast<int>(tables.Value("tSERVICE_STRGY", 1, ruvo.Vcodid(system, "TYPE")));
  // Only a system strategy of 1 defers to the zone's ventilation type, whose table value then
  // replaces it.
  if (s == 1) {
    s = static_cast<int>(tables.Value("tVENT_STRGY", 1, ruvo.Vcodid(zone, "Q-V-TYPE")));
    if (s == 1 && mechanical)
      s = 2;
  }
  if (s == 3 && ruvo.Vcod(system, "MIXED-MODE") == "YES")
    s = 5;
  // Must come after the step from 3 to 5, since it splits 5 by ventilation: a mechanical zone with
  // 3 and MIXED-MODE "YES" goes 3, 5, 6. The building-wide setting moves every strategy except 4
  // to 5 or 6.
  if (s == 5 || (s != 4 && ruvo.Vcod(general, "COOL-SET-POINT-MODE") == "MIXED-MODE"))
    s = mechanical ? 6 : 5;
  ruvo.ModKey(zone, "SERVICE-STRATEGY", std::to_string(s));

  // Compares the strategy just stored with the activity's service type; a mismatch is only logged
  // and 4 stays.
  if (ruvo.Vcodid(zone, "SERVICE-TYPE") == kConditionedActivity &&
      ruvo.Vint(zone, "SERVICE-STRATEGY") == 4)
    SendLog("\nWARNING: ZONE " + ruvo.ObjectAt(zone).name +
            " is unconditioned but the ZUL Activity database identifies this Activity as "
            "Conditioned\n");
}

// A design illuminance of 0 or less counts as not given: 0 with LIGHT-ILLUM 500 becomes 500, while
// 300 stays.
void ZONE::fLIGHT_LUX_DESIGN(RUVO &ruvo) {
  const int zone = ObjectIndex();
  if (ruvo.Vnum(zone, "LIGHT-LUX-DESIGN") <= 0)
    ruvo.ModKey(zone, "LIGHT-LUX-DESIGN", FormatNumber(ruvo.Vnum(zone, "LIGHT-ILLUM")));
}
