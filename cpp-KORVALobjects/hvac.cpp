/*
 * Runs the calculation steps of a system over the zones it holds and writes the system's own GRAD
 * and AREA to the store. Calc prepares all zones first, then sets the two system values, and only
 * then calculates the zones one by one. The solar gain and overheating passes are separate entry
 * points that Calc does not call.
 */
#include "hvac.h"

#include "header_objects.h"
#include "runlog.h"
#include "shell_and_core.h"
#include "valuetext.h"

void HVAC::Init(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTDefaults &, PROJECTTables &) {}

void HVAC::Init_fuel(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTDefaults &,
                     PROJECTTables &) {}

void HVAC::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                PROJECTTables &guide) {
  // Kept apart from the loop below, so that the first zone's Calc already finds every zone
  // prepared and GRAD and AREA written.
  for (ZONE &zone : zones) {
    zone.fVENT_ZONE_HVAC(defaults, tables, ruvo);
    zone.fU_V_M(defaults, tables, ruvo);
  }
  fK_GRAD(defaults, tables, ruvo);
  fAREA(defaults, tables, ruvo);
  for (ZONE &zone : zones)
    zone.Calc(defaults, tables, ruvo, guide);
}

// Least form until the system's own steps are built: GRAD only.
void HVAC::fK_GRAD(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  ruvo.ModKey(ObjectIndex(), "GRAD",
              NumberText(tables.Value("tGRAD", 1, ruvo.Vcodid(ObjectIndex(), "TYPE"))));
}

void HVAC::fAREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  // A zone of 50 m2 with a multiplier of 3 adds 150. The area stays 0 when no zone counts.
  double area = 0;
  for (const ZONE &zone : zones) {
    const int object = zone.ObjectIndex();
    if (!IsShellAssumedZone(ruvo, HeaderCompliance(*this, ruvo), object))
      area += ruvo.Vnum(object, "AREA") * ruvo.Vnum(object, "MULTIPLIER");
  }
  ruvo.ModKey(ObjectIndex(), "AREA", NumberText(area));
}

// Least form until the system's own steps are built: the check of every
// zone served, a progress dot each.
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

void HVAC::TEST() const {
  LUMBAObject::TEST();
  for (const ZONE &zone : zones)
    zone.TEST();
}
