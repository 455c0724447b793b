#pragma once
// The classes of a definitions file as the stores group them, with lookups by
// class word and keyword name: what the sample-data tests read of the three
// programs' definitions. It holds no gtest check (the store's headers come
// before gtest's in a test file): a caller checks `opened` itself.
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definitions.h"

namespace definition_classes {

class DefinitionClasses {
public:
  // Reads and groups the file; one that cannot be opened leaves no class.
  explicit DefinitionClasses(const std::string &file) : path(file) {
    std::ifstream in(path, std::ios::binary);
    opened = static_cast<bool>(in);
    if (!opened)
      return;
    std::vector<CSVLINE> lines;
    ReadDefinitionLines(in, lines);
    GroupDefinitions(lines, classes);
  }

  // The class of that word, or null.
  const Objeto *Class(std::string_view word) const {
    for (const Objeto &cls : classes)
      if (cls.name == word)
        return &cls;
    return nullptr;
  }

  // The first keyword of that name in the class, or null.
  const Propiedad *Keyword(std::string_view word, std::string_view keyword) const {
    const Objeto *cls = Class(word);
    if (cls == nullptr)
      return nullptr;
    for (const Propiedad &key : cls->props)
      if (key.name == keyword)
        return &key;
    return nullptr;
  }

  // The code words of a keyword in file order; none when it is missing.
  std::vector<std::string> CodeWords(std::string_view word, std::string_view keyword) const {
    std::vector<std::string> words;
    if (const Propiedad *key = Keyword(word, keyword))
      for (const Codigo &code : key->codes)
        words.push_back(code.name);
    return words;
  }

  // The id of a code word of a keyword; 0 when the class, keyword or word is missing.
  int CodeId(std::string_view word, std::string_view keyword, std::string_view code) const {
    if (const Propiedad *key = Keyword(word, keyword))
      for (const Codigo &c : key->codes)
        if (c.name == code)
          return c.id;
    return 0;
  }

  std::string path;
  bool opened = false;
  std::vector<Objeto> classes; // file order
};

} // namespace definition_classes
