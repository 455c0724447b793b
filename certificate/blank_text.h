#pragma once
#include <string>

namespace qorgen {

// True for a text of blanks only, the empty text included: the store gives
// a text keyword that the input lacks as one blank.
inline bool IsBlankText(const std::string &text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace qorgen
