/*
 * Turns stored keyword lists and the climate table into the month arrays and object indexes that
 * report sections print from. Two of the reads go through the store's element query, which ends
 * the run on a missing position, so callers can use the results without checking them again.
 */
#include "report_lists.h"

#include <cmath>

#include "common/fatal.h"
#include "envelope/envelope_terms.h"
#include "monthly_values.h"
#include "result_frame.h"

namespace {

constexpr double kKelvinOffset = 273.5;

} // namespace

MonthlyValues MonthList(const RUVO &ruvo, const int object, const std::string_view keyword) {
  // The list found once; an element it lacks stops the run through the
  // element query, with its message.
  const ValueList<double> &list = ruvo.VlnumView(object, keyword);
  MonthlyValues values{};
  for (int m = 0; m < kMonths; ++m)
    values[static_cast<std::size_t>(m)] = static_cast<std::size_t>(m) < list.size()
                                              ? list[static_cast<std::size_t>(m)]
                                              : ruvo.V1lnum(object, keyword, m);
  return values;
}

int StoredObjectIndex(const RUVO &ruvo, const int object, const std::string_view keyword,
                      const int w) {
  const double value = ruvo.V1lnum(object, keyword, w);
  const double count = static_cast<double>(ruvo.objects.size());
  // The range test is negated so that a NaN fails it too, and both tests come before the
  // conversion to int. In a store of 10 objects 9 passes, while 10, -1 and 3.5 stop the run.
  if (!(value >= 0 && value < count) || value != std::floor(value))
    FatalStop("\nERROR: [" + ruvo.ObjectAt(object).name + "] " + std::string(keyword) + " value " +
                  ReportNumber(value) + " at position " + std::to_string(w) +
                  " is no object of the store\n",
              true);
  return static_cast<int>(value);
}

MonthlyValues AmbientTemperatures(const PROJECT &project, const PROJECTTables &tables) {
  const int general = project.generalIndex < 0 ? -1 : project.generalIndex;
  const TableRef outdoor = tables.NumericTable("T003" + WeatherSuffix(project.ruvo, general));
  MonthlyValues values{};
  // Month indexes start at 0 but the table's columns at 1, so January is read from row 1, column
  // 1.
  for (int m = 0; m < kMonths; ++m)
    values[static_cast<std::size_t>(m)] = outdoor.Value(1, m + 1) + kKelvinOffset;
  return values;
}
