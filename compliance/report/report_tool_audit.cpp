// The technical data sheet: frame, global parameters and building use.
#include "report_tool_audit.h"

#include <cmath>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdffittext.h"
#include "platform/numtext.h"
#include "report_draw.h"
#include "report_pdf.h"

namespace tolvek {

namespace {

constexpr double kDarkGrey = 0.5;
constexpr double kLightGrey = 0.8;

// The position in this list is the entry number BuildingTypeEntry computes, so a reordering would
// put shares beside the wrong names. Entry 0 is never drawn, as DrawBuildingUse starts at 1.
constexpr const char *kBuildingTypeTexts[kBuildingTypes] = {
    "Building type",
    "Retail/Financial and Professional services",
    "Restaurants and Cafes/Drinking Est./Takeaways",
    "Offices and Workshop businesses",
    "General Industrial and Special Industrial Groups",
    "Storage or Distribution",
    "Hotels",
    "Residential Inst.: Hospitals and Care Homes",
    "Residential Inst.: Residential Primary schools",
    "Residential Inst.: Universities and colleges",
    "Secure Residential Inst.",
    "Residential spaces",
    "Non-residential Inst.: Community/Day Centre",
    "Non-residential Inst.: Libraries, Museums, and Galleries",
    "Non-residential Inst.: Primary Education",
    "Non-residential Inst.: Primary Health Care Building",
    "Non-residential Inst.: Law Courts",
    "General Assembly and Leisure, Night Clubs and Theatres",
    "Others: Passenger terminals",
    "Others: Emergency services",
    "Others: Miscellaneous 24hr activities",
    "Others: Car Parks 24 hrs",
    "Others - Stand alone utility block",
    "Non-residential Inst.: Post-primary Education",
    "Residential Inst.: Residential Post-primary schools"};

void Grey(const PdfPage &page, double level) { page.SetRGBFill(level, level, level); }

// One global parameter: its label, keyword and decimals (-1: a text).
struct GlobalRow {
  const char *label;
  const char *keyword;
  int decimals;
};
// The order here sets the row for labels and values alike. The seven baselines run from 482 down
// to 398 in steps of 14, each 3 points above a line of DrawFrame; an eighth row would need another
// line and a taller grey column.
constexpr GlobalRow kGlobalRows[] = {{"Area (m2)", "AREA", 0},
                                     {"External area (m2)", "AREA-EXT", 0},
                                     {"Weather", "WEATHER", -1},
                                     {"Infiltration (m3/hm2 @ 50Pa)", "Q50-INF", 0},
                                     {"Average conductance (W/K)", "BUILDING-W/K", 2},
                                     {"Average U-value (W/m2K)", "BUILDING-W/M2K", 2},
                                     {"Alpha value* (%)", "BUILDING-ALPHA", 2}};

// Coordinates are points from the bottom left of the landscape page. Each group of rectangles is
// filled before the next colour is set, and the light column goes down before the lines and
// figures that cross it.
void DrawFrame(const PdfDoc &doc, const PdfPage &page) {
  Grey(page, 0);
  page.Rectangle(25, 541, 796, 30);
  page.Rectangle(25, 508, 265, 23);
  page.Rectangle(25, 353, 265, 23);
  page.Rectangle(299.5, 508, 521.5, 23.5);
  page.Fill();
  Grey(page, kLightGrey);
  page.Rectangle(160, 395, 60, 112);
  page.Fill();
  Grey(page, 1);
  ShowTextAt(page, doc.Bold(), 20, 36, 548, "Technical Data Sheet (Actual vs. Reference Building)");
  ShowTextAt(page, doc.Bold(), 16, 36, 514, "Building Global Parameters");
  ShowTextAt(page, doc.Bold(), 16, 36, 359, "Building Use");
  ShowTextAt(page, doc.Bold(), 16, 311, 514, "HVAC Systems Performance");
  page.SetRGBStroke(kDarkGrey, kDarkGrey, kDarkGrey);
  page.SetLineWidth(0.5);
  for (int line = 0; line < 8; ++line) {
    page.MoveTo(30, 493 - 14 * line);
    page.LineTo(285, 493 - 14 * line);
  }
  page.Stroke();
  Grey(page, 0);
  ShowTextAt(page, doc.Bold(), 12, 165, 496, "Actual");
  ShowTextAt(page, doc.Bold(), 12, 225, 496, "Reference");
}

std::string GlobalValue(const RUVO &store, int building, const GlobalRow &row) {
  if (row.decimals < 0)
    return ShownText(store.Vtext(building, row.keyword));
  return ShownNumber(store.Vnum(building, row.keyword), row.decimals);
}

void DrawGlobals(const PdfDoc &doc, const PdfPage &page, const RUVO &store, int actual,
                 int reference) {
  double baseline = 482;
  for (const GlobalRow &row : kGlobalRows) {
    ShowTextAt(page, doc.Regular(), 9.5, 30, baseline, row.label);
    baseline -= 14;
  }
  // x 165 lies inside DrawFrame's light column, which spans 160 to 220, and 225 just right of it.
  const struct {
    int building;
    double x;
  } columns[] = {{actual, 165}, {reference, 225}};
  for (const auto &column : columns) {
    baseline = 482;
    for (const GlobalRow &row : kGlobalRows) {
      ShowTextAt(page, doc.Regular(), 10, column.x, baseline,
                 GlobalValue(store, column.building, row));
      baseline -= 14;
    }
  }
  ShowTextAt(page, doc.Regular(), 5.8, 30, 384,
             "* Percentage of the building's average heat transfer coefficient which is due to "
             "thermal bridging");
}

// A building type in its row, from x 80 to the grey row's right edge at 285
// less a margin, points.
void UseText(const PdfPage &page, HPDF_Font font, double baseline, const std::string &text) {
  constexpr double kLeft = 80, kRight = 282, kSize = 8;
  const PdfFittedText fitted = PdfFitText(font, kSize, kRight - kLeft, text);
  ShowTextAt(page, font, fitted.size, kLeft, baseline, fitted.text);
}

// Entries from 1 on each get a row, used or not, so the table keeps its height; a used one is bold
// on light grey with its percentage, an unused one grey without.
void DrawBuildingUse(const PdfDoc &doc, const PdfPage &page, const BuildingUseShares &shares) {
  Grey(page, kDarkGrey);
  page.Rectangle(25, 337, 265, 14);
  page.Fill();
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(0.5);
  page.MoveTo(25, 337);
  page.LineTo(290, 337);
  page.Stroke();
  Grey(page, 1);
  ShowTextAt(page, doc.Bold(), 10, 36, 341, "% area");
  ShowTextAt(page, doc.Bold(), 10, 80, 341, "Building Type");
  for (int j = 1; j < kBuildingTypes; ++j) {
    // Entry 1 sits at 327 and entry 24 at 74; the grey bar is 10 high on a pitch of 11, which
    // leaves a gap of 1 point.
    const double baseline = 338 - 11 * j;
    const double share = shares[static_cast<std::size_t>(j)];
    // Shares arrive rounded, so a use of 0.4 % counts as 0 and is shown as unused.
    if (share > 0) {
      Grey(page, kLightGrey);
      page.Rectangle(30, baseline - 2, 255, 10);
      page.Fill();
      Grey(page, 0);
      ShowTextAt(page, doc.Bold(), 8, 36, baseline, num2string(share, 0));
      UseText(page, doc.Bold(), baseline, kBuildingTypeTexts[j]);
    } else {
      Grey(page, kDarkGrey);
      UseText(page, doc.Regular(), baseline, kBuildingTypeTexts[j]);
    }
  }
}

} // namespace

// Library numbers 70 and 71 share entry 20, and the numbers above move down by one: 69 gives 19,
// 72 gives 21 and 75 gives 24. Numbers outside 50 to 75 give -1, which UseShares skips.
int BuildingTypeEntry(int libraryNumber) {
  if (libraryNumber < 50 || libraryNumber > 75)
    return -1;
  return libraryNumber > 70 ? libraryNumber - 51 : libraryNumber - 50;
}

// The list holds pairs of an activity number and its area. Several activities can lead to the same
// type, so areas are summed first and divided once: 300 and 100 of one type in an area of 800 give
// 50.
BuildingUseShares UseShares(const std::deque<double> &activityAreas, double area,
                            const PROJECTDefaults &activity) {
  BuildingUseShares shares{};
  // Testing i + 1 ignores a last number without an area and also holds for an empty list, where
  // size() - 1 would wrap.
  for (std::size_t i = 0; i + 1 < activityAreas.size(); i += 2) {
    const int entry = BuildingTypeEntry(activity.Vint("dA" + FormatNumber(activityAreas[i])));
    if (entry >= 0)
      shares[static_cast<std::size_t>(entry)] += activityAreas[i + 1];
  }
  // Each share is rounded by itself, so three equal uses show 33 each, 99 in all; a zero area or a
  // quotient that is not finite gives 0.
  for (double &share : shares)
    share = area != 0 && std::isfinite(share / area) ? std::round(share / area * 100) : 0;
  return shares;
}

PdfPage AddLandscapePage(PdfDoc &doc) {
  const PdfPage page = doc.AddPage();
  // The raw library handle is used here, so the call is made only while the document has not
  // failed.
  if (!doc.Failed())
    HPDF_Page_SetSize(page.Handle(), HPDF_PAGE_SIZE_A4, HPDF_PAGE_LANDSCAPE);
  return page;
}

void DrawToolAudit(PdfDoc &doc, const std::deque<BUILDING_DATA> &buildings, const RUVO &store,
                   const PROJECTDefaults &activity) {
  if (buildings.size() < 2)
    return;
  // The order in the list matters: building 0 is the actual one, building 1 the reference.
  const BUILDING_DATA &actual = buildings[0];
  const BUILDING_DATA &reference = buildings[1];
  // Checked before the page is added; a reference with more systems than the actual building is
  // accepted.
  if (reference.hvacSystems.size() < actual.hvacSystems.size())
    FatalStop("\nERROR: The reference building \"" +
                  store.objects[static_cast<std::size_t>(reference.index)].name + "\" lists " +
                  std::to_string(reference.hvacSystems.size()) +
                  " HVAC systems, fewer than the actual building's " +
                  std::to_string(actual.hvacSystems.size()) + "\n",
              true);
  const PdfPage page = AddLandscapePage(doc);
  // DrawFrame goes first, because its fills would cover figures already drawn.
  DrawFrame(doc, page);
  DrawGlobals(doc, page, store, actual.index, reference.index);
  DrawBuildingUse(
      doc, page,
      UseShares(store.Vlnum(actual.index, "ACT-AREA"), store.Vnum(actual.index, "AREA"), activity));
  DrawHvacPanel(doc, actual, reference, store);
}

void pHPDF_Add_ToolAudit(const PROJECT &project, PdfDoc &doc) {
  DrawToolAudit(doc, project.buildingData, project.store, project.activity);
}

} // namespace tolvek
