/*
 * Maps fuel-type ids to slots and supplies the keyword names of each fuel. The name functions all
 * go through NamesOf, which finds the fuel's slot by its id and returns the entry of a table built
 * once from the stems.
 */
#include "fuel_table.h"

#include <cstddef>
#include <vector>

int DeliveredFuelSlot(const int fuelId) {
  // Slots are searched for, not computed as id - 1, because the list skips id 11: id 10 is slot 9,
  // but id 12 is slot 10.
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
    if (kDeliveredFuels[slot].id == fuelId)
      return static_cast<int>(slot);
  return -1;
}

namespace {

// The names of one fuel's keyword families.
struct FuelKeywordNames {
  std::string heat, energy, monthly, mj, mjMonthly, co2, mjHeat;

  explicit FuelKeywordNames(const std::string &stem)
      : heat("KWH-" + stem + "-HEAT"), energy("KWH-" + stem), monthly("KWH-" + stem + "-M"),
        mj("Q-" + stem), mjMonthly("Q-" + stem + "-M"), co2("KG-CO2-" + stem),
        mjHeat("Q-" + stem + "-HEAT") {}
};

// The names of a fuel by its slot; the table is formed on first use.
const FuelKeywordNames &NamesOf(const DeliveredFuel &fuel) {
  // Built in the order of kDeliveredFuels, so a slot indexes both lists. The table is static and
  // const, so the references handed out stay valid between calls.
  static const std::vector<FuelKeywordNames> table = [] {
    std::vector<FuelKeywordNames> names;
    names.reserve(kDeliveredFuels.size());
    for (const DeliveredFuel &each : kDeliveredFuels)
      names.emplace_back(each.stem);
    return names;
  }();
  // The fuel's id must be one listed in kDeliveredFuels, since the slot is used as an index
  // without a test for -1.
  return table[static_cast<std::size_t>(DeliveredFuelSlot(fuel.id))];
}

} // namespace

const std::string &FuelHeatKeyword(const DeliveredFuel &fuel) { return NamesOf(fuel).heat; }
const std::string &FuelEnergyKeyword(const DeliveredFuel &fuel) { return NamesOf(fuel).energy; }
const std::string &FuelMonthlyKeyword(const DeliveredFuel &fuel) { return NamesOf(fuel).monthly; }
const std::string &FuelMJKeyword(const DeliveredFuel &fuel) { return NamesOf(fuel).mj; }
const std::string &FuelMJMonthlyKeyword(const DeliveredFuel &fuel) {
  return NamesOf(fuel).mjMonthly;
}
const std::string &FuelCo2Keyword(const DeliveredFuel &fuel) { return NamesOf(fuel).co2; }
const std::string &FuelMJHeatKeyword(const DeliveredFuel &fuel) { return NamesOf(fuel).mjHeat; }
