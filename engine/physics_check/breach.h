#pragma once
#include <string>
#include <vector>

#include "input_plausibility.h" // ObjectText: a breach names its object as "ZONE [Office]"
#include "store/ruvo.h"

// A calculated value beyond what the building's physics allows: the object
// it belongs to, the quantity with its value and bound, and the input
// keywords that drive it.
struct Breach {
  std::string object;   // "ZONE [Office]"
  std::string quantity; // "H-TR"
  std::string found;    // "is -4995 W/K"
  std::string bound;    // "below 0: a heat loss coefficient is never negative"
  std::string keywords; // "PSI and L of its WALL-TM-BRIDGE objects"
};

using Breaches = std::vector<Breach>;

// The line of the stop that names one breach.
std::string BreachLine(const Breach &breach);

// The building whose calculated values are checked: the user's own, or one
// the engine generated from it (a breach there is the engine's fault).
enum class CheckedBuilding { kActual, kReference2017, kRatingReference };
