/*
 * Passes each drawing operator to the matching libharu page call and hands back its status,
 * keeping no state of its own. The caller keeps the library's order: text is shown inside a text
 * object, and a path is painted after it is built.
 */
#include "pdfoperators.h"

namespace pdfop {

HPDF_STATUS MoveTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  return HPDF_Page_MoveTo(page, x, y);
}

HPDF_STATUS LineTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  return HPDF_Page_LineTo(page, x, y);
}

// Builds one path of separate segments and leaves the stroke to the caller. Segment i starts at
// xy[4 * i], so xy must hold 4 * count numbers; the first failure ends the loop, and a count of 0
// succeeds without reading xy.
HPDF_STATUS Rules(HPDF_Page page, const HPDF_REAL *xy, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const HPDF_REAL *s = xy + 4 * i;
    HPDF_STATUS ret = HPDF_Page_MoveTo(page, s[0], s[1]);
    if (ret != HPDF_OK || (ret = HPDF_Page_LineTo(page, s[2], s[3])) != HPDF_OK)
      return ret;
  }
  return HPDF_OK;
}

HPDF_STATUS Rectangle(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, HPDF_REAL width, HPDF_REAL height) {
  return HPDF_Page_Rectangle(page, x, y, width, height);
}

HPDF_STATUS MoveTextPos(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  return HPDF_Page_MoveTextPos(page, x, y);
}

HPDF_STATUS SetRGBFill(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
  return HPDF_Page_SetRGBFill(page, r, g, b);
}

HPDF_STATUS SetRGBStroke(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
  return HPDF_Page_SetRGBStroke(page, r, g, b);
}

HPDF_STATUS SetFontAndSize(HPDF_Page page, HPDF_Font font, HPDF_REAL size) {
  return HPDF_Page_SetFontAndSize(page, font, size);
}

HPDF_STATUS SetTextMatrix(HPDF_Page page, HPDF_REAL a, HPDF_REAL b, HPDF_REAL c, HPDF_REAL d,
                          HPDF_REAL x, HPDF_REAL y) {
  return HPDF_Page_SetTextMatrix(page, a, b, c, d, x, y);
}

// The matrix replaces the text position, while MoveTextPos adds to the start of the line: x = 10
// given twice stays at 10 here but reaches 20 there.
HPDF_STATUS PlaceText(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  return HPDF_Page_SetTextMatrix(page, 1, 0, 0, 1, x, y);
}

HPDF_STATUS ShowText(HPDF_Page page, const char *text) { return HPDF_Page_ShowText(page, text); }

HPDF_STATUS ShowTextNextLine(HPDF_Page page, const char *text) {
  return HPDF_Page_ShowTextNextLine(page, text);
}

} // namespace pdfop
