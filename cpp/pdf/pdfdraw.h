#pragma once
#include <string>

#include "pdfpage.h"

// The virtual page: 1190 x 1682 units, origin at the top-left corner, y
// growing downwards; one unit is half a PDF point, so it maps onto the
// 595 x 841 points of an A4 page.
long double vX(double x);
long double vY(double y);

// A line from (x1, y1) to (x2, y2), stroked; in virtual-page units.
void pHPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2);
// A rectangle path from corner (x1, y1) to corner (x2, y2) in virtual-page
// units, neither stroked nor filled (its height is negative when y2 lies
// below y1 on the virtual page).
void pHPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2);
// The same two in PDF points.
void HPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2);
void HPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2);

// One text object showing the text at (x, y) points in the font and size;
// returns the text position after the text, read before the object ends.
HPDF_Point ShowTextAt(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                      const std::string &text);

// The width in points of a text in the font at the size, with no character
// or word spacing; 0 without a font.
double TextWidth(HPDF_Font font, double size, const std::string &text);

// One text object placing the text inside the rectangle (PDF points) with
// the alignment; returns the number of characters placed. With `end`, it
// also gives the text position where the placed text ended, read before the
// object ends.
HPDF_UINT TextInRect(const PdfPage &page, HPDF_Font font, double size, double left, double top,
                     double right, double bottom, const std::string &text, HPDF_TextAlignment align,
                     HPDF_Point *end = nullptr);

// A PDF y in points back to a virtual y: the inverse of vY.
double Yv(double p);

// A PDF x in points back to a virtual x: the inverse of vX.
double Xv(double p);
