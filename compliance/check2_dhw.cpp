// Hot-water criterion of one generator: its seasonal efficiency against the
// compliance guide's minimum for its kind.
#include "CHECK2_DHW.h"
#include "guide_standard.h"
#include "ruvo.h"
#include "valuetext.h"
#include "verdicts.h"

namespace tolvek {

void CHECK2_DHW::Calc(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  const double efficiency = store.Vnum(index, "DHW-ACT-EFF");
  const double guide = store.Vnum(index, "HVACGUIDE-DHW");
  if (!HasGuideRow(guide) || !(efficiency > 0))
    return;
  const double standard = GuideStandard(tables, guide, kGuideStandard);
  store.ModKey(index, "DHW-MIN-EFF", NumberText(standard));
  if (MeetsMinimum(efficiency, standard))
    store.ModKey(index, "DHW-PASS-FAIL", kPass);
}

} // namespace tolvek
