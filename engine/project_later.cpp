// Project operations of the later passes: comparison buildings, regulation
// results, hand-off files and result files. Each stays empty until
// its pass is written.
#include "PROJECT.h"
#include "code_ids.h"
#include "valuetext.h"

void PROJECT::fIF_RB_CHECK(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::fREF_CO2(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

// Until the ratio step is written, each pass stores a zero numerator and
// denominator in its list, so that the ratio's report can be written.
void PROJECT::fRENEWABLE_ENERGY_RATIO(PROJECTDefaults &, PROJECTTables &) {
  const bool first = ruvo.Vcodid(complianceIndex, "RER-RUN") == kFirstRatioPass;
  ruvo.ModKey(complianceIndex, first ? "RER-KWH-DENOMIN" : "RER-KWH-NUMERAT",
              NumberListText(std::vector<double>{0, 0}));
}

std::string PROJECT::fTOOLAUDIT(PROJECTDefaults &, PROJECTTables &, RUVO &, const std::string &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_PROJECT(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_ZUL(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_USER(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

void PROJECT::dataref_csv(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::dataref_htm(const std::string &, PROJECTDefaults &, PROJECTTables &) {}
