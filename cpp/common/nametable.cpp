/*
 * Fills the table by linear probing and rehashes the held places when it grows.
 */
#include "nametable.h"

bool NameTable::Add(const std::string_view name, const std::uint64_t hash, const int value) {
  if (value < 0 || Find(name, hash) >= 0)
    return false;
  // Counts the new name too: with 8 places the fifth name doubles them to 16. The free places left
  // are what ends each probe.
  if (2 * (count_ + 1) > places_.size()) {
    std::vector<Place> held;
    held.swap(places_);
    places_.assign(held.empty() ? 8 : 2 * held.size(), Place{});
    for (const Place &place : held)
      if (place.value >= 0)
        Put(place);
  }
  Put(Place{hash, name.data(), static_cast<std::uint32_t>(name.size()), value});
  ++count_;
  return true;
}

void NameTable::Put(const Place &place) {
  const std::size_t mask = places_.size() - 1;
  std::size_t at = static_cast<std::size_t>(place.hash) & mask;
  while (places_[at].value >= 0)
    at = (at + 1) & mask;
  places_[at] = place;
}

void NameTable::Clear() {
  places_.clear();
  count_ = 0;
}
