// The technical data sheet's HVAC panel and its key to terms.
#include <vector>

#include "common/auxiliar.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdflinewrap.h"
#include "records/code_ids.h"
#include "report_draw.h"
#include "report_tool_audit.h"
#include "report_wrap.h"

namespace tolvek {

namespace {

constexpr double kLightGrey = 0.8;
constexpr double kDarkGrey = 0.5;
constexpr int kColumns = 9;
constexpr double kFirstTop = 483;
// The lowest edge a system block may reach: a 45-point block starts at 60 or above.
constexpr double kLowestBottom = 15;
// The description band: its text from x 305 to 5 points before its right
// edge at 821, 11 points from one line to the next.
constexpr double kDescriptionWidth = 511;
constexpr double kDescriptionPitch = 11;
constexpr double kDescriptionSize = 9.5;

// A value column: its headings (first and continuation pages), unit,
// keyword, decimals and whether the reference row shows "----".
struct Column {
  const char *heading;
  const char *continued;
  const char *unit;
  const char *keyword;
  int decimals;
  bool referenceDashes;
};
constexpr Column kHvacColumns[kColumns] = {
    {"Heat dem", "Heat dem", "MJ/m2", "MJ/M2-HEAT-DEM", 1, false},
    {"Cool dem", "Cool dem", "MJ/m2", "MJ/M2-COOL-DEM", 1, false},
    {"Heat con", "Heat", "kWh/m2", "KWH/M2-HEAT", 1, false},
    {"Cool con", "Cool", "kWh/m2", "KWH/M2-COOL", 1, false},
    {"Aux con", "Aux", "kWh/m2", "KWH/M2-AUX", 1, false},
    {"Heat", "Heat", "SSEEF", "HEAT-SSEFF", 2, false},
    {"Cool", "Cool", "SSEER", "COOL-SSEER", 2, false},
    {"Heat gen", "Heat G", "SEFF", "HEAT-GEN-SEFF", 2, true},
    {"Cool gen", "Cool G", "SEER", "COOL-GEN-SEER", 2, true}};

constexpr const char *kKey[][2] = {
    {"Alpha value (%)",
     "= percentage of the building's average heat transfer coefficient which is due to thermal "
     "bridging"},
    {"Heat dem (MJ/m2)", "= Heating energy demand"},
    {"Cool dem (MJ/m2)", "= Cooling energy demand"},
    {"Heat con (kWh/m2)", "= Heating energy consumption"},
    {"Cool con (kWh/m2)", "= Cooling energy consumption"},
    {"Aux con (kWh/m2)", "= Auxiliary energy consumption"},
    {"Heat SSEFF", "= Heating system seasonal efficiency"},
    {"Cool SSEER", "= Cooling system seasonal energy efficiency ratio"},
    {"Heat gen SSEFF", "= Heating generator seasonal efficiency"},
    {"Cool gen SSEER", "= Cooling generator seasonal energy efficiency ratio"},
    {"ST", "= System type"},
    {"HS", "= Heat source"},
    {"HFT", "= Heating fuel type"},
    {"CFT", "= Cooling fuel type"}};

void Grey(const PdfPage &page, double level) { page.SetRGBFill(level, level, level); }

// The shaded columns 0, 2, 4, 6 and 8 and the outlines of a row of cells
// from top `y` with height h (negative: downwards).
void Cells(const PdfPage &page, double y, double h) {
  Grey(page, kLightGrey);
  for (int k = 0; k < kColumns; k += 2)
    page.Rectangle(371 + 50 * k, y, 50, h);
  page.Fill();
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(300, y, 71, h);
  for (int k = 0; k <= kColumns; ++k)
    page.Rectangle(371 + 50 * k, y, 50, h);
  page.Stroke();
}

void Header(const PdfDoc &doc, const PdfPage &page, bool continued) {
  Cells(page, kFirstTop, 25);
  Grey(page, 0);
  ShowTextAt(page, doc.Bold(), 9.5, 305, 493, "System Type");
  for (int k = 0; k < kColumns; ++k) {
    const Column &column = kHvacColumns[k];
    ShowTextAt(page, doc.Bold(), 9.5, 375 + 50 * k, 497,
               continued ? column.continued : column.heading);
    ShowTextAt(page, doc.Bold(), 9.5, 375 + 50 * k, 485, column.unit);
  }
}

// A continuation page: its banners and the header with the short headings;
// no line width is set, so its lines are 1 point wide.
void ContinuationPage(PdfDoc &doc) {
  const PdfPage page = AddLandscapePage(doc);
  Grey(page, 0);
  page.Rectangle(25, 541, 796, 30);
  page.Rectangle(299.5, 508, 521.5, 23.5);
  page.Fill();
  Grey(page, 1);
  ShowTextAt(page, doc.Bold(), 20, 36, 548,
             "Technical Data Sheet (Actual vs. Reference Building)   (cont.)");
  ShowTextAt(page, doc.Bold(), 16, 311, 514, "HVAC Systems Performance  (cont.)");
  Header(doc, page, true);
}

// The description's lines, wrapped to the band's width; never cut.
std::vector<std::string> DescriptionLines(const PdfDoc &doc, const std::string &description) {
  std::vector<std::string> lines;
  PdfWrapText(kDescriptionWidth, doc.Bold(), kDescriptionSize, description, kWrapEnd, lines);
  return lines;
}

} // namespace

double SystemBlockHeight(std::size_t descriptionLines) {
  const double extra =
      descriptionLines > 1 ? kDescriptionPitch * static_cast<double>(descriptionLines - 1) : 0;
  return 45 + extra;
}

namespace {

// One system's block from its top y: the description band (one line deeper
// for each wrapped line) and the actual and reference rows below it.
void SystemBlock(const PdfDoc &doc, const PdfPage &page, double y,
                 const std::vector<std::string> &description, const RUVO &store, int actual,
                 int reference) {
  const double band = SystemBlockHeight(description.size()) - 30;
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(300, y, 521, -band);
  page.Stroke();
  const double rows = y - band; // top of the actual row
  Cells(page, rows, -30);
  page.MoveTo(320, rows - 15);
  page.LineTo(821, rows - 15);
  page.MoveTo(320, rows);
  page.LineTo(320, rows - 30);
  page.Stroke();
  Grey(page, 0);
  for (std::size_t n = 0; n < description.size(); ++n)
    ShowTextAt(page, doc.Bold(), kDescriptionSize, 305,
               y - 11 - kDescriptionPitch * static_cast<double>(n), description[n]);
  ShowTextAt(page, doc.Bold(), 9.5, 323, rows - 12, "Actual");
  ShowTextAt(page, doc.Bold(), 9.5, 323, rows - 27, "Reference");
  for (int k = 0; k < kColumns; ++k) {
    const Column &column = kHvacColumns[k];
    ShowTextAt(page, doc.Regular(), 9.5, 375 + 50 * k, rows - 12,
               ShownNumber(store.Vnum(actual, column.keyword), column.decimals));
  }
  for (int k = 0; k < kColumns; ++k) {
    const Column &column = kHvacColumns[k];
    ShowTextAt(page, doc.Regular(), 9.5, 375 + 50 * k, rows - 27,
               column.referenceDashes
                   ? "----"
                   : ShownNumber(store.Vnum(reference, column.keyword), column.decimals));
  }
}

// The key below the last system, or on a page of its own at 550 when its
// last line would fall below the page's lower edge.
void Key(PdfDoc &doc, double y) {
  double k = y - 42;
  if (k - 155 < 0) {
    AddLandscapePage(doc);
    k = 550;
  }
  const PdfPage page = doc.LastPage();
  Grey(page, kDarkGrey);
  page.Rectangle(300, k - 14, 521, 14);
  page.Fill();
  Grey(page, 0);
  ShowTextAt(page, doc.Bold(), 10, 305, k - 10, "Key to terms");
  double baseline = k - 15;
  for (const auto &entry : kKey) {
    baseline -= 10;
    ShowTextAt(page, doc.Regular(), 8, 305, baseline, entry[0]);
    ShowTextAt(page, doc.Regular(), 8, 395, baseline, entry[1]);
  }
}

} // namespace

std::string SystemDescription(const RUVO &store, int systemIndex) {
  std::string text = "[ST] " + store.Vtext(systemIndex, "TYPE");
  if (store.Vcodid(systemIndex, "TYPE") == kTolvekTypeNoSystem)
    return text;
  text += ", [HS] " + store.Vtext(systemIndex, "HEAT-SOURCE") + ", [HFT] ";
  text += store.Vcodid(systemIndex, "FUEL-TYPE") == kTolvekHeatingElectricity
              ? std::string("Electricity, ")
              : store.Vtext(systemIndex, "FUEL-TYPE") + ", ";
  text += "[CFT] ";
  text += store.Vcodid(systemIndex, "FUEL-TYPE-COOL") == kTolvekCoolingElectricity
              ? std::string("Electricity")
              : store.Vtext(systemIndex, "FUEL-TYPE-COOL");
  return text;
}

void DrawHvacPanel(PdfDoc &doc, const BUILDING_DATA &actual, const BUILDING_DATA &reference,
                   const RUVO &store) {
  Header(doc, doc.LastPage(), false);
  double y = kFirstTop;
  for (std::size_t i = 0; i < actual.hvacSystems.size(); ++i) {
    const int system = actual.hvacSystems[i].index;
    const std::vector<std::string> description =
        DescriptionLines(doc, SystemDescription(store, system));
    const double height = SystemBlockHeight(description.size());
    if (y - height < kLowestBottom && y < kFirstTop) {
      ContinuationPage(doc);
      y = kFirstTop;
    }
    SystemBlock(doc, doc.LastPage(), y, description, store, system, reference.hvacSystems[i].index);
    y -= height;
  }
  Key(doc, y);
}

} // namespace tolvek
