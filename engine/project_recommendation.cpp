// The recommendation pass of a certificate run: the comparison building's
// figures, then the recommendations of each system and cold generator.
#include "PROJECT.h"

void PROJECT::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                             PROJECT &comparison) {
  // Energy of the comparison building, kWh; its heating scaled by the run kind.
  const RUVO &store = comparison.ruvo;
  const int general = comparison.generalIndex;
  const double heatingScale =
      2.0 / tables.Value("tCurrent_BR_TYP", 1, ruvo.Vcodid(complianceIndex, "EPC-TYPE"));
  datarec.cool = store.Vnum(general, "KWH-COOL");
  datarec.heat = store.Vnum(general, "KWH-HEAT") * heatingScale;
  datarec.dhw = store.Vnum(general, "KWH-DHW");
  datarec.aux = store.Vnum(general, "KWH-AUX");

  for (HVAC &hvac : hvacs)
    hvac.Recommendation(defaults, tables, ruvo, datarec);
  for (COLD_GENERATOR &generator : coldGenerators)
    generator.Recommendation(defaults, tables, ruvo);
}
