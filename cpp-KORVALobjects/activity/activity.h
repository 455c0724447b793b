#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// An activity: the 54 standard activity keywords of a use, filled from the
// activity library and adjusted by the user's overrides and schedules. Every
// value lives as a keyword of the record's own object in the store.
class ACTIVITY : public LUMBAObject {
public:
  // Fills the standard keywords; with GD-TYPE code id 2 on the COMPLIANCE
  // object, then applies the user's overrides and schedules.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity, RUVO &ruvo);

  // The standard keywords from the activity library: all of them (normal
  // mode), or only the undefined ones when dDevelopment_Mode truncates to 1.
  void fGET_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables,
                            PROJECTTables &activity, RUVO &ruvo);

  // The user's values ("-USER" keywords), lighting times, occupancy schedule
  // and monthly gain lists.
  void fMODIFY_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Stops the run when the activity library holds no activity of the
  // object's ACTIVITY id other than 0, naming the object, so that no zone is
  // calculated with values the library lacks.
  void RequireLibraryId(const PROJECTTables &activity, const RUVO &ruvo) const;

  // A counted warning (console, log and, with the next listing of late
  // findings, both files) for each user value given that the overrides leave
  // out because the standard value it rescales is 0. Once, after Init, for
  // the user's own building.
  void WarnUnappliedUserValues(RUVO &ruvo) const;

private:
  // Development mode: an activity id other than 0 fills the undefined
  // keywords; id 0 requires all 54 to be defined.
  void FillUndefinedKeywords(const PROJECTTables &activity, RUVO &ruvo) const;
  void RequireDefinedKeywords(const RUVO &ruvo) const;

  // User values, in their fixed order.
  MonthlyValues PeopleGainFactors(const RUVO &ruvo) const;
  void ApplyUserValues(const PROJECTTables &tables, RUVO &ruvo) const;
  void ApplyUserSetPoints(const PROJECTTables &tables, RUVO &ruvo) const;
  void ApplyUserOutdoorAir(RUVO &ruvo) const;
  void ApplyUserGains(RUVO &ruvo) const;

  // User schedules, in their fixed order.
  void ApplyUserLightingTimes(RUVO &ruvo) const;
  void ApplyUserOccupancy(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                          const MonthlyValues &peopleGainFactors, RUVO &ruvo) const;
  void ApplyUserGainLists(RUVO &ruvo) const;
};
