// Regulation results of the user's building against its comparison
// buildings: the performance coefficients with their pass codes and the
// renewable target, the rating reference figures, and the zone factors.
#include "PROJECT.h"
#include "common/regulation_figure.h"
#include "store/valuetext.h"

namespace {

// Coefficient of a figure against the comparison's: 100 when the comparison
// is 0, else the quotient to two decimals.
double Coefficient(const double actual, const double comparison) {
  return comparison == 0 ? 100 : TwoDecimalFigure(actual / comparison);
}

// 1 when the value is at or below the limit; 0 also for NaN.
int PassCode(const double value, const double limit) { return value <= limit ? 1 : 0; }

} // namespace

void PROJECT::fIF_RB_CHECK(PROJECTDefaults &defaults, PROJECTTables &, PROJECT &comparison) {
  const RUVO &other = comparison.ruvo;
  // CO2, kg, and primary energy less the displaced electricity's, kWh.
  const double A_co2 = ruvo.Vnum(generalIndex, "KG-CO2");
  const double A_pe = ruvo.Vnum(generalIndex, "KWH-PRIM-IR");
  // The comparison building's less its notional renewable contribution.
  const double N_co2 = other.Vnum(comparison.generalIndex, "KG-CO2") -
                       other.Vnum(comparison.complianceIndex, "KG-CO2-DISP-RER");
  const double N_pe = other.Vnum(comparison.generalIndex, "KWH-PRIM-IR") -
                      other.Vnum(comparison.complianceIndex, "KWH-DISP-RER");
  const double cpc = Coefficient(A_co2, N_co2);
  const double epc = Coefficient(A_pe, N_pe);
  const int compliance = complianceIndex;
  ruvo.ModKeyNumber(compliance, "KG-CO2-NOT", N_co2);
  ruvo.ModKeyNumber(compliance, "KWH-PRIM-IR-NOT", N_pe);
  ruvo.ModKeyNumber(compliance, "CPC-IR", cpc);
  ruvo.ModKeyNumber(compliance, "EPC-IR", epc);
  ruvo.ModKeyNumber(compliance, "PASS-CODE-CO2-IR", PassCode(cpc, defaults.Value("dMPCPC")));
  ruvo.ModKeyNumber(compliance, "PASS-CODE-ENERGY-IR", PassCode(epc, defaults.Value("dMPEPC")));

  // The lower renewable target when both coefficients are at or below their
  // thresholds; the energy threshold is read only when the CO2 one holds.
  const double rer = ruvo.Vnum(compliance, "RER-IR");
  const bool lowerTarget =
      cpc <= defaults.Value("dMPCPC_RER") && epc <= defaults.Value("dMPEPC_RER");
  const double target = defaults.Value(lowerTarget ? "dTARGET_RER1" : "dTARGET_RER2");
  ruvo.ModKeyNumber(compliance, "TARGET-RER-IR", target);
  ruvo.ModKeyNumber(compliance, "PASS-CODE-RER-IR", rer >= target ? 1 : 0);
}

void PROJECT::fREF_CO2(PROJECTDefaults &, PROJECTTables &, PROJECT &reference) {
  const RUVO &other = reference.ruvo;
  ruvo.ModKeyNumber(complianceIndex, "KG-CO2-REF", other.Vnum(reference.generalIndex, "KG-CO2"));
  ruvo.ModKeyNumber(complianceIndex, "KWH-PRIM-IR-REF",
                    other.Vnum(reference.generalIndex, "KWH-PRIM-IR"));
}

void PROJECT::fIFRBCO2(PROJECTDefaults &defaults, PROJECTTables &tables) {
  // Sums over the served zones, each weighted by its system's and its own
  // multiplier: CO2 kg, and its improvement and renewables parts.
  double SK = 0;
  double SI = 0;
  double SR = 0;
  for (HVAC &hvac : hvacs) {
    const double systemMultiplier = ruvo.Vnum(hvac.ObjectIndex(), "MULTIPLIER");
    for (ZONE &zone : hvac.zones) {
      zone.fIFRBCO2(defaults, tables, ruvo);
      const int z = zone.ObjectIndex();
      const double zoneMultiplier = ruvo.Vnum(z, "MULTIPLIER");
      SK += ruvo.Vnum(z, "KG-CO2") * systemMultiplier * zoneMultiplier;
      SI += ruvo.Vnum(z, "IFCO2") * systemMultiplier * zoneMultiplier;
      SR += ruvo.Vnum(z, "RBCO2") * systemMultiplier * zoneMultiplier;
    }
  }
  const double IF = SK != 0 ? SI / SK : SI;
  const double RB = SK != 0 ? SR / SK : SR;
  ruvo.ModKeyNumber(complianceIndex, "IF", IF);
  ruvo.ModKeyNumber(complianceIndex, "RB", RB);
}
