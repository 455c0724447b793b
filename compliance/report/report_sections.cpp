// The solar-gain, overheating and renewable-contributions sections.
#include "report_c3.h"
#include "report_c6.h"
#include "report_draw.h"
#include "report_page_break.h"
#include "report_pdf.h"

namespace tolvek {

namespace {

// A page begun by these sections starts at 50.
constexpr double kRestart = 50;
// Heading and first row are reserved together: at most y 1350 passes, the rows then start at 1462,
// and 1462 + 60 still leaves 162 units, so no break parts them.
constexpr double kTableSection = 234;
constexpr double kSentenceSection = 174;
constexpr double kZoneRow = 60;
constexpr double kRenewablesBlock = 124;
// With the block of 124 this asks for 504 units below y, so a y above 1180 breaks; the section
// itself uses 119 + 360 = 479.
constexpr double kRenewablesBottom = 380;

using FillZone = void (*)(const RUVO &, int, DATA &);
using ZoneDrawer = double (*)(const PdfPage &, double, double, double, double, HPDF_Font, HPDF_Font,
                              double, DATA &, bool);

// A zone section: its heading and one row per CHECK3 zone when the switch
// keyword of the COMPLIANCE object is not "NO", otherwise its sentence.
struct ZoneSectionKind {
  const char *switchKeyword;
  const char *heading;
  const char *sentence;
  // fill writes the record that draw reads, so the two are chosen as a pair.
  FillZone fill;
  ZoneDrawer draw;
};

// Returns the y for the next section: unchanged without a COMPLIANCE object, y + 138 after the
// sentence, otherwise the y below the last row. With no zones the heading stands alone and y + 112
// comes back.
double DrawZoneSection(const PROJECT &project, PdfDoc &doc, double y, const ZoneSectionKind &kind) {
  if (project.compliances.empty())
    return y;
  const int compliance = project.compliances.front().index;
  if (project.store.Vcod(compliance, kind.switchKeyword) == "NO") {
    y = BreakPage(doc, y, kSentenceSection, kRestart);
    const PdfPage page = doc.LastPage();
    HeadingBar(page, doc.Bold(), y, kind.heading);
    VText(page, doc.Regular(), 10, 114, y + 108, kind.sentence);
    return y + 138;
  }
  y = BreakPage(doc, y, kTableSection, kRestart);
  HeadingBar(doc.LastPage(), doc.Bold(), y, kind.heading);
  double ty = y + 112;
  bool first = true;
  for (const CHECK3 &zone : project.check3s) {
    bool added = false;
    // The page may change between rows, so LastPage is asked again for each, and the flag given to
    // draw is true for the first zone and for a zone that opens a page.
    ty = BreakPage(doc, ty, kZoneRow, kRestart, &added);
    DATA record;
    kind.fill(project.store, zone.index, record);
    ty = kind.draw(doc.LastPage(), 94, ty, 1, 1, doc.Bold(), doc.Regular(), 10, record,
                   first || added);
    first = false;
  }
  return ty;
}

} // namespace

double SolarGainSection(const PROJECT &project, PdfDoc &doc, double y) {
  return DrawZoneSection(project, doc, y,
                         {"SOLAR-GAIN-CHECK", "Solar Gain in Summer",
                          "No zones in project where solar gain check is applicable.",
                          FillSolarGainRecord, pHPDF_table_C3});
}

double OverheatingSection(const PROJECT &project, PdfDoc &doc, double y) {
  return DrawZoneSection(project, doc, y,
                         {"OVERHEAT-RISK", "Overheating",
                          "No zones in project where overheating risk check is applicable.",
                          FillOverheatingRecord, pHPDF_table_C3_OH});
}

double RenewablesSection(const PROJECT &project, PdfDoc &doc, double y) {
  if (project.check6s.empty())
    return y;
  y = BreakPage(doc, y, kRenewablesBlock, kRestart, nullptr, kRenewablesBottom);
  // Taken after the break, which may have made another page the last one.
  const PdfPage page = doc.LastPage();
  SetFill(page, kHeadingGrey);
  pHPDF_draw_rect(page, 56, y + 40, 1134, y + 84);
  page.Fill();
  SetFill(page, kWhite);
  VText(page, doc.Bold(), 12, 84, y + 71, "Primary Energy Contributions to RER");
  SetFill(page, kBlack);
  DATA record;
  FillRenewablesRecord(project.store, project.check6s.front().index, record);
  return pHPDF_table_C6(page, 94, y + 119, 1, 1, doc.Bold(), doc.Regular(), 10, record);
}

} // namespace tolvek
