#pragma once
#include <deque>
#include <string>

#include "store/ruvo.h"

// One measure's result as the engine rates it: energy and CO2 impact (1 HIGH
// to 3 LOW), payback in years and carbon-saving grade (1 GOOD to 3 POOR).
struct MeasureResult {
  int energyImpact = 0;
  int co2Impact = 0;
  double payback = 0;
  int grade = 0;
};

// Status of a recommendation code list (its first number).
inline constexpr int kRecExcluded = 1;          // excluded by the assessor
inline constexpr int kRecTriggeredByEngine = 4; // proposed by the engine

// The text of a stored recommendation code list { status, energy impact, CO2
// impact, payback, grade[, assessor's entry] } merged with a calculated
// result, or "" when the list is to stay as stored. A list shorter than five
// numbers is padded with zeros. An excluded list stays. Numbers 2 to 5 that
// are -1 or 0 take the result's values, the assessor's stay. A list of six
// keeps its status and writes the sixth as a whole number; any other list
// gets the engine's status and its first five numbers.
std::string MergedRecCodeList(std::deque<double> stored, const MeasureResult &result);

// Text form of a code list: "{ ", the numbers joined by ", ", " }"; each in
// default stream formatting, the sixth (the assessor's entry) as an integer.
std::string RecCodeListText(const std::deque<double> &list);

// Merges the result into the code list `keyword` of the object and stores it.
// An empty list is a fatal stop naming the object and the keyword.
void WriteRecCodeList(RUVO &store, int object, const std::string &keyword,
                      const MeasureResult &result);
