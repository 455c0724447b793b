#pragma once

// The bounds of physics the check of a calculated building holds each value
// to. They lie beyond every real plant, so that only a value no building can
// reach is stopped; the definitions' limits by kind come first. The bounds of
// heating, cooling and hot-water plant by kind are those of plant_kinds.h.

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
