#include "plane_radiation.h"
#include "records/code_ids.h"

#include <array>
#include <cstddef>
#include <string>

namespace {
// Position of the text table that names each climate's monthly radiation tables.
constexpr int kRadiationNames = 12;
// Radiation row of the wall ORIENTATION code ids 1 to 8: the rows run from
// North the other way round (1 North, 2 North-East, ... 5 South, ... 8
// North-West), so South (id 1) is row 5 and North (id 5) row 1.
constexpr std::array<int, kCompassOrientations> kRowOfOrientation = {5, 4, 3, 2, 1, 8, 7, 6};
} // namespace

double PlaneRadiation(const PROJECTTables &tables, const int weather, const int month,
                      const int row, const int column) {
  const std::string table = tables.TValue(kRadiationNames, weather, month);
  return tables.Value(table, row, column);
}

int RadiationRowOfOrientation(const int orientation) {
  if (orientation < kFirstCompassOrientation || orientation > kCompassOrientations)
    return 0;
  return kRowOfOrientation[static_cast<std::size_t>(orientation - 1)];
}
