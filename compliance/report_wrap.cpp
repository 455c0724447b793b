/*
 * Splits a text into pieces that fit a width, appended in order to lines.texts; the rest returned
 * as kWrapEnd marks the end.
 */
#include "report_wrap.h"

#include "pdfwrap.h"

namespace tolvek {

std::string fWrap(double width, HPDF_Font font, double size, const std::string &text, DATA &lines) {
  const std::size_t n = PdfPieceLength(font, size, width, text);
  // An empty text also ends here, adding one empty line.
  if (n >= text.size()) {
    lines.texts.push_back(text);
    return kWrapEnd;
  }
  lines.texts.push_back(text.substr(0, n));
  return text.substr(n);
}

std::string fStrWrap(double width, HPDF_Font font, double size, const std::string &text,
                     DATA &lines) {
  std::string rest = text;
  while (rest != kWrapEnd)
    rest = fWrap(width, font, size, rest, lines);
  return rest;
}

} // namespace tolvek
