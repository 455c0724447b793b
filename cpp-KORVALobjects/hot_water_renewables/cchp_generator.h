#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A combined heat and power generator. The zones and hot-water generators it
// serves add their CHP fuel to its monthly lists; the record turns them into
// CO2, generated electricity and its CO2 credit.
class CHP_GENERATOR : public LUMBAObject {
public:
  // Monthly lists set to zeros and the CHP object's index recorded on GENERAL.
  void Init(RUVO &ruvo);
  // The CO2 of the fuel, the electricity and its credit; in an actual
  // compliance run the guide value too.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  // KG-CO2-M, KG-CO2 and its heating, cooling and hot-water parts, kg CO2.
  void fKG_CO2_PROD(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // KWH-DISP-M and KWH-DISP, kWh of electricity generated.
  void fDISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // KG-CO2-DISP-M and KG-CO2-DISP, kg CO2 of grid electricity displaced.
  void fKG_CO2_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // HVACGUIDE-CHP: "tCOMPGUIDE_CHP" for a unit that supplies space heating or
  // hot water, else -1111.
  void fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      PROJECTTables &guide);
  // CHP units make no improvement recommendations.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
