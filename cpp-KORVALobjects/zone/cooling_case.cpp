/*
 * Turns the cooling mode into a case, and the case into the keyword a step uses.
 */
#include "cooling_case.h"

CoolingCase CoolingCaseOfMode(const int mode) {
  switch (mode) {
  case kCoolNormal:
  case kCoolMixedMode:
    return CoolingCase::kNormal;
  case kCoolOverheating:
    return CoolingCase::kOverheating;
  default:
    return CoolingCase::kNone;
  }
}

CoolingCase CoolingCaseOf(const RUVO &ruvo, const int general) {
  return CoolingCaseOfMode(ruvo.Vcodid(general, "COOL-SET-POINT-MODE"));
}

// Q-TR-COOL becomes Q-TR-COOL-OH when overheating; kNone also gets the plain name, so the name
// alone does not tell it from kNormal.
std::string CoolingKeyword(const std::string &keyword, const CoolingCase coolingCase) {
  return coolingCase == CoolingCase::kOverheating ? keyword + "-OH" : keyword;
}
