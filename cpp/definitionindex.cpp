#include "definitionindex.h"

#include <map>
#include <string>

namespace {
const std::vector<int> kNoRows;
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
    auto &byName = keywords[c];
    byName.reserve(rows.size());
    std::size_t slot = 0;
    for (auto &[name, positions] : rows) {
      Keyword keyword;
      keyword.name = InternedText(name);
      keyword.rows = std::move(positions);
      keyword.slot = slot++;
      const std::string_view key = keyword.name;
      byName.emplace(key, std::move(keyword));
    }
  }
}

int DefinitionIndex::ClassPosition(const std::string_view word) const {
  const auto found = classByWord.find(word);
  return found == classByWord.end() ? -1 : found->second;
}

const DefinitionIndex::Keyword *DefinitionIndex::Find(const int classPosition,
                                                      const std::string_view name) const {
  if (classPosition < 0 || static_cast<std::size_t>(classPosition) >= keywords.size())
    return nullptr;
  const auto &byName = keywords[static_cast<std::size_t>(classPosition)];
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

const std::vector<int> &DefinitionIndex::KeywordRows(const int classPosition,
                                                     const std::string_view name) const {
  const Keyword *const keyword = Find(classPosition, name);
  return keyword == nullptr ? kNoRows : keyword->rows;
}
