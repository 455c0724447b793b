/*
 * Remembers lists in a fixed table where a hash of the count and the number bits picks one place.
 * Find compares the full numbers there, so two inputs sharing a place cause a miss, not a wrong
 * list; Keep overwrites what the place held.
 */
#include "sharednumberlists.h"

#include <cstring>

std::size_t SharedNumberLists::PlaceOf(const double *const values, const std::size_t count) {
  std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ count;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, values + i, sizeof bits);
    hash = (hash ^ bits) * 0x100000001b3ULL;
    hash ^= hash >> 29;
  }
  return static_cast<std::size_t>(hash % kPlaces);
}

const ValueList<double> *SharedNumberLists::Find(const double *const values,
                                                 const std::size_t count) const {
  if (count == 0 || count > kMaxCount)
    return nullptr;
  const Place &place = places[PlaceOf(values, count)];
  // An empty place has count 0, which differs from the nonzero count here, so its null buffer is
  // not compared.
  const bool same =
      place.count == count && std::memcmp(place.from.get(), values, count * sizeof(double)) == 0;
  return same ? &place.rounded : nullptr;
}

void SharedNumberLists::Keep(const double *const values, const std::size_t count,
                             const ValueList<double> &rounded) {
  if (count == 0 || count > kMaxCount)
    return;
  Place &place = places[PlaceOf(values, count)];
  // Full size at once, so a later, longer list fits the same buffer.
  if (!place.from)
    place.from.reset(new double[kMaxCount]);
  std::memcpy(place.from.get(), values, count * sizeof(double));
  place.count = count;
  place.rounded = rounded;
}

SharedNumberLists &ProgramNumberLists() {
  static SharedNumberLists *const lists = new SharedNumberLists; // outlives every store
  return *lists;
}
