#include "definitionindex.h"

namespace {
const std::vector<int> kNoRows;
} // namespace

void DefinitionIndex::Build(const std::vector<Objeto> &classes) {
  classByWord.clear();
  keywordRows.assign(classes.size(), {});
  for (std::size_t c = 0; c < classes.size(); ++c) {
    classByWord.emplace(classes[c].name, static_cast<int>(c)); // the first class wins
    const std::vector<Propiedad> &props = classes[c].props;
    for (std::size_t k = 0; k < props.size(); ++k)
      keywordRows[c][props[k].name].push_back(static_cast<int>(k));
  }
}

int DefinitionIndex::ClassPosition(const std::string_view word) const {
  const auto found = classByWord.find(std::string(word));
  return found == classByWord.end() ? -1 : found->second;
}

const std::vector<int> &DefinitionIndex::KeywordRows(const int classPosition,
                                                     const std::string_view name) const {
  if (classPosition < 0 || static_cast<std::size_t>(classPosition) >= keywordRows.size())
    return kNoRows;
  const auto &rows = keywordRows[static_cast<std::size_t>(classPosition)];
  const auto found = rows.find(name);
  return found == rows.end() ? kNoRows : found->second;
}
