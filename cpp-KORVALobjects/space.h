#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "fan.h"
#include "ruvo.h"
#include "wall.h"
#include "zone_night_cooling.h"

// The part of a zone record that carries its envelope, its fans and the
// monthly heat-balance steps. Every step reads its inputs from the zone object
// and writes its results there.
class SPACE : public LUMBAObject {
public:
  std::vector<WALL> walls;
  std::vector<FAN> fans;

  // H-TR-TM (W/K) of a zone of a generated notional or reference building:
  // ALPHA times the sum of the walls' H-TR x MULTIPLIER.
  void fH_TR_TM_NOT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // H-TR-TM (W/K) of the junctions between the zone's elements, from their
  // estimated lengths and the library's or the user's psi values.
  void fH_TR_TM_2013(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // H-TR (W/K): the walls' H-TR x MULTIPLIER plus the zone's H-TR-TM.
  void fH_TR(PROJECTDefaults &defaults, RUVO &ruvo);
  // CM (kJ/K): the two thermal capacities of the walls and their doors, with
  // their multipliers.
  void fCM(PROJECTDefaults &defaults, RUVO &ruvo);

  // HEAT-SET-POINT raised by the air temperature gradient of a space without
  // destratification fans (months without heating keep -9999), with the set
  // points as they stood kept in the -ORI keywords; HEAT-INTERMIT-FLAG all 1.
  void fHEAT_QUASI_CONTINUOUS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Q-TR-HEAT (MJ): twelve monthly transmission losses against the heating set points.
  void fQ_TR_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Q-TR-COOL, or Q-TR-COOL-OH in the overheating pass (MJ): twelve monthly
  // transmission losses against the cooling set points of the cooling mode.
  void fQ_TR_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // TAU-HEAT (h): twelve monthly time constants of the heating balance from
  // the second capacity of CM, H-TR and the heating ventilation and
  // infiltration coefficients; -1 for a month without heat transfer.
  void fTAU_HEAT(PROJECTDefaults &defaults, RUVO &ruvo);
  // TAU-COOL (h): as TAU-HEAT with the cooling coefficients and the
  // night-cooling ventilation coefficient.
  void fTAU_COOL(PROJECTDefaults &defaults, RUVO &ruvo);

  // Night cooling (zone_night_cooling.cpp): H-VENT-COOL-NC (W/K), Q-VENT-COOL-NC
  // (MJ), OPT-FLOW-NC and RATIO-OPT-MAX-NC month by month; fCALC_COOL_DEM_NC
  // is the month's cooling demand (MJ) with night flow F (l/s).
  void fQ_VENT_COOL_NC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  static double fCALC_COOL_DEM_NC(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                  const NightCoolingMonth &month, double F);

  // Header dump, then the dumps of the walls.
  void(TEST)() const;
  // Empties the fan list, then the wall list.
  void Reset();
  // Does nothing.
  void DtoV() {}
};
