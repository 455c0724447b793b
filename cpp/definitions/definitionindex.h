#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  const Keyword *Find(int classPosition, std::string_view name) const;
  // Number of distinct keyword names of the class at a position inside the classes.
  std::size_t SlotCount(int classPosition) const {
    return keywords[static_cast<std::size_t>(classPosition)]->Count();
  }
  // The keyword slots of the class at a position inside the classes.
  const std::shared_ptr<const KeywordSlots> &Slots(int classPosition) const {
    return keywords[static_cast<std::size_t>(classPosition)];
  }

private:
  // FNV-1a over the bytes of a class word.
  static std::uint64_t NameHash(const std::string_view name) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : name)
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
  }
  struct NameHasher {
    std::size_t operator()(const std::string_view name) const noexcept {
      return static_cast<std::size_t>(NameHash(name));
    }
  };

  // Keys view the interned names, which live as long as the program.
  std::unordered_map<std::string_view, int, NameHasher> classByWord;
  std::vector<std::shared_ptr<const KeywordSlots>> keywords; // by class position
};
