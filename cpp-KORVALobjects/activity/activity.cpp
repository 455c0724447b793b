/*
 * Sets an activity's keywords in the store: the library's standard values go in first, then the
 * user's overrides, because some of these rescale the standard value already stored.
 */
#include "activity.h"

#include "activity_fill.h"
#include "common/truncint.h"
#include "header_objects.h"
#include "records/code_ids.h"

namespace {

constexpr int kDevelopmentMode = 1; // dDevelopment_Mode, truncated

} // namespace

void ACTIVITY::Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                    RUVO &ruvo) {
  fGET_ACTIVITY_VALUES(defaults, tables, activity, ruvo);
  if (ruvo.Vcodid(HeaderCompliance(*this, ruvo), "GD-TYPE") == kUserActivityValues)
    fMODIFY_ACTIVITY_VALUES(defaults, tables, ruvo);
}

void ACTIVITY::RequireLibraryId(const PROJECTTables &activity, const RUVO &ruvo) const {
  const int object = ObjectIndex();
  // Id 0 passes without a library lookup.
  if (ruvo.Vnum(object, "ACTIVITY") == 0)
    return;
  RequireLibraryActivity(ruvo, object, activity, "ACTIVITY [" + ruvo.ObjectAt(object).name + "]");
}

void ACTIVITY::fGET_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &,
                                    PROJECTTables &activity, RUVO &ruvo) {
  // Truncation lets 1.9 count as development mode, while 0.9 takes the normal fill of all the
  // standard keywords.
  if (TruncateToInt(defaults.Value("dDevelopment_Mode")) != kDevelopmentMode)
    return FillActivityKeywords(ruvo, ObjectIndex(), activity);
  // With id 0 nothing is filled: the input must already define the keywords.
  if (ruvo.Vnum(ObjectIndex(), "ACTIVITY") == 0)
    return RequireDefinedKeywords(ruvo);
  FillUndefinedKeywords(activity, ruvo);
}
