// The recommendation pass of a certificate run: the assessor's entries, the
// comparison building's figures, the recommendations of each system and
// generator, then the whole-building rule sets in their binding order.
#include <iostream>

#include "project/PROJECT.h"
#include "rec_comparison_scale.h"
#include "recommendation_records/rec_code_list.h"

void PROJECT::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                             PROJECT &comparison) {
  for (REC_USER &entry : recUsers)
    entry.CheckZUL(defaults, tables, ruvo, recProjectIndex);

  // Energy of the comparison building, kWh; its heating scaled by the run kind.
  const RUVO &store = comparison.ruvo;
  const int general = comparison.generalIndex;
  datarec.cool = store.Vnum(general, "KWH-COOL");
  const double heat = store.Vnum(general, "KWH-HEAT");
  datarec.heat = ComparisonScale(tables, ruvo, complianceIndex) * heat;
  datarec.dhw = store.Vnum(general, "KWH-DHW");
  datarec.aux = store.Vnum(general, "KWH-AUX");

  for (HVAC &hvac : hvacs)
    hvac.Recommendation(defaults, tables, ruvo, datarec);
  for (DHW_GENERATOR &generator : dhwGenerators)
    generator.Recommendation(defaults, tables, ruvo, datarec);
  for (COLD_GENERATOR &generator : coldGenerators)
    generator.Recommendation(defaults, tables, ruvo);

  DHG_Recommendation(defaults, tables, comparison);
  HVAC_Recommendation(defaults, tables, comparison);
  ZONE_Recommendation(defaults, tables, comparison);
  ENVELOPE_Recommendation(defaults, tables, comparison);
  SES_Recommendation(defaults, tables, comparison);
  PVS_Recommendation(defaults, tables, comparison);
  WIND_Recommendation(defaults, tables, comparison);
  CHP_Recommendation(defaults, tables, comparison);
}

void PROJECT::Write_Rec_Keyword(PROJECTDefaults &, PROJECTTables &, const std::string &code,
                                const int energyImpact, const int co2Impact, const double payback,
                                const int grade) {
  WriteRecCodeList(ruvo, recProjectIndex, code, {energyImpact, co2Impact, payback, grade});
}

namespace {

// The raw texts of the codes of one key table on one object, a line each.
void ListCodes(const PROJECTTables &tables, const RUVO &store, const char *table,
               const int object) {
  const int rows = tables.nRows(table);
  for (int r = 1; r <= rows; ++r)
    std::cout << store.Vtext(object, tables.TValue(table, r, 1)) << "\n";
}

} // namespace

void PROJECT::fLNUM_CHECK(PROJECTDefaults &, PROJECTTables &tables, RUVO &store) {
  std::cout << "\n\nREC-PROJECT LNUMs:\n";
  ListCodes(tables, store, "tREC_Key_PROJECT", recProjectIndex);
  std::cout << "\n\nHVAC LNUMs:\n";
  for (const HVAC &hvac : hvacs)
    ListCodes(tables, store, "tREC_Key_HVAC", hvac.ObjectIndex());
  std::cout << "\n\nDHW LNUMs:\n";
  for (const DHW_GENERATOR &generator : dhwGenerators)
    ListCodes(tables, store, "tREC_Key_DHW", generator.ObjectIndex());
}
