#pragma once
#include "plant_bounds.h"

// The bounds of physics the check of a calculated building holds each value
// to. They lie beyond every real plant, so that only a value no building can
// reach is stopped; the definitions' limits by kind come first.

// Heat delivered per unit of fuel or electricity of a plant that burns its
// fuel, heats directly by electricity or passes bought heat on: the reading's
// bound of a burner, so that the two never disagree.
inline constexpr double kMostHeatPerFuel = kMostBurnerEfficiency;
// Heat delivered per unit of energy of a heat pump (a coefficient of
// performance far above the ideal cycle between a ground source and a
// heating circuit).
inline constexpr double kMostHeatPumpCop = 10;
// Cold delivered per unit of energy of a cooling plant (free and evaporative
// cooling included).
inline constexpr double kMostCoolingEer = 30;
// Heat and electricity of a CHP unit per unit of its fuel.
inline constexpr double kMostChpOutputPerFuel = 1;
// Solar irradiance outside the atmosphere, kW/m2: no collector or array
// receives more.
inline constexpr double kSolarConstant = 1.367;
// Hours of a year of 366 days.
inline constexpr double kHoursOfYear = 8784;
// Relative and absolute slack of the comparisons: the store keeps six
// significant digits between the steps.
inline constexpr double kRelativeSlack = 1e-4;
inline constexpr double kAbsoluteSlack = 1e-6;

// True when the value lies above the bound beyond the rounding of the store.
constexpr bool Exceeds(const double value, const double bound) {
  return value > bound + bound * kRelativeSlack + kAbsoluteSlack;
}
// True when the value lies below 0 beyond the rounding of the store.
constexpr bool BelowZero(const double value) { return value < -kAbsoluteSlack; }
