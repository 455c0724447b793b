#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions.h"

// Lookups by name into a store's class definitions, built once when the
// definitions are grouped, so that no reader or query scans the definitions.
class DefinitionIndex {
public:
  void Build(const std::vector<Objeto> &classes);

  // Number of classes the index was built for.
  std::size_t ClassCount() const { return keywordRows.size(); }

  // 0-based position of the first class whose word is `word`; -1 when none.
  int ClassPosition(std::string_view word) const;

  // 0-based positions in `props` of the keyword definitions named `name` in
  // the class at `classPosition`, in file order; empty when none or when the
  // position is outside the classes.
  const std::vector<int> &KeywordRows(int classPosition, std::string_view name) const;

private:
  std::unordered_map<std::string, int> classByWord;
  std::vector<std::map<std::string, std::vector<int>, std::less<>>> keywordRows;
};
