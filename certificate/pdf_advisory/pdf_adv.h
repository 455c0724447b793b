#pragma once
#include <hpdf.h>

#include <string>
#include <vector>

#include "common/outputset.h"
#include "pdf/pdfdoc.h"

namespace qorgen {

// What the advisory report's word wrap returns when nothing of a text is
// left; it is never drawn.
inline const std::string kAdvWrapEnd = "\xB7$%***";

// Fill opacity of the advisory report's background text.
inline constexpr double kAdvBackgroundAlpha = 0.1;

// Lowest bottom edge of a table row (points), and the top of a new page.
inline constexpr double kAdvPageBottom = 50;
inline constexpr double kAdvPageTop = 791;

// One table row: Cells 0 and 1 the texts of the cells, Widths 0 the table
// width W and 1 the share f of the first cell (1 for one cell), X the left
// edge and Y the top edge, in points from the page bottom. Also a list of
// lines, through Cells alone.
struct DATArec {
  std::vector<std::string> Cells;
  std::vector<double> Widths;
  double X = 0;
  double Y = 0;
};

// The advisory report record: what the report prints, copied in before it is
// written, and the members that lay it out. Positions in PDF points (y up
// from the bottom) unless a member takes virtual-page units.
class ADVIR {
public:
  // Setters: each makes its field a copy of the text; null makes it empty.
  void fSetQOR_BAND(const char *text);
  void fSetIR_LOGO(const char *text);
  void fSetRRN_ADV(const char *text);
  void fSetB_ADDRESS_0(const char *text);
  void fSetB_ADDRESS_1(const char *text);
  void fSetB_ADDRESS_2(const char *text);
  void fSetB_ADDRESS_3(const char *text);
  void fSetB_ADDRESS_4(const char *text);
  void fSetB_ADDRESS_5(const char *text);
  void fSetMAIN_FUEL_TYPE(const char *text);
  void fSetBUILDING_ENVIRONMENT(const char *text);
  void fSetB_TYPE(const char *text);
  void fSetBUILDING_AREA(const char *text);
  void fSetTOOL(const char *text);
  void fSetMPRN(const char *text);
  void fSetC_NAME(const char *text);
  void fSetC_REG_NUMBER(const char *text);
  void fSetC_ACCRED_SCHEME(const char *text);
  void fSetC_EMP_TRAD_NUMBER(const char *text);
  void fSetISSUE_DATE(const char *text);
  void fSetVALID_DATE(const char *text);
  void fSetCert_Background(const char *text);
  void fSetP_NAME(const char *text);
  void fSetC_EMP_TRAD_NAME(const char *text);
  void fSetC_EMP_TRAD_ADDRESS(const char *text);
  void fSetC_REL_PART_DISC(const char *text);
  void fSetENG_HERITAGE(const char *text);

  // Each appends the recommendation text and its impact text to its pair of
  // lists; null is appended as an empty text.
  void fAddShortRec(const char *rec, const char *impact);
  void fAddMediumRec(const char *rec, const char *impact);
  void fAddLongRec(const char *rec, const char *impact);
  void fAddOtherRec(const char *rec, const char *impact);

  // Writes the report to `file` and returns the digest of the key text and
  // the saved bytes; a report that cannot be written ends the run (exit 1).
  // A held output set takes the file (see FinishReport).
  std::string PDF_ADV_Report(std::string key, const char *file, OutputSet *outputs = nullptr);
  void PDF_ADV_Report(const char *file);

  // Word wrap (the layer's, with this report's end marker).
  std::string fWrap(double width, HPDF_Font font, double size, std::string text,
                    DATArec &lines) const;
  std::string fStrWrap(double width, HPDF_Font font, double size, std::string text,
                       DATArec &lines) const;
  void fRecWrap(double width, HPDF_Font font, double size, const DATArec &source, int index,
                DATArec &lines) const;

  // y when y - height is 50 or more; otherwise a new page (with the
  // background) is appended to the document's pages and 791 returned.
  double pHPDF_check_page_h(PdfDoc &doc, double y, double height) const;
  double pHPDF_check_page_h(PdfDoc &doc, double y) const;
  // The height of a row as pHPDF_write_tablerow draws it: its wrapped lines
  // and the cell margins.
  double TableRowHeight(double s, HPDF_Font font, double fs, const DATArec &row) const;
  // One framed row of one or two cells at scale s and font size fs; moves the
  // row whole to a new page when its bottom would fall below 50. Returns the
  // bottom edge.
  double pHPDF_write_tablerow(PdfDoc &doc, double s, HPDF_Font font, double fs, const DATArec &row,
                              HPDF_TextAlignment align) const;
  // The background text over the page in translucent green.
  void pHPDF_background(const PdfDoc &doc, const PdfPage &page, HPDF_Font font) const;

  bool Illustration = false;
  bool Superseded = false;
  HPDF_Font BoldFont = nullptr;
  std::string QOR_BAND;
  std::vector<std::string> ShortRec, ShortImpact;
  std::vector<std::string> MediumRec, MediumImpact;
  std::vector<std::string> LongRec, LongImpact;
  std::vector<std::string> OtherRec, OtherImpact;
  std::string IR_LOGO;
  std::string RRN_ADV;
  std::string B_ADDRESS_0, B_ADDRESS_1, B_ADDRESS_2, B_ADDRESS_3, B_ADDRESS_4, B_ADDRESS_5;
  std::string MAIN_FUEL_TYPE;
  std::string BUILDING_ENVIRONMENT;
  std::string B_TYPE;
  std::string BUILDING_AREA;
  std::string TOOL;
  std::string MPRN;
  std::string C_NAME;
  std::string C_REG_NUMBER;
  std::string C_ACCRED_SCHEME;
  std::string C_EMP_TRAD_NUMBER;
  std::string ISSUE_DATE;
  std::string VALID_DATE;
  std::string Cert_Background;
  std::string P_NAME, C_EMP_TRAD_NAME, C_EMP_TRAD_ADDRESS, C_REL_PART_DISC, ENG_HERITAGE;
};

} // namespace qorgen
