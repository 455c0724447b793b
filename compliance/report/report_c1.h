#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "report_draw.h"
#include "store/ruvo.h"

namespace tolvek {

// The figures and verdicts of the CHECK1 object, rates and coefficients
// rounded to 2 decimals, then both verdict sentences.
void FillCriterion1Record(const RUVO &store, int check1Index, DATA &record);

// One row of the criterion 1 table: label, bold or regular, value text and
// its colour, from a record of 10 values and at least 3 verdicts.
struct Criterion1Row {
  std::string label;
  bool bold;
  std::string value;
  Rgb colour;
};
Criterion1Row Criterion1RowOf(const DATA &record, int row); // row 1 to 10

// The sentence the drawer shows: texts[3] when one of the three verdicts is
// exactly "FAIL", otherwise texts[4]; its colour red or green.
const std::string &Criterion1Sentence(const DATA &record, Rgb &colour);

// The criterion 1 table and its verdict sentence with the top-left corner at
// virtual (x, y); nothing unless the record holds exactly 10 values.
void pHPDF_table_C1(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    HPDF_Font bold, double fontSize, DATA &record);

} // namespace tolvek
