#pragma once
#include <string>

#include "pdf/pdfdoc.h"
#include "pdf_main_output/DATA.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"

// The cell texts of the data-reflection tables, composed one at a time: the
// text is emptied, the value written (a text unchanged, a number in default
// stream formatting) and the result appended to the record's texts.
class DrCellStream {
public:
  void Text(DATA &data, const std::string &value);
  void Number(DATA &data, double value);

private:
  std::string text_;
};

// What the sections of the data-reflection report share: the document with
// its page list and fonts, the project and the cell-text stream.
struct DrReport {
  PdfDoc &doc;
  PROJECT &project;
  DrCellStream cells;

  const RUVO &Store() const { return project.ruvo; }
  int General() const { return project.generalIndex; }
  int Compliance() const { return project.complianceIndex; }
};

// The drawing size of every table, its scale and text size.
inline constexpr double kDrScale = 1;
inline constexpr double kDrTextSize = 9;

// A section band: a grey bar 18 high below (x, top), w wide, a black rule
// along its top edge and the title in Helvetica-Bold 12.
void DrBand(const PdfPage &page, HPDF_Font bold, double x, double top, double w,
            const std::string &title);
// The band "Notes" and an empty box h high below it.
void DrNotesBox(const PdfPage &page, HPDF_Font bold, double x, double top, double w, double h);
// A note on what a list could not show: "There are ", the number and the
// ending, in Helvetica-Bold 11 at (x, y).
void DrMoreNote(const PdfPage &page, HPDF_Font bold, double x, double y, int more,
                const std::string &ending);

// True when the construction or glazing object holds the mark "YES" of
// USED-IN-GEOMETRY (the word's id given by the code word).
bool DrIsUsed(const RUVO &ruvo, int object, const CodeWord &used);

// The text without its double quotes, cut to its first n characters.
std::string DrCutName(const std::string &text, std::size_t n);

// The sections, in the report's order.
void DrTitleBlock(DrReport &report);
void DrProjectTables(DrReport &report);
void DrMarkUsedInGeometry(PROJECT &project);
// The summary of objects; gives the numbers of used constructions and glazings.
struct DrUsedCounts {
  int constructions = 0;
  int glazings = 0;
};
DrUsedCounts DrSummary(DrReport &report);
void DrServices(DrReport &report);
void DrConstructions(DrReport &report, int used);
// Gives the number of used glazings the list could not show.
int DrGlazings(DrReport &report, int used);
void DrFirstPageNotes(DrReport &report, int glazingsLeftOut);
// The hot-water, solar, photovoltaic, CHP and wind page.
void DrSystemsPage(DrReport &report);
// The HVAC pages; the type flag tables say which systems heat and cool.
void DrHvacPages(DrReport &report, const PROJECTTables &tables);
// A page for every zone served by an HVAC system, in the systems' order.
void DrZonePages(DrReport &report);
// The lower part of a zone page: shell and core, thermal bridges,
// envelopes, windows, doors and notes; may add one continuation page.
void DrZoneEnvelope(DrReport &report, const ZONE &zone);
