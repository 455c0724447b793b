// Energy rating with its band, and the CO2 indicator, of the rating object.
#include <cmath>
#include <string>

#include "common/fatal.h"
#include "platform/numtext.h"
#include "qor_bands.h"
#include "records.h"
#include "store/ruvo.h"
#include "store/valuetext.h"

namespace qorgen {

namespace {

std::string Owner(const RUVO &store, const int object) {
  const BObject &record = store.ObjectAt(object);
  return record.classname + " [" + record.name + "]";
}

// The actual building's figure over the notional one's, rounded. A notional
// figure of 0 stops with the message given, then the keyword; a quotient that
// is not a finite number (a notional figure near 0) stops naming both.
double CheckedRatio(const RUVO &store, const int object, const char *actualKey,
                    const char *notionalKey, const char *stop, const char *what) {
  const double actual = store.Vnum(object, actualKey);
  const double notional = store.Vnum(object, notionalKey);
  if (notional == 0)
    FatalStop(std::string(stop) + "ERROR: Keyword " + notionalKey + " of " + Owner(store, object) +
                  " is 0: the " + what + " divides by it\n",
              true);
  const double ratio = RatingRatio(actual, notional);
  if (!std::isfinite(ratio))
    FatalStop("\nERROR: Keyword " + std::string(actualKey) + " (" + FormatNumber(actual) +
                  ") over " + notionalKey + " (" + FormatNumber(notional) + ") of " +
                  Owner(store, object) + " gives a " + what +
                  " that is not a finite number: " + notionalKey + " is too small\n",
              true);
  return ratio;
}

} // namespace

// CO2 indicator: the actual building's kg CO2/m2 over the notional building's.
void QOR::CO2_INDICATOR(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  store.ModKeyNumber(object_index, "CO2-INDICATOR",
                     CheckedRatio(store, object_index, "KG-CO2-ACT/M2", "KG-CO2-NOT/M2",
                                  "ERROR: Notional building's Emission Rate is not valid.\n",
                                  "CO2 indicator"));
}

// Energy rating: the actual building's primary kWh/m2 over the notional
// building's, and the band it falls in.
void QOR::QOR_RATING(PROJECTDefaults &, PROJECTTables &, RUVO &store, std::string band) {
  const double rating =
      CheckedRatio(store, object_index, "KWH-PRIM-ACT/M2", "KWH-PRIM-NOT/M2",
                   "ERROR: Notional building's Primary Energy Rate is not valid.\n", "rating");
  band = BandOf(rating);
  store.ModKeyNumber(object_index, "QOR-RATING", rating);
  store.ModKey(object_index, "QOR-BAND", band);
  store.ModKeyNumbers(object_index, "QOR-BAND-LIMITS", kBandLimits.data(), kBandLimits.size());
}

} // namespace qorgen
