// The calculation of a hot-water generator: its steps in their fixed order,
// each reading what the ones before it wrote into the store.
#include "dhw_generator.h"

#include "building_kind.h"
#include "header_objects.h"
#include "records/code_ids.h"

void DHW_GENERATOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                         PROJECTTables &guide) {
  RestoreStoreInputs(ruvo);
  const bool actual = IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo));
  if (actual && ruvo.Vcodid(HeaderCompliance(*this, ruvo), "BR-TYPE") == kComplianceRun)
    fCOMP_GUIDE_NO(defaults, tables, ruvo, guide);
  fDEMAND_DIST_LOSSES(defaults, tables, ruvo);
  for (SES &system : solarSystems)
    system.Calc(defaults, tables, ruvo);
  fSTOR_LOSS(defaults, tables, ruvo);
  fTOTAL_VALUES(defaults, tables, ruvo);
  fSEC_CIRC(defaults, tables, ruvo);
  fDIST_EFF(defaults, tables, ruvo);
  fSEC_CIRC_PUMP(defaults, tables, ruvo);
  if (actual)
    fHEAT_GEN_EFF(defaults, tables, ruvo);
  fDHW_ENERGY(defaults, tables, ruvo);
  fFUEL_TYPE_CO2(defaults, tables, ruvo);
}
