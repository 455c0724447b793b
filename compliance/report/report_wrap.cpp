/*
 * Passes both wrap steps on to the PDF line wrapper, which appends to the record's texts and
 * reports the end with kWrapEnd.
 */
#include "report_wrap.h"

#include "pdf/pdflinewrap.h"

namespace tolvek {

std::string fWrap(double width, HPDF_Font font, double size, const std::string &text, DATA &lines) {
  return PdfWrapLine(width, font, size, text, kWrapEnd, lines.texts);
}

std::string fStrWrap(double width, HPDF_Font font, double size, const std::string &text,
                     DATA &lines) {
  return PdfWrapText(width, font, size, text, kWrapEnd, lines.texts);
}

} // namespace tolvek
