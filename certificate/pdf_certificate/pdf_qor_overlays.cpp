// The rotated overlays of the certificate, each in its own graphics state.
#include "pdf/pdftextfx.h"
#include "pdf/pdftextstate.h"
#include "pdf_qor_page.h"

namespace qorgen {

namespace {

// 45 degrees in single precision as the page has always carried it.
constexpr double kCos45 = 0.70710689;
constexpr double kSin45 = 0.70710665;

constexpr double kOverlayAlpha = 0.3;

// One text object placing the text with its baseline turned by 45 degrees,
// anticlockwise or clockwise, at a virtual position.
void Turned(const QORIR &rec, const PdfPage &page, bool anticlockwise, double x, double y,
            const char *text) {
  const double s = anticlockwise ? kSin45 : -kSin45;
  page.BeginText();
  SetTextMatrix(page, kCos45, s, -s, kCos45, rec.vX(x), rec.vY(y));
  page.ShowText(text);
  page.EndText();
}

} // namespace

void DrawCertOverlays(const QORIR &rec, const PdfDoc &doc, const PdfPage &page) {
  const HPDF_Font bold = doc.Bold();
  if (rec.Illustration) {
    SaveGraphicsState(page);
    SetFillOpacity(doc, page, kOverlayAlpha);
    page.SetRGBFill(1, 0, 0);
    page.SetFontAndSize(bold, 90);
    Turned(rec, page, true, 180, 1000, "ONLY   FOR");
    Turned(rec, page, true, 190, 1280, "ILLUSTRATION");
    RestoreGraphicsState(page);
  }
  if (rec.Superseded) {
    SaveGraphicsState(page);
    SetFillOpacity(doc, page, kOverlayAlpha);
    page.SetRGBFill(0, 0, 1);
    page.SetFontAndSize(bold, 90);
    Turned(rec, page, false, 100, 300, "QORgen Version");
    Turned(rec, page, false, 100, 680, "SUPERSEDED");
    RestoreGraphicsState(page);
  }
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
