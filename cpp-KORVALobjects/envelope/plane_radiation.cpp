#include "plane_radiation.h"

#include <string>

namespace {
// Position of the text table that names each climate's monthly radiation tables.
constexpr int kRadiationNames = 12;
} // namespace

double PlaneRadiation(const PROJECTTables &tables, const int weather, const int month,
                      const int row, const int column) {
  const std::string table = tables.TValue(kRadiationNames, weather, month);
  return tables.Value(table, row, column);
}

int RadiationRowOfOrientation(const int orientation) {
  if (orientation < 1 || orientation > 8)
    return 0;
  return orientation; // both count from South in the same turning order
}
