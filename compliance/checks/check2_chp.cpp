// CHP criteria of one plant: its quality index and its electrical efficiency
// against the compliance guide's minimums, as a two-verdict list.
#include <string>
#include <vector>

#include "CHECK2_CHP.h"
#include "guide_standard.h"
#include "store/ruvo.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

void CHECK2_CHP::Calc(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  const double efficiency = store.Vnum(index, "CHP-ELEC-EFF");
  const double quality = store.Vnum(index, "CHPQA-QI");
  std::vector<std::string> verdicts = {kFail, kFail};

  // The quality standard is written whenever a row applies; a quality index
  // of 0 or below fails.
  const double guide = store.Vnum(index, "HVACGUIDE-CHP");
  if (HasGuideRow(guide)) {
    const double standard =
        GuideStandard(tables, store, index, "HVACGUIDE-CHP", guide, kGuideStandard);
    store.ModKeyNumber(index, "CHPQA-QI-MIN", standard);
    if (quality > 0 && MeetsMinimum(quality, standard))
      verdicts[0] = kPass;
  }
  // The efficiency standard only for an efficiency above 0.
  if (HasGuideRow(guide) && efficiency > 0) {
    const double standard =
        GuideStandard(tables, store, index, "HVACGUIDE-CHP", guide, kGuideSecond);
    store.ModKeyNumber(index, "CHP-MIN-ELEC-EFF", standard);
    if (MeetsMinimum(efficiency, standard))
      verdicts[1] = kPass;
  }
  store.ModKey(index, "CHP-PASS-FAIL", CompactListText(verdicts));
}

} // namespace tolvek
