#pragma once
#include <string>

#include "chartpalette.h"
#include "pdf/pdfpage.h"

// Drawing steps shared by the charts of the main output. Positions are
// virtual-page units (x to the right, y downwards); sizes are PDF points.

void SetFill(const PdfPage &page, const Rgb &colour);
void SetStroke(const PdfPage &page, const Rgb &colour);

// The rectangle path with its lower-left corner at (a, b) on the virtual page
// and w x h points; neither filled nor stroked.
void ChartBox(const PdfPage &page, double a, double b, double w, double h);
void FillBox(const PdfPage &page, double a, double b, double w, double h);
void StrokeBox(const PdfPage &page, double a, double b, double w, double h);
// Filled in the colour, then given again and stroked in the current stroke.
void FillAndOutlineBox(const PdfPage &page, const Rgb &colour, double a, double b, double w,
                       double h);

// One text object with the baseline starting at (a, b), in the current fill.
void ChartText(const PdfPage &page, HPDF_Font font, double size, double a, double b,
               const std::string &text);

// The white frame box and the grey plot box, each filled and then stroked in
// black at line width 0.4 (which the grid lines keep).
void FrameAndPlot(const PdfPage &page, double x, double y, double frameW, double frameH,
                  double plotX, double plotY, double plotW, double plotH);

// Grid lines and bars: stroked at 0.4 in black; bars outlined at 0.3 in the
// darker grey.
inline constexpr double kGridLineWidth = 0.4;
inline constexpr double kBarLineWidth = 0.3;
// Labels, unit texts and legend texts at 7 * sx, axis numbers at 6 * sx.
inline constexpr double kLabelSize = 7;
inline constexpr double kNumberSize = 6;
