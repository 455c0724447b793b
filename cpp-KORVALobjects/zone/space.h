#pragma once
#include <vector>

#include "envelope/wall.h"
#include "hvac/fan.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"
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

  // Ventilation rates: the system's heat recovery on a zone it ventilates, and
  // U-V-M-HEAT/-COOL, U-V-N-HEAT/-COOL, the mechanical and natural outdoor-air
  // rates l/(s m2) of each month; F-VENT-M, the monthly ventilation fraction
  // (no step calls it).
  void fVENT_ZONE_HVAC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fU_V_M(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fF_VENT_M(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Ventilation and infiltration coefficients (W/K) of each month: H-VENT-HEAT
  // and H-INF-HEAT from wind and stack infiltration, H-VENT-COOL and
  // H-INF-COOL from wind infiltration only.
  void fH_VENT_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fH_VENT_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Monthly ventilation and infiltration heat transfer (MJ): Q-VENT-HEAT and
  // Q-INF-HEAT; Q-VENT-COOL and Q-INF-COOL (-OH in the overheating pass), which
  // also resets the night-cooling lists and starts night cooling.
  void fQ_VENT_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_VENT_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // TAU-HEAT (h): twelve monthly time constants of the heating balance from
  // the second capacity of CM, H-TR and the heating ventilation and
  // infiltration coefficients; -1 for a month without heat transfer.
  void fTAU_HEAT(PROJECTDefaults &defaults, RUVO &ruvo);
  // TAU-COOL (h): as TAU-HEAT with the cooling coefficients and the
  // night-cooling ventilation coefficient.
  void fTAU_COOL(PROJECTDefaults &defaults, RUVO &ruvo);

  // Q-SC-HEAT, Q-SC-HEAT-DIRECT, Q-SC-COOL (MJ), SC-KWH-AUX (kWh): shares of the zone's collectors.
  void fQ_SC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Gain and loss utilisation factors and utilised cooling losses (-OH when overheating).
  void fR_B_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fR_B_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_LOSS_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Monthly and annual room heating and cooling demand, MJ (-OH when overheating).
  void fQ_DEM_HEAT_ROOM(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_DEM_COOL_ROOM(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Room demands reduced for intermittent operation, with their monthly factors.
  void fHEAT_INTERMITTANCE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fCOOL_INTERMITTANCE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Solar gains MJ of windows and walls, summer gain kWh, peak gain W/m2 (zone_solar_gains.cpp).
  void fQ_SUN(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Internal gains Q-I and the heating and cooling gain totals, MJ (zone_internal_gains.cpp).
  void fQ_I(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_GAIN_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_GAIN_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Night cooling (zone_night_cooling.cpp): H-VENT-COOL-NC (W/K), Q-VENT-COOL-NC
  // (MJ), OPT-FLOW-NC and RATIO-OPT-MAX-NC month by month; fCALC_COOL_DEM_NC
  // is the month's cooling demand (MJ) with night flow F (l/s).
  void fQ_VENT_COOL_NC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  static double fCALC_COOL_DEM_NC(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                  const NightCoolingMonth &month, double F);

  // Empties the fan list, then the wall list.
  void Reset();
  // Does nothing.
  void DtoV() {}
};
