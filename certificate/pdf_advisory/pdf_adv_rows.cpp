// Table rows of the advisory report: word wrap, page checks, row writer.
#include <algorithm>

#include "pdf/pdfdraw.h"
#include "pdf/pdflinewrap.h"
#include "pdf/pdfpaint.h"
#include "pdf_adv.h"

namespace qorgen {

namespace {
// Inner margins of a cell, in points at scale 1.
constexpr double kSideMargin = 4;
constexpr double kTopMargin = 3;
constexpr double kBottomMargin = 4;
constexpr double kLinePitchExtra = 3;
// Bottom of every cell's text box: below it no line is drawn.
constexpr double kTextBoxBottom = 40;
} // namespace

std::string ADVIR::fWrap(double width, HPDF_Font font, double size, std::string text,
                         DATArec &lines) const {
  return PdfWrapLine(width, font, size, text, kAdvWrapEnd, lines.Cells);
}

std::string ADVIR::fStrWrap(double width, HPDF_Font font, double size, std::string text,
                            DATArec &lines) const {
  return PdfWrapText(width, font, size, text, kAdvWrapEnd, lines.Cells);
}

void ADVIR::fRecWrap(double width, HPDF_Font font, double size, const DATArec &source, int index,
                     DATArec &lines) const {
  if (index < 0 || static_cast<std::size_t>(index) >= source.Cells.size())
    return;
  fStrWrap(width, font, size, source.Cells[static_cast<std::size_t>(index)], lines);
}

double ADVIR::pHPDF_check_page_h(PdfDoc &doc, double y, double height) const {
  if (y - height >= kAdvPageBottom)
    return y;
  const PdfPage page = doc.AddPage();
  pHPDF_background(doc, page, BoldFont);
  return kAdvPageTop;
}

double ADVIR::pHPDF_check_page_h(PdfDoc &doc, double y) const {
  return pHPDF_check_page_h(doc, y, 0);
}

double ADVIR::TableRowHeight(double s, HPDF_Font font, double fs, const DATArec &row) const {
  const double x0 = row.X;
  const double W = row.Widths.empty() ? 0 : row.Widths[0];
  const double f = row.Widths.size() < 2 ? 1 : row.Widths[1];
  const double x1 = x0 + s * W * f;
  const double x2 = x0 + s * W;
  const double size = s * fs;
  DATArec first, second;
  fRecWrap(x1 - x0 - 2 * kSideMargin * s, font, size, row, 0, first);
  if (f != 1)
    fRecWrap(x2 - x1 - 2 * kSideMargin * s, font, size, row, 1, second);
  const double pitch = size + kLinePitchExtra;
  const double margins = kTopMargin * s + kBottomMargin * s;
  return std::max(static_cast<double>(first.Cells.size()) * pitch + margins,
                  static_cast<double>(second.Cells.size()) * pitch + margins);
}

double ADVIR::pHPDF_write_tablerow(PdfDoc &doc, double s, HPDF_Font font, double fs,
                                   const DATArec &row, HPDF_TextAlignment align) const {
  doc.LastPage().SetFontAndSize(font, s * fs);
  const double x0 = row.X;
  double top = row.Y;
  const double W = row.Widths.empty() ? 0 : row.Widths[0];
  const double f = row.Widths.size() < 2 ? 1 : row.Widths[1];
  const bool twoCells = f != 1;
  const double x1 = x0 + s * W * f;
  const double x2 = x0 + s * W;
  const double size = s * fs;
  const double H = TableRowHeight(s, font, fs, row);

  double bottom = top - H;
  // One check only: a row higher than a page is cut, never moved again.
  if (pHPDF_check_page_h(doc, bottom, 0) != bottom) {
    top = kAdvPageTop;
    bottom = kAdvPageTop - H;
  }

  const PdfPage page = doc.LastPage();
  page.SetLineWidth(0.5);
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(x0, bottom, x1 - x0, H);
  page.Rectangle(x1, bottom, x2 - x1, H);
  page.Stroke();

  page.SetRGBFill(0, 0, 0);
  // The lines at the library's own leading for the row's font, as on a page
  // whose first text box this is: a larger box drawn on the page before
  // (a 14-point heading) would otherwise space them past the counted pitch.
  if (font != nullptr) {
    const HPDF_Box box = HPDF_Font_GetBBox(font);
    SetTextLeading(page, std::min(static_cast<double>(box.top - box.bottom) / 1000 * size,
                                  size + kLinePitchExtra));
  }
  const std::string none;
  TextInRect(page, font, size, x0 + kSideMargin * s, top - kTopMargin * s, x1 - kSideMargin * s,
             kTextBoxBottom, row.Cells.empty() ? none : row.Cells[0], align);
  if (twoCells)
    TextInRect(page, font, size, x1 + kSideMargin * s, top - kTopMargin * s, x2 - kSideMargin * s,
               kTextBoxBottom, row.Cells.size() < 2 ? none : row.Cells[1], align);
  return bottom;
}

} // namespace qorgen
