// The title block and the five project tables of the data reflection's first
// page, all from the GENERAL and COMPLIANCE objects.
#include <string>
#include <vector>

#include "common/auxiliar.h"
#include "common/buildingtype.h"
#include "common/runlog.h"
#include "dr_pdf_report.h"
#include "dr_pdf_tables.h"
#include "driver/korval.h"
#include "pdf/markertext.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdflinewrap.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

constexpr std::size_t kProjectNameLength = 48;
constexpr double kValueGap = 5; // between a title-block label and its value

// The project name's cell: from its label to 10 points before "Building
// type:", within the name band (points).
constexpr double kNameSize = 18;
constexpr double kNameBaseline = 758;
constexpr double kNameRight = 416;
constexpr double kBandBottom = 752;
constexpr double kBandTop = 774;
constexpr double kBandPadding = 1;
constexpr double kNameLeading = 1.1; // line to line, over the size
constexpr double kNameSizeStep = 0.5;
constexpr double kSmallestNameSize = 4;
const std::string kNameWrapEnd = "\xB7$%***";

// A label in Helvetica-Bold and its value in Helvetica of the same size,
// 5 points after the label's end.
void LabelAndValue(const PdfDoc &doc, double size, double x, double y, const std::string &label,
                   const std::string &value) {
  const PdfPage page = doc.LastPage();
  const HPDF_Point end = ShowTextAt(page, doc.Bold(), size, x, y, label);
  ShowTextAt(page, doc.Regular(), size, end.x + kValueGap, y, ShownValue(value));
}

// Glyph height from the lowest foot to the highest top of the font, over
// the size.
double GlyphHeight(HPDF_Font font) {
  return (HPDF_Font_GetAscent(font) - HPDF_Font_GetDescent(font)) / 1000.0;
}

// The project name after its label: at 18 on the label's baseline when it
// fits the cell, else at the largest size at which its lines, wrapped at
// blanks, fit the cell's width and the band's height, centred in the band.
void ProjectName(const PdfDoc &doc, const std::string &name) {
  const PdfPage page = doc.LastPage();
  const HPDF_Font font = doc.Regular();
  const HPDF_Point end =
      ShowTextAt(page, doc.Bold(), kNameSize, 27, kNameBaseline, "Project name:");
  const double left = end.x + kValueGap;
  const double width = kNameRight - left;
  const std::string value = ShownValue(name);
  if (TextWidth(font, kNameSize, value) <= width) {
    ShowTextAt(page, font, kNameSize, left, kNameBaseline, value);
    return;
  }
  const double room = kBandTop - kBandBottom - 2 * kBandPadding;
  std::vector<std::string> lines;
  double size = kNameSize;
  for (;;) {
    lines.clear();
    PdfWrapText(width, font, size, value, kNameWrapEnd, lines);
    const double height = (lines.size() - 1) * kNameLeading * size + GlyphHeight(font) * size;
    if (height <= room || size - kNameSizeStep < kSmallestNameSize)
      break;
    size -= kNameSizeStep;
  }
  const double blockHeight = (lines.size() - 1) * kNameLeading * size + GlyphHeight(font) * size;
  double baseline =
      (kBandTop + kBandBottom + blockHeight) / 2 - HPDF_Font_GetAscent(font) * size / 1000;
  for (const std::string &line : lines) {
    ShowTextAt(page, font, size, left, baseline, line);
    baseline -= kNameLeading * size;
  }
}

} // namespace

void DrTitleBlock(DrReport &report) {
  const PdfDoc &doc = report.doc;
  const PdfPage page = doc.LastPage();
  const RUVO &ruvo = report.Store();
  const int general = report.General();

  page.SetRGBFill(0, 0, 0);
  page.Rectangle(25, 796, 1142, 22);
  page.Fill();
  page.SetRGBFill(1, 1, 1);
  ShowTextAt(page, doc.Bold(), 16, 419, 801,
             "KORVALIE Data Reflection Report \x97 Actual Building");
  page.SetRGBFill(0, 0, 0);
  LabelAndValue(doc, 11, 514, 781, "Date:", Ahora());

  page.SetRGBFill(0.937, 0.953, 0.937);
  page.Rectangle(25, 752, 1142, 22);
  page.Fill();
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(0.6);
  HPDF_draw_line(page, 25, 774, 1167, 774);
  HPDF_draw_line(page, 25, 752, 1167, 752);

  ProjectName(doc, DrCutName(ruvo.Vtext(general, "P-NAME"), kProjectNameLength));
  LabelAndValue(doc, 12, 426, 759,
                "Building type:", BuildingTypeText(ruvo.Vcodid(general, "B-TYPE")));
  // BUILDING-AREA not given: the served zones' area the engine calculated.
  const bool areaGiven = ruvo.Vnum(general, "BUILDING-AREA") != kNotGiven;
  LabelAndValue(doc, 12, 961, 759, "Building area [m2]:",
                ruvo.Vtext(general, areaGiven ? "BUILDING-AREA" : "BUILDING-AREA-CALC"));
}

void DrProjectTables(DrReport &report) {
  const PdfDoc &doc = report.doc;
  const PdfPage page = doc.LastPage();
  const HPDF_Font font = doc.Regular();
  const RUVO &ruvo = report.Store();
  const int g = report.General();
  const int c = report.Compliance();
  DrCellStream &cells = report.cells;
  const bool noCertificate = ruvo.Vcodid(c, "EPC-TYPE") == kNoCertificate;
  const auto unquoted = [&](DATA &data, const char *keyword) {
    cells.Text(data, StripQuotes(ruvo.Vtext(g, keyword)));
  };
  const auto stored = [&](DATA &data, int object, const char *keyword) {
    cells.Text(data, ruvo.Vtext(object, keyword));
  };
  // "-" on a run without a certificate, else the value.
  const auto certified = [&](DATA &data, const char *keyword, bool quotesRemoved) {
    if (noCertificate)
      cells.Text(data, "-");
    else if (quotesRemoved)
      unquoted(data, keyword);
    else
      stored(data, g, keyword);
  };

  DATA general;
  for (const char *keyword :
       {"B-ADDRESS-0", "B-ADDRESS-1", "B-ADDRESS-2", "B-ADDRESS-3", "B-COUNTY", "B-POSTCODE"})
    unquoted(general, keyword);
  // Not given: the words of the other data reflections.
  if (ruvo.Vnum(g, "BUILDING-AREA") == kNotGiven)
    cells.Text(general, "Not provided");
  else
    stored(general, g, "BUILDING-AREA");
  stored(general, g, "WEATHER");
  stored(general, g, "BUILD-ORIENTATION");
  cells.Text(general, "-");
  certified(general, "NOS-LEVEL", false);
  DrBand(page, doc.Bold(), 25, 722, 376, "General");
  HPDF_table_General(page, 25, 704, kDrScale, kDrScale, font, kDrTextSize, general);

  DATA assessor;
  for (const char *keyword : {"C-NAME", "C-TELEPHONE", "C-ADDRESS", "C-COUNTY", "C-POSTCODE"})
    unquoted(assessor, keyword);
  certified(assessor, "C-REG-NUMBER-IR", true);
  cells.Text(assessor, "-");
  certified(assessor, "C-ACCRED-SCHEME", false);
  certified(assessor, "C-EMP-TRAD-NAME", true);
  certified(assessor, "C-EMP-TRAD-ADDRESS", true);
  DrBand(page, doc.Bold(), 408, 722, 376, "Energy assessor");
  HPDF_table_Assessor(page, 408, 704, kDrScale, kDrScale, font, kDrTextSize, assessor);

  DATA owner;
  for (const char *keyword : {"O-NAME", "O-TELEPHONE", "O-ADDRESS", "O-COUNTY", "O-POSTCODE"})
    unquoted(owner, keyword);
  DrBand(page, doc.Bold(), 791, 722, 376, "Client");
  HPDF_table_Owner(page, 791, 704, kDrScale, kDrScale, font, kDrTextSize, owner);

  DATA analysis;
  stored(analysis, c, "BR-TYPE");
  stored(analysis, c, "EPC-TYPE");
  if (ruvo.Vcodid(c, "EPC-TYPE") == kCertificateRun)
    stored(analysis, c, "QOR-STAGE");
  else
    cells.Text(analysis, "-");
  cells.Text(analysis, "-");
  DrBand(page, doc.Bold(), 791, 605, 376, "Analysis");
  HPDF_table_Analysis(page, 791, 587, kDrScale, kDrScale, font, kDrTextSize, analysis);

  DATA software;
  cells.Text(software, kKorvalVersion);
  unquoted(software, "INTERFACE");
  unquoted(software, "INTERFACE-VERSION");
  DrBand(page, doc.Bold(), 25, 509, 270, "Software");
  HPDF_table_Software(page, 25, 491, kDrScale, kDrScale, font, kDrTextSize, software);
}
