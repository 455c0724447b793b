#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "recommendation_records/DATA_REC.h"
#include "recommendation_records/rec_code_list.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"
#include "zone/zone.h"

// An HVAC system with the zones it serves.
class HVAC : public LUMBAObject {
public:
  std::vector<ZONE> zones;
  // The bivalent lists are still to be normalised: set when the record is
  // made, cleared by the first Init that normalises them.
  bool bivalentPending = true;

  // Validates and completes the system's input: obsolete types replaced,
  // combinations the calculation cannot handle stopped, MULTIPLIER 1, and once
  // per record of the user's building the bivalent lists normalised.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTDefaults &unloaded,
            PROJECTTables &guide);
  // NOT-FUEL "GAS" on the GENERAL object when the system burns natural gas,
  // itself, through its CHP or in a secondary heat source.
  void Init_fuel(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 PROJECTDefaults &unloaded, PROJECTTables &guide);

  // The system run: ventilation of the zones, GRAD, AREA, the zones' heat
  // balance, the guide figures of a compliance run, then the energy steps.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  // GRAD: the air temperature gradient factor of the system kind (tGRAD by TYPE).
  void fK_GRAD(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // AREA m2: the served floor area, AREA x MULTIPLIER of every zone that is
  // not a shell-assumed zone.
  void fAREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // HVACGUIDE-HEAT, -COOL, -SFP and -HEAT-REC: the compliance guide's figure
  // of each criterion for the system's kind, -1111 where it does not apply.
  void fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      PROJECTTables &guide);
  // The system's energy by end use and by fuel, each from its zones' steps.
  void fQ_PRIM_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_PRIM_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_AUX(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_PRIM_EQUP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fQ_PRIM_LI(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fFUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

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

  // Certificate runs: the served zones' recommendations, then the heating and
  // cooling ratings (REC-PERFORMANCE-HEAT, -COOL) and the code list of every
  // measure whose trigger holds, against the comparison building's figures.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      const DATA_REC &comparison);
  // Merges one measure's result into the system's code list `code`, keeping
  // what the assessor set; the defaults and tables are not read.
  void Write_Rec_Keyword(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                         const std::string &code, int energyImpact, int co2Impact, double payback,
                         int grade);

  // Debug operations that no run calls: Reset drops the zones; DtoV does
  // nothing.
  void Reset();
  void DtoV();

private:
  void RecommendHeating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                        const DATA_REC &comparison);
  void RecommendCooling(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                        const DATA_REC &comparison);
  void WriteMeasure(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                    const std::string &code, const MeasureResult &result);
  // The secondary heat sources given without district heating, then the
  // system's own, with load shares adding up to 1 and the system's seasonal
  // efficiencies replaced by their load-weighted harmonic means.
  void NormaliseBivalentSources(RUVO &ruvo) const;
};
