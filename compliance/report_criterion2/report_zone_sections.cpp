// The zone ventilation and lighting blocks of the building-services part.
#include "records/code_ids.h"
#include "report/report_draw.h"
#include "report/report_page_break.h"
#include "report/report_pdf.h"
#include "report_c2_zone_tables.h"
#include "report_c2_zones.h"

namespace tolvek {

namespace {

// A page begun by these blocks starts at 100.
constexpr double kRestart = 100;
constexpr double kSummaryBlock = 320;
constexpr double kRowBlock = 120;
constexpr double kLightingBlock = 170;
// A sentence drawn 50 below y keeps 60 units free.
constexpr double kSentenceBlock = 60;

// A black Helvetica 10 sentence at (114, y + 50) after the page-break rule;
// returns its baseline.
double Sentence(PdfDoc &doc, double y, const std::string &text) {
  y = BreakPage(doc, y, kSentenceBlock, kRestart) + 50;
  const PdfPage page = doc.LastPage();
  SetFill(page, kBlack);
  VText(page, doc.Regular(), 10, 114, y, text);
  return y;
}

// Whether the next row gets the header: the first row, and the first row of
// a page added for it.
struct HeaderRule {
  bool first = true;
  bool Next(PdfDoc &doc, double &y) {
    bool added = false;
    y = BreakPage(doc, y, kRowBlock, kRestart, &added);
    const bool header = first || added;
    first = false;
    return header;
  }
};

double VentilationBlock(const PROJECT &project, PdfDoc &doc, int check2Index, double y) {
  const std::optional<std::deque<int>> zones = ZonesWithFanPower(project.store, check2Index);
  if (!zones)
    return Sentence(doc, y,
                    "No zones in project where local mechanical ventilation, exhaust, or terminal "
                    "unit is applicable.");
  y = BreakPage(doc, y, kSummaryBlock, kRestart);
  {
    DATA record;
    FillSystemTypeRecord(project.tables, record);
    y = pHPDF_table_C2SFP(doc.LastPage(), 94, y + 50, 1, 1, doc.Bold(), doc.Regular(), 10, record) +
        20;
  }
  SetFill(doc.LastPage(), kBlack);
  HeaderRule rule;
  for (const int zone : *zones) {
    const bool header = rule.Next(doc, y);
    DATA record;
    FillZoneSfpRecord(project.defaults, project.tables, project.store, zone, record);
    y = pHPDF_table_C2Z(doc.LastPage(), 94, y, 1, 1, doc.Bold(), doc.Regular(), 10, record, header);
  }
  return y;
}

double LightingBlock(const PROJECT &project, PdfDoc &doc, const CHECK2 &check2, double y) {
  if (check2.zones.empty())
    return Sentence(doc, y, "No lighting data for zones has been provided by the tool");
  y = BreakPage(doc, y, kLightingBlock, kRestart);
  if (project.store.Vcodid(check2.index, "LENI-CALC-CRIT2") == kTolvekLeniSubmitted)
    return Sentence(doc, y, "LENI calculation for lighting energy in separate submission.");
  y += 40;
  SetFill(doc.LastPage(), kBlack);
  HeaderRule rule;
  for (const CHECK2_ZONE &zone : check2.zones) {
    const bool header = rule.Next(doc, y);
    DATA record;
    FillZoneLightRecord(project.tables, project.store, zone.index, record);
    y = pHPDF_table_C2L(doc.LastPage(), 94, y, 1, 1, doc.Bold(), doc.Regular(), 10, record, header);
  }
  return y;
}

} // namespace

double ZoneSection(const PROJECT &project, PdfDoc &doc, double y) {
  if (project.check2s.empty())
    return y;
  const CHECK2 &check2 = project.check2s.front();
  y = VentilationBlock(project, doc, check2.index, y);
  return LightingBlock(project, doc, check2, y);
}

} // namespace tolvek
