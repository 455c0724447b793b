// The building's energy demand and its delivered energy by end use (kWh and
// MJ), with the CO2 of each end use, the total, the price-weighted total and
// the heating, cooling and hot-water energy split by fuel type.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "general.h"
#include "general_sources.h"
#include "monthly_values.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_split.h"
#include "zone_energy/fuel_table.h"

namespace {

// One end use: kWh by month and for the year, the price-weighted year and kg CO2.
struct EndUse {
  MonthlyValues monthly{};
  double annual = 0;
  double weighted = 0;
  double co2 = 0;

  void Add(const std::size_t m, const double kwh, const double weight) {
    monthly[m] += kwh;
    annual += kwh;
    weighted += kwh * weight;
  }
};

// Where an end use's KG-CO2- keyword comes among its writes.
enum class Co2Write { kFirst, kAfterMonths, kNone };

// KG-CO2-<use>, KWH-<use>, KWH-<use>-M, Q-<use> and Q-<use>-M (MJ = kWh x 3.6).
void WriteEndUse(RUVO &ruvo, const int general, const std::string &use, const EndUse &energy,
                 const Co2Write co2) {
  const std::string co2Keyword = "KG-CO2-" + use;
  if (co2 == Co2Write::kFirst)
    ruvo.ModKeyNumber(general, co2Keyword, energy.co2);
  ruvo.ModKeyNumber(general, "KWH-" + use, energy.annual);
  WriteMonthly(ruvo, general, "KWH-" + use + "-M", energy.monthly);
  if (co2 == Co2Write::kAfterMonths)
    ruvo.ModKeyNumber(general, co2Keyword, energy.co2);
  MonthlyValues mj{};
  for (std::size_t m = 0; m < mj.size(); ++m)
    mj[m] = energy.monthly[m] * kMJPerKWh;
  ruvo.ModKeyNumber(general, "Q-" + use, energy.annual * kMJPerKWh);
  WriteMonthly(ruvo, general, "Q-" + use + "-M", mj);
}

// A twelve-month list of an object times a factor.
MonthlyValues Scaled(const RUVO &ruvo, const int object, const char *keyword, const double factor) {
  MonthlyValues values = ReadMonthly(ruvo, object, keyword);
  for (double &v : values)
    v *= factor;
  return values;
}

// Energy of the year by fuel type, kWh: element id - 1 for fuel-type ids 1 to 13.
class SplitByFuel {
public:
  // Adds the twelve months to the fuel's element; false for an id outside 1
  // to 13, which has no element.
  bool Add(const int fuelId, const MonthlyValues &kwh) {
    if (!IsFuelTypeId(fuelId))
      return false;
    values_[static_cast<std::size_t>(fuelId - 1)] += SumOfMonths(kwh);
    return true;
  }
  void Write(RUVO &ruvo, const int general, const char *keyword) const {
    ruvo.ModKeyNumbers(general, keyword, values_.data(), values_.size());
  }

private:
  std::array<double, kFuelTypeCount> values_{};
};

void WarnFuelOutsideTables(const RUVO &ruvo, const int hvac, const char *use, const int fuelId) {
  SendLog("\nWARNING: HVAC system " + ruvo.ObjectAt(hvac).name + ": the " + use + " fuel type id " +
          std::to_string(fuelId) +
          " is not a fuel type of the fuel tables; its energy is left out of the building's " +
          use + " energy by fuel type.\n");
  WriteLog();
}

} // namespace

void GENERAL::fENERGY_DEMAND(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  // Room heating and cooling demand of the zones, kWh, each zone x its MULTIPLIER.
  MonthlyValues heating{};
  MonthlyValues cooling{};
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classname != "ZONE")
      continue;
    const int zone = static_cast<int>(i);
    const double M = ruvo.Vnum(zone, "MULTIPLIER");
    const MonthlyValues heat = ReadMonthly(ruvo, zone, "Q-DEM-HEAT-M-ROOM");
    const MonthlyValues cool = ReadMonthly(ruvo, zone, "Q-DEM-COOL-M-ROOM");
    for (std::size_t m = 0; m < heating.size(); ++m) {
      heating[m] += heat[m] * M / kMJPerKWh;
      cooling[m] += cool[m] * M / kMJPerKWh;
    }
  }
  WriteMonthly(ruvo, ObjectIndex(), "KWH-HEAT-DEMAND-M", heating);
  WriteMonthly(ruvo, ObjectIndex(), "KWH-COOL-DEMAND-M", cooling);
}

void GENERAL::fENERGY_END_USE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int general = ObjectIndex();
  // Price weighting of a fuel-type id.
  const auto W = [&tables](const int fuelId) {
    return tables.Value("tFuel_Price_Weighting", 1, fuelId);
  };
  const int E = ElectricityFuelId(defaults);
  // kg CO2 per kWh of grid electricity, net of the power factor.
  const double electricityCo2 = GridElectricityCo2(defaults, tables, ruvo, general);

  EndUse heat, cool, aux, equp, light, dhw;
  double displaced = 0;         // kWh generated on site
  double displacedWeighted = 0; // the same, price-weighted

  // Pass 1: the systems' end uses, the auxiliary electricity of the hot-water,
  // solar thermal and collector objects, and the CHP units.
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    const std::string &classname = ruvo.objects[i].classname;
    MonthlyValues a{};
    if (classname == "HVAC-SYSTEM") {
      const double M = ruvo.Vnum(object, "MULTIPLIER");
      const MonthlyValues h = Scaled(ruvo, object, "KWH-HEAT-M", M);
      const MonthlyValues c = Scaled(ruvo, object, "KWH-COOL-M", M);
      const MonthlyValues x = Scaled(ruvo, object, "KWH-AUX-M", M);
      const MonthlyValues q = Scaled(ruvo, object, "KWH-EQUP-M", M);
      const MonthlyValues l = Scaled(ruvo, object, "KWH-LI-M", M);
      heat.co2 += ruvo.Vnum(object, "KG-CO2-HEAT") * M;
      cool.co2 += ruvo.Vnum(object, "KG-CO2-COOL") * M;
      aux.co2 += ruvo.Vnum(object, "KG-CO2-AUX") * M;
      light.co2 += ruvo.Vnum(object, "KG-CO2-LI") * M;
      const double wHeat = W(ruvo.Vcodid(object, "FUEL-TYPE"));
      const double wCool = W(CoolingFuelId(tables, ruvo, object));
      for (std::size_t m = 0; m < a.size(); ++m) {
        heat.Add(m, h[m], wHeat);
        cool.Add(m, c[m], wCool);
        aux.Add(m, x[m], W(E));
        equp.Add(m, q[m], 0);
        light.Add(m, l[m], W(E));
      }
    } else if (AuxiliaryElectricity(ruvo, object, a)) {
      for (std::size_t m = 0; m < a.size(); ++m)
        aux.Add(m, a[m], W(E));
      aux.co2 += electricityCo2 * SumOfMonths(a);
    } else if (classname == "CCHP-GENERATOR") {
      const MonthlyValues h = ReadMonthly(ruvo, object, "KWH-HEAT-M");
      const MonthlyValues c = ReadMonthly(ruvo, object, "KWH-HEATCOOL-M");
      const MonthlyValues d = ReadMonthly(ruvo, object, "KWH-DHW-M");
      heat.co2 += ruvo.Vnum(object, "KG-CO2-HEAT");
      cool.co2 += ruvo.Vnum(object, "KG-CO2-COOL");
      dhw.co2 += ruvo.Vnum(object, "KG-CO2-DHW");
      const double generated = ruvo.Vnum(object, "KWH-DISP");
      displaced += generated;
      displacedWeighted += generated * W(kDisplacedElectricityId);
      const double w = W(ruvo.Vcodid(object, "FUEL-TYPE"));
      for (std::size_t m = 0; m < a.size(); ++m) {
        heat.Add(m, h[m], w);
        cool.Add(m, c[m], w); // heat that drives absorption chillers
        dhw.Add(m, d[m], w);
      }
    }
  }
  WriteEndUse(ruvo, general, "HEAT", heat, Co2Write::kFirst);
  WriteEndUse(ruvo, general, "COOL", cool, Co2Write::kFirst);
  WriteEndUse(ruvo, general, "AUX", aux, Co2Write::kFirst);
  WriteEndUse(ruvo, general, "EQUP", equp, Co2Write::kNone);
  WriteEndUse(ruvo, general, "LI", light, Co2Write::kAfterMonths);

  // Pass 2: the hot-water generators' delivered energy, whatever area they serve.
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classname != "DHW-GENERATOR")
      continue;
    const int generator = static_cast<int>(i);
    dhw.co2 += ruvo.Vnum(generator, "KG-CO2-DHW");
    const MonthlyValues d = ReadMonthly(ruvo, generator, "KWH-DHW-M");
    const double w = W(ruvo.Vcodid(generator, "FUEL-TYPE"));
    for (std::size_t m = 0; m < d.size(); ++m)
      dhw.Add(m, d[m], w);
  }
  WriteEndUse(ruvo, general, "DHW", dhw, Co2Write::kFirst);
  // Delivered energy less the displaced electricity, from the unrounded sums;
  // equipment is not part of it.
  const double total =
      cool.annual + heat.annual + aux.annual + light.annual + dhw.annual - displaced;
  ruvo.ModKeyNumber(general, "KWH-TOTAL", total);
  ruvo.ModKeyNumber(general, "Q-TOTAL", kMJPerKWh * total);
  ruvo.ModKeyNumber(general, "Q-TOTAL-P-WEIGHTED",
                    kMJPerKWh * (cool.weighted + heat.weighted + aux.weighted + light.weighted +
                                 dhw.weighted - displacedWeighted));

  // Pass 3: heating, cooling and hot water by fuel type.
  SplitByFuel heatByFuel, coolByFuel, dhwByFuel;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    const std::string &classname = ruvo.objects[i].classname;
    if (classname == "HVAC-SYSTEM") {
      const double M = ruvo.Vnum(object, "MULTIPLIER");
      const int heatFuel = ruvo.Vcodid(object, "FUEL-TYPE");
      if (!heatByFuel.Add(heatFuel, Scaled(ruvo, object, "KWH-HEAT-M", M)))
        WarnFuelOutsideTables(ruvo, object, "heating", heatFuel);
      const int coolFuel = CoolingFuelId(tables, ruvo, object);
      if (!coolByFuel.Add(coolFuel, Scaled(ruvo, object, "KWH-COOL-M", M)))
        WarnFuelOutsideTables(ruvo, object, "cooling", coolFuel);
    }
    if (classname == "DHW-GENERATOR")
      dhwByFuel.Add(ruvo.Vcodid(object, "FUEL-TYPE"), ReadMonthly(ruvo, object, "KWH-DHW-M"));
    if (classname == "CCHP-GENERATOR") {
      const int fuel = ruvo.Vcodid(object, "FUEL-TYPE");
      heatByFuel.Add(fuel, ReadMonthly(ruvo, object, "KWH-HEAT-M"));
      coolByFuel.Add(fuel, ReadMonthly(ruvo, object, "KWH-HEATCOOL-M"));
      dhwByFuel.Add(fuel, ReadMonthly(ruvo, object, "KWH-DHW-M"));
    }
  }
  heatByFuel.Write(ruvo, general, "KWH-HEAT-FUEL");
  coolByFuel.Write(ruvo, general, "KWH-COOL-FUEL");
  dhwByFuel.Write(ruvo, general, "KWH-DHW-FUEL");
}
