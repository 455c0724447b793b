// Sections 3 to 5 of the advisory report: the recommendation tables, next
// steps and the glossary.
#include <algorithm>
#include <vector>

#include "library/settings.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdflinewrap.h"
#include "pdf_adv_texts.h"
#include "pdf_adv_work.h"

namespace qorgen {

namespace {

// The standard column of a text box (points).
constexpr double kLeft = 90, kRight = 506, kBottom = 1;
constexpr HPDF_TextAlignment kJustify = HPDF_TALIGN_JUSTIFY;
constexpr HPDF_TextAlignment kLeftAlign = HPDF_TALIGN_LEFT;

double Y(double vy) { return static_cast<double>(vY(vy)); }

struct Table {
  const char *heading;
  const char *introduction;
  const char *empty;
  const std::vector<std::string> &recs;
  const std::vector<std::string> &impacts;
};

// A line of body text at 12 points, with the room a text box gives it:
// above the library's leading for Helvetica 12 (13.87 points).
constexpr double kBodyPitch = 14.4;
// From the top of a table's heading to the top of its introduction, and
// from the heading's baseline to its header row on a continued page.
constexpr double kHeadingToIntroduction = 20;
constexpr double kHeadingToHeader = 10;
// The heading's baseline below the top of its box (14-point bold oblique).
constexpr double kHeadingAscent = 12;

// From the foot of a table's introduction to the top of its header row (or
// of its empty-list text).
constexpr double kIntroductionToTable = 15;

const std::vector<std::string> kHeader = {"Recommendation", "Potential impact"};
// The tables' width, points, and the share of the recommendation's cell.
const std::vector<double> kTableWidths = {415, 0.8};

void SetRow(DATArec &row, const Table &table, std::size_t i) {
  row.Cells = {table.recs[i], i < table.impacts.size() ? table.impacts[i] : std::string()};
}

double BodyLines(const AdvWork &work, const std::string &text) {
  std::vector<std::string> lines;
  PdfWrapText(kRight - kLeft, work.regular, 12, text, kAdvWrapEnd, lines);
  return static_cast<double>(lines.size());
}

// From a table's heading top to the bottom of its first row, or of its
// empty-list text: what moves to a new page together.
double OpeningHeight(const ADVIR &record, const AdvWork &work, const Table &table) {
  const double introduction =
      kHeadingToIntroduction + BodyLines(work, table.introduction) * kBodyPitch;
  if (table.recs.empty())
    return introduction + kIntroductionToTable + BodyLines(work, table.empty) * kBodyPitch;
  DATArec row = work.row;
  row.Widths = kTableWidths;
  row.Cells = kHeader;
  const double header = record.TableRowHeight(1.0, record.BoldFont, 12, row);
  SetRow(row, table, 0);
  return introduction + kIntroductionToTable + header +
         record.TableRowHeight(1.0, work.regular, 12, row);
}

// A new page for the rest of a table: its heading again at the top; the
// top of the header row that follows it.
double ContinuedPage(const ADVIR &record, AdvWork &work, const Table &table) {
  const PdfPage page = AdvStartPage(record, work);
  const double baseline = kAdvPageTop - kHeadingAscent;
  // One line, not a text box: the rows' boxes set the page's leading.
  ShowTextAt(page, work.boldOblique, 14, kLeft, baseline, table.heading);
  return baseline - kHeadingToHeader;
}

// One class's heading, introduction and rows (or its empty-list text); the
// end y. A table that goes on over a page break repeats its heading and
// header row at the top of the new page.
double WriteTable(const ADVIR &record, AdvWork &work, const Table &table, double H, double I) {
  PdfPage page = work.doc.LastPage();
  AdvBox(page, work.boldOblique, 14, kLeft, H, kRight, kBottom, table.heading, kLeftAlign);
  const double y =
      AdvBox(page, work.regular, 12, kLeft, I, kRight, kBottom, table.introduction, kJustify);
  if (table.recs.empty())
    return AdvBox(page, work.regular, 12, kLeft, y - kIntroductionToTable, kRight, kBottom,
                  table.empty, kJustify);
  DATArec &row = work.row;
  row.X = kLeft;
  row.Y = y - kIntroductionToTable;
  row.Widths = kTableWidths;
  const auto writeHeader = [&] {
    DATArec head = row;
    head.Cells = kHeader;
    row.Y =
        record.pHPDF_write_tablerow(work.doc, 1.0, record.BoldFont, 12, head, HPDF_TALIGN_CENTER);
  };
  row.Cells = kHeader;
  const double header = record.TableRowHeight(1.0, record.BoldFont, 12, row);
  for (std::size_t i = 0; i < table.recs.size(); ++i) {
    SetRow(row, table, i);
    const double height = record.TableRowHeight(1.0, work.regular, 12, row);
    // The header never stands alone at a page's foot: with the first row.
    const double needed = i == 0 ? header + height : height;
    const bool continued = row.Y - needed < kAdvPageBottom;
    if (continued)
      row.Y = ContinuedPage(record, work, table);
    if (i == 0 || continued)
      writeHeader();
    row.Y = record.pHPDF_write_tablerow(work.doc, 1.0, work.regular, 12, row, kLeftAlign);
  }
  return row.Y;
}

} // namespace

void AdvRecommendations(const ADVIR &record, AdvWork &work) {
  const PdfPage page = AdvOpenSection(record, work, 3, "3. Recommendations");
  AdvBox(page, work.regular, 12, kLeft, Y(204), kRight, Y(400),
         "The following sections list recommendations selected by the energy assessor for the "
         "improvement of the energy performance of the building. The recommendations are listed "
         "under four headings: short payback, medium payback, long payback, and other measures.",
         kJustify);
  const Table tables[4] = {
      {"a) Recommendations with a short payback",
       "This section lists recommendations with a payback of less than 3 years:",
       "No recommendations of short term payback have been identified", record.ShortRec,
       record.ShortImpact},
      {"b) Recommendations with a medium payback",
       "This section lists recommendations with a payback of between 3 and 7 years:",
       "No recommendations of medium term payback have been identified", record.MediumRec,
       record.MediumImpact},
      {"c) Recommendations with a long payback",
       "This section lists recommendations with a payback of more than 7 years:",
       "No recommendations of long term payback have been identified", record.LongRec,
       record.LongImpact},
      {"d) Other recommendations",
       "This section lists other recommendations selected by the energy assessor, based on an "
       "understanding of the building, and / or based on a valid existing energy report.",
       "No recommendations defined by the energy assessor have been identified", record.OtherRec,
       record.OtherImpact}};
  double E = WriteTable(record, work, tables[0], Y(380), 625);
  for (int t = 1; t < 4; ++t) {
    // 84 points, or the whole opening of the table when that is higher.
    const double H = record.pHPDF_check_page_h(
        work.doc, E - 25, std::max(84.0, OpeningHeight(record, work, tables[t])));
    const double I = record.pHPDF_check_page_h(work.doc, H - 20);
    E = WriteTable(record, work, tables[t], H, I);
  }
}

void AdvNextSteps(const ADVIR &record, AdvWork &work) {
  const PdfPage page = AdvOpenSection(record, work, 4, "4. Next steps");
  AdvBox(page, work.boldOblique, 14, kLeft, Y(228), kRight, kBottom, "a)\tYour Advisory Report",
         kLeftAlign);
  double y = AdvBox(page, work.regular, 12, kLeft, Y(267), kRight, kBottom, AdvStatutoryParagraph(),
                    kJustify);
  if (page.Ready("SetCharSpace", {}))
    HPDF_Page_SetCharSpace(page.Handle(), 0);
  const std::string &address = AdvRegisterAddress();
  y = AdvBox(page, work.regular, 12, kLeft, y - 16, kRight, kBottom, AdvRegisterParagraph(address),
             kJustify);
  if (page.Ready("CreateURILinkAnnot", {y})) {
    const HPDF_Rect rect{static_cast<HPDF_REAL>(kLeft), static_cast<HPDF_REAL>(y - 4),
                         static_cast<HPDF_REAL>(vX(352)), static_cast<HPDF_REAL>(y + 12)};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page.Handle(), rect, address.c_str());
    if (page.Ready("LinkAnnot_SetBorderStyle", {}))
      HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
  }
  y = AdvBox(page, work.boldOblique, 14, kLeft, y - 32, kRight, kBottom,
             "b) Implementing recommendations", kLeftAlign);
  for (const char *text :
       {"The recommendations are provided as an indication of opportunities that appear to exist "
        "to improve the building's energy efficiency.",
        "The recommendations are derived from a set of recommendations automatically produced by "
        "the calculation tool, reviewed, commented on and amended by the QOR assessor as he / she "
        "found appropriate in the light of his / her knowledge of the building and its current or "
        "intended use. Any recommendations in Section 3d (Other recommendations) have been "
        "inserted by the QOR assessor.",
        "These recommendations do not include matters relating to operation and maintenance "
        "which cannot be identified from the calculation procedure."})
    y = AdvBox(page, work.regular, 12, kLeft, y - 16, kRight, kBottom, text, kJustify);
  y = AdvBox(page, work.boldOblique, 14, kLeft, y - 32, kRight, 0, "c) Legal disclaimer",
             kLeftAlign);
  AdvBox(page, work.regular, 12, kLeft, y - 16, kRight, 0,
         "The advice provided in this Advisory Report is intended to be for information only. "
         "Recipients of this Advisory Report are advised to seek further detailed professional "
         "advice before reaching any decision on how to improve the energy performance of the "
         "building.",
         kJustify);
}

void AdvGlossary(const ADVIR &record, AdvWork &work) {
  const PdfPage page = AdvOpenSection(record, work, 5, "5. Glossary");
  const double indented = static_cast<double>(vX(253));
  const struct {
    HPDF_Font font;
    double size;
    double left;
    double top; // virtual y
    HPDF_TextAlignment align;
    std::string text;
  } boxes[] = {
      {work.regular, 12, kLeft, 294, kJustify, kAdvPaybackParagraph},
      {work.regular, 12, kLeft, 445, kJustify,
       "The figures have been calculated as an average across a range of buildings and may "
       "differ from the actual payback period for the building being assessed. Therefore, it is "
       "recommended that each suggested measure be further investigated before reaching any "
       "decision on how to improve the energy efficiency of the building."},
      {work.regular, 12, kLeft, 662, kJustify,
       "The High / Medium / Low potential impact indicators against each recommendation are "
       "provided to distinguish, between the suggested recommendations, those that would have "
       "the most impact on primary energy and carbon dioxide emissions from the building. For "
       "automatically generated recommendations, the potential impact indicators are determined "
       "by the software, but may have been adjusted by the Energy Assessor based on his / her "
       "knowledge of this building. The potential impact of other recommendations is determined "
       "by the assessor."},
      {work.regular, 12, kLeft, 1100, kJustify,
       "A provisional QOR certificate and related advisory report, where applicable, shall be "
       "valid for a period not exceeding 24 months from the date of its issue."},
      {work.boldOblique, 14, kLeft, 253, kLeftAlign, "a) Payback"},
      {work.boldOblique, 14, kLeft, 622, kLeftAlign,
       "b) Primary Energy and Carbon Dioxide Emissions Impact"},
      {work.boldOblique, 14, kLeft, 900, kLeftAlign, "c) Valid Advisory Report"},
      {work.regular, 12, kLeft, 940, kJustify, "A valid report is a report that has been:"},
      {work.regular, 12, indented, 972, kJustify, "Produced within the past 10 years"},
      {work.regular, 12, indented, 1005, kJustify, AdvAssessorCondition()},
      {work.regular, 12, indented, 1038, kJustify, kAdvLodgedCondition},
  };
  for (const auto &box : boxes)
    AdvBox(page, box.font, box.size, box.left, Y(box.top), kRight, kBottom, box.text, box.align);
  page.SetRGBFill(0, 0, 0);
  for (const double y : {347.0, 332.0, 317.0})
    page.Circle(110, y, 2);
  page.Fill();
}

} // namespace qorgen
