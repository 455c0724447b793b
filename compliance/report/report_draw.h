#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfcolour.h"
#include "pdf/pdfdoc.h"
#include "pdf/pdfdraw.h"

namespace tolvek {

// The report's palette.
inline constexpr Rgb kFailRed{0.75, 0, 0.15};
inline constexpr Rgb kPassGreen{0.13, 0.47, 0.23};
inline constexpr Rgb kHeadingGrey{0.3, 0.3, 0.3};
inline constexpr Rgb kCoverBox{0.937, 0.953, 0.937};
inline constexpr Rgb kCoverBlue{0, 0, 1};

// Line width of every table rule (points).
inline constexpr double kRuleWidth = 0.6;

// The colour of a verdict: exactly kFail is red, any other text green.
Rgb VerdictColour(const std::string &verdict);

void SetFill(const PdfPage &page, const Rgb &colour);
void SetStroke(const PdfPage &page, const Rgb &colour);

// The top of a table from virtual x to right at y: black fill and stroke,
// the rule width, the top rule and the rule under the 30-unit header row.
void TableTop(const PdfPage &page, double x, double y, double right, double sy);

// A text with the left end of its baseline at virtual (x, y); returns the
// virtual x where the text ends.
double VText(const PdfPage &page, HPDF_Font font, double size, double x, double y,
             const std::string &text);

// Room kept between a cell's text and the rule on its right, virtual units.
inline constexpr double kCellMargin = 10;

// A user's name in its cell from virtual x to the rule at `right`: VText at
// a smaller size where it would pass the rule, shortened with a mark where
// even the least size would (PdfFitText).
double VFittedText(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                   double right, const std::string &text);

// A grey section heading bar for a section starting at virtual y, with its
// white heading; the fill is black again afterwards.
void HeadingBar(const PdfPage &page, HPDF_Font bold, double y, const std::string &heading);

// The driver's page-break rule: a block of h virtual units below y needs a
// new page when fewer than `bottom` units remain (1684 - (y + h) < bottom).
bool NeedsNewPage(double y, double h, double bottom = 100);

// A value rounded to the number of decimals, halves away from zero, as the
// driver puts numbers into a table's record.
double RoundedTo(double value, int decimals);

// A marker that stands in the store or a library for "no value": not given,
// missing from a library, no code, no standard.
bool IsMarker(double value);
// A number as the report shows it: at the decimals, or "-" for a marker.
std::string ShownNumber(double value, int decimals);
// A stored text as the report shows it: "-" for a marker's text.
std::string ShownText(const std::string &text);

// Page break in PDF points: when y - bottom < 50, a new A4 portrait page
// with the last page's font, size, fill and stroke colours, and 791;
// otherwise y. No run calls it.
double pHPDF_check_page_h(PdfDoc &document, double y, double bottom = 0);

// A measuring grid over the page in PDF points; no run calls it.
void print_grid(PdfDoc &document, const PdfPage &page);
void pHPDF_print_grid(PdfDoc &document, const PdfPage &page);

// Shows the record's single line at virtual (x, y); the library status of
// the document (HPDF_OK unless it failed). No run calls it.
HPDF_STATUS pHPDF_WriteNext_line(const PdfDoc &document, const PdfPage &page, double x, double y,
                                 HPDF_Font font, double size, const DATA &data);

// A faint marker of 365 numbered dots along a fixed curve, every a-th dot
// filled, every b-th numbered, the dot |round(value)| (modulo 365) circled.
// No run calls it.
void pSECURITY0(const PdfDoc &, const PdfPage &page, HPDF_Font font, double value, int a, int b);
void pSECURITY0(const PdfDoc &, const PdfPage &page, HPDF_Font font, double value);
void pSECURITY0(const PdfDoc &, const PdfPage &page, HPDF_Font font, double value, bool pick);
// The (a, b) pair the flagged form uses for the value.
void SecurityStep(double value, bool pick, int &a, int &b);

} // namespace tolvek
