#pragma once
#include <hpdf.h>

// Page operators written into the page's content stream by the layer itself,
// byte for byte and with the same page state as libharu 2.3.0 writes them,
// but without the library's cleared 512-byte buffer per call. The graphics
// mode and the values are checked as the library checks them: a failure goes
// through the document's error handler and returns the library's status.
namespace pdfop {

HPDF_STATUS MoveTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS LineTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS Rectangle(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, HPDF_REAL width, HPDF_REAL height);
HPDF_STATUS MoveTextPos(HPDF_Page page, HPDF_REAL x, HPDF_REAL y);
HPDF_STATUS SetRGBFill(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b);
HPDF_STATUS SetRGBStroke(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b);
HPDF_STATUS SetFontAndSize(HPDF_Page page, HPDF_Font font, HPDF_REAL size);

} // namespace pdfop
