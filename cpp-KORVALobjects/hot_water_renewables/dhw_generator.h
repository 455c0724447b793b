#pragma once
#include <string>
#include <utility>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "recommendation_records/DATA_REC.h"
#include "records/LUMBAObject.h"
#include "ses.h"
#include "store/ruvo.h"

// A hot-water generator with the solar thermal systems that feed it.
class DHW_GENERATOR : public LUMBAObject {
public:
  std::vector<SES> solarSystems;
  bool flag = true; // true until the bivalent sources are normalised

  // The store and circulation inputs as the first set-up found them, keyword
  // and value text: every calculation of the store starts from them, so a
  // second one neither grows the solar store again nor takes the first one's
  // defaults (volume, loop length, loop loss, pump power) as given.
  std::vector<std::pair<std::string, std::string>> defaultedInputs;

  // Validates and normalises the bivalent sources (the user's building, once).
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // NOT-FUEL "GAS" on the GENERAL object when the generator burns natural gas.
  void Init_fuel(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 PROJECTDefaults &unloaded, PROJECTTables &guide);
  // The generator's steps in their fixed order.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  void Reset() { solarSystems.clear(); }
  void DtoV() {}

  // Compliance-guide number of the generator type and fuel: HVACGUIDE-DHW.
  void fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      PROJECTTables &guide);
  // Demand and distribution loss of the served zones, circulation hours,
  // served area and the share of zone area that is no assumed shell.
  void fDEMAND_DIST_LOSSES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Store volume and monthly storage loss.
  void fSTOR_LOSS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Solar and CHP shares of the demand, and the CHP unit's hot-water fuel.
  void fTOTAL_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Heat loss of the secondary circulation loop.
  void fSEC_CIRC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Monthly distribution efficiency.
  void fDIST_EFF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Power and energy of the circulation pump.
  void fSEC_CIRC_PUMP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Seasonal efficiency of the generator and of each bivalent source.
  void fHEAT_GEN_EFF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Delivered energy, MJ and kWh.
  void fDHW_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Delivered energy by fuel, heat-pump energy and CO2.
  void fFUEL_TYPE_CO2(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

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

  // Improvement recommendations of a certificate run, after the solar thermal
  // systems' own: the efficiency rating REC-PERFORMANCE and the measures
  // EPC-W1 to EPC-W4 whose triggers hold, each rated against the building
  // totals and the comparison building's hot-water energy.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      const DATA_REC &comparison);
  // Merges a measure's result into its code list on the generator's object.
  void Write_Rec_Keyword(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                         const std::string &code, int energyImpact, int co2Impact, double payback,
                         int grade);

private:
  // Puts the kept inputs back at the start of a calculation.
  void RestoreStoreInputs(RUVO &ruvo) const;
};
