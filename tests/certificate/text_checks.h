#pragma once
// Searches in the texts that the report tests read back from their PDFs.
#include <cstddef>
#include <string>
#include <vector>

#include "unit/pdf_tools.h"
#include "unit/text_search.h"
#include "gtest/gtest.h"

namespace qorgen_test {

using text_search::Count;
using text_search::Has;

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

// The certificate's A4 page height and its two scale frames in points up
// from the page's foot: energy x 17.5 to 436.5 (35 to 873 virtual units),
// CO2 x 444.5 to 578.5 (889 to 1157), both y 70.5 to 583.5 (1541 to 515).
inline constexpr double kPageHeight = 841.89;
struct Frame {
  double left, right, bottom, top;
};
inline constexpr Frame kEnergyFrame{17.5, 436.5, 70.5, 583.5};
inline constexpr Frame kCo2Frame{444.5, 578.5, 70.5, 583.5};

// The words of page 1 whose boxes reach into each frame.
struct Panels {
  std::vector<pdf_tools::WordBox> energy, co2;
};
inline Panels PanelWords(const std::string &pdf) {
  const auto inside = [](const pdf_tools::WordBox &w, const Frame &f) {
    return w.xMax > f.left && w.xMin < f.right && w.yMax > kPageHeight - f.top &&
           w.yMin < kPageHeight - f.bottom;
  };
  Panels panels;
  for (const pdf_tools::WordBox &w : pdf_tools::Words(pdf, 1)) {
    if (inside(w, kEnergyFrame))
      panels.energy.push_back(w);
    if (inside(w, kCo2Frame))
      panels.co2.push_back(w);
  }
  return panels;
}

// Every word wholly inside the frame, no two sharing a point.
inline void ExpectApartAndInside(const std::vector<pdf_tools::WordBox> &words, const Frame &frame) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const pdf_tools::WordBox &w = words[i];
    EXPECT_GE(w.xMin, frame.left) << w.text;
    EXPECT_LE(w.xMax, frame.right) << w.text;
    EXPECT_GE(w.yMin, kPageHeight - frame.top) << w.text;
    EXPECT_LE(w.yMax, kPageHeight - frame.bottom) << w.text;
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      EXPECT_FALSE(pdf_tools::Overlap(w, words[j])) << w.text << " meets " << words[j].text;
    }
  }
}

// The first word of that text; null, and a failure, when there is none.
inline const pdf_tools::WordBox *Word(const std::vector<pdf_tools::WordBox> &words,
                                      const std::string &text) {
  for (const pdf_tools::WordBox &w : words)
    if (w.text == text)
      return &w;
  ADD_FAILURE() << "no word " << text;
  return nullptr;
}

} // namespace qorgen_test
