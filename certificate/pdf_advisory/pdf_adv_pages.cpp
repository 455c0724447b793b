// After the sections: the contents numbers, the page pass and the
// watermarks of the advisory report.
#include <string>

#include "pdf/pdfdraw.h"
#include "pdf/pdftextfx.h"
#include "pdf_adv_work.h"

namespace qorgen {

namespace {

constexpr double kContentsY[5] = {248, 320, 392, 464, 536}; // virtual y

// Single-precision cosine and sine of 45 degrees as the watermarks use them.
constexpr float kCos45 = 0.70710689f, kSin45 = 0.70710665f;

struct Mark {
  float a, b, c, d;
  double x, y; // virtual units
  const char *text;
};

void Watermark(const ADVIR &record, const AdvWork &work, const PdfPage &page, double r, double g,
               double b, const Mark (&marks)[2]) {
  SaveGraphicsState(page);
  page.SetRGBFill(r, g, b);
  SetFillOpacity(work.doc, page, 0.3);
  page.SetFontAndSize(record.BoldFont, 90);
  for (const Mark &m : marks) {
    page.BeginText();
    if (page.Ready("SetTextMatrix", {m.x, m.y}))
      HPDF_Page_SetTextMatrix(page.Handle(), m.a, m.b, m.c, m.d, static_cast<HPDF_REAL>(vX(m.x)),
                              static_cast<HPDF_REAL>(vY(m.y)));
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
    ShowTextAt(pages[n], work.regular, 8, static_cast<double>(vX(935)), static_cast<double>(vY(81)),
               "QOR: " + record.RRN_ADV);
    ShowTextAt(pages[n], work.regular, 8, static_cast<double>(vX(929)), 40,
               "Page " + std::to_string(n + 1) + " of " + total);
  }
}

void AdvWatermarks(const ADVIR &record, AdvWork &work) {
  const Mark illustration[2] = {{kCos45, kSin45, -kSin45, kCos45, 180, 1000, "ONLY   FOR"},
                                {kCos45, kSin45, -kSin45, kCos45, 190, 1280, "ILLUSTRATION"}};
  const Mark superseded[2] = {{kCos45, -kSin45, kSin45, kCos45, 100, 300, "QORgen Version"},
                              {kCos45, -kSin45, kSin45, kCos45, 100, 680, "SUPERSEDED"}};
  if (record.Illustration)
    for (const PdfPage &page : work.doc.Pages())
      Watermark(record, work, page, 1, 0, 0, illustration);
  if (record.Superseded)
    for (const PdfPage &page : work.doc.Pages())
      Watermark(record, work, page, 0, 0, 1, superseded);
}

} // namespace qorgen
