#include "keywordslots.h"

#include <cstring>
#include <map>
#include <string>

#include "definitions/classdefaults.h"
#include "definitions/definitions.h"

namespace {

// Eight bytes (four, for `Load4`) of a name from `at`, in any byte order.
std::uint64_t Load8(const char *const at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, 8);
  return word;
}
std::uint64_t Load4(const char *const at) {
  std::uint32_t word = 0;
  std::memcpy(&word, at, 4);
  return word;
}

// The hash of a keyword name for the tables, from its length and its first
// and last eight bytes (fewer for a short name) without a loop: names that
// share those bytes only meet in the table, where the bytes are compared.
std::uint64_t KeywordHash(const std::string_view name) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  const char *const at = name.data();
  const std::size_t size = name.size();
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  if (size >= 8) {
    head = Load8(at);
    tail = Load8(at + size - 8);
  } else if (size >= 4) {
    head = Load4(at);
    tail = Load4(at + size - 4);
  } else if (size > 0) {
    head = static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[size / 2]) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(at[size - 1])) << 16;
  }
  std::uint64_t hash = (head ^ (14695981039346656037u + size)) * kMix;
  hash = (hash ^ (hash >> 29) ^ tail) * kMix;
  return hash ^ (hash >> 32);
}

// The code position of a code value among the codes of the rows.
int CodePosition(const Objeto &definition, const std::vector<int> &rows,
                 const KeywordValue &value) {
  int codpos = value.CodPos();
  for (const int row : rows) {
    const std::vector<Codigo> &codes = definition.props[static_cast<std::size_t>(row)].codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i].name == value.Cod())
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
  coded.assign(entries.size(), -1);
  std::size_t next = 0;
  for (DefaultValue &candidate : all) {
    if (next >= entries.size() || candidate.key != entries[next].name)
      continue;
    if (candidate.value.Type() == kTypeCOD) {
      const int codpos = CodePosition(definition, entries[next].rows, candidate.value);
      if (codpos != candidate.value.CodPos()) {
        coded[next] = static_cast<int>(resolved.size());
        resolved.push_back(candidate.value);
        resolved.back().SetCodPos(codpos);
      }
    }
    defaults.push_back(std::move(candidate.value));
    ++next;
  }
}

const ClassKeyword *KeywordSlots::Find(const std::string_view name) const {
  const std::uint64_t hash = KeywordHash(name);
  const std::size_t mask = places.size() - 1;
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
