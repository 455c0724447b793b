/*
 * Turns lines, rectangles and texts into PdfPage calls, given either in PDF points or in
 * half-point units on a virtual page whose y runs downwards. Lines and single texts go to the
 * page's PdfBatch when it is in use, otherwise straight to the page. Rectangles and texts placed
 * in a rectangle are drawn directly. A rectangle stays an unpainted path until the caller strokes,
 * fills or ends it.
 */
#include "pdfdraw.h"

namespace {

constexpr long double kVirtualHeight = 1682;
constexpr long double kPointsPerUnit = 0.5;

float F(double value) { return static_cast<float>(value); }

} // namespace

long double vX(double x) { return x * kPointsPerUnit; }

// Flips the axis before halving: y = 0 gives 841, y = 100 gives 791 and y = 1682 gives 0.
long double vY(double y) { return (kVirtualHeight - y) * kPointsPerUnit; }

void pHPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2) {
  // Check leaves held drawing alone, so that successive lines gather in the batch; Ready would
  // draw the batch before each line.
  if (!page.Check("pHPDF_draw_line", {x1, y1, x2, y2}))
    return;
  if (PdfBatch *batch = page.Batching()) {
    batch->Rule(page.Handle(), F(static_cast<double>(vX(x1))), F(static_cast<double>(vY(y1))),
                F(static_cast<double>(vX(x2))), F(static_cast<double>(vY(y2))));
    return;
  }
  page.MoveTo(static_cast<double>(vX(x1)), static_cast<double>(vY(y1)));
  page.LineTo(static_cast<double>(vX(x2)), static_cast<double>(vY(y2)));
  page.Stroke();
}

void pHPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2) {
  if (!page.Ready("pHPDF_draw_rect", {x1, y1, x2, y2}))
    return;
  // The size is the difference of the converted corners: y from 100 to 300 starts at 791 with a
  // height of 691 - 791 = -100.
  page.Rectangle(static_cast<double>(vX(x1)), static_cast<double>(vY(y1)),
                 static_cast<double>(vX(x2) - vX(x1)), static_cast<double>(vY(y2) - vY(y1)));
}

void HPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2) {
  if (!page.Check("HPDF_draw_line", {x1, y1, x2, y2}))
    return;
  if (PdfBatch *batch = page.Batching()) {
    batch->Rule(page.Handle(), F(x1), F(y1), F(x2), F(y2));
    return;
  }
  page.MoveTo(x1, y1);
  page.LineTo(x2, y2);
  page.Stroke();
}

void HPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2) {
  if (!page.Ready("HPDF_draw_rect", {x1, y1, x2, y2}))
    return;
  page.Rectangle(x1, y1, x2 - x1, y2 - y1);
}

HPDF_Point ShowTextAt(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                      const std::string &text) {
  PdfBatch *batch = page.Batching();
  if (batch != nullptr && font != nullptr) {
    // Checked under the names the direct calls below use, so a value that is not finite stops the
    // run with the same message either way.
    if (!page.Check("SetFontAndSize", {size}) || !page.Check("MoveTextPos", {x, y}))
      return HPDF_Point{0, 0};
    return batch->Text(page.Handle(), font, F(size), F(x), F(y), text);
  }
  page.SetFontAndSize(font, size);
  page.BeginText();
  page.MoveTextPos(x, y);
  page.ShowText(text);
  const HPDF_Point end = page.CurrentTextPos();
  page.EndText();
  return end;
}

double TextWidth(HPDF_Font font, double size, const std::string &text) {
  if (font == nullptr)
    return 0;
  // The library counts in thousandths of the font size: a width of 2500 at size 10 is 25 points.
  const HPDF_TextWidth w = HPDF_Font_TextWidth(
      font, reinterpret_cast<const HPDF_BYTE *>(text.data()), static_cast<HPDF_UINT>(text.size()));
  return w.width * size / 1000;
}

HPDF_UINT TextInRect(const PdfPage &page, HPDF_Font font, double size, double left, double top,
                     double right, double bottom, const std::string &text, HPDF_TextAlignment align,
                     HPDF_Point *end) {
  page.SetFontAndSize(font, size);
  page.BeginText();
  const HPDF_UINT placed = page.TextRect(left, top, right, bottom, text, align);
  if (end != nullptr)
    *end = page.CurrentTextPos();
  page.EndText();
  return placed;
}

double Yv(double p) {
  // Undoes the halving, then the flip: p = 791 gives 1682 - 1582 = 100.
  return static_cast<double>(kVirtualHeight - 2 * static_cast<long double>(p));
}

double Xv(double p) { return static_cast<double>(2 * static_cast<long double>(p)); }
