/*
 * Builds the keyword table of one class from its definition and finds keywords in it by name. The
 * constructor sorts the distinct names, gives each its rank as slot, enters it in a hash table
 * with linear probing and then lines up the defaults by slot. Find only reads the result, and
 * relies on the hash and probe order the constructor used.
 */
#include "keywordslots.h"

#include <cstring>
#include <map>
#include <string>

#include "classdefaults.h"
#include "definitions.h"

namespace {

// The hash of a keyword name for the tables: eight bytes a step.
std::uint64_t KeywordHash(const std::string_view name) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = 14695981039346656037u ^ name.size();
  const char *at = name.data();
  std::size_t left = name.size();
  for (; left >= 8; at += 8, left -= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    hash = (hash ^ word) * kMix;
    hash ^= hash >> 29;
  }
  // The last 0 to 7 bytes are padded with zeros. The name's length is in the starting value, so
  // names that differ only in trailing zero bytes start from different values.
  std::uint64_t word = 0;
  if (left > 0)
    std::memcpy(&word, at, left);
  hash = (hash ^ word) * kMix;
  return hash ^ (hash >> 32);
}

// The code position of a code value among the codes of the rows.
int CodePosition(const Objeto &definition, const std::vector<int> &rows,
                 const KeywordValue &value) {
  // Stays as the answer when no row lists the code. The loops do not stop at a match, so the last
  // one wins; a match at index 2 gives position 3.
  int codpos = value.codpos;
  for (const int row : rows) {
    const std::vector<Codigo> &codes = definition.props[static_cast<std::size_t>(row)].codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i].name == value.cod)
        codpos = static_cast<int>(i) + 1;
  }
  return codpos;
}

} // namespace

KeywordSlots::KeywordSlots(const Objeto &definition) {
  // Names in byte order give the slots.
  std::map<std::string_view, std::vector<int>> rows;
  const std::vector<Propiedad> &props = definition.props;
  for (std::size_t k = 0; k < props.size(); ++k)
    rows[props[k].name].push_back(static_cast<int>(k));
  entries.reserve(rows.size());
  // A power of two lets the mask stand in for a modulo, and at least half the places stay empty: 5
  // names give 16 places. With no names there are still 2, so Find has a place to look at.
  std::size_t size = 2;
  while (size < 2 * rows.size())
    size *= 2;
  places.assign(size, Place{});
  const std::size_t mask = size - 1;
  for (auto &[name, positions] : rows) {
    ClassKeyword keyword;
    keyword.name = InternedText(name);
    keyword.rows = std::move(positions);
    keyword.slot = entries.size();
    const std::uint64_t hash = KeywordHash(name);
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    while (places[at].entry >= 0)
      at = (at + 1) & mask;
    places[at] = Place{hash, static_cast<int>(entries.size())};
    entries.push_back(std::move(keyword));
  }
  // The defaults come in name order, the first of a name first.
  std::vector<DefaultValue> all = ClassDefaults(definition);
  defaults.reserve(entries.size());
  // -1 marks a default that has no second copy with another code position.
  coded.assign(entries.size(), -1);
  std::size_t next = 0;
  // next moves only when a default is stored, so defaults[i] belongs to entries[i]. A further
  // default of the same name no longer matches and is passed over.
  for (DefaultValue &candidate : all) {
    if (next >= entries.size() || candidate.key != entries[next].name)
      continue;
    if (candidate.value.type == kTypeCOD) {
      const int codpos = CodePosition(definition, entries[next].rows, candidate.value);
      if (codpos != candidate.value.codpos) {
        coded[next] = static_cast<int>(resolved.size());
        resolved.push_back(candidate.value);
        resolved.back().codpos = codpos;
      }
    }
    defaults.push_back(std::move(candidate.value));
    ++next;
  }
}

const ClassKeyword *KeywordSlots::Find(const std::string_view name) const {
  const std::uint64_t hash = KeywordHash(name);
  const std::size_t mask = places.size() - 1;
  // Needs no end test, because the probe must reach one of the empty places.
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    const Place &place = places[at];
    if (place.entry < 0)
      return nullptr;
    if (place.hash == hash) {
      const ClassKeyword &keyword = entries[static_cast<std::size_t>(place.entry)];
      if (std::string_view(keyword.name) == name)
        return &keyword;
    }
  }
}
