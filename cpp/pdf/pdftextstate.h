#pragma once
#include <hpdf.h>

#include "pdfdoc.h"

// Text-state and font steps that the plain page operations lack, each checked
// and skipped as they are (non-finite values stop the run, a failed document
// takes no more calls).

// A further base-14 face of the document in the given encoding; nullptr when
// the document has failed.
HPDF_Font DocumentFont(const PdfDoc &doc, const char *face, const char *encoding);
// The text matrix (inside a text object); translation in PDF points. The
// numbers reach the library in single precision as given.
void SetTextMatrix(const PdfPage &page, double a, double b, double c, double d, double x, double y);
// Horizontal scaling of text in percent (100 is none).
void SetHorizontalScaling(const PdfPage &page, double percent);
void SetTextRenderingMode(const PdfPage &page, HPDF_TextRenderingMode mode);
// A new extended graphics state of the document with nothing set on it, made
// current on the page (SetFillOpacity makes one with an opacity).
void ApplyNewExtGState(const PdfDoc &doc, const PdfPage &page);
