#pragma once
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "space.h"

// A thermal zone served by an HVAC system.
class ZONE : public SPACE {
public:
  // Completes the zone's input: activity values, schedules, ventilation type,
  // service strategy and the hot-water system check.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity, RUVO &ruvo);

  // The zone's calculation: every wall first, in list order.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);

  // Activity steps of Init (zone_activity.cpp). fCHECK_ACTIVITY gives the zone
  // the standard activity keywords of the ACTIVITY object that ACTIVITY-REF
  // names, or else of its own activity id; fRER_ACTIVITY_VALUES caps its
  // fresh-air rate, illuminance and equipment power for the renewable energy
  // ratio pass.
  void fCHECK_ACTIVITY(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                       RUVO &ruvo);
  void fRER_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Both, the caps only in a renewable energy ratio pass.
  void InitActivity(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                    RUVO &ruvo);

  // Display lighting power density W/m2: keeps the input's as
  // LIGHT-DISP-PW-ORI and rescales LIGHT-DISP-PW by the display lamps' efficacy
  // when it is given. Runs once per calculation of the zone.
  void fLIGHT_DISPLAY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;

  // Compliance-guide values beside the zone's own, in a compliance run (zone_guide.cpp).
  void fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      PROJECTTables &guide);

  // Summer solar gain against its limit, and internal blinds (zone_solar_check.cpp).
  void fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional zone to the notional store; position is the actual
  // zone object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);

  // Header dump, then the dumps of the walls.
  void(TEST)() const;
};
