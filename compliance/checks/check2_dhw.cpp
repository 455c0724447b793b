// Hot-water criterion of one generator: its seasonal efficiency against the
// compliance guide's minimum for its kind.
#include "CHECK2_DHW.h"
#include "guide_standard.h"
#include "store/ruvo.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

namespace {
const GuideCriterion kHotWaterCriterion{"HVACGUIDE-DHW", "DHW-MIN-EFF", "DHW-PASS-FAIL", false};
} // namespace

void CHECK2_DHW::Calc(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  const double efficiency = store.Vnum(index, "DHW-ACT-EFF");
  JudgeAgainstGuide(tables, store, index, kHotWaterCriterion, efficiency);
}

} // namespace tolvek
