#pragma once
#include <hpdf.h>

#include <string>

#include "pdfdoc.h"

// Graphics-state steps that the plain page operations lack, each skipped once
// the document has failed; coordinates in PDF points, angles in degrees.

void SaveGraphicsState(const PdfPage &page);
void RestoreGraphicsState(const PdfPage &page);
// A new extended graphics state of the document with the fill opacity (0 to
// 1), applied to the page.
void SetFillOpacity(const PdfDoc &doc, const PdfPage &page, double alpha);
// One text object showing the text with its baseline rotated counter-clockwise
// by `degrees` about its origin (x, y).
void ShowRotatedTextAt(const PdfPage &page, HPDF_Font font, double size, double degrees, double x,
                       double y, const std::string &text);
