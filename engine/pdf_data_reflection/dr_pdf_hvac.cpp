// The HVAC pages of the data reflection: every system that serves a zone,
// three to a page, continuation pages without band.
#include <algorithm>

#include "dr_pdf_report.h"
#include "dr_pdf_system_cells.h"
#include "dr_pdf_tables.h"
#include "pdf/pdfdraw.h"

namespace {

// Draws the HVAC systems that serve at least one zone, three columns to a page, on pages added to
// the report. A first pass collects those systems, because the band's width and each page's column
// count depend on their number. The loop then queries one system's cells at a time and draws them
// as one column, adding a page at the fourth system, the seventh and so on. With none listed, the
// first page still gets its title and notes box.
constexpr int kPerPage = 3;
constexpr double kLabelWidth = 167;
constexpr double kColumnWidth = 325;
const char *const kTitle = "Heating, ventilation, and air conditioning systems";

// A title without band (no systems, or a continuation page).
void Title(const PdfPage &page, HPDF_Font bold, const std::string &title) {
  page.SetRGBFill(0, 0, 0);
  ShowTextAt(page, bold, 12, 27, 804, title);
}

void Notes(const PdfPage &page, HPDF_Font bold) { DrNotesBox(page, bold, 25, 146, 1142, 103); }

} // namespace

void DrHvacPages(DrReport &report, const PROJECTTables &tables) {
  const PdfPage first = report.doc.AddPage();
  std::vector<const HVAC *> listed;
  for (const HVAC &hvac : report.project.hvacs)
    if (!hvac.zones.empty())
      listed.push_back(&hvac);
  const int n = static_cast<int>(listed.size());

  const HPDF_Font bold = report.doc.Bold();
  if (n >= 1)
    DrBand(first, bold, 25, 817, kLabelWidth + kColumnWidth * std::min(n, kPerPage), kTitle);
  else
    Title(first, bold, kTitle);
  Notes(first, bold);

  for (int k = 0; k < n; ++k) {
    DATA cells;
    cells.texts =
        DrHvacCells(report.Store(), tables, listed[static_cast<std::size_t>(k)]->ObjectIndex(),
                    report.Compliance());
    const int p = k / kPerPage;
    const int c = k % kPerPage;
    if (k >= kPerPage && c == 0) {
      const PdfPage next = report.doc.AddPage();
      Title(next, bold, std::string(kTitle) + " - continued");
      Notes(next, bold);
    }
    // With five systems the second page gets min(3, 5 - 3) = 2 columns; column 0 draws the grid,
    // so the count must be right from the first call.
    HPDF_table_HVAC(report.doc.LastPage(), 25, 799, kDrScale, kDrScale, report.doc.Regular(),
                    kDrTextSize, cells, c, std::min(kPerPage, n - kPerPage * p));
  }
}
