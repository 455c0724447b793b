/*
 * Gets fonts from the document and changes text settings on a page. The page steps go through
 * Ready, which draws held texts first, so a new setting does not reach texts placed before it.
 * DocumentFont touches no page and tests the document directly.
 */
#include "pdftextstate.h"

namespace {

// Ready has already found the values finite in single precision, so this narrowing cannot
// overflow.
float F(double value) { return static_cast<float>(value); }

} // namespace

HPDF_Font DocumentFont(const PdfDoc &doc, const char *face, const char *encoding) {
  if (doc.Handle() == nullptr || doc.Failed())
    return nullptr;
  HPDF_Font font = HPDF_GetFont(doc.Handle(), face, encoding);
  return doc.Failed() ? nullptr : font;
}

void SetTextMatrix(const PdfPage &page, double a, double b, double c, double d, double x,
                   double y) {
  if (page.Ready("SetTextMatrix", {a, b, c, d, x, y}))
    HPDF_Page_SetTextMatrix(page.Handle(), F(a), F(b), F(c), F(d), F(x), F(y));
}

void SetHorizontalScaling(const PdfPage &page, double percent) {
  if (page.Ready("SetHorizontalScaling", {percent}))
    HPDF_Page_SetHorizontalScalling(page.Handle(), F(percent));
}

void SetTextRenderingMode(const PdfPage &page, HPDF_TextRenderingMode mode) {
  // A mode is no measured number, but the empty list still has the document tested and held
  // content drawn.
  if (page.Ready("SetTextRenderingMode", {}))
    HPDF_Page_SetTextRenderingMode(page.Handle(), mode);
}

void ApplyNewExtGState(const PdfDoc &doc, const PdfPage &page) {
  if (!page.Ready("ApplyNewExtGState", {}) || doc.Handle() == nullptr)
    return;
  HPDF_ExtGState state = HPDF_CreateExtGState(doc.Handle());
  // Reached only if the new state was made; otherwise the page keeps the one it had.
  if (!doc.Failed())
    HPDF_Page_SetExtGState(page.Handle(), state);
}
