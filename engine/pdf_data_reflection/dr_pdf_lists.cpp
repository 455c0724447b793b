// The lists of used constructions and glazings and the notes box of the data
// reflection's first page.
#include "dr_pdf_report.h"
#include "dr_pdf_tables.h"
#include "records/code_ids.h"

namespace {

// Draws the used constructions and glazings as two row tables side by side on the document's last
// page, then the notes box. DrMarkUsedInGeometry has to run first for its marks to count here. The
// used counts passed in are capped and size the grids, while UsedRows walks the records and hands
// the table builder one DATA per row. Constructions print their overflow note at once; DrGlazings
// returns its overflow, which DrFirstPageNotes takes to print inside the box.
constexpr int kMostConstructions = 27;
// With its heading a full table has 21 rows of 16 sy; from y 491 it ends at 155 at a scale of 1,
// just above the notes box at 146.
constexpr int kMostGlazings = 20;
constexpr std::size_t kNameLength = 40;

// The glazing note stands inside the notes box, clear of its band.
constexpr double kGlazingNoteX = 755;
constexpr double kGlazingNoteY = 113;

using RowCells = void (*)(DrReport &, int object, DATA &);
using RowBuilder = void (*)(const PdfPage &, double, double, double, double, HPDF_Font, double,
                            const DATA &, int, int);

// The cells go in the order of the layout's headings, so the two must change together.
void ConstructionCells(DrReport &report, const int object, DATA &row) {
  const RUVO &ruvo = report.Store();
  report.cells.Text(row, DrCutName(ruvo.ObjectAt(object).name, kNameLength));
  report.cells.Text(row, ruvo.Vtext(object, "U-VALUE"));
  report.cells.Text(row, ruvo.Vtext(object, "U-VALUE-CORR"));
  report.cells.Number(row, ruvo.V1lnum(object, "CM", 1)); // kJ/m2K
  report.cells.Text(row, ruvo.Vtext(object, "METAL-CLADDING"));
}

void GlazingCells(DrReport &report, const int object, DATA &row) {
  const RUVO &ruvo = report.Store();
  report.cells.Text(row, DrCutName(ruvo.ObjectAt(object).name, kNameLength));
  report.cells.Text(row, ruvo.Vtext(object, "U-VALUE"));
  report.cells.Text(row, ruvo.Vtext(object, "TOT-SOL-TRANS"));
  report.cells.Text(row, ruvo.Vtext(object, "LIG-SOL-TRANS"));
}

// The used records of the list in order, one table row each, up to shown.
template <typename Records>
void UsedRows(DrReport &report, const Records &records, const CodeWord &used, int shown, double x,
              RowCells cells, RowBuilder builder) {
  const RUVO &ruvo = report.Store();
  int n = 0;
  for (const auto &record : records) {
    const int object = record.ObjectIndex();
    if (!DrIsUsed(ruvo, object, used))
      continue;
    // Row 1 draws the grid for shown + 1 rows, so a record past shown would have no row; with
    // shown 0 nothing is drawn.
    if (++n > shown)
      return;
    DATA row;
    cells(report, object, row);
    builder(report.doc.LastPage(), x, 491, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize,
            row, n, shown + 1);
  }
}

} // namespace

void DrConstructions(DrReport &report, const int used) {
  const PdfPage page = report.doc.LastPage();
  int shown = used;
  if (used > kMostConstructions) {
    DrMoreNote(page, report.doc.Bold(), 334, 30, used - kMostConstructions,
               " more constructions in this project which could not be displayed");
    shown = kMostConstructions;
  }
  if (shown > 0)
    DrBand(page, report.doc.Bold(), 332, 509, 414, "Envelope/Door constructions");
  UsedRows(report, report.project.constructions, kConstructionUsed, shown, 332, ConstructionCells,
           HPDF_table_Constructions);
}

int DrGlazings(DrReport &report, const int used) {
  const int shown = used > kMostGlazings ? kMostGlazings : used;
  if (shown > 0)
    DrBand(report.doc.LastPage(), report.doc.Bold(), 753, 509, 414,
           "Window/Rooflight constructions");
  UsedRows(report, report.project.glasses, kGlassUsed, shown, 753, GlazingCells,
           HPDF_table_Glazings);
  // With 23 used, 20 are shown and 3 are left for the note.
  return used - shown;
}

void DrFirstPageNotes(DrReport &report, const int glazingsLeftOut) {
  const PdfPage page = report.doc.LastPage();
  // The box is drawn before the note because later painting on a PDF page covers earlier painting.
  DrNotesBox(page, report.doc.Bold(), 753, 146, 414, 103);
  if (glazingsLeftOut > 0)
    DrMoreNote(page, report.doc.Bold(), kGlazingNoteX, kGlazingNoteY, glazingsLeftOut,
               " more glazings in this project which could not be displayed");
}
