/*
 * Moves twelve-month arrays between the store's number lists and the calculation, and adds them
 * up.
 */
#include "monthly_values.h"

#include <cstddef>

MonthlyValues ReadMonthly(const RUVO &store, const int object, const std::string_view keyword) {
  MonthlyValues values{};
  const ValueList<double> &list = store.VlnumView(object, keyword);
  // A list of 5 values asks for element 5, the first one missing, so the run stops before the loop
  // reads past the end.
  if (list.size() < values.size()) // stops with the list message for the first month missing
    store.V1lnum(object, keyword, static_cast<int>(list.size()));
  for (std::size_t m = 0; m < values.size(); ++m)
    values[m] = list[m];
  return values;
}

void WriteMonthly(RUVO &store, const int object, const std::string &keyword,
                  const MonthlyValues &values) {
  store.ModKeyNumbers(object, keyword, values.data(), values.size());
}

double SumOfMonths(const MonthlyValues &values) {
  double sum = 0;
  for (const double value : values)
    sum += value;
  return sum;
}
