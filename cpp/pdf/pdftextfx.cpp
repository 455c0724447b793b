/*
 * Saves and restores the graphics state, sets a fill opacity and draws rotated text, each only
 * once Ready agrees. An opacity stays in force until a state saved before it is restored, so it
 * belongs between those two calls if it must not last.
 */
#include "pdftextfx.h"

#include <cmath>

namespace {

float F(double value) { return static_cast<float>(value); }

} // namespace

void SaveGraphicsState(const PdfPage &page) {
  if (page.Ready("SaveGraphicsState", {}))
    HPDF_Page_GSave(page.Handle());
}

void RestoreGraphicsState(const PdfPage &page) {
  if (page.Ready("RestoreGraphicsState", {}))
    HPDF_Page_GRestore(page.Handle());
}

void SetFillOpacity(const PdfDoc &doc, const PdfPage &page, double alpha) {
  if (!page.Ready("SetFillOpacity", {alpha}) || doc.Handle() == nullptr)
    return;
  HPDF_ExtGState state = HPDF_CreateExtGState(doc.Handle());
  // The flag is tested after each library call, so a state that could not be made is never used.
  if (!doc.Failed())
    HPDF_ExtGState_SetAlphaFill(state, F(alpha));
  if (!doc.Failed())
    HPDF_Page_SetExtGState(page.Handle(), state);
}

void ShowRotatedTextAt(const PdfPage &page, HPDF_Font font, double size, double degrees, double x,
                       double y, const std::string &text) {
  if (!page.Ready("ShowRotatedTextAt", {size, degrees, x, y}))
    return;
  // acos(-1) is pi; 90 degrees gives a cosine of about 0 and a sine of 1, which turns the baseline
  // straight up.
  const double radians = degrees * std::acos(-1.0) / 180;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  page.SetFontAndSize(font, size);
  page.BeginText();
  // The document may have failed in the two calls above, so it is asked again.
  if (page.Ready("ShowRotatedTextAt", {}))
    HPDF_Page_SetTextMatrix(page.Handle(), F(c), F(s), F(-s), F(c), F(x), F(y));
  page.ShowText(text);
  page.EndText();
}
