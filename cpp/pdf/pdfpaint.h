#pragma once
#include <hpdf.h>

#include <cstddef>

#include "pdfdoc.h"

// Fill colours, paths and images that the plain page operations lack, each
// checked and skipped as they are (non-finite values stop the run, a failed
// document takes no more calls); components 0 to 1, coordinates in points.

void SetCMYKFill(const PdfPage &page, double c, double m, double y, double k);
void SetGrayFill(const PdfPage &page, double gray);
void SetTextLeading(const PdfPage &page, double leading);
void ClosePath(const PdfPage &page);
// Fills and strokes the current path.
void FillStroke(const PdfPage &page);
void DrawImage(const PdfPage &page, HPDF_Image image, double x, double y, double width,
               double height);
// Raw 8-bit samples (rows top first) as an image of the document; nullptr
// when the document has failed or the bytes are fewer than the pixels need.
HPDF_Image LoadRawImage(const PdfDoc &doc, const unsigned char *bytes, std::size_t count,
                        unsigned width, unsigned height, HPDF_ColorSpace space);
