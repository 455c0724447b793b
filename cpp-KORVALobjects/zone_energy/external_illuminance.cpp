/*
 * Looks up illuminance by month and hour, holding the tables of an expected span of hours so that
 * repeated calls need no search by name. The constructor reads just the hour limits; the first
 * call within them reads the weather, which has to be known before a table name can be formed.
 */
#include "external_illuminance.h"

#include <cmath>

#include "envelope/envelope_terms.h"

ExternalIlluminance::ExternalIlluminance(const PROJECTDefaults &defaults,
                                         const PROJECTTables &tables, const RUVO &ruvo,
                                         const int general, const int firstHour, const int lastHour)
    : tables_(tables), ruvo_(ruvo), general_(general), first_(defaults.Value("T3_Eext_ini")),
      last_(defaults.Value("T3_Eext_end")), firstHour_(firstHour), lastHour_(lastHour) {}

std::string ExternalIlluminance::TableName(const int n) const {
  return "T3_Eext" + weather_ + "_" + std::to_string(n) + "30";
}

double ExternalIlluminance::At(const int month, const double hour) {
  if (hour < first_ || hour > last_ + 1)
    return 0;
  if (!taken_) {
    weather_ = WeatherSuffix(ruvo_, general_);
    for (int n = firstHour_; n <= lastHour_; ++n)
      hours_.push_back(tables_.NumericTable(TableName(n)));
    taken_ = true;
  }
  // Halves round up: hour 9.25 gives n = 9 and the ending _930, hour 9.5 gives 10 and _1030.
  const int n = static_cast<int>(std::floor(hour + 0.5));
  // Negative for an hour before firstHour_; that, or an index past the list, leads to the lookup
  // by name below.
  const long long taken = static_cast<long long>(n) - firstHour_;
  if (taken >= 0 && taken < static_cast<long long>(hours_.size()))
    return hours_[static_cast<std::size_t>(taken)].Value(1, month);
  return tables_.Value(TableName(n), 1, month);
}
