/*
 * Fills and draws the hot-water and CHP tables. A plant passes through two steps that share a DATA
 * record: a fill function copies its name, rounded numbers and verdicts from the store, then a
 * table function turns them into cells for DrawTwoColumnTable. Measured values are in values,
 * their standards in values2 and their verdicts in texts2, matched by position. The y returned is
 * that of the bottom rule, or the unchanged y when nothing was drawn.
 */
#include "report_c2_dhw_chp.h"

#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/truncint.h"
#include "report/report_draw.h"
#include "report_c2_cells.h"
#include "report_c2_services.h"

namespace tolvek {

namespace {

// The cells of a two-column services table.
struct TwoColumnCells {
  // In all three arrays index 0 is the left column and index 1 the right one.
  const char *headings[2];
  TableCell values[2];
  std::string standards[2];
};

// Title, rules, headings, rows and the frame of a hot-water or CHP table
// down to `depth` below y; returns the bottom rule's y.
double DrawTwoColumnTable(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font first, HPDF_Font second, double size, const std::string &title,
                          const TwoColumnCells &cells, double depth) {
  // Unscaled offsets of the column texts; the vertical rules stand 10 units to their left, at 200
  // and 589.
  constexpr double columns[] = {210, 599};
  const double fs = size * sx;
  const double right = x + 1015 * sx;
  const double bottom = y + depth * sy;
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  VFittedText(page, second, fs, x + 20 * sx, y - 10 * sy, right, title);
  for (const double dy : {0.0, 30.0, 60.0, 90.0})
    pHPDF_draw_line(page, x, y + dy * sy, right, y + dy * sy);
  // At a depth of 90 the loop has already drawn the bottom rule; a depth of 140 needs this extra
  // one.
  if (depth > 90)
    pHPDF_draw_line(page, x, bottom, right, bottom);
  VText(page, first, fs, x + 10 * sx, y + 53 * sy, "This building");
  VText(page, first, fs, x + 10 * sx, y + 83 * sy, "Standard value");
  for (int c = 0; c < 2; ++c) {
    const double at = x + columns[c] * sx;
    // Black is set again for each column because the value of the column before may have left red
    // or green as the fill.
    SetFill(page, kBlack);
    VText(page, first, fs, at, y + 23 * sy, cells.headings[c]);
    VText(page, second, fs, at, y + 83 * sy, cells.standards[c]);
    SetFill(page, cells.values[c].colour);
    VText(page, second, fs, at, y + 53 * sy, cells.values[c].text);
  }
  SetFill(page, kBlack);
  // The inner rules stop at 90 so that they do not cut through a footnote, while the two outer
  // ones reach the bottom.
  for (const double dx : columns)
    pHPDF_draw_line(page, x + (dx - 10) * sx, y, x + (dx - 10) * sx, y + 90 * sy);
  pHPDF_draw_line(page, x, y, x, bottom);
  pHPDF_draw_line(page, right, y, right, bottom);
  return bottom;
}

// A measured value of a two-column table: its text at the decimals, coloured
// by its standard and verdict, or `absent` in black below 0.
TableCell JudgedValue(double value, int decimals, double standard, const std::string &verdict,
                      const char *absent) {
  // Only a value below 0 counts as absent; 0 itself is printed and coloured like any other number.
  if (value < 0)
    return {absent, kBlack};
  return {num2string(value, decimals), ServicesValueColour(standard, verdict)};
}

// Past the end of the list the text is empty, so a missing verdict is never taken as FAIL and a
// missing footnote adds no space.
std::string Entry(const std::deque<std::string> &list, std::size_t n) {
  return n < list.size() ? list[n] : std::string();
}

// A missing standard reads as 0, which StandardText shows as "N/A" and which cannot turn a value
// red.
double EntryNumber(const std::deque<double> &list, std::size_t n) {
  return n < list.size() ? list[n] : 0;
}

} // namespace

std::string HotWaterFootnote(double guide) {
  // The fraction is dropped before the choice, so 22.7 selects the LPG note just as 22 does.
  switch (TruncateToInt(guide)) {
  case 21:
  case 24:
    return BoilerFootnote("gas");
  case 22:
  case 25:
    return BoilerFootnote("LPG");
  case 23:
  case 26:
    return BoilerFootnote("oil");
  case 57:
    return "* Standard shown is for all types except absorption and gas engine heat pumps.";
  default:
    return "";
  }
}

void FillHotWaterRecord(const RUVO &store, int dhwIndex, DATA &record) {
  // The name goes first and the footnote second, because pHPDF_table_C2D reads them as entries 0
  // and 1.
  record.texts.push_back(store.objects[static_cast<std::size_t>(dhwIndex)].name);
  record.texts.push_back(HotWaterFootnote(store.Vnum(dhwIndex, "HVACGUIDE-DHW")));
  record.values.push_back(RoundedTo(store.Vnum(dhwIndex, "DHW-ACT-EFF"), 2));
  record.values.push_back(RoundedTo(store.Vnum(dhwIndex, "STORE-LOSS-DAY"), 3));
  record.values2.push_back(RoundedTo(store.Vnum(dhwIndex, "DHW-MIN-EFF"), 2));
  record.texts2.push_back(store.Vtext(dhwIndex, "DHW-PASS-FAIL"));
}

void FillChpRecord(const RUVO &store, int chpIndex, DATA &record) {
  const std::string &name = store.objects[static_cast<std::size_t>(chpIndex)].name;
  const std::deque<std::string> verdicts = store.Vltext(chpIndex, "CHP-PASS-FAIL");
  // Both verdicts are read by index below, so a shorter list has to end the run before that point.
  if (verdicts.size() < 2)
    FatalStop("\nERROR: CHP-PASS-FAIL of CHP plant \"" + name +
                  "\" holds fewer than two verdicts\n",
              true);
  record.texts.push_back(name);
  record.values.push_back(RoundedTo(store.Vnum(chpIndex, "CHPQA-QI"), 0));
  record.values.push_back(RoundedTo(store.Vnum(chpIndex, "CHP-ELEC-EFF"), 2));
  record.values2.push_back(RoundedTo(store.Vnum(chpIndex, "CHPQA-QI-MIN"), 0));
  record.values2.push_back(RoundedTo(store.Vnum(chpIndex, "CHP-MIN-ELEC-EFF"), 2));
  record.texts2.push_back(verdicts[0]);
  record.texts2.push_back(verdicts[1]);
}

double pHPDF_table_C2D(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number) {
  if (record.values.size() != 2)
    return y;
  const double standard = EntryNumber(record.values2, 0);
  const std::string footnote = Entry(record.texts, 1);
  // The star is added to the standard only when there is a footnote to explain it. The storage
  // loss has no standard of its own, so it is passed 0 and an empty verdict.
  TwoColumnCells cells{{"Water heating efficiency", "Storage loss factor [kWh/litre per day]"},
                       {JudgedValue(record.values[0], 2, standard, Entry(record.texts2, 0),
                                    "Hot water provided by HVAC system"),
                        JudgedValue(record.values[1], 3, 0, "", "-")},
                       {StandardText(standard, footnote.empty() ? "" : "*"), "N/A"}};
  cells.values[1].colour = kBlack; // the storage loss is never judged
  // The footnote needs 50 units below the third row, which deepens the frame from 90 to 140.
  const double depth = footnote.empty() ? 90 : 140;
  const double bottom =
      DrawTwoColumnTable(page, x, y, sx, sy, first, second, size,
                         std::to_string(number) + "- " + Entry(record.texts, 0), cells, depth);
  if (!footnote.empty())
    DrawFootnote(page, second, 0.8 * size * sx, x + 10 * sx, y + 96 * sy, 555, footnote);
  return bottom;
}

double pHPDF_table_C2C(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number) {
  if (record.values.size() != 2)
    return y;
  const double qiMin = EntryNumber(record.values2, 0);
  const double effMin = EntryNumber(record.values2, 1);
  // A quality index of 95 with a minimum of 105 and the verdict FAIL shows a red 95 above a
  // standard of 105. With a minimum of 0 the standard reads "N/A" and the value is green whatever
  // the verdict.
  const TwoColumnCells cells{
      {"CHPQA quality index", "CHP electrical efficiency"},
      {JudgedValue(record.values[0], 2, qiMin, Entry(record.texts2, 0), "Not provided"),
       JudgedValue(record.values[1], 3, effMin, Entry(record.texts2, 1), "-")},
      {StandardText(qiMin), StandardText(effMin)}};
  return DrawTwoColumnTable(page, x, y, sx, sy, first, second, size,
                            std::to_string(number) + "- " + Entry(record.texts, 0), cells, 90);
}

} // namespace tolvek
