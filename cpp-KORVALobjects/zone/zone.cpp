/*
 * Completes a zone's stored input, later steps building on earlier ones.
 */
#include "zone.h"

void ZONE::Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                RUVO &ruvo) {
  fHEAT_REC_OBSOLETE(ruvo);
  fVENT_TYPE(ruvo);
  InitActivity(defaults, tables, activity, ruvo);
  fSCHEDULES(ruvo);
  fDHW_GENERATOR(ruvo);
  fOA_FLOW_PERS(defaults, tables, ruvo);
  fSERVICE_STRATEGY(tables, ruvo);
  // Must follow InitActivity, which may cap the LIGHT-ILLUM used here.
  fLIGHT_LUX_DESIGN(ruvo);
}
