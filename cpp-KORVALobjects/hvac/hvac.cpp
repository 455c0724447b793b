// The HVAC system's run: the zones it serves, then its own steps in order.
#include "hvac.h"

#include "building_kind.h"
#include "common/runlog.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/shell_and_core.h"

// The store carries the data from step to step: every call gets the same ruvo and the results are
// kept there as keywords. Ventilation is finished for all zones before the first zone.Calc, and
// the energy steps come last because they build on what the zones' steps wrote.
void HVAC::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                PROJECTTables &guide) {
  for (ZONE &zone : zones) {
    zone.fVENT_ZONE_HVAC(defaults, tables, ruvo);
    zone.fU_V_M(defaults, tables, ruvo);
  }
  // The zones' quasi-continuous heating reads GRAD.
  fK_GRAD(defaults, tables, ruvo);
  fAREA(defaults, tables, ruvo);
  for (ZONE &zone : zones) {
    zone.Calc(defaults, tables, ruvo, guide);
    SendLog(".");
  }
  // Guide figures in the actual building of a compliance run only.
  if (IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)) &&
      ruvo.Vcodid(HeaderCompliance(*this, ruvo), "BR-TYPE") == kComplianceRun)
    fCOMP_GUIDE_NO(defaults, tables, ruvo, guide);
  fQ_PRIM_HEAT(defaults, tables, ruvo);
  fQ_PRIM_COOL(defaults, tables, ruvo);
  fQ_AUX(defaults, tables, ruvo);
  fQ_PRIM_EQUP(defaults, tables, ruvo);
  fQ_PRIM_LI(defaults, tables, ruvo);
  fFUEL_TYPE(defaults, tables, ruvo);
}

void HVAC::fK_GRAD(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  // The table is read in row 1, with the system's TYPE id as the column.
  ruvo.ModKeyNumber(ObjectIndex(), "GRAD",
                    tables.Value("tGRAD", 1, ruvo.Vcodid(ObjectIndex(), "TYPE")));
}

void HVAC::fAREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int compliance = HeaderCompliance(*this, ruvo);
  double area = 0;
  for (const ZONE &record : zones) {
    // The record supplies only the index; the figures come from the store. Zones of 100 m2 with
    // multiplier 3 and 50 m2 with multiplier 1 give 350, and a system with no zone that counts
    // gets 0.
    const int zone = record.ObjectIndex();
    if (!IsShellAssumedZone(ruvo, compliance, zone))
      area += ruvo.Vnum(zone, "AREA") * ruvo.Vnum(zone, "MULTIPLIER");
  }
  ruvo.ModKeyNumber(ObjectIndex(), "AREA", area);
}

void HVAC::fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                           PROJECTTables &) {
  for (ZONE &zone : zones) {
    zone.fSolarGainCheck(defaults, tables, ruvo);
    SendLog(".");
  }
}

void HVAC::Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                            PROJECTTables &) {
  for (ZONE &zone : zones) {
    zone.Calc_Overheating(defaults, tables, ruvo);
    SendLog(".");
  }
}

// Only the records in this object go; the store keeps its ZONE objects. A Calc after this would
// loop over no zones and write AREA 0.
void HVAC::Reset() { zones.clear(); }

void HVAC::DtoV() {}
