#include <algorithm>

#include "pdf/pdfdraw.h"
#include "pdf/pdfpaint.h"
#include "pdf_scales.h"
#include "pdf_shared/pdfresults.h"

namespace qorgen {

namespace {

constexpr double kFrameWidth = 268; // virtual units
constexpr double kFrameHeight = 513;
constexpr double kTextMargin = 2;    // between a text and the frame's right border, before sx
constexpr double kTextGap = 1;       // least space between two texts, before sy
constexpr double kFootBaseline = 45; // "The less CO", the top line of the text at the foot
constexpr double kStripRight = 44;   // the strip's frame ends 6 + 38 from the frame's left
constexpr double kStripGap = 3;      // least space between the strip and a text, before sx

// How far a font's glyphs reach above and below the baseline at a size,
// in points (the foot as a negative offset).
double Ascent(HPDF_Font font, double size) { return HPDF_Font_GetAscent(font) * size / 1000; }
double Descent(HPDF_Font font, double size) { return HPDF_Font_GetDescent(font) * size / 1000; }

} // namespace

void QORIR::pHPDF_draw_scale_co2(const PdfPage &page, double x0, double y0, double sx, double sy,
                                 HPDF_Font font1, HPDF_Font font2) const {
  DrawScaleFrame(page, x0, y0, vX(kFrameWidth) * sx, kFrameHeight * sy, sx);

  const double x = x0 + 6 * sx;
  page.SetRGBFill(0, 0, 0);
  HPDF_Point e = ShowTextAt(page, font1, 11 * sx, x, y0 + kFootBaseline * sy, "The less CO");
  ShowTextAt(page, font1, 6 * sx, e.x, e.y - 3 * sy, "2");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 32 * sy, "produced, the less the ");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 19 * sy, "building contributes to ");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 6 * sy, "global warming.");

  e = ShowTextAt(page, font2, 11 * sx, x, y0 + 495 * sy, "Carbon Dioxide (CO");
  ShowTextAt(page, font2, 6 * sx, e.x, e.y - 3 * sy, "2");
  ShowTextAt(page, font2, 11 * sx, e.x + 4 * sx, e.y, ")");
  ShowTextAt(page, font2, 11 * sx, x, y0 + 482 * sy, "Emissions Indicator");

  // The strip: a black frame with the image inside, 0.2 of the frame left
  // showing round it.
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(x, y0 + 70 * sy, 38 * sx, 386 * sy);
  FillStroke(page);
  DrawImage(page, Co2ScaleImage, x0 + 6.2 * sx, y0 + 70.2 * sy, 37.6 * sx, 385.6 * sy);

  const struct {
    const char *text;
    double size;
    double y;
  } labels[] = {{">3.0", 14, 74}, {"WORST", 9, 90}, {"2.0", 14, 200},
                {"1.0", 14, 312}, {"0", 14, 430},   {"BEST", 9, 445}};
  for (const auto &label : labels)
    ShowTextAt(page, font2, label.size * sx, x0 + 9 * sx, y0 + label.y * sy, label.text);

  pHPDF_draw_rating_co2(page, x0, y0, KG_CO2, CO2_INDICATOR, sx, sy, font1, font2);
}

void QORIR::pHPDF_draw_rating_co2(const PdfPage &page, double x0, double y0, const std::string &co2,
                                  double indicator, double sx, double sy, HPDF_Font font1,
                                  HPDF_Font font2) const {
  if (!page.Ready("pHPDF_draw_rating_co2 (CO2_INDICATOR)", {indicator}))
    return;
  const double tx = x0 + 55 * sx;
  const double ty = y0 + Co2TipHeight(indicator) * sy;
  DrawScaleArrow(page, tx, ty, sx, sy);

  page.SetRGBFill(1, 1, 1);
  const double x = tx + 21.5 * sy;
  ShowTextAt(page, font2, 9 * sx, x, ty + 10.75 * sy, "Calculated");
  const HPDF_Point a = ShowTextAt(page, font2, 9 * sx, x, ty, "annual CO");
  ShowTextAt(page, font2, 5 * sx, a.x, a.y - 3 * sy, "2");
  ShowTextAt(page, font2, 9 * sx, x, ty - 10.75 * sy, "emissions");

  // The CO2 text from left of the tip, clear of the strip, and the indicator
  // under it; a text that would run past the frame's right border is drawn
  // smaller, ending inside it.
  const double left = std::max(tx - 10 * sx, x0 + (kStripRight + kStripGap) * sx);
  const double right = x0 + (vX(kFrameWidth) - kTextMargin) * sx;
  const std::string head = co2 + " kgCO";
  const double k =
      FitFactor(TextWidth(font2, 11 * sx, head) + 4 * sx + TextWidth(font2, 11 * sx, "/m") +
                    4 * sx + TextWidth(font2, 11 * sx, "/yr"),
                right - left);
  const std::string value = TwoDecimals(indicator);
  const double v = FitFactor(TextWidth(font2, 11 * sx, value), right - left);

  // Low on the strip the two lines under the arrow would meet the text at
  // the frame's foot (in font1): they then stand above the arrow, the
  // indicator next to it.
  double co2Y = ty - 21.5 * sy - 12 * sy;
  double valueY = co2Y - 15 * sy;
  const double footTextTop = y0 + kFootBaseline * sy + Ascent(font1, 11 * sx);
  if (valueY + Descent(font2, 11 * sx * v) < footTextTop + kTextGap * sy) {
    valueY = ty + 21.5 * sy - Descent(font2, 11 * sx * v) + kTextGap * sy;
    co2Y = valueY + 15 * sy;
  }

  page.SetRGBFill(0, 0, 0);
  const HPDF_Point e = ShowTextAt(page, font2, 11 * sx * k, left, co2Y, head);
  ShowTextAt(page, font2, 6 * sx * k, e.x, e.y - 3 * sy * k, "2");
  const HPDF_Point f = ShowTextAt(page, font2, 11 * sx * k, e.x + 4 * sx * k, e.y, "/m");
  ShowTextAt(page, font2, 6 * sx * k, f.x, f.y + 4 * sy * k, "2");
  ShowTextAt(page, font2, 11 * sx * k, f.x + 4 * sx * k, f.y, "/yr");
  const double width = TextWidth(font2, 11 * sx * v, value);
  const double valueX = std::max(left, std::min(f.x - 36 * sx, right - width));
  ShowTextAt(page, font2, 11 * sx * v, valueX, valueY, value);
}

} // namespace qorgen
