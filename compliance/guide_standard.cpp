/*
 * Reads a guide row's standard and compares values with it, equality passing.
 */
#include "guide_standard.h"

#include "PROJECTLibraryTab.h"
#include "sentinels.h"
#include "truncint.h"

namespace tolvek {

namespace {
const char kGuideTable[] = "tCOMP_GUIDE_CHECK";
} // namespace

// Callers test HasGuideRow first; a guide of 3.9 reads row 3, but 0.4 passes that test and gives
// row 0.
double GuideStandard(const PROJECTTables &tables, const double guide, const int column) {
  return tables.Value(kGuideTable, TruncateToInt(guide), column);
}

bool MeetsMinimum(const double value, const double standard) {
  return value >= standard || standard == kNoStandard;
}

bool WithinMaximum(const double value, const double limit) {
  return value <= limit || limit == kNoStandard;
}

} // namespace tolvek
