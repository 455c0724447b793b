// Whole-building rule sets of the renewable sources and CHP: solar hot water,
// photovoltaics and wind are suggested when the building has none of them;
// CHP leaves its share of the building's CO2.
#include "common/truncint.h"
#include "project/PROJECT.h"
#include "store/valuetext.h"

namespace {

// Impacts of a suggested renewable source: LOW, as no rule rates them.
constexpr int kRenewableImpact = 3;
constexpr int kPoor = 3;

// Payback factor of the grid-supplied electricity that a generator displaces.
double ElectricityPaybackFactor(const PROJECTDefaults &defaults, const PROJECTTables &tables) {
  return tables.Value("tFuel_Payback", 1, TruncateToInt(defaults.Value("dELEC_CODID")));
}

// A photovoltaic or wind source suggested when the building has none: the
// payback its cost default gives, graded with electricity's payback factor.
void SuggestElectricitySource(PROJECT &project, PROJECTDefaults &defaults, PROJECTTables &tables,
                              const bool present, const char *code, const char *cost) {
  if (present)
    return;
  const double payback = defaults.Value(cost);
  const int grade = LUMBAObject::fCARBON_SAVING_POUND(
      defaults, ElectricityPaybackFactor(defaults, tables) * payback);
  project.Write_Rec_Keyword(defaults, tables, code, kRenewableImpact, kRenewableImpact, payback,
                            grade);
}

} // namespace

void PROJECT::SES_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &) {
  double q = 0;        // primary energy of the generators, MJ
  double weighted = 0; // the same times each generator's fuel payback factor
  bool noSolar = true;
  for (const DHW_GENERATOR &generator : dhwGenerators) {
    if (!generator.solarSystems.empty())
      noSolar = false;
    const int object = generator.ObjectIndex();
    const double qPrim = ruvo.Vnum(object, "Q-PRIM");
    q += qPrim;
    weighted += qPrim * tables.Value("tFuel_Payback", 1, ruvo.Vcodid(object, "FUEL-TYPE"));
  }
  if (!noSolar)
    return;
  const double payback = defaults.Value("dEPC_R3");
  // Without hot-water energy the weighting has no value: the grade is POOR.
  const int grade =
      q == 0 ? kPoor : LUMBAObject::fCARBON_SAVING_POUND(defaults, weighted / q * payback);
  Write_Rec_Keyword(defaults, tables, "EPC-R3", kRenewableImpact, kRenewableImpact, payback, grade);
}

void PROJECT::PVS_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &) {
  SuggestElectricitySource(*this, defaults, tables, !pvSystems.empty(), "EPC-R4", "dEPC_R4");
}

void PROJECT::WIND_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &) {
  SuggestElectricitySource(*this, defaults, tables, !windGenerators.empty(), "EPC-R2", "dEPC_R2");
}

void PROJECT::CHP_Recommendation(PROJECTDefaults &, PROJECTTables &, PROJECT &) {
  // CO2 of the first CHP plant's fuel as a share of the building's CO2
  // without renewables, %.
  const double total = ruvo.Vnum(generalIndex, "KG-CO2-EXCL-RENEWABLES");
  double share = 0;
  if (!chpGenerators.empty() && total != 0)
    share = ruvo.Vnum(chpGenerators.front().ObjectIndex(), "KG-CO2") / total * 100;
  ruvo.ModKeyNumber(recProjectIndex, "CHP-PERCENT-CO2", share);
}
