/*
 * Measures how much of a text fits a width, first breaking at white space, then at any byte, and
 * at last taking a single byte.
 */
#include "pdfwrap.h"

#include <cmath>

namespace {

std::size_t Measure(HPDF_Font font, double size, double width, const std::string &text,
                    bool wordWrap) {
  return HPDF_Font_MeasureText(font, reinterpret_cast<const HPDF_BYTE *>(text.data()),
                               static_cast<HPDF_UINT>(text.size()), static_cast<HPDF_REAL>(width),
                               static_cast<HPDF_REAL>(size), 0, 0,
                               wordWrap ? HPDF_TRUE : HPDF_FALSE, nullptr);
}

} // namespace

std::size_t PdfPieceLength(HPDF_Font font, double size, double width, const std::string &text) {
  if (text.empty())
    return 0;
  // The test follows the narrowing because 1e300 is finite as a double but infinite as a float.
  if (font == nullptr || !std::isfinite(static_cast<float>(size)) ||
      !std::isfinite(static_cast<float>(width)))
    return text.size();
  std::size_t n = Measure(font, size, width, text, true);
  if (n == 0)
    n = Measure(font, size, width, text, false);
  // Even the first character is too wide; one byte is taken so that a caller's loop moves on.
  if (n == 0)
    n = 1;
  return n > text.size() ? text.size() : n;
}
