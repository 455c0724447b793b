#pragma once
#include <array>
#include <string>

// The twelve delivered fuels that energy is charged to, in the order of every
// write and every sum: fuel-type id (also the fuel tables' column) and the
// stem of the per-fuel keywords (KWH-NATGAS-M). Id 11, grid-displaced
// electricity, has no stem: energy given id 11 is charged to no fuel.
struct DeliveredFuel {
  int id;
  const char *stem;
};

inline constexpr std::array<DeliveredFuel, 12> kDeliveredFuels = {{
    {1, "NATGAS"},
    {2, "LPG"},
    {3, "BIOGAS"},
    {4, "OIL"},
    {5, "COAL"},
    {6, "ANTHRACITE"},
    {7, "SMOKELESS"},
    {8, "DUELFUEL"}, // dual fuel, spelled so in its keywords
    {9, "BIOMASS"},
    {10, "SUPELEC"},
    {12, "WASTEHEAT"},
    {13, "DISTRICT-HEATING"},
}};

// Fuel-type ids run from 1 to 13: the columns of the fuel tables and the
// elements (id - 1) of the building's 13-value splits by fuel.
inline constexpr int kFuelTypeCount = 13;
inline bool IsFuelTypeId(const int fuelId) { return fuelId >= 1 && fuelId <= kFuelTypeCount; }

// Fuel-type id of grid-supplied electricity, whose CO2 and primary energy the
// building's power factor reduces.
inline constexpr int kGridElectricityId = 10;
// Fuel-type id of grid-displaced electricity, the electricity generated on site.
inline constexpr int kDisplacedElectricityId = 11;
// Slot of grid-supplied electricity in kDeliveredFuels.
inline constexpr std::size_t kGridElectricitySlot = 9;

// Slot in kDeliveredFuels of a fuel-type id; -1 for an id charged to no fuel
// (11, 0, above 13, negative).
int DeliveredFuelSlot(int fuelId);

// The keyword families of one fuel of kDeliveredFuels, for a stem S, each
// name formed once.
const std::string &FuelHeatKeyword(const DeliveredFuel &fuel);      // KWH-S-HEAT
const std::string &FuelEnergyKeyword(const DeliveredFuel &fuel);    // KWH-S
const std::string &FuelMonthlyKeyword(const DeliveredFuel &fuel);   // KWH-S-M
const std::string &FuelMJKeyword(const DeliveredFuel &fuel);        // Q-S
const std::string &FuelMJMonthlyKeyword(const DeliveredFuel &fuel); // Q-S-M
const std::string &FuelCo2Keyword(const DeliveredFuel &fuel);       // KG-CO2-S
const std::string &FuelMJHeatKeyword(const DeliveredFuel &fuel);    // Q-S-HEAT
