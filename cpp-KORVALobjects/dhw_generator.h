#pragma once
#include <string>
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "ses.h"

// A hot-water generator with the solar thermal systems that feed it.
class DHW_GENERATOR : public LUMBAObject {
public:
  std::vector<SES> solarSystems;
  bool flag = true; // true at set-up

  // Validates and normalises the bivalent sources.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // NOT-FUEL "GAS" on the GENERAL object when the generator burns natural gas.
  void Init_fuel(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 PROJECTDefaults &unloaded, PROJECTTables &guide);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  // Appends the notional generator to the notional store; position is the
  // actual generator object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
  // Writes BH-HEAT-SOURCE-NOT, BH-HEAT-GEN-TYPE-NOT, BH-FUEL-TYPE-NOT and
  // BH-LOAD-NOT on the generator object: its own bivalent sources, with the
  // share of combined heat and power as a source of its own when the hot water
  // comes from a space-heating boiler served by CHP.
  void fADJUST_BH_NOT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, int object);
  // The share over the 2017 reference building's hot-water efficiency, with
  // NOT-CASE of the object at `general`; the three texts do not change it.
  double fHEAT_GEN_EFF_BH(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          const std::string &heatSource, const std::string &fuel,
                          const std::string &generatorType, double share, int general) const;
};
