// The systems page of the data reflection: hot-water generators with their
// solar thermal systems, photovoltaic systems, the first CHP generator, wind
// generators and the notes box.
#include "dr_pdf_report.h"
#include "dr_pdf_system_cells.h"
#include "dr_pdf_tables.h"
#include "records/code_ids.h"

namespace {

// The limits follow from the room on the page. Five generators make a table 112 + 5 x 206 = 1142
// wide, from x 25 to 1167, and ten fill two such tables one above the other.
constexpr int kMostGenerators = 10;
constexpr int kGeneratorsPerRow = 5;
constexpr int kMostSolar = 3;
constexpr int kMostPhotovoltaic = 2;
constexpr int kMostWind = 3;

// Label column and value column widths of the column tables.
constexpr double kHwsLabel = 112, kHwsColumn = 206;
// Three solar columns end at the same right edge: 568 + 98 + 3 x 167 = 1167.
constexpr double kSesLabel = 98, kSesColumn = 167;
constexpr double kPvsLabel = 74, kPvsColumn = 217;
// Three wind columns do too: 554 + 97 + 3 x 172 = 1167. Raising a limit or a width needs a new
// look at these sums.
constexpr double kWindLabel = 97, kWindColumn = 172;
constexpr double kChpWidth = 335;

// Takes the cells by value and moves them in, so a temporary list is not copied. The record's
// other members keep their defaults.
DATA Record(std::vector<std::string> cells) {
  DATA data;
  data.texts = std::move(cells);
  return data;
}

bool Activated(const RUVO &ruvo, const DHW_GENERATOR &generator) {
  return ruvo.Vcod(generator.ObjectIndex(), "ACTIVATED") == kDhwActivated.word;
}

// Works in two passes: the first counts the activated generators, which fixes the band widths and
// the split into tables, the second draws one column per activated generator. With none activated,
// the band is still drawn, as wide as the label column.
void HotWater(DrReport &report, const PdfPage &page) {
  const RUVO &ruvo = report.Store();
  const HPDF_Font bold = report.doc.Bold();
  int count = 0;
  for (const DHW_GENERATOR &generator : report.project.dhwGenerators)
    count += Activated(ruvo, generator) ? 1 : 0;
  // The note needs the full count, so it is drawn before the count is cut: 12 activated generators
  // give "There are 2 more" and leave 10 to draw.
  if (count > kMostGenerators) {
    DrMoreNote(page, bold, 27, 365, count - kMostGenerators,
               " more hot water systems in this project which could not be displayed");
    count = kMostGenerators;
  }
  // Seven generators give a full upper band and a lower one 112 + 2 x 206 = 524 wide.
  if (count > kGeneratorsPerRow) {
    DrBand(page, bold, 25, 817, kHwsLabel + kHwsColumn * kGeneratorsPerRow, "Hot water systems");
    DrBand(page, bold, 25, 588, kHwsLabel + kHwsColumn * (count - kGeneratorsPerRow),
           "Hot water systems - continued");
  } else {
    DrBand(page, bold, 25, 817, kHwsLabel + kHwsColumn * count, "Hot water systems");
  }

  // Counts drawn columns, not list positions: skipped generators do not advance it, so no column
  // stays empty.
  int k = 0;
  for (const DHW_GENERATOR &generator : report.project.dhwGenerators) {
    if (k == count)
      break;
    if (!Activated(ruvo, generator))
      continue;
    const DATA cells = Record(DrHwsCells(ruvo, generator.ObjectIndex()));
    // The builder is told the columns of the table it draws in, not the overall count. With 7
    // generators, k = 6 goes to the lower table as column 1 of 2.
    if (count <= kGeneratorsPerRow)
      HPDF_table_HWS(page, 25, 799, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells, k,
                     count);
    else if (k < kGeneratorsPerRow)
      HPDF_table_HWS(page, 25, 799, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells, k,
                     kGeneratorsPerRow);
    else
      HPDF_table_HWS(page, 25, 570, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells,
                     k - kGeneratorsPerRow, count - kGeneratorsPerRow);
    ++k;
  }
}

// Solar systems hang under their generators, and those of a generator that is not activated are
// left out of both the count and the drawing. The two passes must apply the same test, or the
// columns would not match the band.
void Solar(DrReport &report, const PdfPage &page) {
  const RUVO &ruvo = report.Store();
  const HPDF_Font bold = report.doc.Bold();
  int count = 0;
  for (const DHW_GENERATOR &generator : report.project.dhwGenerators)
    if (Activated(ruvo, generator))
      count += static_cast<int>(generator.solarSystems.size());
  if (count > kMostSolar) {
    DrMoreNote(page, bold, 570, 200, count - kMostSolar,
               " more solar energy systems in this project which could not be displayed");
    count = kMostSolar;
  }
  if (count < 1)
    return;
  DrBand(page, bold, 568, 359, kSesLabel + kSesColumn * count, "Solar energy systems");
  // Runs on across generators: with two systems on the first, the second generator's first system
  // takes column 2.
  int k = 0;
  for (const DHW_GENERATOR &generator : report.project.dhwGenerators) {
    if (!Activated(ruvo, generator))
      continue;
    for (const SES &system : generator.solarSystems) {
      // Returns rather than breaks, since a break would leave only the inner loop.
      if (k == count)
        return;
      const DATA cells = Record(DrSesCells(ruvo, system.ObjectIndex(), generator.ObjectIndex()));
      HPDF_table_SES(page, 568, 341, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells,
                     k, count);
      ++k;
    }
  }
}

void Photovoltaic(DrReport &report, const PdfPage &page) {
  const std::vector<PVS> &systems = report.project.pvSystems;
  // Photovoltaic systems come from the project's own list and are not filtered, so the index is
  // the column number as well.
  int count = static_cast<int>(systems.size());
  if (count > kMostPhotovoltaic) {
    DrMoreNote(page, report.doc.Bold(), 27, 232, count - kMostPhotovoltaic,
               " more photovoltaic systems in this project which could not be displayed");
    count = kMostPhotovoltaic;
  }
  if (count < 1)
    return;
  DrBand(page, report.doc.Bold(), 25, 359, kPvsLabel + kPvsColumn * count, "Photovoltaic systems");
  for (int i = 0; i < count; ++i) {
    const DATA cells =
        Record(DrPvsCells(report.Store(), systems[static_cast<std::size_t>(i)].ObjectIndex()));
    HPDF_table_PVS(page, 25, 341, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells, i,
                   count);
  }
}

// The first CHP generator only; the others are not mentioned.
void Chp(DrReport &report, const PdfPage &page) {
  // Guards the front() call below, which needs a list that is not empty.
  if (report.project.chpGenerators.empty())
    return;
  DrBand(page, report.doc.Bold(), 25, 226, kChpWidth,
         "Combined cooling, heating, and power generators");
  const DATA cells =
      Record(DrChpCells(report.Store(), report.project.chpGenerators.front().ObjectIndex()));
  HPDF_table_CHP(page, 25, 208, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells);
}

void Wind(DrReport &report, const PdfPage &page) {
  const std::vector<WIND_GENERATOR> &generators = report.project.windGenerators;
  // Same scheme as the photovoltaic systems: note first, then the cut, then one column per
  // generator. An empty list draws neither band nor table.
  int count = static_cast<int>(generators.size());
  if (count > kMostWind) {
    DrMoreNote(page, report.doc.Bold(), 660, 83, count - kMostWind,
               " more wind generators in this project which could not be displayed");
    count = kMostWind;
  }
  if (count < 1)
    return;
  DrBand(page, report.doc.Bold(), 554, 194, kWindLabel + kWindColumn * count, "Wind generators");
  for (int i = 0; i < count; ++i) {
    const DATA cells =
        Record(DrWindCells(report.Store(), generators[static_cast<std::size_t>(i)].ObjectIndex()));
    HPDF_table_WindGens(page, 554, 176, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize,
                        cells, i, count);
  }
}

} // namespace

// The sections have fixed places on one new page, so a section without objects leaves its space
// blank and the others do not move up. The notes box ends at x 430 + 737 = 1167, in line with the
// tables above it.
void DrSystemsPage(DrReport &report) {
  const PdfPage page = report.doc.AddPage();
  HotWater(report, page);
  Solar(report, page);
  Photovoltaic(report, page);
  Chp(report, page);
  Wind(report, page);
  DrNotesBox(page, report.doc.Bold(), 430, 77, 737, 34);
}
