/*
 * Gathers the building's figures from the store into one MainOutputValues, turning totals into
 * per-m2 values on the way. The area is read first because the divisions that follow depend on it.
 * Monthly lists are kept whole for the charts, while the demand sums come from a second, undivided
 * read of the same lists.
 */
#include "mainoutput_values.h"

#include <algorithm>
#include <deque>

#include "records/code_ids.h"
#include "zone_energy/fuel_table.h"

namespace {

constexpr std::size_t kMonths = 12;

std::vector<double> DividedList(const RUVO &store, int general, const char *keyword, double area) {
  const std::deque<double> list = store.Vlnum_Div(general, keyword, area);
  return std::vector<double>(list.begin(), list.end());
}

// The months of a monthly list, each divided by the area, added up.
double MonthlySumPerM2(const RUVO &store, int general, const char *keyword, double area) {
  // The list is read undivided and divided month by month; entries after the twelfth are ignored,
  // and a shorter list adds what it has.
  const std::deque<double> list = store.Vlnum(general, keyword);
  double sum = 0;
  for (std::size_t m = 0; m < std::min(kMonths, list.size()); ++m)
    sum += list[m] / area;
  return sum;
}

} // namespace

MainOutputValues ReadMainOutputValues(const RUVO &store, const int general) {
  MainOutputValues values;
  values.area = store.Vnum(general, "AREA");
  // The list divisions come first, so that an area of 0 stops the run before
  // any value is divided by it.
  for (int i = 0; i < kEndUses; ++i)
    values.monthlyPerM2[i] = DividedList(store, general, kMonthlyEndUseKeywords[i], values.area);
  values.heatDemandPerM2 = DividedList(store, general, "KWH-HEAT-DEMAND-M", values.area);
  values.coolDemandPerM2 = DividedList(store, general, "KWH-COOL-DEMAND-M", values.area);

  values.name = store.Vtext(general, "P-NAME");
  values.buildingType = store.Vcodid(general, "B-TYPE");
  for (int i = 0; i < kEndUses; ++i)
    values.annual[i] = store.Vnum(general, kAnnualEndUseKeywords[i]);

  // Grid electricity keeps its own figure and the other fuels add up from zero: with an area of
  // 100, two of them at 200 and 300 kg give 2 + 3 = 5 kg/m2.
  for (const DeliveredFuel &fuel : kDeliveredFuels) {
    const double perM2 = store.Vnum(general, FuelCo2Keyword(fuel)) / values.area;
    if (fuel.id == kGridElectricityId)
      values.co2ElectricityPerM2 = perM2;
    else
      values.co2FuelsPerM2 += perM2;
  }
  values.co2DisplacedPerM2 = store.Vnum(general, "KG-CO2-DISP") / values.area;
  values.otherRenewables = store.Vcodid(general, "RENEWABLE-MAIN") == kOtherRenewables;

  values.heatDemandSumPerM2 = MonthlySumPerM2(store, general, "KWH-HEAT-DEMAND-M", values.area);
  values.coolDemandSumPerM2 = MonthlySumPerM2(store, general, "KWH-COOL-DEMAND-M", values.area);
  return values;
}

// The smaller of twelve and the size bounds the copy, so a series of 8 values is copied whole and
// an empty one stays empty.
std::vector<double> FirstTwelve(const std::vector<double> &series) {
  return std::vector<double>(series.begin(),
                             series.begin() + static_cast<long>(std::min(kMonths, series.size())));
}
