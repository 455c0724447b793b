#pragma once
#include <hpdf.h>

#include <array>
#include <string>

#include "common/outputset.h"
#include "pdf/pdfdoc.h"
#include "register_message/xml_b64.h"

namespace qorgen {

// Fill opacity of the certificate's background text.
inline constexpr double kCertBackgroundAlpha = 0.3;

// The certificate record: what the certificate page prints, copied in before
// the page is written, and the members that draw it. Drawing is in PDF points
// (y upwards) unless a member takes virtual-page units.
class QORIR {
public:
  // Setters: each replaces one field.
  void fSetQOR_BAND(const char *text);
  void fSetKWH_PRIM(double value);
  void fSetKG_CO2(double value);
  void fSetQOR_RATING(double value);
  void fSetCO2_INDICATOR(double value);
  void fSetCert_Background(const char *text);
  void fSetRRN_QOR(const char *text);
  void fSetRRN_ADV(const char *text);
  void fSetP_NAME(const char *text);
  void fSetB_ADDRESS_0(const char *text);
  void fSetB_ADDRESS_1(const char *text);
  void fSetB_ADDRESS_2(const char *text);
  void fSetB_ADDRESS_3(const char *text);
  void fSetB_ADDRESS_4(const char *text);
  void fSetB_ADDRESS_5(const char *text);
  void fSetMAIN_FUEL_TYPE(const char *text);
  void fSetBUILDING_ENVIRONMENT(const char *text);
  void fSetBUILDING_TYPE(const char *text);
  void fSetBUILDING_AREA(const char *text);
  void fSetNOS_LEVEL(const char *text);
  void fSetTOOL(const char *text);
  void fSetMPRN(const char *text);
  void fSetC_NAME(const char *text);
  void fSetC_REG_NUMBER(const char *text);
  void fSetC_ACCRED_SCHEME(const char *text);
  void fSetC_EMP_TRAD_NAME(const char *text);
  void fSetC_EMP_TRAD_ADDRESS(const char *text);
  void fSetC_EMP_TRAD_NUMBER(const char *text);
  void fSetC_REL_PART_DISC(const char *text);
  void fSetISSUE_DATE(const char *text);
  void fSetVALID_DATE(const char *text);

  // Writes the certificate page to the file, encrypted, and returns the
  // digest of the key followed by the bytes saved (empty when none were).
  // A document that cannot be created or saved ends the run with the
  // already-open stop. A held output set takes the file (see FinishReport).
  std::string PDF_QOR_Report(std::string key, const char *file, OutputSet *outputs = nullptr);
  // The same with an empty key, the digest discarded.
  void PDF_QOR_Report(const char *file);

  // Virtual page (half points from the top-left corner) and PDF points.
  double vX(double x) const;
  double vY(double y) const;
  double Xv(double x) const;
  double Yv(double y) const;
  void pHPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2) const;
  void pHPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2) const;
  // The background text repeated over the whole page in translucent green.
  void pHPDF_background(const PdfDoc &doc, const PdfPage &page, HPDF_Font font) const;

  // Band palette and band fills (family letters A to G, "A+" as A).
  void fSetCMYKColors();
  void fSetRGBColors();
  void pHPDF_SetCMYKColors(const PdfPage &page, const std::string &family) const;
  void pHPDF_SetRGBColors(const PdfPage &page, const std::string &family) const;

  // The energy scale, a band bar and its arrow; origins are a frame's
  // bottom-left corner, sx scales widths and font sizes, sy heights.
  void pHPDF_draw_scale_prim(const PdfPage &page, double x0, double y0, double sx, double sy,
                             HPDF_Font font1, HPDF_Font font2) const;
  void pHPDF_draw_band(const PdfPage &page, double x, double y, double height, double length,
                       const std::string &band, const std::string &label, double sx, double sy,
                       HPDF_Font nameFont, HPDF_Font labelFont) const;
  void pHPDF_draw_rating(const PdfPage &page, double x0, double y0, const std::string &band,
                         const std::string &energy, double sx, double sy, HPDF_Font font1,
                         HPDF_Font font2) const;
  // The CO2 scale with its strip image and its arrow.
  void pHPDF_draw_scale_co2(const PdfPage &page, double x0, double y0, double sx, double sy,
                            HPDF_Font font1, HPDF_Font font2) const;
  void pHPDF_draw_rating_co2(const PdfPage &page, double x0, double y0, const std::string &co2,
                             double indicator, double sx, double sy, HPDF_Font font1,
                             HPDF_Font font2) const;

  bool Illustration = false;
  bool Provisional = false;
  bool Superseded = false;
  B64 ImageDecoder;
  bool Pause = false;
  // Families A to G: CMYK, or RGB in the first three.
  std::array<std::array<double, 4>, 7> BandColors{};
  std::string KG_CO2;
  std::string QOR_BAND; // as stored, quotes included
  std::string QOR_RATING_TEXT;
  std::string CO2_INDICATOR_TEXT;
  std::string KWH_PRIM;
  double QOR_RATING = 0;
  double CO2_INDICATOR = 0;
  std::string RRN_QOR;
  std::string RRN_ADV;
  std::string P_NAME;
  std::array<std::string, 6> B_ADDRESS; // the last one the postcode
  std::string MAIN_FUEL_TYPE;
  std::string BUILDING_ENVIRONMENT;
  std::string BUILDING_TYPE;
  std::string BUILDING_AREA; // as stored, quotes included
  std::string NOS_LEVEL;
  std::string TOOL;
  std::string MPRN;
  std::string C_NAME;
  std::string C_REG_NUMBER;
  std::string C_ACCRED_SCHEME;
  std::string C_EMP_TRAD_NAME;
  std::string C_EMP_TRAD_ADDRESS;
  std::string C_EMP_TRAD_NUMBER;
  std::string C_REL_PART_DISC;
  std::string ISSUE_DATE;
  std::string VALID_DATE;
  std::string Cert_Background;
  HPDF_Font SymbolFont = nullptr; // Helvetica-Bold in KOI8-R
  HPDF_Image Co2ScaleImage = nullptr;
};

} // namespace qorgen
