/*
 * Build turns the class list into two lookups: a map from class word to position and, for each
 * class, an array of distinct keyword names with a probing table over it. Find walks that table,
 * and KeywordRows rests on Find. Each Build replaces the previous index, so a pointer from an
 * earlier Find must not be used after it.
 */
#include "definitionindex.h"

#include <cstring>
#include <map>
#include <string>

namespace {
// Gives KeywordRows something lasting to refer to when no keyword matches.
const std::vector<int> kNoRows;

// The hash of a keyword name for the class tables: eight bytes a step.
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
  std::uint64_t word = 0;
  // The bytes past the tail stay zero; the length mixed into the starting hash tells apart names
  // that differ only in trailing zero bytes.
  if (left > 0)
    std::memcpy(&word, at, left);
  hash = (hash ^ word) * kMix;
  return hash ^ (hash >> 32);
}
} // namespace

void DefinitionIndex::Build(const std::vector<Objeto> &classes) {
  classByWord.clear();
  keywords.assign(classes.size(), {});
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const InternedText word(classes[c].name);
    classByWord.emplace(std::string_view(word), static_cast<int>(c)); // the first class wins
    // Names in byte order give the slots.
    std::map<std::string_view, std::vector<int>> rows;
    const std::vector<Propiedad> &props = classes[c].props;
    for (std::size_t k = 0; k < props.size(); ++k)
      rows[props[k].name].push_back(static_cast<int>(k));
    ClassKeywords &byName = keywords[c];
    byName.entries.reserve(rows.size());
    // Five names need at least 10 places and get 16. A class without keywords still gets 2 free
    // places, so the mask holds and a search there ends at once.
    std::size_t places = 2;
    while (places < 2 * rows.size())
      places *= 2;
    byName.places.assign(places, Place{});
    const std::size_t mask = places - 1;
    for (auto &[name, positions] : rows) {
      Keyword keyword;
      keyword.name = InternedText(name);
      keyword.rows = std::move(positions);
      keyword.slot = byName.entries.size();
      const std::uint64_t hash = KeywordHash(name);
      std::size_t at = static_cast<std::size_t>(hash) & mask;
      // A taken place sends the name on to the next one, wrapping at the end; at least half the
      // places are free, so the loop ends.
      while (byName.places[at].entry >= 0)
        at = (at + 1) & mask;
      byName.places[at] = Place{hash, static_cast<int>(byName.entries.size())};
      byName.entries.push_back(std::move(keyword));
    }
  }
}

int DefinitionIndex::ClassPosition(const std::string_view word) const {
  const auto found = classByWord.find(word);
  return found == classByWord.end() ? -1 : found->second;
}

const DefinitionIndex::Keyword *DefinitionIndex::Find(const int classPosition,
                                                      const std::string_view name) const {
  // The -1 that ClassPosition returns for an unknown word ends here, so it can be passed on
  // untested.
  if (classPosition < 0 || static_cast<std::size_t>(classPosition) >= keywords.size())
    return nullptr;
  const ClassKeywords &byName = keywords[static_cast<std::size_t>(classPosition)];
  const std::uint64_t hash = KeywordHash(name);
  const std::size_t mask = byName.places.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    const Place &place = byName.places[at];
    if (place.entry < 0)
      return nullptr;
    if (place.hash == hash) {
      const Keyword &keyword = byName.entries[static_cast<std::size_t>(place.entry)];
      if (std::string_view(keyword.name) == name)
        return &keyword;
    }
  }
}

const std::vector<int> &DefinitionIndex::KeywordRows(const int classPosition,
                                                     const std::string_view name) const {
  const Keyword *const keyword = Find(classPosition, name);
  return keyword == nullptr ? kNoRows : keyword->rows;
}
