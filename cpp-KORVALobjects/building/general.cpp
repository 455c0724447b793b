// Per-run set-up of the GENERAL object.
#include "general.h"

#include <cstddef>
#include <string>

#include "common/building_address.h"
#include "header_objects.h"
#include "object_kinds.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/shell_and_core.h"

namespace {

// Fills the user's district-heating factors into the CO2 factor table (kg
// CO2/kWh) and the primary-energy factor table (kWh/kWh) when both are given
// (0 or more); otherwise both tables keep their library values.
void UseDistrictHeatingFactors(PROJECTTables &tables, const RUVO &ruvo, const int general) {
  const double co2Factor = ruvo.Vnum(general, "DH-CO2F");
  if (co2Factor < 0)
    return;
  const double primaryFactor = ruvo.Vnum(general, "DH-PRIMF");
  if (primaryFactor < 0)
    return;
  tables.ValueMod("tKGCO2_IR_2022", 1, kFuelDistrict, co2Factor);
  tables.ValueMod("tKWH_PRIM_IR_2022", 1, kFuelDistrict, primaryFactor);
}

} // namespace

void GENERAL::Init(PROJECTTables &tables, RUVO &ruvo) {
  UseDistrictHeatingFactors(tables, ruvo, ObjectIndex());
  // B-ADDRESS: the given lines of B-ADDRESS-0 to B-ADDRESS-3 joined, in quotes.
  ruvo.ModKey(ObjectIndex(), "B-ADDRESS", JoinedBuildingAddress(ruvo, ObjectIndex()));
  fSC_ACTUAL_RATIO(tables, ruvo);
}

void GENERAL::fSC_ACTUAL_RATIO(PROJECTTables &, RUVO &ruvo) {
  const int compliance = HeaderCompliance(*this, ruvo);
  const bool shellRule = ShellRuleApplies(ruvo, compliance);
  // Zone floor areas (m2), without multipliers.
  double assumed = 0;
  double actual = 0;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classindex != kKindZone)
      continue;
    const int zone = static_cast<int>(i);
    const double area = ruvo.Vnum(zone, "AREA");
    if (shellRule && MarkedShellAssumed(ruvo, zone))
      assumed += area;
    else
      actual += area;
  }
  const double total = assumed + actual;
  ruvo.ModKeyNumber(compliance, "SC-ACTUAL-RATIO", total > 0 ? actual / total : 1);
}
