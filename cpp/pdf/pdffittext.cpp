#include "pdffittext.h"

#include <cmath>

#include "pdfdraw.h"

namespace {

constexpr const char *kCutMark = "...";

} // namespace

PdfFittedText PdfFitText(HPDF_Font font, const double size, const double room,
                         const std::string &text, const double least) {
  const double width = TextWidth(font, size, text);
  if (!(room > 0) || !std::isfinite(room) || width <= room)
    return {text, size};
  const double fitting = size * room / width;
  if (fitting >= least)
    return {text, fitting};
  const double smallest = least < size ? least : size;
  const double markWidth = TextWidth(font, smallest, kCutMark);
  // The bytes that fit before the mark, with no word wrap: the text up to the
  // first white space or line feed would stop short, so blanks are kept.
  std::size_t keep = 0;
  while (keep < text.size() &&
         TextWidth(font, smallest, text.substr(0, keep + 1)) + markWidth <= room)
    ++keep;
  // A blank before the mark says nothing.
  while (keep > 0 && text[keep - 1] == ' ')
    --keep;
  return {text.substr(0, keep) + kCutMark, smallest};
}
