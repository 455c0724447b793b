/*
 * Draws the energy scale: a white frame, its captions, one coloured bar for each band and a black
 * arrow at the building's own band. pHPDF_draw_scale_prim runs the sequence, taking bar geometry
 * from kScaleBands and handing each bar to pHPDF_draw_band, then calls pHPDF_draw_rating last so
 * that the arrow lies on top. Positions are offsets from the origin (x0, y0), with sx scaling
 * widths and font sizes and sy scaling heights. Fill colour passes between the steps as page
 * state, so each colour must be set right before the shape or text that needs it. The frame and
 * arrow helpers also serve the CO2 scale.
 */
#include <algorithm>

#include "pdf/pdfdraw.h"
#include "pdf/pdfpaint.h"
#include "pdf_scales.h"
#include "pdf_shared/pdfresults.h"

namespace qorgen {

namespace {

constexpr double kFrameWidth = 838; // virtual units
constexpr double kFrameHeight = 513;
constexpr double kArrowHeight = 43;
constexpr double kArrowBody = 50;
constexpr double kTextMargin = 2; // between a text and the frame's right border, before sx

} // namespace

// The width must already be in points and scaled; sx is used only for the outline's thickness. The
// fill is left white, so a caller has to set its text colour again.
void DrawScaleFrame(const PdfPage &page, double x0, double y0, double width, double height,
                    double sx) {
  page.SetLineWidth(0.2 * sx);
  page.SetRGBFill(1, 1, 1);
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(x0, y0, width, height);
  FillStroke(page);
}

// The point's depth is taken from h, and so from sy, which keeps its edges at 45 degrees whatever
// sx is. With both scales at 1 and the tip at (340, 50), the body runs from 361.5 to 411.5 across
// and from 28.5 to 71.5 up. The fill is left black, so text on the arrow needs a new colour.
void DrawScaleArrow(const PdfPage &page, double tx, double ty, double sx, double sy) {
  const double h = kArrowHeight * sy;
  const double body = kArrowBody * sx;
  page.SetRGBFill(0, 0, 0);
  page.MoveTo(tx, ty);
  page.LineTo(tx + h / 2, ty - h / 2);
  page.LineTo(tx + h / 2 + body, ty - h / 2);
  page.LineTo(tx + h / 2 + body, ty + h / 2);
  page.LineTo(tx + h / 2, ty + h / 2);
  ClosePath(page);
  page.Fill();
}

void QORIR::pHPDF_draw_scale_prim(const PdfPage &page, double x0, double y0, double sx, double sy,
                                  HPDF_Font font1, HPDF_Font font2) const {
  // Only the width goes through vX; the height is already in points before sy.
  DrawScaleFrame(page, x0, y0, vX(kFrameWidth) * sx, kFrameHeight * sy, sx);

  page.SetRGBFill(0, 0, 0);
  const double x = x0 + 8 * sx;
  ShowTextAt(page, font2, 11 * sx, x, y0 + 5 * sy, "LEAST EFFICIENT");
  ShowTextAt(page, font2, 11 * sx, x, y0 + 495 * sy, kRatingSchemeName);
  ShowTextAt(page, font2, 11 * sx, x, y0 + 482 * sy, "(Indicator)");
  ShowTextAt(page, font2, 11 * sx, x, y0 + 468.5 * sy, "MOST EFFICIENT");

  for (std::size_t i = 0; i < kScaleBands.size(); ++i) {
    const ScaleBand &bar = kScaleBands[i];
    // The bar's colour is set first because pHPDF_draw_band fills with whatever is current and
    // then leaves black behind for its texts.
    pHPDF_SetCMYKColors(page, std::string(1, BarFamily(i)));
    pHPDF_draw_band(page, x, y0 + bar.bottom * sy, bar.height * sy, bar.length * sx, BarName(i),
                    BandLabel(i), sx, sy, font2, SymbolFont);
  }
  pHPDF_draw_rating(page, x0, y0, QOR_BAND, KWH_PRIM, sx, sy, font1, font2);
}

// Draws one bar as a box with a point 5 sx deep on its right. The caller sets the fill; only the
// outline colour is set here.
void QORIR::pHPDF_draw_band(const PdfPage &page, double x, double y, double height, double length,
                            const std::string &band, const std::string &label, double sx, double sy,
                            HPDF_Font nameFont, HPDF_Font labelFont) const {
  page.SetLineWidth(0.5 * sx);
  page.SetRGBStroke(0, 0, 0);
  page.MoveTo(x, y);
  page.LineTo(x + length, y);
  page.LineTo(x + length + 5 * sx, y + height / 2);
  page.LineTo(x + length, y + height);
  page.LineTo(x, y + height);
  ClosePath(page);
  FillStroke(page);

  page.SetRGBFill(0, 0, 0);
  // The baseline is measured from the bar's top, so in the tall F and G bars the texts stand near
  // the upper edge and not in the middle.
  const double textY = y + height - 16 * sy;
  ShowTextAt(page, labelFont, 12 * sx, x + 5 * sx, textY, label);
  ShowTextAt(page, nameFont, 12 * sx, x + length - 16 * sx, textY, band);
}

void QORIR::pHPDF_draw_rating(const PdfPage &page, double x0, double y0, const std::string &band,
                              const std::string &energy, double sx, double sy, HPDF_Font,
                              HPDF_Font font2) const {
  // A rating that Ready turns down leaves out the arrow and all its texts; the bars are already
  // drawn.
  if (!page.Ready("pHPDF_draw_rating (QOR_RATING)", {QOR_RATING}))
    return;
  const TipOffset tip = BandTip(band);
  const double tx = x0 + tip.x * sx;
  const double ty = y0 + tip.y * sy;
  const double h = kArrowHeight * sy;
  DrawScaleArrow(page, tx, ty, sx, sy);

  page.SetRGBFill(1, 1, 1);
  ShowTextAt(page, font2, 28 * sx, tx + h / 2, ty - h / 4, band);

  // The energy text from the tip and the ratio under it; a text that would
  // run past the frame's right border is drawn smaller, ending inside it.
  const double right = x0 + (vX(kFrameWidth) - kTextMargin) * sx;
  const std::string head = energy + " kWh/m";
  // The sum is the full-size width of the whole line, with 4 sx for the raised "2". Every piece is
  // later scaled by the same k: a line of 200 points with room for 180 gives 0.9, so size 11
  // becomes 9.9.
  const double k = FitFactor(
      TextWidth(font2, 11 * sx, head) + 4 * sx + TextWidth(font2, 11 * sx, "/yr"), right - tx);
  const std::string ratio = TwoDecimals(QOR_RATING);
  const double r = FitFactor(TextWidth(font2, 11 * sx, ratio), right - tx);
  // Low in the frame (band G) the two lines under the arrow would reach the
  // frame's bottom rule: they then stand above the arrow, right of the bars.
  double energyY = ty - h / 2 - 14 * sy;
  // The font's descent is in thousandths of the size and negative, so foot is an offset below the
  // baseline.
  const double foot = HPDF_Font_GetDescent(font2) * 11 * sx * r / 1000;
  // With both scales at 1, band G has ty = 50, so energyY is 14.5 and the ratio's baseline 2.5. A
  // descent of 2 points would bring its foot to 0.5, under the margin of 2, so energyY becomes
  // 87.5 and the ratio's foot rests at 73.5, 2 above the arrow.
  if (energyY - 12 * sy + foot < y0 + kTextMargin * sy)
    energyY = ty + h / 2 + kTextMargin * sy - foot + 12 * sy;
  page.SetRGBFill(0, 0, 0);
  const HPDF_Point e = ShowTextAt(page, font2, 11 * sx * k, tx, energyY, head);
  ShowTextAt(page, font2, 6 * sx * k, e.x, e.y + 6 * sy * k, "2");
  ShowTextAt(page, font2, 11 * sx * k, e.x + 4 * sx * k, e.y, "/yr");

  const double width = TextWidth(font2, 11 * sx * r, ratio);
  // The ratio sits 28 sx left of the end of the energy text, moved left if it would cross the
  // right margin, but not beyond the tip.
  const double x = std::max(tx, std::min(e.x - 28 * sx, right - width));
  ShowTextAt(page, font2, 11 * sx * r, x, e.y - 12 * sy, ratio);
}

} // namespace qorgen
