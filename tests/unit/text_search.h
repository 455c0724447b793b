#pragma once
// Searches in a text a test made: whether a part stands in it, how often, and
// the line that begins with a prefix.
#include <cstddef>
#include <string>

namespace text_search {

inline bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// How often `part` stands in the text, overlapping places counted.
inline std::size_t Count(const std::string &text, const std::string &part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// The first line after the text's first that begins with the prefix, without
// its line end; "<none>" when no such line stands in the text.
inline std::string LineStarting(const std::string &text, const std::string &prefix) {
  const std::size_t at = text.find("\n" + prefix);
  if (at == std::string::npos)
    return "<none>";
  const std::size_t begin = at + 1;
  return text.substr(begin, text.find('\n', begin) - begin);
}

} // namespace text_search
