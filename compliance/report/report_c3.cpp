/*
 * Builds and draws the per-zone rows of two tables, one for solar gain and one for overheating
 * risk. A fill function copies a zone's results into a positional record, small functions turn the
 * raw words and percentage into cell texts, and the drawer places them between shared frame and
 * rule helpers. Each drawer call handles one zone and returns its lower rule, where the next row
 * can start. Missing results end up as "N/A".
 */
#include "report_c3.h"

#include <utility>
#include <vector>

#include "common/auxiliar.h"
#include "report_draw.h"

namespace tolvek {

namespace {

// No result for the zone: the engine writes -100 or 0, or no value at all.
bool NoResult(double percent) { return percent == -100 || percent == 0 || IsMarker(percent); }

// A code word the engine wrote: not blank (the store's default for a
// keyword not written) and no marker.
bool Given(const std::string &word) {
  // A word that ShownText would alter counts as a marker, so only an unchanged word passes.
  return word.find_first_not_of(' ') != std::string::npos && ShownText(word) == word;
}

// A short record yields an empty text, which the cell functions turn into "N/A".
std::string Entry(const std::deque<std::string> &list, std::size_t n) {
  return n < list.size() ? list[n] : std::string();
}

// The rules and header texts of one row of a zone table with its columns;
// returns the data row's offset below y (30 with the header, 0 without).
double RowFrame(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                double fs, const std::vector<std::pair<double, const char *>> &columns,
                bool header) {
  // Set ahead of the header test, so that a row without a header also draws in black with the
  // right line width.
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  if (!header)
    return 0;
  pHPDF_draw_line(page, x, y, x + 1015 * sx, y);
  for (const auto &column : columns)
    VText(page, font, fs, x + column.first * sx, y + 22 * sy, column.second);
  pHPDF_draw_line(page, x, y + 30 * sy, x + 1015 * sx, y + 30 * sy);
  return 30;
}

// The lower rule and the vertical rules of a row; returns the lower rule.
double RowRules(const PdfPage &page, double x, double y, double sx, double sy, double bottom,
                std::initializer_list<double> verticals) {
  // The last cell may have been written in green or red.
  SetFill(page, kBlack);
  const double lower = y + bottom * sy;
  pHPDF_draw_line(page, x, lower, x + 1015 * sx, lower);
  // The vertical rules start at y, so in a row with a header they run through the header band as
  // well.
  for (const double dx : verticals)
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, lower);
  return lower;
}

} // namespace

// The drawer reads these by position: text 0 is the name, 1 the verdict, 2 the blinds word.
void FillSolarGainRecord(const RUVO &store, int check3Index, DATA &record) {
  record.texts.push_back(store.objects[static_cast<std::size_t>(check3Index)].name);
  record.texts.push_back(store.Vcod(check3Index, "SOLAR-GAIN-OVER-LIMIT"));
  record.texts.push_back(store.Vcod(check3Index, "INTERNAL-BLINDS"));
  record.values.push_back(RoundedTo(store.Vnum(check3Index, "OVER-LIMIT-PERC"), 2));
}

void FillOverheatingRecord(const RUVO &store, int check3Index, DATA &record) {
  record.texts.push_back(store.objects[static_cast<std::size_t>(check3Index)].name);
  record.texts.push_back(store.Vcod(check3Index, "OVERHEATING-RISK"));
}

TableCell SolarGainCell(const std::string &verdict, double percent) {
  // Handled before the no-result test, so a "YES" stays red whatever the percentage. An excess of
  // 0.04 rounds to 0 and shows "YES" alone.
  if (verdict == "YES") {
    // An excess that rounds to 0 shows the verdict alone, not "(+0%)".
    if (IsMarker(percent) || RoundedTo(percent, 1) <= 0)
      return {verdict, kFailRed};
    return {verdict + " (+" + num2string(percent, 1) + "%)", kFailRed};
  }
  // Any verdict other than the exact words "YES" and "NO" ends here, including an empty or blank
  // one.
  if (verdict != "NO" || NoResult(percent))
    return {"N/A", kBlack};
  return {verdict + " (" + num2string(percent, 1) + "%)", kPassGreen};
}

std::string BlindsText(const std::string &verdict, double percent, const std::string &blinds) {
  // Unlike the verdict cell, this one shows "N/A" at 0 or -100 for "YES" as well as for "NO".
  if ((verdict != "YES" && verdict != "NO") || NoResult(percent))
    return "N/A";
  return Given(blinds) ? blinds : "N/A";
}

std::string RiskText(const std::string &risk) {
  return risk == "No risk" || !Given(risk) ? "N/A" : risk;
}

double pHPDF_table_C3(const PdfPage &page, double x, double y, double sx, double sy,
                      HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data,
                      bool header) {
  const double fs = size * sx;
  const double top = RowFrame(
      page, x, y, sx, sy, headerFont, fs,
      {{10, "Zone"}, {479, "Solar gain limit exceeded? (%)"}, {798, "Internal blinds used?"}},
      header);
  // At sy = 1 the text sits 52 below y with a header and 22 without one.
  const double baseline = y + (top + 22) * sy;
  const std::string verdict = Entry(data.texts, 1);
  // A missing percentage becomes 0, which counts as no result.
  const double percent = data.values.empty() ? 0 : data.values.front();
  // The name is fitted to end at 469, where the column divider stands, so a long one cannot run
  // into the verdict.
  VFittedText(page, bodyFont, fs, x + 10 * sx, baseline, x + 469 * sx, Entry(data.texts, 0));
  const TableCell cell = SolarGainCell(verdict, percent);
  SetFill(page, cell.colour);
  VText(page, bodyFont, fs, x + 479 * sx, baseline, cell.text);
  SetFill(page, kBlack);
  VText(page, bodyFont, fs, x + 798 * sx, baseline,
        BlindsText(verdict, percent, Entry(data.texts, 2)));
  // The row ends 60 units below y with a header, 30 without.
  return RowRules(page, x, y, sx, sy, top + 30, {0, 469, 788, 1015});
}

double pHPDF_table_C3_OH(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data,
                         bool header) {
  const double fs = size * sx;
  const double top = RowFrame(page, x, y, sx, sy, headerFont, fs,
                              {{10, "Zone"}, {798, "Risk of overheating"}}, header);
  const double baseline = y + (top + 22) * sy;
  const std::string risk = Entry(data.texts, 1);
  VFittedText(page, bodyFont, fs, x + 10 * sx, baseline, x + 788 * sx, Entry(data.texts, 0));
  const std::string shown = RiskText(risk);
  // The colour follows the raw class: only the exact words "Low risk" give green, "N/A" stays
  // black and every other class is red.
  SetFill(page, shown == "N/A" ? kBlack : risk == "Low risk" ? kPassGreen : kFailRed);
  VText(page, bodyFont, fs, x + 798 * sx, baseline, shown);
  return RowRules(page, x, y, sx, sy, top + 30, {0, 788, 1015});
}

} // namespace tolvek
