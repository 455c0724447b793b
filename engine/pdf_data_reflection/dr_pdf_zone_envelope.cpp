// The lower part of a zone page: shell and core, the junction psi values, the
// envelope elements (ten on the zone page, ten more on a continuation page),
// windows, doors, the notice of user-defined thermal bridges and the notes.
#include <algorithm>

#include "dr_pdf_report.h"
#include "dr_pdf_tables.h"
#include "dr_pdf_zone_cells.h"
#include "pdf/pdfdraw.h"

namespace {

// Draws the lower part of a zone page, with each step taking its texts from the cell builders and
// handing them to a table drawer. Envelopes has to run before the windows and doors because it
// counts them over all walls. It may also add a page, and since the later steps ask for the last
// page, windows, doors, the bridge notice and the notes then land on the continuation page. Shell
// and junctions are drawn first and so stay on the page that was last on entry.
constexpr int kWallsPerPage = 10;
constexpr int kMostWalls = 20;
constexpr int kMostWindows = 10;
constexpr int kMostDoors = 5;
constexpr double kLabelWidth = 92;
constexpr double kColumnWidth = 105;

// The width of a column table's band: the label column and n value columns.
double BandWidth(int n) { return kLabelWidth + kColumnWidth * n; }

DATA Record(std::vector<std::string> cells) {
  DATA data;
  data.texts = std::move(cells);
  return data;
}

void Title(const PdfPage &page, HPDF_Font bold, const std::string &title) {
  // The fill colour is page state that earlier drawing may have changed, so it is set before the
  // text.
  page.SetRGBFill(0, 0, 0);
  ShowTextAt(page, bold, 12, 27, 447, title);
}

// What the walls hold, the objects beyond the tables' capacities included.
struct Totals {
  int windows = 0;
  int doors = 0;
  // Bridges of the walls themselves and of their windows and doors.
  int bridges = 0;
};

void Count(const WALL &wall, Totals &totals) {
  totals.windows += static_cast<int>(wall.windows.size());
  totals.doors += static_cast<int>(wall.doors.size());
  totals.bridges += static_cast<int>(wall.bridges.size());
  for (const WINDOW &window : wall.windows)
    totals.bridges += static_cast<int>(window.bridges.size());
  for (const DOOR &door : wall.doors)
    totals.bridges += static_cast<int>(door.bridges.size());
}

void ShellAndJunctions(DrReport &report, const PdfPage &page, int zone) {
  const HPDF_Font bold = report.doc.Bold();
  DrBand(page, bold, 936, 521, 231, "Shell & core");
  const DATA shell = Record(DrZoneShellCells(report.Store(), zone, report.Compliance()));
  HPDF_table_Zone_Shell(page, 936, 503, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize,
                        shell);
  // 0xA0: the no-break space of WinAnsiEncoding.
  DrBand(page, bold, 936, 680, 231, "Thermal bridges\xA0Psi values [W/mK]");
  const DATA bridges = Record(DrZoneBridgeCells(report.Store(), zone));
  HPDF_table_Zone_ThermalBridges(page, 936, 662, kDrScale, kDrScale, report.doc.Regular(), bold,
                                 kDrTextSize, bridges);
}

// The envelope columns, a continuation page for walls past the tenth; the
// totals of every wall.
Totals Envelopes(DrReport &report, const ZONE &zone) {
  const RUVO &ruvo = report.Store();
  const HPDF_Font bold = report.doc.Bold();
  // The number of walls to draw, lowered to kMostWalls once the continuation page opens.
  int walls = static_cast<int>(zone.walls.size());
  if (walls >= 1)
    DrBand(report.doc.LastPage(), bold, 25, 460, BandWidth(std::min(walls, kWallsPerPage)),
           "Envelopes");
  else
    Title(report.doc.LastPage(), bold, "Envelopes");

  Totals totals;
  // Runs over all walls, not just the drawn ones, so that Count also sees those past the
  // twentieth.
  for (int i = 0; i < static_cast<int>(zone.walls.size()); ++i) {
    const WALL &wall = zone.walls[static_cast<std::size_t>(i)];
    Count(wall, totals);
    // Reached only with an eleventh wall; exactly ten walls add no page.
    if (i == kWallsPerPage) {
      const PdfPage next = report.doc.AddPage();
      Title(next, bold, "Envelopes - continued");
      // With 23 walls the note reports 3, walls becomes 20 and the new page gets 10 columns.
      if (walls > kMostWalls) {
        DrMoreNote(next, bold, 27, 333, walls - kMostWalls,
                   " more envelopes in this zone which could not be displayed");
        walls = kMostWalls;
      }
    }
    // Not a break: the remaining walls are still counted.
    if (i >= walls)
      continue;
    const DATA cells = Record(DrEnvelopeCells(ruvo, wall.ObjectIndex()));
    const bool first = i < kWallsPerPage;
    // The last two arguments are the column on this page and the page's number of columns. With 13
    // walls, i = 12 is column 2 of 3 on the continuation page.
    HPDF_table_Envelopes(report.doc.LastPage(), 25, 442, kDrScale, kDrScale, report.doc.Regular(),
                         kDrTextSize, cells, first ? i : i - kWallsPerPage,
                         first ? std::min(walls, kWallsPerPage) : walls - kWallsPerPage);
  }
  return totals;
}

// The notice of objects past the capacity and the band; the count shown.
int Heading(DrReport &report, int total, int most, double noticeY, double bandTop, const char *kind,
            const char *title) {
  const PdfPage page = report.doc.LastPage();
  if (total > most) {
    // 14 windows with room for 10 give a note of 4 and a returned count of 10.
    DrMoreNote(page, report.doc.Bold(), 27, noticeY, total - most,
               std::string(" more ") + kind + " in this zone which could not be displayed");
    total = most;
  }
  // With nothing to show there is no band, and the caller then draws no columns.
  if (total >= 1)
    DrBand(page, report.doc.Bold(), 25, bandTop, BandWidth(total), title);
  return total;
}

void Windows(DrReport &report, const ZONE &zone, int total) {
  int n = 0;
  for (const WALL &wall : zone.walls)
    for (const WINDOW &window : wall.windows) {
      // n runs on across walls, and total is the capped count from Heading, so this leaves both
      // loops once the table is full.
      if (n == total)
        return;
      const DATA cells =
          Record(DrWindowCells(report.Store(), window.ObjectIndex(), wall.ObjectIndex()));
      // n++ passes the current column and then moves on to the next.
      HPDF_table_Windows(report.doc.LastPage(), 25, 309, kDrScale, kDrScale, report.doc.Regular(),
                         kDrTextSize, cells, n++, total);
    }
}

void Doors(DrReport &report, const ZONE &zone, int total) {
  int n = 0;
  for (const WALL &wall : zone.walls)
    for (const DOOR &door : wall.doors) {
      // Same stop as in Windows, at the capped number of doors.
      if (n == total)
        return;
      const DATA cells =
          Record(DrDoorCells(report.Store(), door.ObjectIndex(), wall.ObjectIndex()));
      HPDF_table_Doors(report.doc.LastPage(), 25, 128, kDrScale, kDrScale, report.doc.Regular(),
                       kDrTextSize, cells, n++, total);
    }
}

} // namespace

void DrZoneEnvelope(DrReport &report, const ZONE &zone) {
  ShellAndJunctions(report, report.doc.LastPage(), zone.ObjectIndex());
  const Totals totals = Envelopes(report, zone);
  // Heading is an argument, so its notice and band are drawn before the first column, and its
  // result limits the columns.
  Windows(
      report, zone,
      Heading(report, totals.windows, kMostWindows, 152, 327, "windows", "Windows & rooflights"));
  Doors(report, zone, Heading(report, totals.doors, kMostDoors, 35, 146, "doors", "Doors"));

  // Fetched again here because Envelopes may have added a page.
  const PdfPage page = report.doc.LastPage();
  const HPDF_Font bold = report.doc.Bold();
  if (totals.bridges >= 1) {
    page.SetRGBFill(0, 0, 0);
    ShowTextAt(page, bold, 10, 753, 470,
               "There are " + std::to_string(totals.bridges) +
                   " user-defined thermal bridges in this zone which could not be displayed");
  }
  DrNotesBox(page, bold, 687, 146, 480, 103);
}
