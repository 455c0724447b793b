/*
 * Collects the figures of a CHECK1 object and draws them as a table of ten rows with a verdict
 * sentence above it. The record is purely positional: the filling step fixes the order, and the
 * row table, the verdict lookup and the sentence choice all rely on it. A figure added or moved in
 * one place must be changed in the others too.
 */
#include "report_c1.h"

#include "common/auxiliar.h"

namespace tolvek {

namespace {

constexpr const char *kNotMet = "The compliance criteria in the TGD-L have not been met.";
constexpr const char *kMet = "The compliance criteria in the TGD-L have been met.";

// Value colour of a judged row: green only for exactly "PASS".
Rgb JudgedColour(const std::string &verdict) { return verdict == "PASS" ? kPassGreen : kFailRed; }

} // namespace

// Appends, so the record must arrive empty. Afterwards texts 0 to 2 are the CO2, energy and RER
// verdicts, 3 is the "not met" sentence and 4 the "met" one.
void FillCriterion1Record(const RUVO &store, int check1Index, DATA &record) {
  // Keyword and whether it is rounded to 2 decimals before display.
  static const struct {
    const char *keyword;
    bool rounded;
  } figures[] = {{"KG-CO2-REF/M2", true}, {"KG-CO2-ACT/M2", true},   {"CPC", true},
                 {"MPCPC", false},        {"KWH-PRIM-REF/M2", true}, {"KWH-PRIM-ACT/M2", true},
                 {"EPC", true},           {"MPEPC", false},          {"RER", true},
                 {"TARGET-RER", false}};
  for (const auto &figure : figures) {
    const double v = store.Vnum(check1Index, figure.keyword);
    // The two permitted maxima and the target ratio keep their full value here; they are only
    // shortened when shown.
    record.values.push_back(figure.rounded ? RoundedTo(v, 2) : v);
  }
  for (const char *verdict : {"PASS-FAIL-CO2", "PASS-FAIL-ENERGY", "PASS-FAIL-RER"})
    record.texts.push_back(store.Vtext(check1Index, verdict));
  record.texts.push_back(kNotMet);
  record.texts.push_back(kMet);
}

Criterion1Row Criterion1RowOf(const DATA &record, int row) {
  static const struct {
    const char *label;
    bool bold;
    int decimals;
    const char *unit;
    int verdict; // texts entry judging the value, -1 for none
  } rows[] = {
      {"Calculated CO2 emission rate from Reference building", false, 1, " kgCO2/m2.annum ", -1},
      {"Calculated CO2 emission rate from Actual building", false, 1, " kgCO2/m2.annum ", -1},
      {"Carbon Performance Coefficient (CPC)", true, 2, "", 0},
      {"Maximum Permitted Carbon Performance Coefficient (MPCPC)", true, 2, "", -1},
      {"Calculated primary energy consumption rate from Reference building", false, 1,
       " kWh/m2.annum ", -1},
      {"Calculated primary energy consumption rate from Actual building", false, 1,
       " kWh/m2.annum ", -1},
      {"Energy Performance Coefficient (EPC)", true, 2, "", 1},
      {"Maximum Permitted Energy Performance Coefficient (MPEPC)", true, 2, "", -1},
      {"Renewable Energy Ratio (RER)", true, 2, "", 2},
      {"Minimum Renewable Energy Ratio", true, 2, "", -1},
  };
  // Rows count from 1 and are not range-checked here. Row 3 reads rows[2] and values[2], the CPC,
  // and takes its colour from texts[0].
  const auto &r = rows[row - 1];
  const Rgb colour = r.verdict < 0 ? kBlack : JudgedColour(record.texts[r.verdict]);
  const double value = record.values[row - 1];
  // Tested before formatting, so a marker shows as a black dash without a unit, even in a row that
  // has a verdict.
  if (IsMarker(value))
    return {r.label, r.bold, "-", kBlack};
  return {r.label, r.bold, num2string(value, r.decimals) + r.unit, colour};
}

const std::string &Criterion1Sentence(const DATA &record, Rgb &colour) {
  // One "FAIL" among the three is enough. The returned reference points into the record, which
  // must outlive its use.
  for (int k = 0; k < 3; ++k)
    if (record.texts[k] == "FAIL") {
      colour = kFailRed;
      return record.texts[3];
    }
  colour = kPassGreen;
  return record.texts[4];
}

void pHPDF_table_C1(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    HPDF_Font bold, double fontSize, DATA &record) {
  // Guards the values only; the texts must hold the five entries that FillCriterion1Record
  // appends.
  if (record.values.size() != 10)
    return;
  const double fs = fontSize * sx;
  const double right = x + 1012 * sx;
  TableTop(page, x, y, right, sy);
  for (int r = 1; r <= 10; ++r) {
    if (r >= 2)
      pHPDF_draw_line(page, x, y + 30 * r * sy, right, y + 30 * r * sy);
    const Criterion1Row row = Criterion1RowOf(record, r);
    HPDF_Font rowFont = row.bold ? bold : font;
    // Rows are 30 units high with the text 7 above the lower edge: row 3 at sy = 1 ends at y + 90
    // and writes at y + 83.
    const double baseline = y + (30 * r - 7) * sy;
    // The previous row may have left green or red as the fill colour, so each label sets black
    // again.
    SetFill(page, kBlack);
    VText(page, rowFont, fs, x + 10 * sx, baseline, row.label);
    SetFill(page, row.colour);
    VText(page, rowFont, fs, x + 690 * sx, baseline, row.value);
  }
  Rgb colour = kBlack;
  const std::string &sentence = Criterion1Sentence(record, colour);
  SetFill(page, colour);
  VText(page, font, fs, x + 10 * sx, y - 10 * sy, sentence);
  SetFill(page, kBlack);
  page.SetFontAndSize(font, fs);
  // Left edge, column divider and right edge; 300 is ten rows of 30.
  for (const double column : {0.0, 677.0, 1012.0})
    pHPDF_draw_line(page, x + column * sx, y, x + column * sx, y + 300 * sy);
}

} // namespace tolvek
