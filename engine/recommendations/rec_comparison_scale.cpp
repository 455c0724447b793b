/*
 * Turns the table cell of the run's EPC-TYPE into a multiplier, so that a cell of 4 gives 0.5, and
 * ends the run first if the cell is unusable.
 */
#include "rec_comparison_scale.h"

#include <cmath>
#include <string>

#include "common/fatal.h"

double ComparisonScale(const PROJECTTables &tables, const RUVO &store, const int compliance) {
  const int type = store.Vcodid(compliance, "EPC-TYPE");
  const double cell = tables.Value("tCurrent_BR_TYP", 1, type);
  // The negated comparison also catches NaN, which a plain cell <= 0 would let through.
  if (!(cell > 0) || !std::isfinite(cell))
    FatalStop("\nERROR: tCurrent_BR_TYP has no value above 0 for EPC-TYPE " +
                  store.Vcod(compliance, "EPC-TYPE") +
                  ": the comparison building's values cannot be scaled\n",
              true);
  return 2.0 / cell;
}
