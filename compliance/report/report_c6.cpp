/*
 * Draws the renewables table of a CHECK6 object: nine technology rows followed by two totals. The
 * first total is summed here from the nine items, while the second is read from the store as the
 * tenth item. Values and labels are matched by position, so their order must stay the same.
 */
#include "report_c6.h"

#include <cmath>
#include <cstdio>

#include "common/auxiliar.h"
#include "common/fatal.h"
#include "report_draw.h"

namespace tolvek {

namespace {

// Items read from the store: indices 0 to 8 are summed as renewables, index 9 is the overall
// total.
constexpr int kItems = 10;

constexpr const char *kLabels[] = {"Photovoltaic systems",
                                   "Wind turbines",
                                   "Solar thermal for water heating",
                                   "Biomass for space and/or water heating",
                                   "Biogas for space and/or water heating",
                                   "Heat pumps for space and/or water heating",
                                   "CHP generators for space and/or water heating",
                                   "District heating for space and/or water heating",
                                   "Process energy",
                                   "Total for renewables",
                                   "Total for renewables & non-renewables"};

// A total: fixed notation with exactly one decimal.
std::string FixedOne(double value) {
  // snprintf cuts a longer text to the buffer size instead of writing past it.
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

} // namespace

void FillRenewablesRecord(const RUVO &store, int check6Index, DATA &record) {
  double renewables = 0;
  for (int i = 0; i < kItems - 1; ++i) {
    const double item = store.V1lnum(check6Index, "RER-ITEMS-KWH", i);
    // Sums the unrounded items, so the total can differ from the sum of the shown figures: nine
    // items of 0.04 each show as 0, but their total 0.36 shows as 0.4.
    renewables += item;
    record.values.push_back(RoundedTo(item, 1));
  }
  // A single infinite or NaN item makes the sum non-finite, so one test after the loop covers all
  // nine.
  if (!std::isfinite(renewables))
    FatalStop("\nERROR: [" + store.objects[static_cast<std::size_t>(check6Index)].name +
                  "] RER-ITEMS-KWH: the total for renewables is not a finite number: no report "
                  "is written\n",
              true);
  record.values.push_back(RoundedTo(renewables, 1));
  record.values.push_back(RoundedTo(store.V1lnum(check6Index, "RER-ITEMS-KWH", kItems - 1), 1));
}

double pHPDF_table_C6(const PdfPage &page, double x, double y, double sx, double sy,
                      HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data) {
  const double fs = size * sx;
  const double right = x + 1012 * sx;
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  pHPDF_draw_line(page, x, y, right, y);
  VText(page, headerFont, fs, x + 10 * sx, y + 22 * sy, "Technology");
  VText(page, headerFont, fs, x + 798 * sx, y + 22 * sy, "kWh/annum");
  pHPDF_draw_line(page, x, y + 30 * sy, right, y + 30 * sy);
  for (int k = 1; k <= 11; ++k) {
    // The header takes the first band of 30, so at sy = 1 row 1 ends at y + 60 and row 11 at y +
    // 360.
    const double lower = y + 30 * (k + 1) * sy;
    // A record with too few values shows 0 in the remaining rows.
    const double value = static_cast<std::size_t>(k - 1) < data.values.size()
                             ? data.values[static_cast<std::size_t>(k - 1)]
                             : 0;
    const bool total = k >= 10;
    const HPDF_Font font = total ? headerFont : bodyFont;
    const double labelAt = k == 10 ? 11 : k == 11 ? 12 : 10;
    VText(page, font, fs, x + labelAt * sx, lower - 7 * sy, kLabels[k - 1]);
    VText(page, font, fs, x + 798 * sx, lower - 7 * sy,
          IsMarker(value) ? "-"
          : total         ? FixedOne(value)
                          : num2string(value, 1));
    pHPDF_draw_line(page, x, lower, right, lower);
  }
  // The totals were written in the header font, so the page is set back to the body font.
  page.SetFontAndSize(bodyFont, fs);
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  for (const double dx : {0.0, 788.0, 1012.0})
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, y + 360 * sy);
  return y + 360 * sy;
}

} // namespace tolvek
