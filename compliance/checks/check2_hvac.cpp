// Building-services criteria of one HVAC system: heat generator, radiant
// heating, cooling generator, fan power and heat recovery against the
// compliance guide's standards of the system's kind.
#include "CHECK2_HVAC.h"
#include "guide_standard.h"
#include "store/ruvo.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

namespace {

const GuideCriterion kCoolingCriterion{"HVACGUIDE-COOL", "COOL-MIN-EFF", "COOL-PASS-FAIL", false};
const GuideCriterion kFanPowerCriterion{"HVACGUIDE-SFP", "SFP-MAX", "SFP-PASS-FAIL", true};

} // namespace

void CHECK2_HVAC::Calc(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  const double heating = store.Vnum(index, "HEAT-GEN-SEFF");
  const double radiant = store.Vnum(index, "RADIANT-EFF");
  const double cooling = store.Vnum(index, "COOL-GEN-SEER");
  const double fanPower = store.Vnum(index, "SFP-ACT"); // W/(l/s)
  const double recovery = store.Vnum(index, "HEAT-REC-SEFF");

  // Heating, and radiant heating from the same row; each verdict on its own.
  const double heatGuide = store.Vnum(index, "HVACGUIDE-HEAT");
  if (HasGuideRow(heatGuide) && heating > 0) {
    bool radiantMet = false;
    if (radiant > 0) {
      const double standard =
          GuideStandard(tables, store, index, "HVACGUIDE-HEAT", heatGuide, kGuideSecond);
      store.ModKeyNumber(index, "RADIANT-MIN-EFF", standard);
      radiantMet = MeetsMinimum(radiant, standard);
    }
    const double standard =
        GuideStandard(tables, store, index, "HVACGUIDE-HEAT", heatGuide, kGuideStandard);
    store.ModKeyNumber(index, "HEAT-MIN-EFF", standard);
    if (MeetsMinimum(heating, standard))
      store.ModKey(index, "HEAT-PASS-FAIL", kPass);
    if (radiantMet)
      store.ModKey(index, "RADIANT-PASS-FAIL", kPass);
  }

  JudgeAgainstGuide(tables, store, index, kCoolingCriterion, cooling);
  JudgeAgainstGuide(tables, store, index, kFanPowerCriterion, fanPower);
  JudgeAgainstGuide(tables, store, index, kHeatRecoveryCriterion, recovery);
}

} // namespace tolvek
