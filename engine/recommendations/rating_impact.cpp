// Impact and carbon-saving ratings of the improvement measures.
#include "common/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "records/LUMBAObject.h"

// Rates the saving as a share of the total, 1 being the largest band: total 200 and after 150 give
// 0.25, tested against REC_DEF8 and then REC_DEF9.
int LUMBAObject::fIMPACT_ENERGY(PROJECTDefaults &defaults, const double total, const double after) {
  // Leaves before the division below; the rating is then 1.
  if (total == 0) {
    SendLog("\n\nWARNING: Building total energy is 0");
    WriteLog();
    return 1;
  }
  const double share = 1 - after / total;
  if (share > defaults.Value("REC_DEF8"))
    return 1;
  return share > defaults.Value("REC_DEF9") ? 2 : 3;
}

int LUMBAObject::fIMPACT_CO2(PROJECTDefaults &defaults, const double total, const double after) {
  return fIMPACT_ENERGY(defaults, total, after);
}

// A cost equal to a limit falls into the worse band.
int LUMBAObject::fCARBON_SAVING_POUND(PROJECTDefaults &defaults, const double cost) {
  if (cost < defaults.Value("dCO2Save_Good_Fair"))
    return 1;
  return cost < defaults.Value("dCO2Save_Fair_Poor") ? 2 : 3;
}
