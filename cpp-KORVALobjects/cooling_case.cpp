/*
 * Maps the cooling set-point mode of GENERAL to a cooling case and picks the keyword that belongs
 * to that case.
 */
#include "cooling_case.h"

namespace {

// Code ids of COOL-SET-POINT-MODE.
constexpr int kCoolNormal = 1;
constexpr int kCoolOverheating = 2;
constexpr int kCoolMixedMode = 3;

} // namespace

CoolingCase CoolingCaseOf(const RUVO &ruvo, const int general) {
  switch (ruvo.Vcodid(general, "COOL-SET-POINT-MODE")) {
  case kCoolNormal:
  case kCoolMixedMode:
    return CoolingCase::kNormal;
  case kCoolOverheating:
    return CoolingCase::kOverheating;
  // An id other than 1, 2 or 3 ends up here.
  default:
    return CoolingCase::kNone;
  }
}

std::string CoolingKeyword(const std::string &keyword, const CoolingCase coolingCase) {
  // Both kNormal and kNone keep the plain keyword.
  return coolingCase == CoolingCase::kOverheating ? keyword + "-OH" : keyword;
}
