// Criterion 1: the carbon and energy performance coefficients of the actual
// building against their maximum permitted values, and its renewable energy
// ratio against the minimum that the two coefficients select.
#include "CHECK1.h"
#include "library/PROJECTLibraryDef.h"
#include "store/ruvo.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

void CHECK1::Calc(PROJECTDefaults &defaults, PROJECTTables &, RUVO &store) {
  const double CPC = store.Vnum(index, "CPC");
  const double EPC = store.Vnum(index, "EPC");
  const double MPCPC = defaults.Value("dMPCPC");
  const double MPEPC = defaults.Value("dMPEPC");
  store.ModKeyNumber(index, "MPCPC", MPCPC);
  store.ModKeyNumber(index, "MPEPC", MPEPC);

  const bool co2 = MPCPC >= CPC;
  const bool energy = MPEPC >= EPC;
  store.ModKey(index, "PASS-FAIL-CO2", Verdict(co2));
  store.ModKey(index, "PASS-FAIL-ENERGY", Verdict(energy));

  // The lower target applies when both coefficients lie within the tighter
  // bounds; the energy bound is read only when the CO2 side holds.
  const double RER = store.Vnum(index, "RER");
  const bool tighter = CPC <= defaults.Value("dMPCPC_RER") && EPC <= defaults.Value("dMPEPC_RER");
  const double target = defaults.Value(tighter ? "dTARGET_RER1" : "dTARGET_RER2");
  store.ModKeyNumber(index, "TARGET-RER", target);
  const bool renewable = RER >= target;
  store.ModKey(index, "PASS-FAIL-RER", Verdict(renewable));

  store.ModKey(index, "PASS-FAIL", Verdict(co2 && energy && renewable));
}

} // namespace tolvek
