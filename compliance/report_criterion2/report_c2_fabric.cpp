/*
 * Fills and draws the table of fabric U-values and the smaller one for air permeability.
 * FillFabricRecord combines the limits from the tables with the calculated values, surfaces and
 * verdicts of the CHECK2 object in parallel lists, and pHPDF_table_C2_ELEMENTAL draws row k from
 * entry k of each list. The order of kElementRows thus fixes the order of the lists, the printed
 * rows and the limits that are looked up. Air permeability follows the same path with a limit, a
 * value and a verdict.
 */
#include "report_c2_fabric.h"

#include "common/auxiliar.h"
#include "report/report_draw.h"
#include "report_c2_cells.h"

namespace tolvek {

namespace {

// The eight element rows: label and the keyword stem of the CHECK2 object
// (average, highest individual, their verdicts and the surface).
struct ElementRow {
  const char *label;
  // The stem is extended to five keywords: "WALL" gives WALL-U-AVE, WALL-U-MAX, WALL-MAX,
  // C-WALL-U-AVE and C-WALL-U-MAX.
  const char *stem;
};
constexpr ElementRow kElementRows[] = {
    {"Walls**", "WALL"},
    {"Floors (ground and exposed)", "FLOOR"},
    {"Pitched roofs", "P-ROOF"},
    {"Flat roofs", "F-ROOF"},
    {"Windows, roof windows, and rooflights", "WINROOF"},
    {"Personnel doors", "P-DOOR"},
    {"Vehicle access & similar large doors", "V-DOOR"},
    {"High usage entrance doors", "H-DOOR"},
};
// This must equal the number of entries in kElementRows, since the fill and draw loops index that
// array up to it.
constexpr int kElementCount = 8;
constexpr double kFabricRight = 1012; // the table's right rule

// The legend and footnotes inside the frame under the rows.
void DrawFabricLegend(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font body,
                      double fs) {
  // The offsets are unscaled table units, while the size passed in already includes the horizontal
  // scale.
  const auto at = [&](double size, double dx, double dy, const char *text) {
    VText(page, body, size, x + dx * sx, y + dy * sy, text);
  };
  SetFill(page, kBlack);
  at(0.8 * fs, 10, 287, "U       = Limiting area-weighted average U-values [W/(m2K)]");
  at(0.8 * fs, 543, 287, "U       = Limiting individual element U-values [W/(m2K)]");
  // The half-size texts stand 12 units to the right of a "U" and 5 units lower, which makes them
  // its subscripts.
  at(0.5 * fs, 22, 292, "a-Limit");
  at(0.5 * fs, 555, 292, "i-Limit");
  at(0.8 * fs, 10, 307, "U       = Calculated area-weighted average U-values [W/(m2K)]");
  at(0.8 * fs, 543, 307, "U       = Calculated individual element U-values [W/(m2K)]");
  at(0.5 * fs, 22, 312, "a-Calc");
  at(0.5 * fs, 555, 312, "i-Calc");
  at(0.8 * fs, 10, 335, "* There might be more than one surface with the maximum U-value.");
  at(0.8 * fs, 495, 335, "** Automatic U-value check by the tool does not apply to curtain walls");
  at(0.8 * fs, 10, 355,
     "whose area-weighted average and individual limiting standards are 1.8 and 3 W/m2K, "
     "respectively.");
}

// The cells of one row; lists shorter than the row leave their cells empty.
void DrawFabricRow(const PdfPage &page, double x, double baseline, double sx, HPDF_Font body,
                   double fs, const DATA &record, std::size_t k) {
  // The fill is set on every call, so a red or green cell does not colour the one drawn after it.
  const auto show = [&](double dx, const Rgb &colour, const std::string &text) {
    SetFill(page, colour);
    VText(page, body, fs, x + dx * sx, baseline, text);
  };
  show(10, kBlack, kElementRows[k].label);
  // No size test is needed here because the caller has already checked that values holds one entry
  // per row.
  show(403, kBlack, ShownNumber(record.values[k], 2));
  if (k < record.values2.size() && k < record.texts2.size()) {
    const double average = record.values2[k];
    // The average serves as both value and average here, so 0 gives a grey dash unless the verdict
    // is FAIL.
    const TableCell cell = FabricCell(average, average, record.texts2[k]);
    show(473, cell.colour, cell.text);
    if (k < record.values4.size() && k < record.texts3.size()) {
      // The row's average also governs the individual value: at 0 a dash is shown whatever that
      // value is, again unless its verdict is FAIL.
      const TableCell individual = FabricCell(record.values4[k], average, record.texts3[k]);
      show(613, individual.colour, individual.text);
    }
  }
  if (k < record.values3.size())
    show(543, kBlack, ShownNumber(record.values3[k], 2));
  if (k < record.texts.size()) {
    SetFill(page, kBlack);
    VFittedText(page, body, fs, x + 683 * sx, baseline, x + kFabricRight * sx,
                ShownText(record.texts[k]));
  }
}

} // namespace

void FillFabricRecord(const PROJECTTables &tables, const RUVO &store, int check2Index,
                      DATA &record) {
  for (int k = 0; k < kElementCount; ++k) {
    const std::string stem = kElementRows[k].stem;
    // The limits are numbered from 1 and the rows from 0, so the walls at k = 0 read number 1 and
    // the last row at k = 7 reads number 8.
    record.values.push_back(RoundedTo(tables.Value("tC2Uave", 1, k + 1), 2));
    record.values2.push_back(RoundedTo(store.Vnum(check2Index, stem + "-U-AVE"), 2));
    record.values3.push_back(RoundedTo(tables.Value("tC2Umax", 1, k + 1), 2));
    record.values4.push_back(RoundedTo(store.Vnum(check2Index, stem + "-U-MAX"), 2));
    record.texts.push_back(store.Vtext(check2Index, stem + "-MAX"));
    record.texts2.push_back(store.Vtext(check2Index, "C-" + stem + "-U-AVE"));
    record.texts3.push_back(store.Vtext(check2Index, "C-" + stem + "-U-MAX"));
  }
  // These two follow the eight surface names as entries 8 and 9. The drawing prints entry 9 above
  // the table, so they must stay behind the loop.
  record.texts.push_back(store.Vcod(check2Index, "FABRIC-PASS-FAIL"));
  record.texts.push_back("");
}

double pHPDF_table_C2_ELEMENTAL(const PdfPage &page, double x, double y, double sx, double sy,
                                HPDF_Font header, HPDF_Font body, double fontSize, DATA &record) {
  const double bottom = y + 362 * sy;
  // The full height of 362 units is returned even when nothing is drawn, unlike pHPDF_table_C2A,
  // which then gives back y.
  if (record.values.size() != kElementCount)
    return bottom;
  const double fs = fontSize * sx;
  const double right = x + kFabricRight * sx;
  TableTop(page, x, y, right, sy);
  const double head = y + 23 * sy;
  VText(page, header, fs, x + 10 * sx, head, "Element");
  for (const double dx : {403.0, 473.0, 543.0, 613.0})
    VText(page, header, fs, x + dx * sx, head, "U");
  VText(page, header, fs, x + 686 * sx, head, "Surface with maximum U-value*");
  // Each small label starts 14 units to the right of its "U" on the same baseline, for example 417
  // after 403.
  VText(page, header, 0.6 * fs, x + 417 * sx, head, "a-Limit");
  VText(page, header, 0.6 * fs, x + 487 * sx, head, "a-Calc");
  VText(page, header, 0.6 * fs, x + 557 * sx, head, "i-Limit");
  VText(page, header, 0.6 * fs, x + 627 * sx, head, "i-Calc");
  for (int k = 0; k < kElementCount; ++k) {
    // This is the rule below row k, at 60 for the first row and 270 for the eighth; the row's text
    // sits 7 units above it.
    const double rule = y + (60 + 30 * k) * sy;
    SetFill(page, kBlack);
    pHPDF_draw_line(page, x, rule, right, rule);
    DrawFabricRow(page, x, rule - 7 * sy, sx, body, fs, record, static_cast<std::size_t>(k));
  }
  if (record.texts.size() > 9) {
    SetFill(page, {0.2, 0.2, 0.2});
    VText(page, header, 0.9 * fs, x, y - 10 * sy, record.texts[9]);
  }
  // The rows and the caption leave their own fill behind, so the colours and line width are set
  // again before the frame and legend.
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  page.SetFontAndSize(body, fs);
  pHPDF_draw_line(page, x, y, x, bottom);
  pHPDF_draw_line(page, right, y, right, bottom);
  // The column rules end at 270, the rule of the last row, because the legend below runs across
  // the columns.
  for (const double dx : {393.0, 463.0, 533.0, 603.0, 673.0})
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, y + 270 * sy);
  pHPDF_draw_line(page, x, bottom, right, bottom);
  DrawFabricLegend(page, x, y, sx, sy, body, fs);
  return bottom;
}

void FillAirPermeabilityRecord(const PROJECTDefaults &defaults, const RUVO &store, int check2Index,
                               DATA &record) {
  // The limit goes first and the building's value second; the drawing reads them by position and
  // needs exactly these two.
  record.values.push_back(RoundedTo(defaults.Value("Q50_INF_MAX"), 2));
  record.values.push_back(RoundedTo(store.Vnum(check2Index, "Q50-INF"), 2));
  record.texts.push_back(store.Vcod(check2Index, "C-Q50-INF"));
}

double pHPDF_table_C2A(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font header, HPDF_Font body, double fontSize, DATA &record) {
  if (record.values.size() != 2)
    return y;
  const double fs = fontSize * sx;
  const double right = x + 1012 * sx;
  TableTop(page, x, y, right, sy);
  VText(page, header, fs, x + 10 * sx, y + 23 * sy, "Air Permeability");
  VText(page, header, fs, x + 403 * sx, y + 23 * sy, "Upper Limit");
  VText(page, header, fs, x + 683 * sx, y + 23 * sy, "This Building's Value");
  pHPDF_draw_line(page, x, y + 60 * sy, right, y + 60 * sy);
  VText(page, body, fs, x + 10 * sx, y + 53 * sy, "m3/(h.m2) at 50 Pa");
  VText(page, body, fs, x + 403 * sx, y + 53 * sy, ShownNumber(record.values[0], 2));
  const std::string verdict = record.texts.empty() ? std::string() : record.texts[0];
  // A marker is not judged, so it is shown in black whatever the verdict says.
  SetFill(page, IsMarker(record.values[1]) ? kBlack : VerdictColour(verdict));
  VText(page, body, fs, x + 683 * sx, y + 53 * sy, ShownNumber(record.values[1], 2));
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  for (const double dx : {0.0, 393.0, 673.0, 1012.0})
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, y + 60 * sy);
  return y + 60 * sy;
}

} // namespace tolvek
