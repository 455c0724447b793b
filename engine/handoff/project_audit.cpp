// The audit of one calculated building at the end of both hand-off files: its
// BUILDING-DATA object, then one HVAC-SYSTEM-DATA object per system that
// serves a zone.
#include <deque>
#include <string>

#include "activity_list.h"
#include "audit_rates.h"
#include "building_kind.h"
#include "common/fatal.h"
#include "handoff_object.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/shell_and_core.h"

namespace {

// Both files append the same audit text; their audit classes share the field
// width, so the certificate file's widths serve both.
constexpr HandoffFile kAuditFile = HandoffFile::Certificate;
// The name every audit's building object carries, whatever the building.
constexpr const char *kBuildingObject = "BUILDING_DATA";
constexpr const char *kActual = "ACTUAL";

// The eight classes of the U-value list, in its order.
constexpr const char *kUValueList[] = {"WALL-U-AVE",   "FLOOR-U-AVE",   "P-ROOF-U-AVE",
                                       "F-ROOF-U-AVE", "WINROOF-U-AVE", "P-DOOR-U-AVE",
                                       "V-DOOR-U-AVE", "H-DOOR-U-AVE"};

// The system lines replaced by "0.0" when the system's area is 0 or less.
constexpr const char *kSystemPerArea[] = {"MJ/M2-HEAT-DEM", "MJ/M2-COOL-DEM", "KWH/M2-HEAT",
                                          "KWH/M2-COOL", "KWH/M2-AUX"};

// The actual building of a certificate run carries the U-value list.
bool CarriesUValues(const RUVO &store, const int general, const int compliance) {
  return store.Vcodid(compliance, "EPC-TYPE") == kCertificateRun &&
         BuildingWord(store, general) == kActualBuildingWord;
}

std::string SystemAudit(const RUVO &store, const HVAC &hvac, const std::string &kind) {
  const int s = hvac.ObjectIndex();
  const std::string &name = store.ObjectAt(s).name;
  const double A = store.Vnum(s, "AREA"); // m2, without the system's MULTIPLIER
  const double heat = store.Vnum(s, "KWH-HEAT");
  const double cool = store.Vnum(s, "KWH-COOL");
  HandoffObject audit(kAuditFile, name, "HVAC-SYSTEM-DATA");
  audit.Number("AREA", A);
  for (const char *keyword : {"TYPE", "HEAT-SOURCE", "FUEL-TYPE", "FUEL-TYPE-COOL"})
    audit.Text(keyword, store.Vcod(s, keyword));
  if (A > 0) {
    for (const AuditRate &rate : SystemAuditRates(store, s))
      audit.Number(rate.keyword, rate.value);
  } else {
    for (const char *keyword : kSystemPerArea)
      audit.Text(keyword, "0.0");
  }
  const bool actual = kind == kActual;
  if (heat > 0)
    audit.Number("HEAT-SSEFF", store.Vnum(s, "HEAT-SSEFF"));
  if (cool > 0)
    audit.Number("COOL-SSEER", store.Vnum(s, "COOL-SSEER"));
  if (heat > 0 && actual)
    audit.Number("HEAT-GEN-SEFF", store.Vnum(s, "HEAT-GEN-SEFF"));
  if (cool > 0 && actual)
    audit.Number("COOL-GEN-SEER", store.Vnum(s, "COOL-GEN-SEER"));
  // Every zone of the system counts here, shell-assumed or not.
  ActivityList activities;
  for (const ZONE &zone : hvac.zones) {
    const int z = zone.ObjectIndex();
    activities.Add(store.Vint(z, "ACTIVITY"), store.Vnum(z, "AREA") * store.Vnum(z, "MULTIPLIER"));
  }
  audit.Text("ACT-AREA", activities.Text(kind + " " + name));
  return audit.End();
}

} // namespace

std::string PROJECT::fTOOLAUDIT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store,
                                const std::string &kind) {
  const int G = generalIndex;
  const int C = complianceIndex;
  const double area = store.Vnum(G, "AREA"); // m2, the building totals never leave it 0

  // The building's activities and its external envelope area (m2): every
  // surface but those towards conditioned space or within the zone, times the
  // zone's and its own MULTIPLIER. The systems' MULTIPLIER enters neither.
  ActivityList activities;
  double areaExt = 0;
  for (const HVAC &hvac : hvacs) {
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      const double zoneMultiplier = store.Vnum(z, "MULTIPLIER");
      // The zones the floor area leaves out stay out of its shares too.
      if (!IsShellAssumedZone(store, C, z))
        activities.Add(store.Vint(z, "ACTIVITY"), store.Vnum(z, "AREA") * zoneMultiplier);
      for (const WALL &wall : zone.walls) {
        const int w = wall.ObjectIndex();
        const int type = store.Vcodid(w, "TYPE");
        if (type == kAdjacentConditioned || type == kAdjacentSameZone)
          continue;
        areaExt += store.Vnum(w, "AREA") * zoneMultiplier * store.Vnum(w, "MULTIPLIER");
      }
    }
  }

  const bool withUValues = CarriesUValues(store, G, C);
  std::string uValues;
  if (withUValues) {
    if (compliances.empty())
      FatalStop("\nERROR: [" + kind + " audit] the project has no COMPLIANCE record\n", true);
    compliances.front().fU_VALUES_INF(defaults, tables, store);
    std::deque<double> list;
    for (const char *keyword : kUValueList)
      list.push_back(store.V1lnum(C, keyword, 0));
    uValues = NumberListText(list);
  }

  HandoffObject audit(kAuditFile, kBuildingObject, "BUILDING-DATA");
  audit.Text("ANALYSIS", kind);
  audit.Number("AREA", area);
  audit.Number("AREA-EXT", areaExt);
  audit.Text("WEATHER", store.Vcod(G, "WEATHER"));
  audit.Number("Q50-INF", store.Vnum(C, "Q50-INF-AVE"));
  const double HT = store.Vnum(G, "BUILDING-W/K"); // W/K
  audit.Number("BUILDING-W/K", HT);
  if (areaExt > 0)
    audit.Number("BUILDING-W/M2K", HT / areaExt);
  else
    audit.Text("BUILDING-W/M2K", "0");
  if (withUValues)
    audit.Text("U-VALUE-AVE", uValues);
  audit.Number("BUILDING-ALPHA", store.Vnum(G, "BUILDING-ALPHA") * 100); // percent
  for (const AuditRate &rate : BuildingAuditRates(store, G))
    audit.Number(rate.keyword, rate.value);
  audit.Text("ACT-AREA", activities.Text(kind + " " + kBuildingObject));
  std::string text = audit.End();

  for (const HVAC &hvac : hvacs)
    if (!hvac.zones.empty())
      text += SystemAudit(store, hvac, kind);
  return text;
}
