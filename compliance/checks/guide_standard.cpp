/*
 * Fetches the standard a guide number points to and judges a value against it. JudgeAgainstGuide
 * reads the guide number from the store, gets the cell through GuideStandard, writes it back and
 * records PASS if the comparison holds.
 */
#include "guide_standard.h"

#include <string>

#include "common/runlog.h"
#include "common/truncint.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "verdicts.h"

namespace tolvek {

namespace {
const char kGuideTable[] = "tCOMP_GUIDE_CHECK";
} // namespace

double GuideStandard(const PROJECTTables &tables, const RUVO &store, const int object,
                     const char *keyword, const double guide, const int column) {
  // A guide of 0.5 gets past HasGuideRow yet truncates to row 0, so the message is logged before
  // the table read; 2.7 reads row 2.
  if (guide < 1) {
    const BObject &record = store.ObjectAt(object);
    SendLog("\nERROR: Keyword " + std::string(keyword) + " of " + record.classname + " [" +
            record.name + "] is " + NumberText(guide) + ": a guide number names a row of " +
            kGuideTable + " from 1 on\n");
    WriteLog();
  }
  return tables.Value(kGuideTable, TruncateToInt(guide), column);
}

bool MeetsMinimum(const double value, const double standard) {
  return value >= standard || standard == kNoStandard;
}

bool WithinMaximum(const double value, const double limit) {
  // The second test matters here: 1.8 <= -9999 is false, so without it a missing standard would
  // fail a positive value.
  return value <= limit || limit == kNoStandard;
}

void JudgeAgainstGuide(const PROJECTTables &tables, RUVO &store, const int object,
                       const GuideCriterion &criterion, const double value) {
  const double guide = store.Vnum(object, criterion.guide);
  // The negated form also turns away a NaN value.
  if (!HasGuideRow(guide) || !(value > 0))
    return;
  const double standard =
      GuideStandard(tables, store, object, criterion.guide, guide, kGuideStandard);
  store.ModKeyNumber(object, criterion.standard, standard);
  const bool met =
      criterion.maximum ? WithinMaximum(value, standard) : MeetsMinimum(value, standard);
  if (met)
    store.ModKey(object, criterion.verdict, kPass);
}

} // namespace tolvek
