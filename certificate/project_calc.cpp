/*
 * Works out the rating in a fixed order: the general checks, which use the dates set by fDates,
 * then the calculation, then the validation, which reads the band just stored.
 */
#include "PROJECT.h"

#include "common/fatal.h"

namespace qorgen {

namespace {
constexpr std::size_t kBuildingDataCount = 3; // actual, 2017 reference, notional
} // namespace

void PROJECT::Calc() {
  if (building_data.size() != kBuildingDataCount)
    FatalStop("\nERROR: Number of BUILDING-DATA objects must be 3 \n", true);
  generals.front().Checks(defaults, tables, store, issue_date, issue_date_yymmdd);
  QOR &rating = qors.front();
  rating.Calc(defaults, tables, store);
  rating.Validation(defaults, tables, store);
}

} // namespace qorgen
