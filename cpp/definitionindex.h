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
    return keywords[static_cast<std::size_t>(classPosition)].entries.size();
  }

private:
  // FNV-1a over the bytes: short names hash in a few steps each.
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

  // One place of an open-addressing table: the full hash of the name kept
  // beside the entry, so that a probe compares bytes only on a hash match.
  struct Place {
    std::uint64_t hash = 0;
    int entry = -1; // -1: free
  };
  // The keywords of one class, in slot order, and the table over their names
  // (a power of two places, at most half of them taken).
  struct ClassKeywords {
    std::vector<Keyword> entries;
    std::vector<Place> places;
  };

  // Keys view the interned names, which live as long as the program.
  std::unordered_map<std::string_view, int, NameHasher> classByWord;
  std::vector<ClassKeywords> keywords;
};
