// The fabric, air-permeability and building-services sections of the report.
#include "report/report_draw.h"
#include "report/report_page_break.h"
#include "report/report_pdf.h"
#include "report_c2_dhw_chp.h"
#include "report_c2_fabric.h"
#include "report_c2_services.h"

namespace tolvek {

namespace {

// Top of the fabric table: below the cover's third heading bar.
constexpr double kFabricTop = 1191;
// Gap between the fabric and the air-permeability table.
constexpr double kAirPermeabilityGap = 15;
// A sentence drawn 50 below y keeps 60 units free.
constexpr double kSentenceBlock = 60;

// A new page (A4 portrait, no banner) when the block of h units below y
// does not fit; returns the y to go on from (50 on a new page).
double BreakBefore(PdfDoc &doc, double y, double h) { return BreakPage(doc, y, h, 50); }

// A black Helvetica 10 sentence 50 below y at x, after the page-break rule;
// returns the sentence's baseline.
double SentenceBelow(PdfDoc &doc, double y, double x, const std::string &text) {
  y = BreakBefore(doc, y, kSentenceBlock) + 50;
  const PdfPage page = doc.LastPage();
  SetFill(page, kBlack);
  VText(page, doc.Regular(), 10, x, y, text);
  return y;
}

} // namespace

double FabricSection(const PROJECT &project, PdfDoc &doc, double y) {
  if (project.check2s.empty())
    return y;
  DATA record;
  FillFabricRecord(project.tables, project.store, project.check2s.front().index, record);
  return pHPDF_table_C2_ELEMENTAL(doc.Pages().front(), 94, kFabricTop, 1, 1, doc.Bold(),
                                  doc.Regular(), 10, record);
}

double AirPermeabilitySection(const PROJECT &project, PdfDoc &doc, double y) {
  if (project.check2s.empty())
    return y;
  DATA record;
  FillAirPermeabilityRecord(project.defaults, project.store, project.check2s.front().index, record);
  return pHPDF_table_C2A(doc.Pages().front(), 94, y + kAirPermeabilityGap, 1, 1, doc.Bold(),
                         doc.Regular(), 10, record);
}

double BuildingServicesSection(const PROJECT &project, PdfDoc &doc, double) {
  const PdfPage page = doc.AddPage();
  HeadingBar(page, doc.Bold(), 50, "Building Services");
  if (project.check2s.empty())
    return 128;
  const CHECK2 &check2 = project.check2s.front();
  DATA metering;
  FillMeteringRecord(project.store, check2.index, metering);
  double y = pHPDF_table_C2M(page, 94, 192, 1, 1, doc.Bold(), doc.Regular(), 10, metering);
  if (check2.hvacs.empty())
    return SentenceBelow(doc, y, 144, "No HVAC systems in project.") + 50;
  int number = 1;
  for (const CHECK2_HVAC &hvac : check2.hvacs) {
    y = BreakBefore(doc, y, kHvacBlock);
    DATA record;
    FillHvacRecord(project.store, hvac.index, record);
    y = pHPDF_table_C2H(doc.LastPage(), 94, y + 50, 1, 1, doc.Bold(), doc.Regular(), 10, record,
                        number++);
  }
  return y;
}

double HotWaterChpSection(const PROJECT &project, PdfDoc &doc, double y) {
  if (project.check2s.empty())
    return y;
  const CHECK2 &check2 = project.check2s.front();
  if (check2.dhws.empty())
    y = SentenceBelow(doc, y, 114, "No data for HWS has been provided by the tool.");
  int number = 1;
  for (const CHECK2_DHW &dhw : check2.dhws) {
    y = BreakBefore(doc, y, kDhwBlock);
    DATA record;
    FillHotWaterRecord(project.store, dhw.index, record);
    y = pHPDF_table_C2D(doc.LastPage(), 94, y + 50, 1, 1, doc.Bold(), doc.Regular(), 10, record,
                        number++);
  }
  number = 1;
  for (const CHECK2_CHP &chp : check2.chps) {
    y = BreakBefore(doc, y, kChpBlock);
    DATA record;
    FillChpRecord(project.store, chp.index, record);
    y = pHPDF_table_C2C(doc.LastPage(), 94, y + 50, 1, 1, doc.Bold(), doc.Regular(), 10, record,
                        number++);
  }
  return y;
}

} // namespace tolvek
