// After the sections: the contents numbers, the page pass and the
// watermarks of the advisory report.
#include <string>

#include "pdf/pdfdraw.h"
#include "pdf/pdftextfx.h"
#include "pdf_adv_work.h"
#include "pdf_shared/pdf_watermark.h"
#include "pdf_shared/report_number_fit.h"

namespace qorgen {

namespace {

constexpr double kContentsY[5] = {248, 320, 392, 464, 536}; // virtual y

// The lines turned anticlockwise (b = sin 45) or clockwise (b = -sin 45).
void Watermark(const ADVIR &record, const AdvWork &work, const PdfPage &page,
               const WatermarkRgb &colour, const bool anticlockwise,
               const WatermarkLine (&lines)[2]) {
  const float s = anticlockwise ? kWatermarkSin : -kWatermarkSin;
  SaveGraphicsState(page);
  page.SetRGBFill(colour.r, colour.g, colour.b);
  SetFillOpacity(work.doc, page, kWatermarkOpacity);
  page.SetFontAndSize(record.BoldFont, kWatermarkFontSize);
  for (const WatermarkLine &m : lines) {
    page.BeginText();
    if (page.Ready("SetTextMatrix", {m.x, m.y}))
      HPDF_Page_SetTextMatrix(page.Handle(), kWatermarkCos, s, -s, kWatermarkCos,
                              static_cast<HPDF_REAL>(vX(m.x)), static_cast<HPDF_REAL>(vY(m.y)));
    page.ShowText(m.text);
    page.EndText();
  }
  RestoreGraphicsState(page);
}

} // namespace

void AdvContentsNumbers(AdvWork &work) {
  const std::vector<PdfPage> &pages = work.doc.Pages();
  if (work.contentsPage >= pages.size())
    return;
  const PdfPage &page = pages[work.contentsPage];
  for (int i = 0; i < 5; ++i)
    ShowTextAt(page, work.regular, 16, 500, static_cast<double>(vY(kContentsY[i])),
               std::to_string(work.sectionPage[static_cast<std::size_t>(i)]));
}

void AdvPagePass(const ADVIR &record, AdvWork &work) {
  const std::vector<PdfPage> &pages = work.doc.Pages();
  const std::string total = std::to_string(pages.size());
  for (std::size_t n = 0; n < pages.size(); ++n) {
    ShowTextAt(pages[n], work.regular, 8, static_cast<double>(vX(kFooterNumberLeft)),
               static_cast<double>(vY(81)), "QOR: " + record.RRN_ADV);
    ShowTextAt(pages[n], work.regular, 8, static_cast<double>(vX(929)), 40,
               "Page " + std::to_string(n + 1) + " of " + total);
  }
}

void AdvWatermarks(const ADVIR &record, AdvWork &work) {
  if (record.Illustration)
    for (const PdfPage &page : work.doc.Pages())
      Watermark(record, work, page, kIllustrationColour, true, kIllustrationLines);
  if (record.Superseded)
    for (const PdfPage &page : work.doc.Pages())
      Watermark(record, work, page, kSupersededColour, false, kSupersededLines);
}

} // namespace qorgen
