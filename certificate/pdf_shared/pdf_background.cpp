#include "pdf_background.h"

#include "pdf/pdfdraw.h"
#include "pdf/pdfpaint.h"
#include "pdf/pdftextfx.h"

namespace qorgen {

namespace {

// The text's rectangle in points, a little above the top edge and short of
// the right edge of an A4 page.
constexpr double kLeft = 0, kTop = 845, kRight = 590, kBottom = 0;
constexpr double kLeading = 17;
constexpr double kFontSize = 21;

} // namespace

std::string BackgroundTextCopies(const std::string &text) {
  if (text.empty())
    return std::string();
  const std::size_t copies = kBackgroundBytes / text.size();
  std::string out;
  out.reserve(copies * (text.size() + 1));
  for (std::size_t i = 0; i < copies; ++i) {
    out += text;
    out += ' ';
  }
  return out;
}

void PaintBackgroundText(const PdfDoc &doc, const PdfPage &page, HPDF_Font font,
                         const std::string &text, double alpha) {
  if (text.empty())
    return;
  const std::string copies = BackgroundTextCopies(text);
  SaveGraphicsState(page);
  page.SetRGBFill(0, 1, 0);
  SetFillOpacity(doc, page, alpha);
  SetTextLeading(page, kLeading);
  // Whatever does not fit is dropped.
  TextInRect(page, font, kFontSize, kLeft, kTop, kRight, kBottom, copies, HPDF_TALIGN_JUSTIFY);
  RestoreGraphicsState(page);
}

} // namespace qorgen
