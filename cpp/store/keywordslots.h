#pragma once
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "common/nametable.h"
#include "internedtext.h"
#include "keywordvalue.h"
#include "recentslots.h"

class Objeto;

// A keyword name of a class: its rows in `props` in file order, and its
// slot, the place of the name among the class's distinct names in byte order.
struct ClassKeyword {
  InternedText name;
  std::vector<int> rows;
  std::size_t slot = 0;
  // The code words of the rows in file order with their ids, and an id that
  // none of them has.
  std::vector<std::pair<InternedText, int>> codes;
  int noCodeId = kNoCode;

  // The id of the first code word `word` of the rows; noCodeId when none is.
  int CodeId(const InternedText &word) const {
    for (const auto &[name, id] : codes)
      if (name == word)
        return id;
    return noCodeId;
  }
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
  // The keyword named `name`; null when the class does not define it. A slot
  // remembered for the name's address is taken when its name has the same
  // bytes; otherwise the table is asked and a found slot remembered.
  const ClassKeyword *Find(const std::string_view name) const {
    const int seen = recent.Slot(name);
    if (seen >= 0) {
      const ClassKeyword &keyword = entries[static_cast<std::size_t>(seen)];
      const std::string &held = keyword.name.str();
      if (held.size() == name.size() && NameTable::SameBytes(held.data(), name.data(), name.size()))
        return &keyword;
    }
    const ClassKeyword *const found = FindInTable(name);
    if (found != nullptr)
      recent.Remember(name, static_cast<int>(found->slot));
    return found;
  }
  // The same by the name table alone, for names whose bytes seldom come back
  // at one address.
  const ClassKeyword *FindInTable(const std::string_view name) const {
    const int slot = names.Find(name);
    return slot < 0 ? nullptr : &entries[static_cast<std::size_t>(slot)];
  }
  // The default of the keyword at `slot`; withCodes, with the position of its
  // code word among the codes of the keyword's definitions (a later equal
  // word wins), as the final resolution of a store gives it.
  const KeywordValue &Default(std::size_t slot, bool withCodes) const {
    const int resolvedAt = withCodes ? coded[slot] : -1;
    return resolvedAt < 0 ? defaults[slot] : resolved[static_cast<std::size_t>(resolvedAt)];
  }

  // The slots, in order, of the keywords with code words or a reference
  // target in one of their definitions: the only values the final resolution
  // of a store can change.
  const std::vector<std::size_t> &Resolvable() const { return resolvable; }

private:
  std::vector<ClassKeyword> entries;  // slot order
  NameTable names;                    // name -> slot
  std::vector<KeywordValue> defaults; // by slot
  std::vector<int> coded;             // by slot: index in `resolved`, -1 when the same
  std::vector<KeywordValue> resolved;
  std::vector<std::size_t> resolvable;
  // Shared by every store of a run, which asks from one thread.
  mutable RecentSlots recent;
};
