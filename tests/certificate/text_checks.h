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

// A word's box as "pdftotext -bbox" gives it, in points from the page's top
// left corner.
struct WordBox {
  bool found = false;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The box of the first word at or after from in a -bbox output whose text is
// word (with pdftotext's escapes).
inline WordBox FindWordBox(const std::string &boxes, const std::string &word,
                           std::size_t from = 0) {
  WordBox box;
  const std::size_t at = boxes.find(">" + word + "</word>", from);
  if (at == std::string::npos)
    return box;
  const std::size_t start = boxes.rfind("<word", at);
  const std::string tag = boxes.substr(start, at - start);
  const auto attribute = [&tag](const char *name) {
    const std::string key = std::string(name) + "=\"";
    return std::stod(tag.substr(tag.find(key) + key.size()));
  };
  box.found = true;
  box.xMin = attribute("xMin");
  box.yMin = attribute("yMin");
  box.xMax = attribute("xMax");
  box.yMax = attribute("yMax");
  return box;
}

} // namespace qorgen_test
