/*
 * Tests a report reference number by measuring it in a scratch document and comparing its width
 * with the room at the two places where it is drawn. The first fault found is the one returned:
 * control byte, then certificate, then footer.
 */
#include "report_number_fit.h"

#include "pdf/pdfdoc.h"
#include "pdf/pdfdraw.h"
#include "platform/numtext.h"

namespace qorgen {

namespace {

// Points across an A4 page.
constexpr double kA4Width = 595.276;

bool HoldsControlByte(const std::string &text) {
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would otherwise compare as negative and count as
    // control bytes.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      return true;
  }
  return false;
}

} // namespace

std::string ReportNumberFault(const std::string &number) {
  if (HoldsControlByte(number))
    return "it holds a control byte, which the reports cannot print";
  PdfDoc doc; // in memory only: the fonts the reports draw with
  if (!doc.Create("report number", PdfLayout{HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT}))
    return "the fonts of the reports could not be loaded to measure it";
  const double onCertificate = TextWidth(doc.Bold(), 10, number);
  // Virtual units are half points, so 623 - 285 = 338 units give 169 pt.
  const double certificateRoom =
      static_cast<double>(vX(kCertificateNumberRight) - vX(kCertificateNumberLeft));
  const double inFooter = TextWidth(doc.Regular(), 8, "QOR: " + number);
  const double footerRoom = kA4Width - static_cast<double>(vX(kFooterNumberLeft));
  // Both widths are measured by now; the fonts belong to this document.
  doc.Discard();
  if (onCertificate > certificateRoom)
    return "it is " + FormatNumber(onCertificate) +
           " pt wide on the certificate, whose box holds " + FormatNumber(certificateRoom) + " pt";
  if (inFooter > footerRoom)
    return "it is " + FormatNumber(inFooter) +
           " pt wide with its label in the advisory report's footer, which holds " +
           FormatNumber(footerRoom) + " pt";
  return std::string();
}

} // namespace qorgen
