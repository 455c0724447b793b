#pragma once
#include <hpdf.h>

#include <cstddef>

// The page operators that the reports draw most, through libharu's own
// calls: a failure goes through the document's error handler and returns
// the library's status.
namespace pdfop {

HPDF_STATUS MoveTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS LineTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
// MoveTo (x1, y1) and LineTo (x2, y2) of each of count segments, given as
// x1 y1 x2 y2 one after the other.
HPDF_STATUS Rules(HPDF_Page page, const HPDF_REAL *xy, std::size_t count);
HPDF_STATUS Rectangle(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, HPDF_REAL width, HPDF_REAL height);
HPDF_STATUS MoveTextPos(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS SetRGBFill(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b);
HPDF_STATUS SetRGBStroke(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b);
HPDF_STATUS SetFontAndSize(HPDF_Page page, HPDF_Font font, HPDF_REAL size);
HPDF_STATUS SetTextMatrix(HPDF_Page page, HPDF_REAL a, HPDF_REAL b, HPDF_REAL c, HPDF_REAL d,
                          HPDF_REAL x, HPDF_REAL y);
// SetTextMatrix(1, 0, 0, 1, x, y): the text starts at (x, y).
HPDF_STATUS PlaceText(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS ShowText(HPDF_Page page, const char *text);
// An empty text only moves to the next line.
HPDF_STATUS ShowTextNextLine(HPDF_Page page, const char *text);

} // namespace pdfop
