/*
 * Draws the fixed frame of the first page and the two values that vary, the date and the project
 * name. DrawCover paints on the last page the document has, so it has to run while the cover is
 * still the only page. Positions are virtual units, half a point each, counted down from the top.
 * Bars and box come first, then rules, then texts, because later painting covers earlier.
 */
#include "common/runlog.h"
#include "report_admin.h"
#include "report_draw.h"
#include "report_pdf.h"

namespace tolvek {

namespace {

constexpr const char *kIntroduction =
    "This report demonstrates compliance with specific aspects of Part L of the Building "
    "Regulations. Compliance with all aspects of Part L is a legal requirement. Demonstration of "
    "how compliance with every aspect is achieved may be sought from the Building Control "
    "Authority.";

// A full-width rule of the cover at virtual y.
void Rule(const PdfPage &page, double width, double y) {
  page.SetLineWidth(width);
  pHPDF_draw_line(page, 56, y, 1134, y);
}

void FilledRect(const PdfPage &page, const Rgb &colour, double y1, double y2) {
  SetFill(page, colour);
  pHPDF_draw_rect(page, 56, y1, 1134, y2);
  page.Fill();
}

} // namespace

void DrawCover(PdfDoc &doc, const RUVO &store, int generalIndex) {
  const PdfPage page = doc.LastPage();
  HPDF_Font regular = doc.Regular();
  HPDF_Font bold = doc.Bold();
  // The third bar ends at 1157, the y from which PDF_Report starts the fabric section, so the two
  // have to change together.
  for (const auto &bar : {std::pair<double, double>{378, 414}, {721, 759}, {1119, 1157}})
    FilledRect(page, kHeadingGrey, bar.first, bar.second);
  FilledRect(page, kCoverBox, 244, 359);
  SetStroke(page, kBlack);
  Rule(page, 0.6, 244);
  Rule(page, 1.0, 322);
  Rule(page, 1.0, 362);

  SetFill(page, kBlack);
  VText(page, bold, 28, 84, 105, "TOLVEK Output Document");
  VText(page, regular, 14, 84, 142,
        "Compliance Assessment with the Building Regulations (Ireland) TGD-Part L 2017");
  SetFill(page, kCoverBlue);
  TextInRect(page, bold, 9, static_cast<double>(vX(84)), static_cast<double>(vY(155)),
             static_cast<double>(vX(1134)), static_cast<double>(vY(406)), kIntroduction,
             HPDF_TALIGN_JUSTIFY);
  SetFill(page, kWhite);
  VText(page, bold, 12, 84, 404, "Administrative information");
  VText(page, bold, 12, 84, 749,
        "Primary Energy Consumption, CO2 Emissions, and Renewable Energy Ratio");
  VText(page, bold, 12, 84, 1147, "Heat Transmission through Building Fabric");
  SetFill(page, kBlack);
  VText(page, bold, 11, 84, 348, "Date:");
  std::string date = Ahora();
  // The line end would otherwise be drawn as part of the text; back() needs a text that is not
  // empty.
  if (!date.empty() && date.back() == '\n')
    date.pop_back();
  VText(page, regular, 11, 144, 348, date);
  VText(page, bold, 30, 88, 304, ProjectNameShown(store.Vtext(generalIndex, "P-NAME")));
}

} // namespace tolvek
