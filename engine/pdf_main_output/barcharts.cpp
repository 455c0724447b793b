// The horizontal bar charts: annual energy by end use, CO2 by electricity
// and fuels, annual demand of the reference and the actual building.
#include <algorithm>
#include <vector>

#include "chartparts.h"
#include "charts.h"
#include "chartscale.h"
#include "pdf/pdfdraw.h"
#include "store/valuetext.h"

namespace {

// Sizes in points before scaling; the plot box starts 90 across and 20 up
// from the anchor.
struct BarLayout {
  double frameW, frameH;
  double plotW, plotH;
  int k;          // divisions of the value axis
  double lineTop; // value lines start this far below the plot's bottom
  double tick;    // length of a row tick
  double labelDx, labelDy;
  double unitDx, unitDy;
  double barDy, barH;
  double lastNumberBack; // the last axis number starts this far left of the right edge
};

constexpr BarLayout kAnnualLayout = {300, 200, 245, 180, 8, 3, 3, 10, 25, 20, 15, 10, 18, 12};
constexpr BarLayout kTwoBarLayout = {220, 100, 160, 85, 4, 1, 2, 20, 35, 10, 7, 20, 25, 6};

constexpr Rgb kTotalGrey{0.412, 0.412, 0.412};

// One row, counted from 0 at the bottom.
struct BarRow {
  const char *label;
  double value;
  Rgb fill;
};

void ClampBelowZero(double &value) {
  if (value < 0)
    value = 0;
}

void DrawBarChart(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                  const BarLayout &layout, const std::vector<BarRow> &rows, const char *unit,
                  double V) {
  const double L = x + 90 * sx;
  const double B = y - 20 * sy;
  const double W = 2 * layout.plotW * sx;
  const double H = 2 * layout.plotH * sy;
  const int k = layout.k;
  const int n = static_cast<int>(rows.size());
  const double p = H / n;

  FrameAndPlot(page, x, y, layout.frameW * sx, layout.frameH * sy, L, B, layout.plotW * sx,
               layout.plotH * sy);
  for (int i = 1; i < k; ++i)
    pHPDF_draw_line(page, L + i * W / k, B + layout.lineTop, L + i * W / k, B - H);
  for (int i = 1; i < n; ++i)
    pHPDF_draw_line(page, L - layout.tick, B - i * p, L, B - i * p);

  SetFill(page, kBlack);
  for (int r = n - 1; r >= 0; --r)
    ChartText(page, font, kLabelSize * sx, x + layout.labelDx * sx, B - r * p - layout.labelDy * sy,
              rows[r].label);
  ChartText(page, font, kLabelSize * sx, x + layout.unitDx * sx, B + layout.unitDy * sy, unit);
  if (V < kSmallestChartValue)
    return;

  const double M = AxisMaximum(V, k);
  const double P = layout.plotW * sx;
  SetStroke(page, kBarOutline);
  page.SetLineWidth(kBarLineWidth);
  for (int r = n - 1; r >= 0; --r)
    FillAndOutlineBox(page, rows[r].fill, L + sx, B - r * p - layout.barDy * sy,
                      AxisLength(rows[r].value, P, M), layout.barH * sy);

  SetFill(page, kBlack);
  for (int i = k; i >= 1; --i) {
    const double at = i == k ? L + W - layout.lastNumberBack * sx : L + i * W / k;
    ChartText(page, font, kNumberSize * sx, at, B + 15 * sy, NumberText(M * i / k));
  }
  ChartText(page, font, kNumberSize * sx, L, B + 15 * sy, "0");
}

// The larger of zero and the two values, after clamping them.
double ClampedPairMaximum(std::vector<double> &pair) {
  ClampBelowZero(pair[0]);
  ClampBelowZero(pair[1]);
  return std::max(0.0, std::max(pair[0], pair[1]));
}

} // namespace

void pHPDF_draw_annual_chart(const PdfPage &page, double x, double y, double sx, double sy,
                             HPDF_Font font, DATA &data) {
  std::vector<double> &v = data.series0;
  if (v.size() != kEndUses)
    return;
  // The total leaves equipment out.
  double T = 0;
  for (int i = 0; i < kEquipment; ++i) {
    ClampBelowZero(v[i]);
    T += v[i];
  }
  const std::vector<BarRow> rows = {
      {"Total", T, kTotalGrey},
      {"Equipment*", v[5], kEndUseColours[5]},
      {"Lighting", v[4], kEndUseColours[4]},
      {"Hot Water", v[3], kEndUseColours[3]},
      {"Auxiliary", v[2], kEndUseColours[2]},
      {"Cooling", v[1], kEndUseColours[1]},
      {"Heating", v[0], kEndUseColours[0]},
  };
  DrawBarChart(page, x, y, sx, sy, font, kAnnualLayout, rows, "kWh/m2", T);
}

void pHPDF_draw_CO2_chart(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, DATA &data) {
  std::vector<double> &v = data.series0;
  if (v.size() != 2)
    return;
  const double V = ClampedPairMaximum(v);
  const std::vector<BarRow> rows = {
      {"Fuel", v[1], {0.992, 0.545, 0}},
      {"Elec", v[0], {0, 0.169, 0.941}},
  };
  DrawBarChart(page, x, y, sx, sy, font, kTwoBarLayout, rows, "kgCO2/m2", V);
}

void pHPDF_draw_demand_annual(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, DATA &data, std::string kind) {
  std::vector<double> &v = data.series0;
  if (v.size() != 2)
    return;
  const double V = ClampedPairMaximum(v);
  const DemandColours colours = DemandColoursOf(kind);
  const std::vector<BarRow> rows = {
      {"Actual", v[1], colours.actual},
      {"Reference", v[0], colours.reference},
  };
  DrawBarChart(page, x, y, sx, sy, font, kTwoBarLayout, rows, "kWh/m2", V);
}
