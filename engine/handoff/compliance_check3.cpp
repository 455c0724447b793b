// The CHECK3 section of the compliance program's input file: each zone's
// solar-gain result, when it was checked, and its overheating-risk band,
// when it is at some risk.
#include <string>

#include "building/compliance.h"
#include "handoff_object.h"
#include "records/code_ids.h"

namespace {
constexpr int kOverLimitPercent = 4; // SOLAR-GAIN-LIMITS: the signed excess over the limit, %
} // namespace

std::string COMPLIANCE::fCHECK3_IR(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  std::string text;
  const int count = static_cast<int>(ruvo.objects.size());
  for (int z = 0; z < count; ++z) {
    if (ruvo.objects[static_cast<std::size_t>(z)].classname != "ZONE")
      continue;
    HandoffObject check(HandoffFile::Compliance, ruvo.ObjectAt(z).name, "CHECK3");
    if (ruvo.Vcodid(z, "SOLAR-GAIN-CHECK") == kSolarCheckAsked) {
      const bool over = ruvo.Vcodid(z, "SOLAR-GAIN-OVER-LIMIT") == kSolarGainOverLimit;
      check.Text("SOLAR-GAIN-OVER-LIMIT", over ? "YES" : "NO");
      check.Number("OVER-LIMIT-PERC", ruvo.V1lnum(z, "SOLAR-GAIN-LIMITS", kOverLimitPercent));
      check.Text("INTERNAL-BLINDS", ruvo.Vcod(z, "INTERNAL-BLINDS"));
    }
    if (ruvo.Vcodid(z, "OVERHEATING-RISK") != kNoOverheatingRisk)
      check.Text("OVERHEATING-RISK", ruvo.Vcod(z, "OVERHEATING-RISK"));
    text += check.End();
  }
  return text;
}
