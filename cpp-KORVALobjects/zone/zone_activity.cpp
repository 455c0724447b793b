// The activity steps of a zone: its standard activity keywords and the caps
// of the renewable energy ratio pass.
#include "activity/activity_fill.h"
#include "activity/activity_keywords.h"
#include "building_kind.h"
#include "common/fatal.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone.h"

namespace {

// ACTIVITY, ACTIVITY-NAME and the 54 keywords of the ACTIVITY object, the
// lists cut to twelve months.
void CopyActivity(RUVO &ruvo, const int zone, const int source) {
  for (const char *keyword : {"ACTIVITY", "ACTIVITY-NAME"})
    ruvo.ModKey(zone, keyword, ruvo.Vtext(source, keyword));
  for (const StandardActivityKeyword &keyword : StandardActivityKeywords()) {
    if (keyword.form == ActivityForm::kList)
      WriteMonthly(ruvo, zone, keyword.name, ReadMonthly(ruvo, source, keyword.name));
    else
      ruvo.ModKey(zone, keyword.name, ruvo.Vtext(source, keyword.name));
  }
}

// Every value times D / V; a zone value of 0 leaves the list as it is.
void ScaleList(RUVO &ruvo, const int zone, const char *keyword, const double capped,
               const double value) {
  if (value == 0)
    return;
  MonthlyValues values = ReadMonthly(ruvo, zone, keyword);
  const double ratio = capped / value;
  for (double &v : values)
    v *= ratio;
  WriteMonthly(ruvo, zone, keyword, values);
}

} // namespace

void ZONE::InitActivity(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                        RUVO &ruvo) {
  fCHECK_ACTIVITY(defaults, tables, activity, ruvo);
  // Caps in the first pass of the actual building and of the 2017 reference
  // building (its zones carry NOT-CASE 5 and up).
  const bool capped =
      KindOfBuilding(ruvo, HeaderGeneral(*this, ruvo), ObjectIndex()) != BuildingKind::kRating;
  if (capped && ruvo.Vcodid(HeaderCompliance(*this, ruvo), "RER-RUN") == kFirstRatioPass)
    fRER_ACTIVITY_VALUES(defaults, tables, ruvo);
}

void ZONE::fCHECK_ACTIVITY(PROJECTDefaults &, PROJECTTables &, PROJECTTables &activity,
                           RUVO &ruvo) {
  const int zone = ObjectIndex();
  if (ruvo.Vref(zone, "ACTIVITY-REF") != " ")
    return CopyActivity(ruvo, zone, ruvo.Vrefid(zone, "ACTIVITY-REF"));
  if (ruvo.Vnum(zone, "ACTIVITY") == 0) {
    // A generated zone of activity 0 carries the actual zone's activity values.
    if (!IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
      return;
    FatalStop("\n\nERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been "
              "defined in ZONE [" +
                  ruvo.ObjectAt(zone).name + "]\n",
              true);
  }
  if (IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
    RequireLibraryActivity(ruvo, zone, activity, "ZONE [" + ruvo.ObjectAt(zone).name + "]");
  FillActivityKeywords(ruvo, zone, activity);
}

// Fresh-air rate, illuminance and equipment power capped at their defaults,
// with the outdoor-air flows, equipment gains and internal gains that follow.
void ZONE::fRER_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();

  const double freshAir = ruvo.Vnum(zone, "FRESH-AIR-RATE");
  const double freshAirCap = defaults.Value("dFRESH_AIR_RER");
  if (freshAir > freshAirCap) {
    ScaleList(ruvo, zone, "OA-FLOW-PERS-MIN", freshAirCap, freshAir);
    ScaleList(ruvo, zone, "OA-FLOW-PERS-DES", freshAirCap, freshAir);
    ruvo.ModKeyNumber(zone, "FRESH-AIR-RATE", freshAirCap);
  }

  const double illuminanceCap = defaults.Value("dLIGHT_ILLUM_RER");
  if (ruvo.Vnum(zone, "LIGHT-ILLUM") > illuminanceCap)
    ruvo.ModKeyNumber(zone, "LIGHT-ILLUM", illuminanceCap);

  const double equipment = ruvo.Vnum(zone, "EQUIPMENT-PW");
  const double equipmentCap = defaults.Value("dEQUIP_PW_RER");
  if (equipment > equipmentCap) {
    ScaleList(ruvo, zone, "EQUP-HG-SEN", equipmentCap, equipment);
    // AE-PIG holds the sensible equipment power (1 - EQUP-PER-LAT / 100) x EQUIPMENT-PW.
    const double sensibleShare = 1 - ruvo.Vnum(zone, "EQUP-PER-LAT") / 100;
    const double gains = ruvo.Vnum(zone, "AE-PIG") - sensibleShare * equipment;
    ruvo.ModKeyNumber(zone, "AE-PIG", gains + sensibleShare * equipmentCap);
    ruvo.ModKeyNumber(zone, "EQUIPMENT-PW", equipmentCap);
  }
}
