/*
 * Stamps two red, half-transparent lines of text at an angle on each page in the document's list,
 * and treats an edition as an investigation one as soon as either version number is negative.
 */
#include "pdf/pdftextfx.h"
#include "report_draw.h"
#include "report_pdf.h"

namespace tolvek {

bool IsInvestigationEdition(double dVersion, double tVersion) {
  return dVersion < 0 || tVersion < 0;
}

void DrawWatermark(PdfDoc &doc) {
  // Rotation of the texts, degrees counter-clockwise.
  constexpr double kAngle = 50;
  for (const PdfPage &page : doc.Pages()) {
    // Saving the state here keeps the opacity and the red fill from carrying over to later drawing
    // on the page.
    SaveGraphicsState(page);
    SetFillOpacity(doc, page, 0.3);
    page.SetRGBFill(1, 0, 0);
    ShowRotatedTextAt(page, doc.Bold(), 90, kAngle, static_cast<double>(vX(200)),
                      static_cast<double>(vY(1000)), "ONLY   FOR");
    ShowRotatedTextAt(page, doc.Bold(), 90, kAngle, static_cast<double>(vX(250)),
                      static_cast<double>(vY(1350)), "INVESTIGATION");
    RestoreGraphicsState(page);
  }
}

} // namespace tolvek
