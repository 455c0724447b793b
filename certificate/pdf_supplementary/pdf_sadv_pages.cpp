// The supplementary report's closing passes: watermark, then page numbers.
#include <string>

#include "pdf/pdfdraw.h"
#include "pdf/pdftextfx.h"
#include "pdf/pdftextstate.h"
#include "pdf_sadv_work.h"

namespace qorgen {

namespace {
constexpr double kCos45 = 0.70710689, kSin45 = 0.70710665;

void Mark(const PdfPage &page, double x, double y, const char *text) {
  page.BeginText();
  // Cosine, sine, minus sine, cosine turn the text 45 degrees counter-clockwise about its start at
  // x, y.
  SetTextMatrix(page, kCos45, kSin45, -kSin45, kCos45, x, y);
  page.ShowText(text);
  page.EndText();
}
} // namespace

// Runs after all content is drawn: a page added later would have no mark and be missing from the
// total.
void SadvPagePasses(SadvWork &work) {
  const std::vector<PdfPage> pages = work.doc.Pages();
  for (const PdfPage &page : pages) {
    // Keeps the red, the 0.3 opacity and the large font from reaching the page number drawn later.
    SaveGraphicsState(page);
    page.SetRGBFill(1, 0, 0);
    SetFillOpacity(work.doc, page, 0.3);
    page.SetFontAndSize(work.bold, 90);
    Mark(page, 90, 341, "ONLY   FOR");
    Mark(page, 95, 201, "ILLUSTRATION");
    RestoreGraphicsState(page);
  }
  const std::string total = std::to_string(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // A page that ends in a heading bar has a white fill, which would hide the number.
    pages[i].SetRGBFill(0, 0, 0);
    ShowTextAt(pages[i], work.regular, 8, 515, 16,
               "Page " + std::to_string(i + 1) + " of " + total);
  }
}

} // namespace qorgen
