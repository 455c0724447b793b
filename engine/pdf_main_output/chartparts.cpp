/*
 * Provides the boxes, texts and colour settings from which the charts are put together. Positions
 * are converted from the virtual page on the way to the PDF page, while widths, heights and font
 * sizes pass through unchanged, so callers scale those themselves. Colours and line widths stay
 * set on the page, which makes the order of calls matter.
 */
#include "chartparts.h"

#include "pdf/pdfdraw.h"

namespace {

double Px(double a) { return static_cast<double>(vX(a)); }
double Py(double b) { return static_cast<double>(vY(b)); }

} // namespace

DemandColours DemandColoursOf(const std::string &kind) {
  if (kind == "Heat")
    return {kEndUseColours[0], {1, 0.6, 0.4}};
  return {kEndUseColours[1], {0, 0.6, 1}};
}

void SetFill(const PdfPage &page, const Rgb &colour) {
  page.SetRGBFill(colour.r, colour.g, colour.b);
}

void SetStroke(const PdfPage &page, const Rgb &colour) {
  page.SetRGBStroke(colour.r, colour.g, colour.b);
}

void ChartBox(const PdfPage &page, double a, double b, double w, double h) {
  page.Rectangle(Px(a), Py(b), w, h);
}

void FillBox(const PdfPage &page, double a, double b, double w, double h) {
  ChartBox(page, a, b, w, h);
  page.Fill();
}

void StrokeBox(const PdfPage &page, double a, double b, double w, double h) {
  ChartBox(page, a, b, w, h);
  page.Stroke();
}

void FillAndOutlineBox(const PdfPage &page, const Rgb &colour, double a, double b, double w,
                       double h) {
  SetFill(page, colour);
  FillBox(page, a, b, w, h);
  // Painting a path in PDF also ends it, so the rectangle has to be given a second time for the
  // outline.
  StrokeBox(page, a, b, w, h);
}

void ChartText(const PdfPage &page, HPDF_Font font, double size, double a, double b,
               const std::string &text) {
  ShowTextAt(page, font, size, Px(a), Py(b), text);
}

void FrameAndPlot(const PdfPage &page, double x, double y, double frameW, double frameH,
                  double plotX, double plotY, double plotW, double plotH) {
  SetFill(page, kWhite);
  FillBox(page, x, y, frameW, frameH);
  SetStroke(page, kBlack);
  page.SetLineWidth(kGridLineWidth);
  StrokeBox(page, x, y, frameW, frameH);
  // Changes the fill only; the black stroke and line width set above also serve the plot box.
  SetFill(page, kPlotGrey);
  FillBox(page, plotX, plotY, plotW, plotH);
  StrokeBox(page, plotX, plotY, plotW, plotH);
}
