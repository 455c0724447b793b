// Energy rating with its band, and the CO2 indicator, of the rating object.
#include "platform/fatal.h"
#include "qor_bands.h"
#include "records.h"
#include "store/ruvo.h"
#include "store/valuetext.h"

namespace qorgen {

// CO2 indicator: the actual building's kg CO2/m2 over the notional building's.
void QOR::CO2_INDICATOR(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  const double actual = store.Vnum(object_index, "KG-CO2-ACT/M2");
  const double notional = store.Vnum(object_index, "KG-CO2-NOT/M2");
  if (notional == 0)
    FatalStop("ERROR: Notional building's Emission Rate is not valid.\n", true);
  store.ModKeyNumber(object_index, "CO2-INDICATOR", RatingRatio(actual, notional));
}

// Energy rating: the actual building's primary kWh/m2 over the notional
// building's, and the band it falls in.
void QOR::QOR_RATING(PROJECTDefaults &, PROJECTTables &, RUVO &store, std::string band) {
  const double actual = store.Vnum(object_index, "KWH-PRIM-ACT/M2");
  const double notional = store.Vnum(object_index, "KWH-PRIM-NOT/M2");
  if (notional == 0)
    FatalStop("ERROR: Notional building's Primary Energy Rate is not valid.\n", true);
  const double rating = RatingRatio(actual, notional);
  band = BandOf(rating);
  store.ModKeyNumber(object_index, "QOR-RATING", rating);
  store.ModKey(object_index, "QOR-BAND", band);
  store.ModKeyNumbers(object_index, "QOR-BAND-LIMITS", kBandLimits.data(), kBandLimits.size());
}

} // namespace qorgen
