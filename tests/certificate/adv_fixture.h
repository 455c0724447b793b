#pragma once
// The advisory report's fixture: 20 short paybacks, one medium, six long, an
// assessor's own entry with CODE USER, a calculated one without payback, an
// assessor's entry with a library code and one that is not whole-building.
#include <string>

#include "recommendation_fixture.h"

namespace qorgen_test {

inline const char *const kAdvImpacts[3] = {"HIGH", "MEDIUM", "LOW"};

// Short entry i (0 to 19) has payback (20 - i) / 10 years and CODE
// EPC-R(i + 1), except entry 19 (0.1 years) which has CODE USER.
inline std::string AdvFixtureRecommendations() {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    const std::string code = i == 19 ? "USER" : "EPC-R" + std::to_string(i + 1);
    text += Recommendation("S" + std::to_string(i), "WHOLE-BUILDING", "CALC-IN",
                           std::to_string(20 - i) + "e-1", "SHORT",
                           "  CODE = " + code + "\n  CO2-IMPACT = " + kAdvImpacts[i % 3] +
                               "\n  REC-TEXT = \"not read\"\n");
  }
  text += Recommendation("M0", "WHOLE-BUILDING", "CALC-IN", "5", "MEDIUM",
                         "  CODE = EPC-W1\n  CO2-IMPACT = MEDIUM\n");
  for (int i = 0; i < 6; ++i) // paybacks 12 down to 7
    text +=
        Recommendation("L" + std::to_string(i), "WHOLE-BUILDING", "CALC-IN", std::to_string(12 - i),
                       "LONG", "  CODE = EPC-R" + std::to_string(i + 1) + "\n  CO2-IMPACT = LOW\n");
  text += Recommendation("O-user", "WHOLE-BUILDING", "USER-IN", "2", "SHORT",
                         "  CODE = USER\n  CO2-IMPACT = HIGH\n  REC-TEXT = \"Fit timers now\"\n");
  text += Recommendation("O-none", "WHOLE-BUILDING", "CALC-IN", "-1", "OTHER",
                         "  CODE = EPC-R2\n  CO2-IMPACT = LOW\n");
  text += Recommendation("O-coded", "WHOLE-BUILDING", "USER-IN", "1", "SHORT",
                         "  CODE = EPC-R3\n  CO2-IMPACT = MEDIUM\n  REC-TEXT = \"not read\"\n");
  text += Recommendation("H0", "HVAC-SYSTEM", "CALC-IN", "1", "SHORT",
                         "  CODE = EPC-R4\n  CO2-IMPACT = HIGH\n");
  return text;
}

} // namespace qorgen_test
