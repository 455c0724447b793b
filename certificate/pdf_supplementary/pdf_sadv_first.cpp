// The supplementary report's first page: title, colour key, building.
#include "common/buildingtype.h"
#include "pdf/pdfdraw.h"
#include "pdf_sadv_work.h"

namespace qorgen {

namespace {
constexpr std::size_t kNameLength = 30;

// Leaves the fill colour changed. Text is painted with the fill colour too, so set it again before
// writing.
void FillRect(const PdfPage &page, double r, double g, double b, double x, double y, double w,
              double h) {
  page.SetRGBFill(r, g, b);
  page.Rectangle(x, y, w, h);
  page.Fill();
}

void StrokeLine(const PdfPage &page, double width, double y) {
  page.SetLineWidth(width);
  page.MoveTo(28, y);
  page.LineTo(567, y);
  page.Stroke();
}
} // namespace

// Draws at fixed positions in points on the page that is already last, and leaves work.data alone,
// so the flow position Y is the caller's to set.
void SadvFirstPage(const PROJECT &project, SadvWork &work, const std::string &now) {
  const PdfPage page = work.doc.LastPage();
  const HPDF_Font r = work.regular, b = work.bold;
  // The bars go down first because later painting covers earlier; text drawn before them would
  // vanish.
  FillRect(page, 0, 0, 0, 28, 750, 539, 63);
  FillRect(page, 0.3, 0.3, 0.3, 28, 576.5, 539, 22);
  FillRect(page, 0.937, 0.953, 0.937, 28, 661.5, 539, 57.5);
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
  StrokeLine(page, 0.6, 719);
  StrokeLine(page, 1, 680);
  StrokeLine(page, 1, 660);

  // White is for the three texts on dark bars: baselines 782.5 and 761.5 lie in the bar from 750
  // to 813, and 582.5 in the one from 576.5 to 598.5.
  page.SetRGBFill(1, 1, 1);
  ShowTextAt(page, r, 24, 42, 782.5, "Supplementary Report");
  ShowTextAt(page, r, 14, 42, 761.5, "Not for Official Submission");
  ShowTextAt(page, b, 13, 42, 582.5, "Key to colour codes used in this report");
  // Each key line is written in the colour it explains: green, blue, then grey, the same three
  // that pSetContentColour chooses between.
  page.SetRGBFill(0, 0.45, 0);
  ShowTextAt(page, b, 9, 50, 563.5, "Included by the calculation");
  page.SetRGBFill(0, 0, 0.45);
  ShowTextAt(page, b, 9, 50, 553.5, "Included by the user");
  page.SetRGBFill(0.4, 0.4, 0.4);
  ShowTextAt(page, b, 9, 50, 543.5, "Excluded by the user");

  page.SetRGBFill(0, 0, 0);
  ShowTextAt(page, b, 12, 42, 724, "Building name");
  ShowTextAt(page, b, 11, 400, 724, "Date:");
  ShowTextAt(page, b, 11, 42, 667, "Building type:");
  ShowTextAt(page, r, 11, 430, 724, now);
  ShowTextAt(page, r, 11, 42.5, 636,
             "This report lists recommendations for energy-efficiency improvements to the "
             "building.");
  const RUVO &store = project.store;
  const int g = project.general_index;
  ShowTextAt(page, r, 11, 116, 667, BuildingTypeText(store.Vcodid(g, "B-TYPE")));
  const std::string name = WithoutEnclosingQuotes(store.Vtext(g, "P-NAME"));
  // The limit counts bytes; a shorter name is drawn whole.
  ShowTextAt(page, b, 30, 44, 689, name.substr(0, kNameLength));
}

} // namespace qorgen
