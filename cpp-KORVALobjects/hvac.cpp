#include "hvac.h"

void HVAC::Init(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTDefaults &, PROJECTTables &) {}

void HVAC::Init_fuel(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTDefaults &,
                     PROJECTTables &) {}

void HVAC::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                PROJECTTables &guide) {
  for (ZONE &zone : zones)
    zone.Calc(defaults, tables, ruvo, guide);
}

void HVAC::fSolarGainCheck(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTTables &) {}

void HVAC::Calc_Overheating(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTTables &) {}

void HVAC::TEST() const {
  LUMBAObject::TEST();
  for (const ZONE &zone : zones)
    zone.TEST();
}
