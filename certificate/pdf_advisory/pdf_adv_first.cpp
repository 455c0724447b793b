// The advisory report's first page: title, report number, rating, address,
// MPRN, building types and the administrative table.
#include "blank_text.h"
#include "pdf/pdfdraw.h"
#include "pdf_adv_texts.h"
#include "pdf_adv_work.h"
#include "store/sentinels.h"

namespace qorgen {

namespace {

constexpr double kTableX = 100, kTableTop = 515, kTableWidth = 415, kLabelShare = 0.45;
constexpr double kRowSize = 14;
// The rating's place beside the report number, and the least gap between them (virtual).
constexpr double kRatingX = 641, kNumberGap = 20;

void Text(const PdfPage &page, HPDF_Font font, double size, double vx, double vy,
          const std::string &text) {
  ShowTextAt(page, font, size, static_cast<double>(vX(vx)), static_cast<double>(vY(vy)), text);
}

void Row(const ADVIR &record, AdvWork &work, HPDF_Font font, double share, const std::string &label,
         const std::string *value) {
  work.row.Widths = {kTableWidth, share};
  work.row.Cells[0] = label;
  if (value != nullptr)
    work.row.Cells[1] = *value;
  work.row.Y = record.pHPDF_write_tablerow(work.doc, 1, font, kRowSize, work.row, HPDF_TALIGN_LEFT);
}

void AdministrativeTable(const ADVIR &record, AdvWork &work) {
  work.row.Cells = {"", ""};
  work.row.X = kTableX;
  work.row.Y = kTableTop;
  const std::string blank = kBlankText;
  const std::string valid = record.VALID_DATE + " (*)";
  Row(record, work, record.BoldFont, 1, "ADMINISTRATIVE INFORMATION", &blank);
  Row(record, work, work.regular, kLabelShare, "Issue Date:", &record.ISSUE_DATE);
  Row(record, work, work.regular, kLabelShare, "Valid Until:", &valid);
  ShowTextAt(work.doc.LastPage(), work.regular, 9, 90, 40,
             "(*) Unless superseded by a later advisory report");
  Row(record, work, work.regular, kLabelShare, "Useful Floor Area (m ):", &record.BUILDING_AREA);
  // The unit's superscript, on the blank between "m" and ")".
  ShowTextAt(work.doc.LastPage(), work.regular, 7, 233.5, work.row.Y + 14, "2");
  Row(record, work, work.regular, kLabelShare, "Main Heating Fuel:", &record.MAIN_FUEL_TYPE);
  Row(record, work, work.regular, kLabelShare,
      "Building Environment:", &record.BUILDING_ENVIRONMENT);
  Row(record, work, work.regular, kLabelShare, "Calculation Tool Used:", &record.TOOL);
  work.row.Y = record.pHPDF_check_page_h(work.doc, work.row.Y - 10);
  Row(record, work, record.BoldFont, 1, "ENERGY ASSESSOR DETAILS", nullptr);
  Row(record, work, work.regular, kLabelShare, "Assessor Name:", &record.C_NAME);
  Row(record, work, work.regular, kLabelShare,
      "Assessor Company Number:", &record.C_EMP_TRAD_NUMBER);
  Row(record, work, work.regular, kLabelShare, "Assessor Number:", &record.C_REG_NUMBER);
  Row(record, work, work.regular, kLabelShare, "Assessor Scheme:", &record.C_ACCRED_SCHEME);
}

} // namespace

void AdvFirstPage(const ADVIR &record, AdvWork &work) {
  const PdfPage page = work.doc.LastPage();
  record.pHPDF_background(work.doc, page, record.BoldFont);

  page.SetRGBFill(0, 0, 0);
  pHPDF_draw_rect(page, 165, 187, 1067, 105);
  page.Fill();
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(1);
  pHPDF_draw_line(page, 178, 557, 1049, 557);
  pHPDF_draw_line(page, 178, 630, 1049, 630);

  page.SetRGBFill(1, 1, 1);
  ShowTextAt(page, record.BoldFont, 23, static_cast<double>(vX(184)), 760, "Advisory Report");
  page.SetRGBFill(0, 0, 0);
  const std::string number = "QOR Number: " + record.RRN_ADV;
  Text(page, record.BoldFont, 16, 181, 233, number);
  // A report number that runs into the rating's place puts the rating on the
  // line below, and the address lines closer together under it.
  const double numberEnd = 181 + Xv(TextWidth(record.BoldFont, 16, number));
  const bool ratingBelow = numberEnd + kNumberGap > kRatingX;
  Text(page, record.BoldFont, 16, ratingBelow ? 181 : kRatingX, ratingBelow ? 269 : 233,
       std::string(kRatingSchemeName) + ": " + record.QOR_BAND);

  double height = ratingBelow ? 283 : 247;
  const double step = ratingBelow ? 35 : 41;
  for (const std::string *line : {&record.B_ADDRESS_0, &record.B_ADDRESS_1, &record.B_ADDRESS_2,
                                  &record.B_ADDRESS_3, &record.B_ADDRESS_4, &record.B_ADDRESS_5})
    if (!IsBlankText(*line)) { // a missing line is one blank: no gap
      height += step;
      Text(page, work.regular, 16, 189, height, *line);
    }
  Text(page, work.regular, 16, 189, 534, "MPRN: " + record.MPRN);
  Text(page, work.regular, 12, 181, 604, "Building Type(s): " + record.B_TYPE);

  AdministrativeTable(record, work);
}

} // namespace qorgen
