#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "space.h"
#include "store/ruvo.h"

// A thermal zone served by an HVAC system.
class ZONE : public SPACE {
public:
  // Schedules of the lighting steps, copied from the zone by Init: lighting
  // start and end times, occupancy start and end times.
  std::deque<double> lightStart, lightEnd, occStart, occEnd;
  // Work values the lighting steps pass on within one zone calculation.
  double lightWork = 0;
  // Monthly lighting arrays, reset by Init: indexed by the constants below.
  std::array<MonthlyValues, 4> lightMonthly{};
  static constexpr std::size_t kOccupancyFactor = 0; // FO, reset to 1
  static constexpr std::size_t kDailyLighting = 1;   // W, general lighting Wh/m2 a day
  static constexpr std::size_t kMonthlyLighting = 2; // E, lighting energy kWh/m2
  static constexpr std::size_t kMonthlyGain = 3;     // G, lighting heat gain kWh/m2

  // Completes the zone's input: activity values, schedules, ventilation type,
  // service strategy and the hot-water system check.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity, RUVO &ruvo);

  // The zone's calculation: every wall first, in list order.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);

  // OVERHEATING-RISK: the cooling steps rerun in the overheating mode the
  // project has set, then the risk of the two room cooling demands.
  void Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Activity steps of Init (zone_activity.cpp). fCHECK_ACTIVITY gives the zone
  // the standard activity keywords of the ACTIVITY object that ACTIVITY-REF
  // names, or else of its own activity id; fRER_ACTIVITY_VALUES caps its
  // fresh-air rate, illuminance and equipment power for the renewable energy
  // ratio pass.
  void fCHECK_ACTIVITY(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                       RUVO &ruvo);
  void fRER_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Set-up steps of Init (zone_init.cpp), in the order Init runs them.
  // Obsolete heat-recovery types become "Run around coil", with a warning.
  void fHEAT_REC_OBSOLETE(RUVO &ruvo);
  // Q-V-TYPE: natural supply in a reference building, mechanical when the
  // HVAC system ventilates the zone.
  void fVENT_TYPE(RUVO &ruvo);
  // The schedule lists and the lighting work values of the record.
  void fSCHEDULES(const RUVO &ruvo);
  // Warns about a missing hot-water generator; switches an ACTIVATED code id 2 to YES.
  void fDHW_GENERATOR(RUVO &ruvo);
  // OA-FLOW-PERS (l/s per person): twelve monthly rates, demand-controlled
  // in the actual building and in the 2017 reference building's mechanically
  // ventilated zones.
  void fOA_FLOW_PERS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // SERVICE-STRATEGY from the HVAC system's kind, the ventilation type and
  // mixed-mode operation; warns about a conditioned activity left unconditioned.
  void fSERVICE_STRATEGY(PROJECTTables &tables, RUVO &ruvo);
  // LIGHT-LUX-DESIGN of 0 or less takes LIGHT-ILLUM.
  void fLIGHT_LUX_DESIGN(RUVO &ruvo);

  // Both, the caps only in a renewable energy ratio pass.
  void InitActivity(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                    RUVO &ruvo);

  // Display lighting power density W/m2: keeps the input's as
  // LIGHT-DISP-PW-ORI and rescales LIGHT-DISP-PW by the display lamps' efficacy
  // when it is given. Runs once per calculation of the zone.
  void fLIGHT_DISPLAY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;

  // KWH-PUMP-AUX-M: pump energy kWh/m2 over the system's operating hours
  // (zone_pump_energy.cpp).
  void fQ_AUX(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Q-DHW, Q-DHW-CORR and DHW-DIST-LOSS: hot-water demand MJ and the loss of a
  // long pipe run (zone_hot_water.cpp).
  void fQ_DHW(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Lighting energy (zone_lighting_energy.cpp): display lighting, the
  // representative days of fLIGHT_WHJ, standby power and display time switch,
  // then LIGHT-ENERGY and LIGHT-GAIN (kWh/m2) and Q-I-LI (MJ) of each month.
  void fLIGHT_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // LIGHT-WHJ: general lighting Wh/m2 of each month's representative day, hour
  // by hour with the control factor that daylight allows; AE-PLG (W/m2).
  void fLIGHT_WHJ(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Installed general lighting power (zone_lighting_power.cpp): LIGHT-PW-ORI
  // and LIGHT-PW (W/m2, -1 when it cannot be derived), LIGHT-FACTOR-EQU.
  void fLIGHT_PW(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Daylight (zone_daylight.cpp): daylit area, daylight factors (percent) and
  // daylighting class; the external illuminance (klux) of a month and hour.
  void fLIGHT_DF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  double fLIGHT_EEXT_H(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, int month,
                       double hour) const;
  // Lighting controls (zone_lighting_control.cpp): occupancy factors FO,
  // parasitic power of the controls (W/m2) and the display time-switch factor.
  void fLIGHT_FO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fLIGHT_PARASITIC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fLIGHT_FOD(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Compliance-guide values beside the zone's own, in a compliance run (zone_guide.cpp).
  void fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      PROJECTTables &guide);

  // Heating energy delivered to the system's heat generators: the room demand
  // less the CHP share, over the seasonal efficiency (zone_heating_energy.cpp).
  void fQ_PRIM_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // One bivalent source's term of the 2017 reference building's efficiency:
  // its load share over the reference efficiency of the zone's column; the
  // source, fuel and system type do not change it.
  double fHSSeff(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 const std::string &heatSource, const std::string &fuel, double load,
                 int systemType, int general, int zone) const;
  // Auxiliary energy of the zone's fans and pumps, with the AE- values of the
  // fan sizing on the way (zone_auxiliary_energy.cpp).
  void fAUX_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Summer solar gain against its limit, and internal blinds (zone_solar_check.cpp).
  void fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Delivered energy MJ of the cooling (zone_cooling_energy.cpp), the
  // equipment and the lighting (zone_equipment_energy.cpp); the split of the
  // zone's energy over the delivered fuels with its CO2 and primary energy,
  // and the CO2 scaled by tIF and tRB (zone_fuel_split.cpp).
  void fQ_PRIM_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_PRIM_EQUP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_PRIM_LI(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fFUEL_TYPE_CO2(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fIFRBCO2(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional zone to the notional store; position is the actual
  // zone object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);

  // The recommendations of the zone's walls, and through them of their
  // windows, doors and thermal bridges; the zone has no rules of its own.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
