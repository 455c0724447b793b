// Intermediate results of the renewable energy ratio ("_sim.rer"): the
// primary energy (kWh) of its numerator and denominator from the first and
// the full calculation of the user's building.
#include "result_frame.h"

namespace {

constexpr int kRatioDecimals = 4;

} // namespace

std::string PROJECT::Report_rer(PROJECTDefaults &, PROJECTTables &) {
  std::string text = "\nREPORT- Intermediate results during the calculation of the RER for:  " +
                     ruvo.Vtext(generalIndex, "P-NAME") + "\n";
  text += RuleLine(kLongRule);
  text += "Activity parameters,Capped,Database\n";
  text += "Primary energy,kWh,kWh\n";
  // Each list holds the numerator, then the denominator.
  const char *const rows[] = {"Numerator,", "Denominator,"};
  for (int n = 0; n < 2; ++n) {
    const double capped = ruvo.V1lnum(complianceIndex, "RER-KWH-DENOMIN", n);
    const double database = ruvo.V1lnum(complianceIndex, "RER-KWH-NUMERAT", n);
    text += std::string(rows[n]) + FixedNumber(capped, kRatioDecimals) + "," +
            FixedNumber(database, kRatioDecimals) + "\n";
  }
  text += "\n";
  return text;
}
