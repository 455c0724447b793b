#pragma once
#include <string>

namespace qorgen {

// The supplementary report's category of a recommendation's CATEGORY word.
struct SadvCategory {
  std::string name; // one of the report's ten categories
  bool known;       // false: the word is none of those the report maps
};

// The ten category names stand for themselves; the engine's DHW is
// HOT-WATER and its VENTILATION (fan energy) AUXILIARY; any other word is
// shown under OTHER.
SadvCategory SadvCategoryOf(const std::string &word);

} // namespace qorgen
