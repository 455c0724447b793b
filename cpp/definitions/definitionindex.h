#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "common/nametable.h"
#include "definitions.h"
#include "store/internedtext.h"
#include "store/keywordslots.h"

// Lookups by name into a store's class definitions, built once when the
// definitions are grouped, so that no reader or query scans the definitions.
class DefinitionIndex {
public:
  using Keyword = ClassKeyword;

  void Build(const std::vector<Objeto> &classes);

  // Number of classes the index was built for.
  std::size_t ClassCount() const { return keywords.size(); }

  // 0-based position of the first class whose word is `word`; -1 when none.
  int ClassPosition(std::string_view word) const;

  // 0-based positions in `props` of the keyword definitions named `name` in
  // the class at `classPosition`, in file order; empty when none or when the
  // position is outside the classes.
  const std::vector<int> &KeywordRows(int classPosition, std::string_view name) const;

  // The keyword `name` of the class at `classPosition`; null when the class
  // does not define it or the position is outside the classes.
  const Keyword *Find(const int classPosition, const std::string_view name) const {
    // A negative position turns into one past every class.
    const std::size_t at = static_cast<std::size_t>(classPosition);
    return at < keywords.size() ? keywords[at]->Find(name) : nullptr;
  }
  // Number of distinct keyword names of the class at a position inside the classes.
  std::size_t SlotCount(int classPosition) const {
    return keywords[static_cast<std::size_t>(classPosition)]->Count();
  }
  // The keyword slots of the class at a position inside the classes.
  const std::shared_ptr<const KeywordSlots> &Slots(int classPosition) const {
    return keywords[static_cast<std::size_t>(classPosition)];
  }

private:
  // Keys view the interned names, which live as long as the program.
  NameTable classByWord;
  std::vector<std::shared_ptr<const KeywordSlots>> keywords; // by class position
};
