// The supplementary report's text flow: word wrap, lines and heading bars.
#include "pdf/pdfdraw.h"
#include "pdf/pdflinewrap.h"
#include "pdf_sadv.h"

namespace qorgen {

namespace {
constexpr double kBottom = 50;       // points kept free below the last line
constexpr double kTopBaseline = 791; // first baseline of a new page, points
constexpr double kBarHeight = 44;    // virtual units
// Matches kTopBaseline at two virtual units a point: 1682 - 2 * 791 is 100. Change the two
// together.
constexpr double kTopY = 100;        // virtual y of the first baseline of a new page

// Leaves the page with a black fill and the font set; the new-page branch of the heading bar draws
// its rectangle with that black.
PdfPage StartPage(PdfDoc &doc, HPDF_Font font, double size) {
  const PdfPage page = doc.AddPage();
  page.SetRGBFill(0, 0, 0);
  page.SetFontAndSize(font, size);
  return page;
}
} // namespace

void pSetContentColour(int source, int rating, DATA &data) {
  // Source 3 is grey whatever the rating, so it has to be tested first.
  if (source == 3)
    data.TextColour = {0.4, 0.4, 0.4};
  else if (rating == 1)
    data.TextColour = {0, 0, 0.45};
  else
    data.TextColour = {0, 0.45, 0};
}

std::string fWrap(double width, HPDF_Font font, double size, std::string text, DATA &lines) {
  return PdfWrapLine(width, font, size, text, kSadvWrapEnd, lines.Texts);
}

std::string fStrWrap(double width, HPDF_Font font, double size, std::string text, DATA &lines) {
  return PdfWrapText(width, font, size, text, kSadvWrapEnd, lines.Texts);
}

void fRecWrap(double width, HPDF_Font font, double size, const DATA &source, int index,
              DATA &lines) {
  // An index outside the source's texts adds no lines.
  if (index < 0 || static_cast<std::size_t>(index) >= source.Texts.size())
    return;
  fStrWrap(width, font, size, source.Texts[static_cast<std::size_t>(index)], lines);
}

void pHPDF_WriteNext_line(PdfDoc &doc, HPDF_Font font, double size, DATA &data) {
  const double offset = data.Label.empty() ? 0 : data.LabelWidth;
  PdfPage page = doc.LastPage();
  double baseline = static_cast<double>(vY(data.Y));
  // With size 10, a baseline at 60 still fits (10 is not over 10), while one at 59 moves the line
  // to a new page.
  if (size > baseline - kBottom) {
    page = StartPage(doc, font, size);
    baseline = kTopBaseline;
  }
  if (!data.Label.empty()) {
    page.SetRGBFill(0, 0, 0);
    ShowTextAt(page, font, size, static_cast<double>(vX(data.X)), baseline, data.Label);
  }
  // Set after the label, which is drawn in black; a heading bar also leaves the fill white.
  page.SetRGBFill(data.TextColour[0], data.TextColour[1], data.TextColour[2]);
  const double ty =
      ShowTextAt(page, font, size, static_cast<double>(vX(data.X + offset)), baseline, data.Text).y;
  data.Y = Yv(ty - 1.2 * size);
  // The label serves one line: until a caller sets another, the next lines start at data.X without
  // the offset.
  data.Label.clear();
}

void pHPDF_WriteNext_Cat(PdfDoc &doc, HPDF_Font font, double size, DATA &data) {
  PdfPage page = doc.LastPage();
  if (static_cast<double>(vY(data.Y)) - kBottom < kBarHeight) {
    page = StartPage(doc, font, size);
    page.Rectangle(28, 769, 539, 22);
    page.Fill();
    page.SetRGBFill(1, 1, 1);
    page.BeginText();
    page.MoveTextPos(42, 775.5);
  } else {
    // ShowText draws in the page's current font, so an existing page needs it set here; StartPage
    // has done so for a new one.
    page.SetRGBFill(0, 0, 0);
    page.SetFontAndSize(font, size);
    const double bottom = static_cast<double>(vY(data.Y + kBarHeight));
    page.Rectangle(28, bottom, 539, static_cast<double>(vY(data.Y)) - bottom);
    page.Fill();
    page.SetRGBFill(1, 1, 1);
    page.BeginText();
    page.MoveTextPos(42, static_cast<double>(vY(data.Y + 31)));
  }
  page.ShowText(data.Text);
  const double ty = page.CurrentTextPos().y;
  // On a new page with size 12, 775.5 - 18 is 757.5 points, so Y becomes 1682 - 1515 = 167.
  data.Y = 1682 - 2 * (ty - 1.5 * size);
  page.EndText();
}

void pHPDF_keep_together(PdfDoc &doc, HPDF_Font font, double size, double lastLine, DATA &data) {
  const double last = static_cast<double>(vY(data.Y + lastLine));
  // A flow already at the top stays there: a block taller than a page would otherwise leave an
  // empty page behind.
  if (size <= last - kBottom || data.Y <= kTopY)
    return;
  StartPage(doc, font, size);
  data.Y = kTopY;
}

} // namespace qorgen
