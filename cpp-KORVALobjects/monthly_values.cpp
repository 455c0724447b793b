#include "monthly_values.h"

#include <cstddef>

#include "valuetext.h"

MonthlyValues ReadMonthly(const RUVO &store, const int object, const std::string_view keyword) {
  MonthlyValues values{};
  for (std::size_t m = 0; m < values.size(); ++m)
    values[m] = store.V1lnum(object, keyword, static_cast<int>(m));
  return values;
}

void WriteMonthly(RUVO &store, const int object, const std::string &keyword,
                  const MonthlyValues &values) {
  store.ModKey(object, keyword, NumberListText(values));
}

double SumOfMonths(const MonthlyValues &values) {
  double sum = 0;
  for (const double value : values)
    sum += value;
  return sum;
}
