/*
 * Draws the CO2 scale: a frame with its captions, the image strip with its labels, and an arrow at
 * the height of the building's indicator. pHPDF_draw_scale_co2 lays out the fixed parts and then
 * calls pHPDF_draw_rating_co2 with the record's own values, so the arrow comes on top. "CO2" and
 * the units are built from pieces, each placed from the end point that ShowTextAt returned for an
 * earlier one. The fill colour carries over between steps and is set again wherever it has to
 * change.
 */
#include "pdf_scales.h"
#include "pdfdraw.h"
#include "pdfpaint.h"
#include "pdfresults.h"

namespace qorgen {

namespace {

constexpr double kFrameWidth = 268; // virtual units
constexpr double kFrameHeight = 513;

} // namespace

void QORIR::pHPDF_draw_scale_co2(const PdfPage &page, double x0, double y0, double sx, double sy,
                                 HPDF_Font font1, HPDF_Font font2) const {
  DrawScaleFrame(page, x0, y0, vX(kFrameWidth) * sx, kFrameHeight * sy, sx);

  const double x = x0 + 6 * sx;
  page.SetRGBFill(0, 0, 0);
  HPDF_Point e = ShowTextAt(page, font1, 11 * sx, x, y0 + 45 * sy, "The less CO");
  ShowTextAt(page, font1, 6 * sx, e.x, e.y - 3 * sy, "2");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 32 * sy, "produced, the less the ");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 19 * sy, "building contributes to ");
  ShowTextAt(page, font1, 11 * sx, x, y0 + 6 * sy, "global warming.");

  e = ShowTextAt(page, font2, 11 * sx, x, y0 + 495 * sy, "Carbon Dioxide (CO");
  ShowTextAt(page, font2, 6 * sx, e.x, e.y - 3 * sy, "2");
  // Placed from e, the end of the large text, and not from the end of the small "2"; the 4 sx is
  // the room left for that digit. The units under the arrow are spaced the same way.
  ShowTextAt(page, font2, 11 * sx, e.x + 4 * sx, e.y, ")");
  ShowTextAt(page, font2, 11 * sx, x, y0 + 482 * sy, "Emissions Indicator");

  // The strip: a black frame with the image inside, 0.2 of the frame left
  // showing round it.
  page.SetRGBStroke(0, 0, 0);
  page.Rectangle(x, y0 + 70 * sy, 38 * sx, 386 * sy);
  // Fills with the current colour, which is still the black set for the captions. Another fill set
  // in between would show as the strip's border.
  FillStroke(page);
  // The image is inset by 0.2 on every side, hence 38 - 0.4 = 37.6 wide and 386 - 0.4 = 385.6
  // high.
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
                                  double indicator, double sx, double sy, HPDF_Font,
                                  HPDF_Font font2) const {
  if (!page.Ready("pHPDF_draw_rating_co2 (CO2_INDICATOR)", {indicator}))
    return;
  const double tx = x0 + 55 * sx;
  // An indicator of 1 puts the tip 319.17 above the origin, before sy.
  const double ty = y0 + Co2TipHeight(indicator) * sy;
  DrawScaleArrow(page, tx, ty, sx, sy);

  page.SetRGBFill(1, 1, 1);
  // 21.5 sy is the depth of the arrow's point, so the white texts begin where its full-height body
  // begins.
  const double x = tx + 21.5 * sy;
  ShowTextAt(page, font2, 9 * sx, x, ty + 10.75 * sy, "Calculated");
  const HPDF_Point a = ShowTextAt(page, font2, 9 * sx, x, ty, "annual CO");
  ShowTextAt(page, font2, 5 * sx, a.x, a.y - 3 * sy, "2");
  ShowTextAt(page, font2, 9 * sx, x, ty - 10.75 * sy, "emissions");

  page.SetRGBFill(0, 0, 0);
  // The baseline is 12 sy below the arrow's lower edge, which is 21.5 sy under the tip.
  const HPDF_Point e =
      ShowTextAt(page, font2, 11 * sx, tx - 10 * sx, ty - 21.5 * sy - 12 * sy, co2 + " kgCO");
  ShowTextAt(page, font2, 6 * sx, e.x, e.y - 3 * sy, "2");
  const HPDF_Point f = ShowTextAt(page, font2, 11 * sx, e.x + 4 * sx, e.y, "/m");
  ShowTextAt(page, font2, 6 * sx, f.x, f.y + 4 * sy, "2");
  ShowTextAt(page, font2, 11 * sx, f.x + 4 * sx, f.y, "/yr");
  // Placed back from the end of "/m", so the indicator shifts sideways with the length of the CO2
  // text.
  ShowTextAt(page, font2, 11 * sx, f.x - 36 * sx, f.y - 15 * sy, TwoDecimals(indicator));
}

} // namespace qorgen
