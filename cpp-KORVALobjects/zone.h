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

  // Display lighting power density W/m2: keeps the input's as
  // LIGHT-DISP-PW-ORI and rescales LIGHT-DISP-PW by the display lamps' efficacy
  // when it is given. Runs once per calculation of the zone.
  void fLIGHT_DISPLAY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;

  // Appends the notional zone to the notional store; position is the actual
  // zone object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);

  // Header dump, then the dumps of the walls.
  void(TEST)() const;
};
