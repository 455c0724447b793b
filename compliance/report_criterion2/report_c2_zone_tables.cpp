/*
 * Draws the report's tables on fan power, heat recovery and lighting. Start sets black, the line
 * width and the scales, and the Grid it returns places texts and rules by offsets from the table's
 * corner. ZoneSfpRow and ZoneLightRow draw the same row alone or under a header; only the baseline
 * differs. The returned y is the lower rule, which is where a following row without header begins.
 * Records are read by position, and Entry stands in for positions that a list lacks.
 */
#include "report_c2_zone_tables.h"

#include "common/auxiliar.h"
#include "report/report_draw.h"
#include "store/sentinels.h"

namespace tolvek {

namespace {

// Nine columns of 55 fill the span from 343 to 838 exactly, and nine rows of 30 bring the type
// table to 300, so another count needs new offsets as well.
constexpr int kSystemTypes = 9;

// One table drawn at (x, y) with the scales: offsets in, virtual units out.
struct Grid {
  // A reference, not a copy: a Grid must not outlive the page it was made for.
  const PdfPage &page;
  double x, y, sx, sy, fs;

  void Text(HPDF_Font font, double dx, double dy, const std::string &text,
            const Rgb &colour = kBlack) const {
    // The colour is set for every text, so a red or green cell does not tint the next one. The
    // fill keeps the last colour after the call.
    SetFill(page, colour);
    VText(page, font, fs, x + dx * sx, y + dy * sy, text);
  }
  // A name in its column, from dx to the column's rule at `right`: at a
  // smaller size where it would pass the rule, shortened with a mark where
  // even the least size would.
  void FittedText(HPDF_Font font, double dx, double dy, double right,
                  const std::string &text) const {
    SetFill(page, kBlack);
    VFittedText(page, font, fs, x + dx * sx, y + dy * sy, x + right * sx, text);
  }
  // Relies on the stroke colour and line width set by Start. The height comes last here, while
  // Vertical takes its fixed coordinate first.
  void Rule(double from, double to, double dy) const {
    pHPDF_draw_line(page, x + from * sx, y + dy * sy, x + to * sx, y + dy * sy);
  }
  void Vertical(double dx, double top, double bottom) const {
    pHPDF_draw_line(page, x + dx * sx, y + top * sy, x + dx * sx, y + bottom * sy);
  }
};

Grid Start(const PdfPage &page, double x, double y, double sx, double sy, double size) {
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  // The order has to match the fields of Grid; the last is the font size, scaled by sx only.
  return {page, x, y, sx, sy, size * sx};
}

// Counts from 0: 0 gives A, 8 gives I.
std::string Letter(int k) { return std::string(1, static_cast<char>('A' + k)); }

// Lets a short or empty list pass: a position beyond its end reads as kNotGiven, and in the text
// overload below as an empty string.
double Entry(const std::deque<double> &list, std::size_t n) {
  return n < list.size() ? list[n] : kNotGiven;
}
std::string Entry(const std::deque<std::string> &list, std::size_t n) {
  return n < list.size() ? list[n] : std::string();
}

// A value at its decimals in its verdict's colour, or a black "-" below 0.
void JudgedCell(const Grid &g, HPDF_Font font, double dx, double dy, double value, int decimals,
                const std::string &verdict) {
  if (value >= 0)
    g.Text(font, dx, dy, num2string(value, decimals), VerdictColour(verdict));
  else
    g.Text(font, dx, dy, "-");
}

// A standard of a header row at two decimals; "-" for a marker.
std::string StandardValue(const std::deque<double> &list, std::size_t n) {
  return ShownNumber(Entry(list, n), 2);
}

// dy is the baseline of the row: 23 on its own, 113 below the header. Positions 0 to 8 of values
// and texts2 are the system types, position 9 is heat recovery.
void ZoneSfpRow(const Grid &g, HPDF_Font regular, double dy, const DATA &record) {
  g.FittedText(regular, 10, dy, 343, Entry(record.texts, 0));
  for (int k = 0; k < kSystemTypes; ++k)
    JudgedCell(g, regular, 353 + 55 * k, dy, Entry(record.values, k), 2, Entry(record.texts2, k));
  // Without a standard the heat recovery is not judged: neither pass nor fail.
  const double standard = Entry(record.values2, 9);
  const double recovery = Entry(record.values, 9);
  // With a standard of 0.5, a recovery of 0.7 takes the colour of its verdict; with a standard of
  // 0, the same 0.7 is black and the standard reads N/A.
  if (standard > 0)
    JudgedCell(g, regular, 848, dy, recovery, 2, Entry(record.texts2, 9));
  else
    g.Text(regular, 848, dy, recovery >= 0 ? num2string(recovery, 2) : "-");
  g.Text(regular, 918, dy, standard > 0 ? num2string(standard, 2) : "N/A");
}

void ZoneLightRow(const Grid &g, HPDF_Font regular, double dy, const DATA &record) {
  g.FittedText(regular, 10, dy, 478, Entry(record.texts, 0));
  // Luminaire, lamp and display lamp are values 0 to 2, each with its verdict at the same
  // position; value 3, the power, has no verdict and stays black.
  JudgedCell(g, regular, 488, dy, Entry(record.values, 0), 1, Entry(record.texts2, 0));
  JudgedCell(g, regular, 609, dy, Entry(record.values, 1), 2, Entry(record.texts2, 1));
  JudgedCell(g, regular, 683, dy, Entry(record.values, 2), 2, Entry(record.texts2, 2));
  const double watts = Entry(record.values, 3);
  // A power of 0 counts as given and is printed.
  g.Text(regular, 820, dy, watts >= 0 ? num2string(watts, 0) : "Not provided");
}

} // namespace

double pHPDF_table_C2SFP(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font bold, HPDF_Font regular, double size, DATA &record) {
  const Grid g = Start(page, x, y, sx, sy, size);
  // The title sits 10 above y, outside the frame, so the caller has to leave room there.
  g.Text(bold, 20, -10, "Local mechanical ventilation, exhaust, and terminal units");
  g.Rule(0, 1015, 0);
  g.Text(bold, 10, 23, "ID");
  g.Text(bold, 60, 23, "System type in Building Regulations documents");
  g.Rule(0, 1015, 30);
  for (int k = 0; k < kSystemTypes; ++k) {
    // Row k has its baseline at 53 + 30k and its lower rule 7 further down. For the last row, k =
    // 8, these are 293 and 300, where the verticals end.
    g.Text(regular, 10, 53 + 30 * k, Letter(k));
    g.Text(regular, 60, 53 + 30 * k, ShownText(Entry(record.texts, k)));
    g.Rule(0, 1015, 60 + 30 * k);
  }
  for (const double dx : {0.0, 50.0, 1015.0})
    g.Vertical(dx, 0, 300);
  return y + 300 * sy;
}

double pHPDF_table_C2Z(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record, bool header) {
  const Grid g = Start(page, x, y, sx, sy, size);
  // A row without header draws no upper rule: it relies on the lower rule of the row above, at the
  // y returned for that row.
  if (!header) {
    ZoneSfpRow(g, regular, 23, record);
    SetFill(page, kBlack);
    g.Rule(0, 1015, 30);
    for (const double dx : {0.0, 343.0, 838.0, 908.0, 1015.0})
      g.Vertical(dx, 0, 30);
    // One rule fewer than columns, because the right edge of the ninth is the rule at 838.
    for (int k = 0; k < kSystemTypes - 1; ++k)
      g.Vertical(398 + 55 * k, 0, 30);
    return y + 30 * sy;
  }
  g.Rule(0, 1015, 0);
  g.Text(bold, 10, 23, "Zone name");
  g.Text(bold, 539, 23, "SFP [W/(l/s)]");
  g.Text(bold, 863, 38, "HR efficiency");
  // Stops at 838 so that the heat-recovery heading can span the two upper rows.
  g.Rule(0, 838, 30);
  g.Text(bold, 169, 53, "ID of system type");
  for (int k = 0; k < kSystemTypes; ++k)
    g.Text(bold, 353 + 55 * k, 53, Letter(k));
  g.Rule(0, 1015, 60);
  g.Text(bold, 189, 83, "Standard value");
  // The header takes its standards from this one record. Entry 9, the heat-recovery standard, is
  // drawn in the zone's own row instead.
  for (int k = 0; k < kSystemTypes; ++k)
    g.Text(regular, 353 + 55 * k, 83, StandardValue(record.values2, static_cast<std::size_t>(k)));
  g.Text(bold, 848, 83, "Zone");
  g.Text(bold, 918, 83, "Standard");
  g.Rule(0, 1015, 90);
  ZoneSfpRow(g, regular, 113, record);
  SetFill(page, kBlack);
  g.Rule(0, 1015, 120);
  for (const double dx : {0.0, 343.0, 838.0, 1015.0})
    g.Vertical(dx, 0, 120);
  // The letter columns start at 30, under the shared SFP heading; the split between Zone and
  // Standard starts at 60, under the heat-recovery heading.
  for (int k = 0; k < kSystemTypes - 1; ++k)
    g.Vertical(398 + 55 * k, 30, 120);
  g.Vertical(908, 60, 120);
  return y + 120 * sy;
}

double pHPDF_table_C2L(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record, bool header) {
  const Grid g = Start(page, x, y, sx, sy, size);
  if (!header) {
    ZoneLightRow(g, regular, 23, record);
    SetFill(page, kBlack);
    g.Rule(0, 1015, 30);
    for (const double dx : {0.0, 478.0, 599.0, 673.0, 815.0, 1015.0})
      g.Vertical(dx, 0, 30);
    return y + 30 * sy;
  }
  g.Text(bold, 20, 20, "General lighting and display lighting");
  // The top rule covers the efficacy columns alone. The title to their left has no frame, which is
  // why the outer verticals start at 30.
  g.Rule(478, 815, 0);
  g.Text(bold, 528, 23, "Luminous efficacy [lm/W]");
  g.Rule(0, 1015, 30);
  const char *headings[] = {"Zone name", "Luminaire", "Lamp", "Display lamp",
                            "General lighting [W]"};
  const double columns[] = {10, 488, 609, 683, 820};
  for (int c = 0; c < 5; ++c)
    g.Text(bold, columns[c], 53, headings[c]);
  g.Rule(0, 1015, 60);
  g.Text(bold, 320, 83, "Standard value");
  // Shifted by one because column 0 holds the zone name: standard 0 goes to 488, 1 to 609 and 2 to
  // 683. The power column has none.
  for (int c = 0; c < 3; ++c)
    g.Text(regular, columns[c + 1], 83, StandardValue(record.values2, static_cast<std::size_t>(c)));
  g.Rule(0, 1015, 90);
  ZoneLightRow(g, regular, 113, record);
  SetFill(page, kBlack);
  g.Rule(0, 1015, 120);
  for (const double dx : {478.0, 815.0})
    g.Vertical(dx, 0, 120);
  for (const double dx : {0.0, 599.0, 673.0, 1015.0})
    g.Vertical(dx, 30, 120);
  return y + 120 * sy;
}

double pHPDF_table_C2S(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record) {
  if (record.values.size() != 2)
    return y;
  const Grid g = Start(page, x, y, sx, sy, size);
  const double maximum = record.values[0];
  const double building = record.values[1];
  g.Text(bold, 10, 22, "Efficiency Check");
  g.Text(bold, 254, 22, "Maximum Specific Fan Power");
  g.Text(bold, 696, 22, "This Building's Value");
  g.Rule(0, 1012, 30);
  g.Text(regular, 10, 52, "Specific fan power");
  g.Text(regular, 254, 52,
         maximum == 0 ? "Maximum specific fan power not specified" : ShownNumber(maximum, 2));
  // A maximum of 0 means not specified and gives green. Equal values pass: 2 against a maximum of
  // 2 is green, 2.1 is red. The comparison uses the record's numbers, before they are formatted.
  g.Text(regular, 696, 52, ShownNumber(building, 2),
         maximum != 0 && maximum < building ? kFailRed : kPassGreen);
  SetFill(page, kBlack);
  g.Rule(0, 1012, 60);
  for (const double dx : {0.0, 244.0, 686.0, 1012.0})
    g.Vertical(dx, 0, 60);
  return y + 60 * sy;
}

} // namespace tolvek
