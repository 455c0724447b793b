#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "scheme_name.h"

namespace qorgen {

// The fifteen bands from best to worst and the fourteen limits between them:
// a ratio belongs to the first band whose upper limit is greater than it, so
// a ratio equal to a limit falls in the worse band.
inline constexpr std::size_t kBandCount = 15;
inline constexpr std::size_t kBandLimitCount = kBandCount - 1;
inline constexpr std::array<const char *, kBandCount> kBandNames = {
    "A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3", "D1", "D2", "E1", "E2", "F", "G"};
inline constexpr std::array<double, kBandLimitCount> kBandLimits = {
    0.17, 0.34, 0.5, 0.67, 0.84, 1, 1.17, 1.34, 1.5, 1.75, 2, 2.25, 2.5, 3};

// Position in kBandNames of the band of a rating ratio; a ratio that is not
// a number fails every test and gets "G".
std::size_t BandPosition(double ratio);
inline const char *BandOf(double ratio) { return kBandNames[BandPosition(ratio)]; }

// The ratio of two per-m2 values kept to two decimals, in the method's order:
// the quotient, times 100, rounded with halves away from zero, over 100.
double RatingRatio(double actual, double notional);

} // namespace qorgen
