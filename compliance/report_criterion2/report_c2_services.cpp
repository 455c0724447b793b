/*
 * Reads lighting-metering and HVAC results out of the store into a DATA record and draws each
 * record as a ruled table. The Fill functions append to the record's lists and the drawing
 * functions read them back by position, so the order of the appends is the contract between the
 * two, and a record has to start empty. Footnotes are chosen while filling; an empty one takes no
 * space when drawn. Each table first checks the size of one list, and with a wrong size it draws
 * nothing and returns y.
 */
#include "report_c2_services.h"

#include "common/auxiliar.h"
#include "common/truncint.h"
#include "report/report_draw.h"
#include "report_c2_cells.h"

namespace tolvek {

namespace {

// Column offsets of the five efficiencies: heating, cooling, radiant, SFP
// and heat recovery.
constexpr double kHvacColumns[] = {170, 359, 549, 738, 878};
// Position of cooling in kHvacColumns and in the record's values, values2 and texts2, which all
// run in column order.
constexpr int kCooling = 1;

constexpr const char *kSfpFootnote =
    "^ Limiting SFP may be extended by the amounts specified in the Building Regulations "
    "documents if the system includes additional components as listed in those documents.";

// The measured value of column c: "-" in black below 0, otherwise its colour
// by the standard and the verdict.
TableCell MeasuredCell(const DATA &record, std::size_t c) {
  const double value = record.values[c];
  if (value < 0)
    return {"-", kBlack};
  // A missing standard counts as 0 and a missing verdict as empty, so a record with five values
  // but shorter lists of standards or verdicts still gives a cell. The value itself needs the
  // caller's check for five entries.
  const double standard = c < record.values2.size() ? record.values2[c] : 0;
  const std::string verdict = c < record.texts2.size() ? record.texts2[c] : std::string();
  const Rgb colour = c == kCooling ? CoolingValueColour(standard, verdict)
                                   : ServicesValueColour(standard, verdict);
  return {num2string(value, 2), colour};
}

// The standard of column c with its footnote mark.
std::string StandardCell(const DATA &record, std::size_t c) {
  const double standard = record.values2[c];
  // Entries 2 and 3 of the texts are the heating and cooling footnotes. Their marks depend on the
  // footnote having text, so that no star points to a note that is not drawn.
  const auto noted = [&](std::size_t entry) {
    return entry < record.texts.size() && !record.texts[entry].empty();
  };
  switch (c) {
  case 0:
    return StandardText(standard, noted(2) ? "*" : "");
  case kCooling:
    // This mark is joined on after StandardText has returned, so it follows whatever text that
    // gives; the heating and SFP marks are passed in instead.
    return StandardText(standard) + (noted(3) ? "**" : "");
  case 3:
    return StandardText(standard, "^");
  default:
    return StandardText(standard);
  }
}

} // namespace

// The comparison is exact, with no tolerance: 0.95 gives YES, 0.9501 or 1 gives NO. The building's
// LIGHT-METERING and a system's METERING both come here unrounded.
std::string MeteringText(double factor) { return factor == 0.95 ? "YES" : "NO"; }

std::string BoilerFootnote(const std::string &fuel) {
  return "* Standard shown is for " + fuel +
         " boiler systems >70 kW and <=400 kW output. For boiler systems with boilers <=70kW or "
         ">400kW, (overall) limiting "
         "efficiency is 0.86.";
}

std::string HeatingFootnote(double guide) {
  // Truncation lets a guide of 2.9 choose case 2. Without a match, the empty text also drops the
  // star from the heating standard.
  switch (TruncateToInt(guide)) {
  case 1:
    return BoilerFootnote("gas");
  case 2:
    return BoilerFootnote("LPG");
  case 3:
    return BoilerFootnote("oil");
  case 48:
    return "* Standard shown is for independent automatic pellet/woodchip boilers >20 kW output. "
           "For boiler systems with boilers <=20 kW, limiting "
           "efficiency is 0.75.";
  default:
    return "";
  }
}

std::string CoolingFootnote(double guide) {
  // The default has text too, so a record from FillHvacRecord carries a cooling footnote and its
  // mark whatever the guide number.
  switch (TruncateToInt(guide)) {
  case 58:
    return "** Standard shown is for split and multi-split air conditioners <6 kW. For systems "
           "6-12 kW, limiting efficiency is 3.87. ";
  case 87:
    return "** Standard shown is for air-to-water chillers >=400 kW capacity when driven by an "
           "electric motor. For chillers <400 kW, limiting efficiency is 3.7.";
  case 88:
    return "** Standard shown is for water/brine to-water chillers >=1500 kW capacity when driven "
           "by an electric motor. For chillers >=400 kW and <1500 kW, "
           "limiting efficiency is 5.7, and for chillers <400 kW, limiting efficiency is 4.9.";
  default:
    return "** No automatic check on chiller efficiency has been performed by the tool in this "
           "case. Refer to Building Regulations documents for limiting "
           "efficiency.";
  }
}

void FillMeteringRecord(const RUVO &store, int check2Index, DATA &record) {
  // Texts 0 and 1 fill the two value cells, texts 2 and 3 are the lines of the note;
  // pHPDF_table_C2M insists on exactly these four.
  record.texts.push_back(MeteringText(store.Vnum(check2Index, "LIGHT-METERING")));
  record.texts.push_back(store.Vcod(check2Index, "ELEC-POWER-FACTOR"));
  record.texts.push_back("The standard values listed below are minimum values for efficiencies "
                         "and maximum values for SFPs. Refer to the");
  record.texts.push_back("Building Regulations documents for details.");
}

double pHPDF_table_C2M(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record) {
  if (record.texts.size() != 4)
    return y;
  // The font size follows the horizontal scale alone: size 10 with sx 0.5 gives 5, whatever sy is.
  const double fs = size * sx;
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  for (const double dy : {0.0, 30.0, 60.0})
    pHPDF_draw_line(page, x, y + dy * sy, x + 1015 * sx, y + dy * sy);
  VText(page, first, fs, x + 10 * sx, y + 23 * sy,
        "Whole building lighting automatic monitoring & targeting with alarms for out-of-range "
        "values");
  VText(page, second, fs, x + 910 * sx, y + 23 * sy, record.texts[0]);
  VText(page, first, fs, x + 10 * sx, y + 53 * sy,
        "Whole building electric power factor achieved by power factor correction");
  VText(page, second, fs, x + 910 * sx, y + 53 * sy, record.texts[1]);
  // The note stands 35 and 15 units above y, so the caller has to leave that space free. Only
  // these two lines are blue; the fill goes back to black after them.
  SetFill(page, kCoverBlue);
  VText(page, first, fs * 0.88, x + 10 * sx, y - 35 * sy, record.texts[2]);
  VText(page, first, fs * 0.88, x + 10 * sx, y - 15 * sy, record.texts[3]);
  SetFill(page, kBlack);
  for (const double dx : {0.0, 900.0, 1015.0})
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, y + 60 * sy);
  return y + 60 * sy;
}

void FillHvacRecord(const RUVO &store, int hvacIndex, DATA &record) {
  // The three keyword lists run in the order of kHvacColumns: entry c of each belongs to column c.
  // Moving a keyword in one list alone would set a value against another column's standard or
  // verdict.
  static const char *const measured[] = {"HEAT-GEN-SEFF", "COOL-GEN-SEER", "RADIANT-EFF", "SFP-ACT",
                                         "HEAT-REC-SEFF"};
  static const char *const standards[] = {"HEAT-MIN-EFF", "COOL-MIN-EFF", "RADIANT-MIN-EFF",
                                          "SFP-MAX", "HEAT-REC-MIN-EFF"};
  static const char *const verdicts[] = {"HEAT-PASS-FAIL", "COOL-PASS-FAIL", "RADIANT-PASS-FAIL",
                                         "SFP-PASS-FAIL", "HEAT-REC-PASS-FAIL"};
  // hvacIndex has to be a valid position in store.objects. The name becomes text 0, the title of
  // the table.
  record.texts.push_back(store.objects[static_cast<std::size_t>(hvacIndex)].name);
  for (const char *keyword : measured)
    record.values.push_back(RoundedTo(store.Vnum(hvacIndex, keyword), 2));
  for (const char *keyword : standards)
    record.values2.push_back(RoundedTo(store.Vnum(hvacIndex, keyword), 2));
  for (const char *keyword : verdicts)
    record.texts2.push_back(store.Vtext(hvacIndex, keyword));
  // Texts 1 to 4 are the metering answer and the heating, cooling and SFP footnotes. An unused
  // footnote is appended as an empty string, since leaving it out would shift the later ones to a
  // wrong position.
  record.texts.push_back(MeteringText(store.Vnum(hvacIndex, "METERING")));
  record.texts.push_back(HeatingFootnote(store.Vnum(hvacIndex, "HVACGUIDE-HEAT")));
  record.texts.push_back(CoolingFootnote(store.Vnum(hvacIndex, "HVACGUIDE-COOL")));
  record.texts.push_back(store.Vnum(hvacIndex, "SFP-MAX") > 0 ? kSfpFootnote : "");
}

void DrawFootnote(const PdfPage &page, HPDF_Font font, double size, double x, double top,
                  double right, const std::string &text) {
  // x and top are turned from virtual units into page points here, while right is in page points
  // already and must not be scaled by the caller.
  TextInRect(page, font, size, static_cast<double>(vX(x)), static_cast<double>(vY(top)), right, 0,
             text, HPDF_TALIGN_LEFT);
}

double pHPDF_table_C2H(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number) {
  if (record.values.size() != 5)
    return y;
  const double fs = size * sx;
  const double right = x + 1015 * sx;
  // Gives an empty text for a position the record lacks, so a short list leaves a cell blank or a
  // footnote out.
  const auto entry = [&](std::size_t n) {
    return n < record.texts.size() ? record.texts[n] : std::string();
  };
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  VFittedText(page, second, fs, x + 20 * sx, y - 10 * sy, right,
              std::to_string(number) + "- " + entry(0));
  pHPDF_draw_line(page, x, y, right, y);
  pHPDF_draw_line(page, x, y + 30 * sy, right, y + 30 * sy);
  static const char *const headings[] = {"Heating efficiency", "Cooling efficiency",
                                         "Radiant efficiency", "SFP [W/(l/s)]", "HR efficiency"};
  for (std::size_t c = 0; c < 5; ++c)
    VText(page, first, fs, x + kHvacColumns[c] * sx, y + 23 * sy, headings[c]);
  pHPDF_draw_line(page, x, y + 60 * sy, right, y + 60 * sy);
  VText(page, first, fs, x + 10 * sx, y + 53 * sy, "This system");
  for (std::size_t c = 0; c < 5; ++c) {
    const TableCell cell = MeasuredCell(record, c);
    SetFill(page, cell.colour);
    VText(page, second, fs, x + kHvacColumns[c] * sx, y + 53 * sy, cell.text);
  }
  pHPDF_draw_line(page, x, y + 90 * sy, right, y + 90 * sy);
  // The loop above leaves the fill in the colour of its last cell.
  SetFill(page, kBlack);
  VText(page, first, fs, x + 10 * sx, y + 83 * sy, "Standard value");
  // StandardCell reads values2 at c directly, so the standards are left out as a whole unless all
  // five are there.
  if (record.values2.size() >= 5)
    for (std::size_t c = 0; c < 5; ++c)
      VText(page, second, fs, x + kHvacColumns[c] * sx, y + 83 * sy, StandardCell(record, c));
  pHPDF_draw_line(page, x, y + 120 * sy, right, y + 120 * sy);
  VText(page, first, fs, x + 10 * sx, y + 113 * sy,
        "Automatic monitoring & targeting with alarms for out-of-range values for this HVAC "
        "system");
  VText(page, second, fs, x + 910 * sx, y + 113 * sy, entry(1));
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  // Each column rule lies 10 units left of its texts in kHvacColumns: 160 for 170, 349 for 359.
  // They stop at 90, because the metering row below has a single divider at 900.
  for (const double dx : {160.0, 349.0, 539.0, 728.0, 868.0})
    pHPDF_draw_line(page, x + dx * sx, y, x + dx * sx, y + 90 * sy);
  pHPDF_draw_line(page, x + 900 * sx, y + 90 * sy, x + 900 * sx, y + 120 * sy);
  // Footnotes one under the other, each 50 deep, from a depth of 120.
  double depth = 120;
  for (std::size_t n = 2; n <= 4; ++n) {
    if (entry(n).empty())
      continue;
    // The depth grows first, so a note's top lies 6 units under the end of the block before it.
    // With only the cooling and SFP notes, the tops are at 126 and 176 and the depth ends at 220;
    // with no notes it stays 120, with all three it reaches 270.
    depth += 50;
    DrawFootnote(page, second, fs * 0.8, x + 10 * sx, y + (depth - 44) * sy, n == 4 ? 550 : 555,
                 entry(n));
  }
  // The frame is closed last because its height is known only once the footnotes have been placed.
  const double bottom = y + depth * sy;
  pHPDF_draw_line(page, x, bottom, right, bottom);
  pHPDF_draw_line(page, x, y, x, bottom);
  pHPDF_draw_line(page, right, y, right, bottom);
  return bottom;
}

} // namespace tolvek
