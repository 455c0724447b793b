/*
 * Maps class words to positions and positions to shared keyword slots. Positions are those of the
 * vector last given to Build, which must run again when that vector changes.
 */
#include "definitionindex.h"

#include <string>

namespace {
// Static, so that the reference KeywordRows returns for a miss stays valid after the call.
const std::vector<int> kNoRows;
} // namespace

void DefinitionIndex::Build(const std::vector<Objeto> &classes) {
  classByWord.Clear();
  keywords.clear();
  keywords.reserve(classes.size());
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const InternedText word(classes[c].name);
    classByWord.Add(std::string_view(word), static_cast<int>(c)); // the first class wins
    keywords.push_back(std::make_shared<const KeywordSlots>(classes[c]));
  }
}

int DefinitionIndex::ClassPosition(const std::string_view word) const {
  return classByWord.Find(word);
}

const std::vector<int> &DefinitionIndex::KeywordRows(const int classPosition,
                                                     const std::string_view name) const {
  const Keyword *const keyword = Find(classPosition, name);
  return keyword == nullptr ? kNoRows : keyword->rows;
}
