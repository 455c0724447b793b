/*
 * Fills the certificate record and offers its basic drawing members. The setters turn numbers into
 * printable text at once, so the page only has to place strings; the rating and the CO2 indicator
 * keep the number as well. The drawing members forward to free functions that share their names.
 */
#include "pdfresults.h"

#include <charconv>
#include <cmath>

#include "pdf/pdfdraw.h"
#include "pdf_background.h"
#include "store/valuetext.h"

namespace qorgen {

namespace {

// A whole number in all its digits (1000000, not 1e+006); any other number
// in default stream formatting.
std::string PrintedNumber(double value) {
  // Infinity equals its own truncation, so it needs the separate finite test.
  if (!std::isfinite(value) || value != std::trunc(value))
    return NumberText(value);
  // The largest double has 309 digits before the point, plus a sign.
  char buffer[400]; // the widest double in fixed notation
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return r.ec == std::errc() ? std::string(buffer, r.ptr) : NumberText(value);
}

} // namespace

void QORIR::fSetQOR_BAND(const char *text) { QOR_BAND = text != nullptr ? text : ""; }

void QORIR::fSetKWH_PRIM(double value) { KWH_PRIM = PrintedNumber(value); }

void QORIR::fSetKG_CO2(double value) { KG_CO2 = PrintedNumber(value); }

void QORIR::fSetQOR_RATING(double value) {
  QOR_RATING = value;
  QOR_RATING_TEXT = NumberText(value);
}

void QORIR::fSetCO2_INDICATOR(double value) {
  CO2_INDICATOR = value;
  CO2_INDICATOR_TEXT = NumberText(value);
}

void QORIR::fSetCert_Background(const char *text) { Cert_Background = text != nullptr ? text : ""; }

// Without the leading :: the name would resolve to this member, which would then call itself
// without end.
double QORIR::vX(double x) const { return static_cast<double>(::vX(x)); }

double QORIR::vY(double y) const { return static_cast<double>(::vY(y)); }

double QORIR::Xv(double x) const { return ::Xv(x); }

double QORIR::Yv(double y) const { return ::Yv(y); }

void QORIR::pHPDF_draw_rect(const PdfPage &page, double x1, double y1, double x2, double y2) const {
  ::pHPDF_draw_rect(page, x1, y1, x2, y2);
}

void QORIR::pHPDF_draw_line(const PdfPage &page, double x1, double y1, double x2, double y2) const {
  ::pHPDF_draw_line(page, x1, y1, x2, y2);
}

void QORIR::pHPDF_background(const PdfDoc &doc, const PdfPage &page, HPDF_Font font) const {
  PaintBackgroundText(doc, page, font, Cert_Background, kCertBackgroundAlpha);
}

} // namespace qorgen
