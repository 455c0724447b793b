#pragma once
// Searches in the texts that the report tests read back from their PDFs.
#include <cstddef>
#include <string>

namespace qorgen_test {

inline bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// How often the part stands in the text, overlaps counted.
inline std::size_t Count(const std::string &text, const std::string &part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

} // namespace qorgen_test
