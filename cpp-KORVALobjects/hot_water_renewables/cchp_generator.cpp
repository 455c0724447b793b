#include "cchp_generator.h"

#include <cstddef>
#include <string>

#include "building_kind.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// Column of grid-displaced electricity in the fuel factor tables.
constexpr int kGridDisplacedElectricity = 11;

// The monthly CHP fuel, kWh, that the served zones and generators added.
struct ChpFuel {
  MonthlyValues heat{};     // KWH-HEAT-M
  MonthlyValues heatCool{}; // KWH-HEATCOOL-M, drives the chiller
  MonthlyValues dhw{};      // KWH-DHW-M
};

ChpFuel FuelOf(const RUVO &ruvo, const int chp) {
  return {ReadMonthly(ruvo, chp, "KWH-HEAT-M"), ReadMonthly(ruvo, chp, "KWH-HEATCOOL-M"),
          ReadMonthly(ruvo, chp, "KWH-DHW-M")};
}

} // namespace

void CHP_GENERATOR::Init(RUVO &ruvo) {
  const int chp = ObjectIndex();
  // Each calculation of the store adds its zones' and generators' fuel from zero.
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M",
                              "KWH-HEATCOOL-M", "KWH-DHW-M"})
    WriteMonthly(ruvo, chp, keyword, MonthlyValues{});
  ruvo.ModKey(HeaderGeneral(*this, ruvo), "CHP-POS", std::to_string(chp));
}

void CHP_GENERATOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                         PROJECTTables &guide) {
  const int general = HeaderGeneral(*this, ruvo);
  fKG_CO2_PROD(defaults, tables, ruvo);
  fDISP(defaults, tables, ruvo);
  fKG_CO2_DISP(defaults, tables, ruvo);
  if (IsActualBuilding(ruvo, general) &&
      ruvo.Vcodid(HeaderCompliance(*this, ruvo), "BR-TYPE") == kComplianceRun)
    fCOMP_GUIDE_NO(defaults, tables, ruvo, guide);
}

// CO2 of the fuel burnt, kg: the fuel's factor times the fuel of each month.
void CHP_GENERATOR::fKG_CO2_PROD(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int chp = ObjectIndex();
  const ChpFuel fuel = FuelOf(ruvo, chp);
  const double f = tables.Value("tKGCO2_IR_2022", 1, ruvo.Vcodid(chp, "FUEL-TYPE"));
  MonthlyValues co2{};
  double total = 0, heating = 0, cooling = 0, hotWater = 0;
  for (std::size_t m = 0; m < co2.size(); ++m) {
    co2[m] = f * (fuel.heat[m] + fuel.heatCool[m] + fuel.dhw[m]);
    total += co2[m];
    heating += f * fuel.heat[m];
    cooling += f * fuel.heatCool[m];
    hotWater += f * fuel.dhw[m];
  }
  WriteMonthly(ruvo, chp, "KG-CO2-M", co2);
  ruvo.ModKeyNumber(chp, "KG-CO2", total);
  ruvo.ModKeyNumber(chp, "KG-CO2-HEAT", heating);
  ruvo.ModKeyNumber(chp, "KG-CO2-COOL", cooling);
  ruvo.ModKeyNumber(chp, "KG-CO2-DHW", hotWater);
}

// Electricity generated, kWh: the fuel times the thermal efficiency gives the
// heat, the heat over the heat-to-power ratio the electricity. A ratio of 0
// or less generates none.
void CHP_GENERATOR::fDISP(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int chp = ObjectIndex();
  const ChpFuel fuel = FuelOf(ruvo, chp);
  const double R = ruvo.Vnum(chp, "HEAT-POWER-RATIO");
  const double efficiency = ruvo.Vnum(chp, "HEAT-SEER");
  MonthlyValues electricity{};
  double total = 0;
  if (R > 0)
    for (std::size_t m = 0; m < electricity.size(); ++m) {
      electricity[m] = (fuel.dhw[m] + fuel.heat[m] + fuel.heatCool[m]) * efficiency / R;
      total += electricity[m];
    }
  WriteMonthly(ruvo, chp, "KWH-DISP-M", electricity);
  ruvo.ModKeyNumber(chp, "KWH-DISP", total);
}

// CO2 credit of the electricity, kg: the grid-displaced factor times the
// stored monthly electricity.
void CHP_GENERATOR::fKG_CO2_DISP(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int chp = ObjectIndex();
  const MonthlyValues electricity = ReadMonthly(ruvo, chp, "KWH-DISP-M");
  const double f = tables.Value("tKGCO2_IR_2022", 1, kGridDisplacedElectricity);
  MonthlyValues credit{};
  double total = 0;
  for (std::size_t m = 0; m < credit.size(); ++m) {
    credit[m] = f * electricity[m];
    total += credit[m];
  }
  WriteMonthly(ruvo, chp, "KG-CO2-DISP-M", credit);
  ruvo.ModKeyNumber(chp, "KG-CO2-DISP", total);
}

void CHP_GENERATOR::fCOMP_GUIDE_NO(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo,
                                   PROJECTTables &guide) {
  const int chp = ObjectIndex();
  double value = kNoCode;
  if (ruvo.Vnum(chp, "BUILD-CHP-SHEAT") > 0 || ruvo.Vnum(chp, "BUILD-CHP-DHEAT") > 0)
    value = guide.Value("tCOMPGUIDE_CHP", 1, 1);
  ruvo.ModKeyNumber(chp, "HVACGUIDE-CHP", value);
}

void CHP_GENERATOR::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
