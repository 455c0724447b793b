// User values that the overrides leave out: a "-USER" value that only
// rescales its standard value does nothing where that standard value is 0.
#include <string>

#include "activity.h"
#include "activity_user.h"
#include "common/runlog.h"
#include "header_objects.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

void ACTIVITY::WarnUnappliedUserValues(RUVO &ruvo) const {
  const int object = ObjectIndex();
  if (ruvo.Vcodid(HeaderCompliance(*this, ruvo), "GD-TYPE") != kUserActivityValues)
    return;
  // The override whose every use rescales its standard value: left out whole.
  if (!UserValueGiven(ruvo, object, "HOT-WATER-USE-USER") || ruvo.Vnum(object, "HOT-WATER-USE") > 0)
    return;
  const std::string warning =
      "WARNING: HOT-WATER-USE-USER of ACTIVITY [" + ruvo.ObjectAt(object).name + "] is " +
      NumberText(ruvo.Vnum(object, "HOT-WATER-USE-USER")) +
      " but is not applied: it rescales the activity's standard hot-water use, which is " +
      NumberText(ruvo.Vnum(object, "HOT-WATER-USE")) + " for its ACTIVITY " +
      ruvo.Vtext(object, "ACTIVITY") +
      ", so its zones get no hot water. For hot water give the ACTIVITY an id whose standard "
      "hot-water use is above 0, or leave HOT-WATER-USE-USER out.";
  SendLog("\n" + warning + "\n");
  ruvo.AddListedWarning(warning);
}
