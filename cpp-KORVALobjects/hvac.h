#pragma once
#include <string>
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "zone.h"

// An HVAC system with the zones it serves.
class HVAC : public LUMBAObject {
public:
  std::vector<ZONE> zones;
  bool flag = true; // true at set-up

  // Validates and completes the system's input (obsolete types, bivalent sources).
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTDefaults &unloaded,
            PROJECTTables &guide);
  // NOT-FUEL "GAS" on the GENERAL object when the system burns natural gas.
  void Init_fuel(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 PROJECTDefaults &unloaded, PROJECTTables &guide);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  // GRAD: the air temperature gradient factor of the system kind (tGRAD by TYPE).
  void fK_GRAD(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // AREA: the floor area of the zones served (m2), each AREA x MULTIPLIER,
  // zones with assumed services left out.
  void fAREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                       PROJECTTables &guide);
  void Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                        PROJECTTables &guide);
  // Appends the notional system to the notional store; position is the actual
  // system object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
  // Writes BH-HEAT-SOURCE-NOT, BH-FUEL-TYPE-NOT and BH-LOAD-NOT on the system
  // object at the position: its own bivalent sources, with the share of
  // combined heat and power as a source of its own when the system has CHP.
  void fADJUST_BH_NOT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, int position);
  // The load over the 2017 reference building's heating efficiency; the heat
  // source and the fuel do not change it.
  double fHSSeff(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 const std::string &heatSource, const std::string &fuel, double load) const;

  // Header dump, then the dumps of the zones served.
  void(TEST)() const;
};
