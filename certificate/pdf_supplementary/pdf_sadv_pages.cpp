// The supplementary report's closing passes: watermark, then page numbers.
#include <string>

#include "pdf/pdfdraw.h"
#include "pdf/pdftextfx.h"
#include "pdf/pdftextstate.h"
#include "pdf_sadv_work.h"
#include "pdf_shared/pdf_watermark.h"

namespace qorgen {

namespace {
// The illustration watermark's two lines, at points of the page.
constexpr double kLineX[2] = {90, 95}, kLineY[2] = {341, 201};

void Mark(const PdfPage &page, double x, double y, const char *text) {
  page.BeginText();
  SetTextMatrix(page, kWatermarkCos, kWatermarkSin, -kWatermarkSin, kWatermarkCos, x, y);
  page.ShowText(text);
  page.EndText();
}
} // namespace

void SadvPagePasses(SadvWork &work) {
  const std::vector<PdfPage> pages = work.doc.Pages();
  for (const PdfPage &page : pages) {
    SaveGraphicsState(page);
    page.SetRGBFill(kIllustrationColour.r, kIllustrationColour.g, kIllustrationColour.b);
    SetFillOpacity(work.doc, page, kWatermarkOpacity);
    page.SetFontAndSize(work.bold, kWatermarkFontSize);
    for (std::size_t i = 0; i < 2; ++i)
      Mark(page, kLineX[i], kLineY[i], kIllustrationLines[i].text);
    RestoreGraphicsState(page);
  }
  const std::string total = std::to_string(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].SetRGBFill(0, 0, 0);
    ShowTextAt(pages[i], work.regular, 8, 515, 16,
               "Page " + std::to_string(i + 1) + " of " + total);
  }
}

} // namespace qorgen
