#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "internedtext.h"
#include "keywordvalue.h"

class Objeto;

// A keyword name of a class: its rows in `props` in file order, and its
// slot, the place of the name among the class's distinct names in byte order.
struct ClassKeyword {
  InternedText name;
  std::vector<int> rows;
  std::size_t slot = 0;
};

// The keywords of one class by slot: their names, a table to find a slot by
// name, and the value each keyword has in an object that lacks it (the
// default of its first definition). Shared by every object of the class, so
// that an object holds only the values it was given.
class KeywordSlots {
public:
  explicit KeywordSlots(const Objeto &definition);

  std::size_t Count() const { return entries.size(); }
  const ClassKeyword &At(std::size_t slot) const { return entries[slot]; }
  // The keyword named `name`; null when the class does not define it.
  const ClassKeyword *Find(std::string_view name) const;
  // The default of the keyword at `slot`; withCodes, with the position of its
  // code word among the codes of the keyword's definitions (a later equal
  // word wins), as the final resolution of a store gives it.
  const KeywordValue &Default(std::size_t slot, bool withCodes) const {
    const int resolvedAt = withCodes ? coded[slot] : -1;
    return resolvedAt < 0 ? defaults[slot] : resolved[static_cast<std::size_t>(resolvedAt)];
  }

private:
  // One place of an open-addressing table: the full hash of the name kept
  // beside the entry, so that a probe compares bytes only on a hash match.
  struct Place {
    std::uint64_t hash = 0;
    int entry = -1; // -1: free
  };

  std::vector<ClassKeyword> entries;  // slot order
  std::vector<Place> places;          // a power of two, at most half taken
  std::vector<KeywordValue> defaults; // by slot
  std::vector<int> coded;             // by slot: index in `resolved`, -1 when the same
  std::vector<KeywordValue> resolved;
};
