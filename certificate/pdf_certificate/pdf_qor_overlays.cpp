// The rotated overlays of the certificate, each in its own graphics state.
#include "pdf/pdftextfx.h"
#include "pdf/pdftextstate.h"
#include "pdf_qor_page.h"
#include "pdf_shared/pdf_watermark.h"

namespace qorgen {

namespace {

// One text object placing the text with its baseline turned by 45 degrees,
// anticlockwise or clockwise, at a virtual position.
void Turned(const QORIR &rec, const PdfPage &page, bool anticlockwise, double x, double y,
            const char *text) {
  const double s = anticlockwise ? kWatermarkSin : -kWatermarkSin;
  page.BeginText();
  SetTextMatrix(page, kWatermarkCos, s, -s, kWatermarkCos, rec.vX(x), rec.vY(y));
  page.ShowText(text);
  page.EndText();
}

} // namespace

void DrawCertOverlays(const QORIR &rec, const PdfDoc &doc, const PdfPage &page) {
  const HPDF_Font bold = doc.Bold();
  const auto watermark = [&](const WatermarkRgb &colour, const bool anticlockwise,
                             const WatermarkLine(&lines)[2]) {
    SaveGraphicsState(page);
    SetFillOpacity(doc, page, kWatermarkOpacity);
    page.SetRGBFill(colour.r, colour.g, colour.b);
    page.SetFontAndSize(bold, kWatermarkFontSize);
    for (const WatermarkLine &line : lines)
      Turned(rec, page, anticlockwise, line.x, line.y, line.text);
    RestoreGraphicsState(page);
  };
  if (rec.Illustration)
    watermark(kIllustrationColour, true, kIllustrationLines);
  if (rec.Superseded)
    watermark(kSupersededColour, false, kSupersededLines);
  if (rec.Provisional) {
    SaveGraphicsState(page);
    ApplyNewExtGState(doc, page);
    page.SetRGBFill(0, 0, 0);
    SetTextRenderingMode(page, HPDF_STROKE);
    page.SetLineWidth(1);
    page.SetRGBStroke(0, 0, 0);
    page.SetFontAndSize(bold, 72);
    Turned(rec, page, true, 200, 1600, "     PROVISIONAL");
    RestoreGraphicsState(page);
  }
}

} // namespace qorgen
