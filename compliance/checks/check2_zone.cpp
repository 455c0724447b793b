// Zone-level building-services criteria: the specific fan power of each local
// ventilation, exhaust or terminal unit kind, the heat recovery, and the
// efficacies of the general and the display lighting.
#include <string>
#include <vector>

#include "CHECK2_ZONE.h"
#include "guide_standard.h"
#include "store/ruvo.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

namespace {

// Display lighting: the lamp efficacy, lm/W, against the guide's minimum.
const GuideCriterion kDisplayLightingCriterion{"HVACGUIDE-DSP-LIGHT", "DISP-LIGHT-EFF-MIN",
                                               "DISP-LIGHT-PASS-FAIL", false};

// Fan-power limits and verdicts, one per element of the zone's SFP list:
// with one guide row per element the limits of the rows above 0 (0 for the
// others); with lists of other lengths no limit and every verdict FAIL.
void CheckFanPowers(const PROJECTTables &tables, RUVO &store, const int zone,
                    const std::deque<double> &sfp) {
  std::vector<double> limits(sfp.size(), 0.0);
  std::vector<std::string> verdicts(sfp.size(), kFail);
  const std::deque<double> guides = store.Vlnum(zone, "HVACGUIDE-SFP");
  if (guides.size() == sfp.size()) {
    for (std::size_t i = 0; i < sfp.size(); ++i) {
      if (HasGuideRow(guides[i]))
        limits[i] = GuideStandard(tables, store, zone, "HVACGUIDE-SFP", guides[i], kGuideStandard);
      if (WithinMaximum(sfp[i], limits[i]))
        verdicts[i] = kPass;
    }
  }
  store.ModKey(zone, "SFP-MAX", CompactListText(limits));
  store.ModKey(zone, "SFP-PASS-FAIL", CompactListText(verdicts));
}

} // namespace

void CHECK2_ZONE::Calc(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  const double recovery = store.Vnum(index, "HEAT-REC-SEFF");
  const std::deque<double> sfp = store.Vlnum(index, "SFP"); // W/(l/s)

  JudgeAgainstGuide(tables, store, index, kHeatRecoveryCriterion, recovery);

  // Only a first fan power above 0 is checked, whatever the later ones hold.
  if (!sfp.empty() && sfp.front() > 0)
    CheckFanPowers(tables, store, index, sfp);

  // General lighting, lm/W: the luminaire efficacy where it is given, else
  // the lamp efficacy; neither given fails against a limit of 0.
  const double luminaire = store.Vnum(index, "LIGHT-EFF-LUMIN");
  const double lamp = store.Vnum(index, "LIGHT-EFF-LAMP");
  const double display = store.Vnum(index, "LAMP-BALLAST-EFF-DL");
  const double lightGuide = store.Vnum(index, "HVACGUIDE-LIGHT");
  if (HasGuideRow(lightGuide)) {
    double limit = 0;
    bool passed = false;
    if (luminaire > 0) {
      limit = GuideStandard(tables, store, index, "HVACGUIDE-LIGHT", lightGuide, kGuideSecond);
      passed = MeetsMinimum(luminaire, limit);
    } else if (lamp > 0) {
      limit = GuideStandard(tables, store, index, "HVACGUIDE-LIGHT", lightGuide, kGuideStandard);
      passed = MeetsMinimum(lamp, limit);
    }
    store.ModKeyNumber(index, "LIGHT-EFF-MIN", limit);
    if (passed)
      store.ModKey(index, "LIGHT-PASS-FAIL", kPass);
  }

  // Display lighting, lamp lm/W.
  JudgeAgainstGuide(tables, store, index, kDisplayLightingCriterion, display);
}

} // namespace tolvek
