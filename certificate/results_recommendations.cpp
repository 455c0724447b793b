// The recommendations table of the results CSV: one row per recommendation
// in input order, ratings as their code ids.
#include <string>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/truncint.h"
#include "platform/numtext.h"

namespace qorgen {

namespace {
constexpr const char *kNoPaybackOrder = "99999"; // ORDER of a recommendation without payback
} // namespace

std::string PROJECT::Report_adv() {
  std::string s = "\nREPORT- Details of EPC Recommendations:  \n" + std::string(109, '-') + "\n";
  s += ",ORDER,OBJECT,OBJ ID,CODE,CATEGORY,USER-IN/OUT,ENERGY IMPACT, CO2 IMPACT, PAY-BACK, "
       "PAY-BACK-NUM, CO2-SAVE-POUND, \n";
  for (const RECOMMENDATION &recommendation : recommendations) {
    const int o = recommendation.object_index;
    const double x = store.Vnum(o, "PAY-BACK-NUM");
    const auto id = [&](const char *keyword) {
      return std::to_string(store.Vcodid(o, keyword)) + ",";
    };
    s += "(+),";
    s += (x < 0 ? std::string(kNoPaybackOrder) : num2string(x * 100, 2)) + ",";
    s += id("REF-OBJECT-TYPE");
    s += std::to_string(TruncateToInt(store.Vnum(o, "REF-OBJ-IKORVAL-ID"))) + ",";
    s += store.Vcod(o, "CODE") + ",";
    s += store.Vcod(o, "CATEGORY") + ",";
    s += store.Vcod(o, "REC-SOURCE") + ",";
    s += id("ENERGY-IMPACT");
    s += id("CO2-IMPACT");
    s += id("PAY-BACK");
    s += FormatNumber(x) + ",";
    s += id("CO2-SAVE-POUND");
    s += "\n";
  }
  return s + "\n";
}

} // namespace qorgen
