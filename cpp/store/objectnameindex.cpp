/*
 * A hash table with linear probing over a list of entries: places holds positions in entries, and
 * PlaceOf finds a pair's place for both Add and Find. Add grows the table before it probes, so an
 * empty place is left to end each search. Find must first rule out a table without places, where
 * the mask would be meaningless.
 */
#include "objectnameindex.h"

#include "common/nametable.h"

namespace {
const std::vector<int> kNoObjects;
} // namespace

std::uint64_t ObjectNameIndex::Hash(const std::string_view name, const std::string_view classname) {
  // Without the multiplier, a name equal to its class word would always hash to 0.
  return NameTable::Hash(name) ^ (NameTable::Hash(classname) * 0x9E3779B97F4A7C15u);
}

void ObjectNameIndex::Clear() {
  entries.clear();
  places.clear();
}

std::size_t ObjectNameIndex::PlaceOf(const std::uint64_t hash, const std::string_view name,
                                     const std::string_view classname) const {
  const std::size_t mask = places.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    const int held = places[at];
    if (held < 0)
      return at;
    const Entry &entry = entries[static_cast<std::size_t>(held)];
    if (entry.hash == hash && entry.name == name && entry.classname == classname)
      return at;
  }
}

// Twice the places, kept at most half full.
void ObjectNameIndex::Grow() {
  places.assign(places.empty() ? 64 : places.size() * 2, -1);
  const std::size_t mask = places.size() - 1;
  // A new mask moves the places, so each entry is placed again from its stored hash; entries are
  // distinct pairs, so no texts are compared.
  for (std::size_t e = 0; e < entries.size(); ++e) {
    std::size_t at = static_cast<std::size_t>(entries[e].hash) & mask;
    while (places[at] >= 0)
      at = (at + 1) & mask;
    places[at] = static_cast<int>(e);
  }
}

void ObjectNameIndex::Add(const std::string &name, const std::string &classname, const int index) {
  // With 32 entries in 64 places, 33 * 2 = 66 exceeds 64, so even a pair already held doubles the
  // table.
  if ((entries.size() + 1) * 2 > places.size())
    Grow();
  const std::uint64_t hash = Hash(name, classname);
  const std::size_t at = PlaceOf(hash, name, classname);
  if (places[at] < 0) {
    places[at] = static_cast<int>(entries.size());
    entries.push_back({hash, name, classname, {}});
  }
  entries[static_cast<std::size_t>(places[at])].indices.push_back(index);
}

// The reference holds only until the next Add or Clear, which may move or drop the entries.
const std::vector<int> &ObjectNameIndex::Find(const std::string_view name,
                                              const std::string_view classname) const {
  if (places.empty())
    return kNoObjects;
  const int held = places[PlaceOf(Hash(name, classname), name, classname)];
  return held < 0 ? kNoObjects : entries[static_cast<std::size_t>(held)].indices;
}
