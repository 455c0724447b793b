// The rating's reference building: the notional building read back, with its
// building services replaced by the fixed reference services.
#include "PROJECT.h"
#include "common/runlog.h"
#include "store/valuetext.h"

namespace {

// Rows of the notional HVAC efficiency table that the reference services take.
constexpr int kReferenceCoolingRow = 4; // COOL-SSEER
constexpr int kReferenceHeatingRow = 9; // HEAT-SSEFF

} // namespace

void PROJECT::Reference(PROJECTDefaults & /*defaults*/, PROJECTTables &tables,
                        PROJECTTables & /*guide*/) {
  SendLog("\nUpdating building definition...");
  ruvo.ModKey(generalIndex, "NOT-TYPE", "REF");

  for (const HVAC &hvac : hvacs) {
    const int system = hvac.ObjectIndex();
    ruvo.ModKeyNumber(
        system, "COOL-SSEER",
        tables.Value("Not_HVAC_Eff", kReferenceCoolingRow, ruvo.Vint(generalIndex, "NOT-CASE")));
    ruvo.ModKeyNumber(
        system, "HEAT-SSEFF",
        tables.Value("Not_HVAC_Eff", kReferenceHeatingRow, ruvo.Vint(generalIndex, "NOT-CASE")));
    ruvo.ModKey(system, "FREE-COOLING", "YES");
    ruvo.ModKey(system, "FUEL-TYPE", "Natural Gas");
    ruvo.ModKey(system, "HEAT-SOURCE", "LTHW boiler");
    for (const ZONE &zone : hvac.zones) {
      const bool firstClass = ruvo.Vcod(zone.ObjectIndex(), "LIGHT-TYPE") == "NOT1";
      ruvo.ModKey(zone.ObjectIndex(), "LIGHT-TYPE", firstClass ? "REF1" : "REF2");
    }
  }

  for (const DHW_GENERATOR &generator : dhwGenerators) {
    ruvo.ModKey(generator.ObjectIndex(), "HEAT-GEN-TYPE", "Dedicated hot water boiler");
    ruvo.ModKey(generator.ObjectIndex(), "FUEL-TYPE", "Natural Gas");
  }
}
