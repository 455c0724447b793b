/*
 * Translates the report's virtual coordinates into page points and holds the colour, number and
 * page-room rules its sections share. A virtual unit is half a point and y grows downwards over
 * 1684 units; vX and vY convert on the way in, Xv on the way back. pHPDF_check_page_h and
 * print_grid work in plain points with y growing upwards instead. Fill and stroke colours are
 * state of the page, so a helper's last colour holds for whatever is drawn next.
 */
#include "report_draw.h"

#include "pdf/markertext.h"
#include "pdf/pdffittext.h"

#include <cmath>

#include "common/auxiliar.h"
#include "store/sentinels.h"
#include "verdicts.h"

namespace tolvek {

Rgb VerdictColour(const std::string &verdict) { return verdict == kFail ? kFailRed : kPassGreen; }

void SetFill(const PdfPage &page, const Rgb &colour) {
  page.SetRGBFill(colour.r, colour.g, colour.b);
}

void SetStroke(const PdfPage &page, const Rgb &colour) {
  page.SetRGBStroke(colour.r, colour.g, colour.b);
}

void TableTop(const PdfPage &page, double x, double y, double right, double sy) {
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  page.SetLineWidth(kRuleWidth);
  pHPDF_draw_line(page, x, y, right, y);
  pHPDF_draw_line(page, x, y + 30 * sy, right, y + 30 * sy);
}

double VText(const PdfPage &page, HPDF_Font font, double size, double x, double y,
             const std::string &text) {
  const HPDF_Point end =
      ShowTextAt(page, font, size, static_cast<double>(vX(x)), static_cast<double>(vY(y)), text);
  return Xv(end.x);
}

double VFittedText(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                   double right, const std::string &text) {
  // Two virtual units make a point: a cell from 100 to 300 leaves (300 - 100 - 10) / 2 = 95
  // points.
  const double room = (right - x - kCellMargin) / 2; // points
  const PdfFittedText fitted = PdfFitText(font, size, room, text);
  return VText(page, font, fitted.size, x, y, fitted.text);
}

void HeadingBar(const PdfPage &page, HPDF_Font bold, double y, const std::string &heading) {
  SetFill(page, kHeadingGrey);
  pHPDF_draw_rect(page, 56, y + 40, 1134, y + 78);
  page.Fill();
  SetFill(page, kWhite);
  VText(page, bold, 12, 84, y + 68, heading);
  SetFill(page, kBlack);
}

// With the default bottom of 100, y 1400 and h 184 leave exactly 100 and stay; h 185 leaves 99 and
// breaks.
bool NeedsNewPage(double y, double h, double bottom) { return 1684 - (y + h) < bottom; }

double RoundedTo(double value, int decimals) { return redondea(value, decimals); }

bool IsMarker(double value) { return IsMarkerValue(value) || value == kNoStandard; }

// The marker test sees the value before rounding, so a number that merely rounds to a marker is
// still printed.
std::string ShownNumber(double value, int decimals) {
  return IsMarker(value) ? "-" : num2string(value, decimals);
}

// Only the marker's plain integer text matches; the same number with decimals or a blank is shown
// as it stands.
std::string ShownText(const std::string &text) {
  for (const int marker : {kMissingValue, kNotGiven, kNoCode, kNoStandard})
    if (text == std::to_string(marker))
      return "-";
  return text;
}

double pHPDF_check_page_h(PdfDoc &document, double y, double bottom) {
  if (y - bottom >= 50)
    return y;
  const PdfPage last = document.LastPage();
  // A new page starts with the default graphics state, so the settings are read before AddPage; an
  // unready last page leaves black and no font.
  HPDF_Font font = nullptr;
  double size = 0;
  HPDF_RGBColor fill{0, 0, 0};
  HPDF_RGBColor stroke{0, 0, 0};
  if (last.Ready("pHPDF_check_page_h", {y, bottom})) {
    font = HPDF_Page_GetCurrentFont(last.Handle());
    size = HPDF_Page_GetCurrentFontSize(last.Handle());
    fill = HPDF_Page_GetRGBFill(last.Handle());
    stroke = HPDF_Page_GetRGBStroke(last.Handle());
  }
  const PdfPage page = document.AddPage();
  if (font != nullptr)
    page.SetFontAndSize(font, size);
  page.SetRGBFill(fill.r, fill.g, fill.b);
  page.SetRGBStroke(stroke.r, stroke.g, stroke.b);
  return 791;
}

void print_grid(PdfDoc &document, const PdfPage &page) {
  if (!page.Ready("print_grid", {}))
    return;
  const double width = HPDF_Page_GetWidth(page.Handle());
  const double height = HPDF_Page_GetHeight(page.Handle());
  page.SetRGBStroke(0.8, 0.8, 0.8);
  for (int x = 0; x <= width; x += 5) {
    page.SetLineWidth(x % 10 == 0 ? 0.5 : 0.25);
    page.MoveTo(x, 0);
    page.LineTo(x, height);
    page.Stroke();
  }
  for (int y = 0; y <= height; y += 5) {
    page.SetLineWidth(y % 10 == 0 ? 0.5 : 0.25);
    page.MoveTo(0, y);
    page.LineTo(width, y);
    page.Stroke();
  }
  page.SetRGBFill(0.5, 0.5, 0.5);
  for (int y = 0; y <= height; y += 10)
    ShowTextAt(page, document.Regular(), 5, 1, y, std::to_string(y));
  for (int x = 50; x <= width; x += 50) {
    ShowTextAt(page, document.Regular(), 5, x, 1, std::to_string(x));
    ShowTextAt(page, document.Regular(), 5, x, height - 6, std::to_string(x));
  }
  // Colours return to black, but the line width stays that of the last grid line.
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
}

void pHPDF_print_grid(PdfDoc &document, const PdfPage &page) { print_grid(document, page); }

HPDF_STATUS pHPDF_WriteNext_line(const PdfDoc &document, const PdfPage &page, double x, double y,
                                 HPDF_Font font, double size, const DATA &data) {
  VText(page, font, size, x, y, data.line);
  // The status is the document's, so a failure from before this call is returned as well.
  return document.Failed() ? document.ErrorNo() : HPDF_OK;
}

} // namespace tolvek
