#include "fuel_table.h"

int DeliveredFuelSlot(const int fuelId) {
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
    if (kDeliveredFuels[slot].id == fuelId)
      return static_cast<int>(slot);
  return -1;
}

std::string FuelHeatKeyword(const DeliveredFuel &fuel) {
  return std::string("KWH-") + fuel.stem + "-HEAT";
}
std::string FuelEnergyKeyword(const DeliveredFuel &fuel) { return std::string("KWH-") + fuel.stem; }
std::string FuelMonthlyKeyword(const DeliveredFuel &fuel) {
  return std::string("KWH-") + fuel.stem + "-M";
}
std::string FuelMJKeyword(const DeliveredFuel &fuel) { return std::string("Q-") + fuel.stem; }
std::string FuelMJMonthlyKeyword(const DeliveredFuel &fuel) {
  return std::string("Q-") + fuel.stem + "-M";
}
std::string FuelCo2Keyword(const DeliveredFuel &fuel) { return std::string("KG-CO2-") + fuel.stem; }
std::string FuelMJHeatKeyword(const DeliveredFuel &fuel) {
  return std::string("Q-") + fuel.stem + "-HEAT";
}
