// The figures the receivers will be handed of this building, within the
// limits both receivers put on them (handoff/receiver_limits.h): the rating
// figures per m2 and the audit's figures of the building and its systems.
#include <cmath>
#include <string>

#include "calculated_check.h"
#include "handoff/audit_rates.h"
#include "handoff/handoff_file.h"
#include "handoff/receiver_limits.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

void Within(const std::string &object, const char *classWord, const char *keyword,
            const double value, const char *keywords, Breaches &found) {
  const ReceiverLimit *limit = ReceiverLimitOf(classWord, keyword);
  if (limit == nullptr)
    return;
  if (!std::isfinite(value))
    found.push_back(
        {object, keyword, "is not a finite number", "which no receiver takes", keywords});
  else if (!WithinReceiverLimits(*limit, value))
    found.push_back({object, keyword, "is " + NumberText(value),
                     "beyond what the certificate and compliance programs take (" +
                         ReceiverRangeText(*limit) + ")",
                     keywords});
}

constexpr const char *kTotals = "the building's energy by end use and fuel";

// A zone's fan powers go to the compliance file beside its guide values: a
// list given where the calculation made no guide value would leave the
// line empty.
void FanPowersHaveGuideValues(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  if (store.Vcodid(project.complianceIndex, "BR-TYPE") != kComplianceRun)
    return;
  for (const HVAC &hvac : project.hvacs)
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      if (store.V1lnum(z, "SFP-LIST", 0) == kNotGiven ||
          store.Vtext(z, "HVACGUIDE-SFP").find_first_not_of(' ') != std::string::npos)
        continue;
      found.push_back({ObjectText(store, z), "HVACGUIDE-SFP", "has no value",
                       "which the compliance file needs beside the zone's SFP-LIST",
                       "its SFP-LIST, given where its ventilation has no fan guide value"});
    }
}

} // namespace

void CheckReceiverFigures(const PROJECT &project, const CheckedBuilding building, Breaches &found) {
  const RUVO &store = project.ruvo;
  const int G = project.generalIndex;
  const double A = HandoffArea(store, G);
  const char *co2 = "KG-CO2-ACT/M2";
  const char *primary = "KWH-PRIM-ACT/M2";
  if (building == CheckedBuilding::kReference2017) {
    co2 = "KG-CO2-REF/M2";
    primary = "KWH-PRIM-REF/M2";
  } else if (building == CheckedBuilding::kRatingReference) {
    co2 = "KG-CO2-NOT/M2";
    primary = "KWH-PRIM-NOT/M2";
  }
  const std::string general = ObjectText(store, G);
  Within(general, "QOR", co2, store.Vnum(G, "KG-CO2") / A, kTotals, found);
  Within(general, "QOR", primary, store.Vnum(G, "KWH-PRIM-IR") / A, kTotals, found);
  for (const AuditRate &rate : BuildingAuditRates(store, G))
    Within(general, "BUILDING-DATA", rate.keyword, rate.value, kTotals, found);
  if (building == CheckedBuilding::kActual)
    FanPowersHaveGuideValues(project, found);
  for (const HVAC &hvac : project.hvacs) {
    if (hvac.zones.empty())
      continue;
    const int s = hvac.ObjectIndex();
    for (const AuditRate &rate : SystemAuditRates(store, s))
      Within(ObjectText(store, s), "HVAC-SYSTEM-DATA", rate.keyword, rate.value,
             "the system's zones and efficiencies", found);
  }
}
