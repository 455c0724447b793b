// The zone's overheating risk: its cooling steps rerun in the overheating
// mode, then the two room cooling demands compared.
#include "header_objects.h"
#include "overheating_risk.h"
#include "records/code_ids.h"
#include "zone.h"

namespace {

// Service strategies that never overheat: mixed mode and strategy 3.
bool NeverAtRisk(const int strategy) { return strategy == 3 || strategy == 5 || strategy == 6; }

} // namespace

const char *OverheatingRisk(const double normalDemand, const double overheatingDemand,
                            const int serviceStrategy) {
  if (NeverAtRisk(serviceStrategy))
    return "No risk";
  const double r = normalDemand == 0 ? 0 : overheatingDemand / normalDemand;
  if (r < 0.15)
    return "Low risk";
  if (r < 0.3)
    return "Moderate risk";
  if (r < 0.5)
    return "Significant risk";
  return "High risk";
}

void ZONE::Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  // Time constants, ventilation coefficients and gains stay as calculated.
  fQ_TR_COOL(defaults, tables, ruvo);
  fQ_VENT_COOL(defaults, tables, ruvo);
  fR_B_COOL(defaults, tables, ruvo);
  fQ_LOSS_COOL(defaults, tables, ruvo);
  fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
  if (ruvo.Vcodid(HeaderGeneral(*this, ruvo), "INTERMIT-CALC") == kIntermittentCalc)
    fCOOL_INTERMITTANCE(defaults, tables, ruvo);

  const int zone = ObjectIndex();
  const int strategy = static_cast<int>(ruvo.Vnum(zone, "SERVICE-STRATEGY"));
  ruvo.ModKey(zone, "OVERHEATING-RISK",
              OverheatingRisk(ruvo.Vnum(zone, "Q-DEM-COOL-ROOM"),
                              ruvo.Vnum(zone, "Q-DEM-COOL-ROOM-OH"), strategy));
}
