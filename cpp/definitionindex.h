#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions.h"
#include "internedtext.h"

// Lookups by name into a store's class definitions, built once when the
// definitions are grouped, so that no reader or query scans the definitions.
class DefinitionIndex {
public:
  // A keyword name of a class: its rows in `props` in file order, and its
  // slot, the place of the name among the class's distinct names in byte order.
  struct Keyword {
    InternedText name;
    std::vector<int> rows;
    std::size_t slot = 0;
  };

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
    return keywords[static_cast<std::size_t>(classPosition)].size();
  }

private:
  // FNV-1a over the bytes: short names hash in a few steps each.
  struct NameHash {
    std::size_t operator()(const std::string_view name) const noexcept {
      std::uint64_t hash = 14695981039346656037u;
      for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      return static_cast<std::size_t>(hash);
    }
  };

  // Keys view the interned names, which live as long as the program.
  std::unordered_map<std::string_view, int, NameHash> classByWord;
  std::vector<std::unordered_map<std::string_view, Keyword, NameHash>> keywords;
};
