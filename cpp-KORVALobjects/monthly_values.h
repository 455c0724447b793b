#pragma once
#include <array>
#include <string>
#include <string_view>

#include "store/ruvo.h"

// Twelve monthly values, January first (index 0).
using MonthlyValues = std::array<double, 12>;

// Elements 0 to 11 of a number list, each through the store's element query:
// a list of fewer than twelve values stops the run with the store's list
// message; values past the twelfth are left out.
MonthlyValues ReadMonthly(const RUVO &store, int object, std::string_view keyword);

// Sum of the twelve values, January first.
double SumOfMonths(const MonthlyValues &values);

// Writes the twelve values as one number list.
void WriteMonthly(RUVO &store, int object, const std::string &keyword, const MonthlyValues &values);
