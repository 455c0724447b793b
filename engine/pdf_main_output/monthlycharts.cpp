// The monthly column charts: energy by end use stacked, and the actual
// building's demand as columns with the reference building's as a line.
#include <algorithm>
#include <array>
#include <vector>

#include "chartparts.h"
#include "charts.h"
#include "chartscale.h"
#include "pdf/pdfdraw.h"
#include "store/valuetext.h"

namespace {

constexpr int kMonths = 12;
constexpr int kDivisions = 5;
constexpr std::array<const char *, kMonths> kMonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct LegendEntry {
  const char *label;
  Rgb colour;
};

// The plot box of both charts: 230 x 165 points starting 120 across and 40 up
// from the anchor.
struct MonthlyPlot {
  // Positions count in half points with y growing downwards, so W and H are twice the 230 and 165
  // points of the box, while bar widths and heights are in whole points.
  double x, y, sx, sy;
  double L, B, W, H;
  MonthlyPlot(double x_, double y_, double sx_, double sy_)
      : x(x_), y(y_), sx(sx_), sy(sy_), L(x_ + 120 * sx_), B(y_ - 40 * sy_), W(460 * sx_),
        H(330 * sy_) {}
  // Left edge of month m's column (m from 0, January).
  double Column(int m) const { return L + m * W / kMonths + 10 * sx; }
  // Points per unit of the axis maximum M.
  double Scale(double M) const { return 165 * sy / M; }
};

// Changes the caller's series in place. A negative month would otherwise lower the stack and the
// total that sets the axis.
void ClampBelowZero(std::vector<double> &series) {
  for (double &v : series)
    if (v < 0)
      v = 0;
}

// Frame, plot, month ticks, value lines, then the legend texts (entry r from
// the top), the unit text, the legend squares and the month names.
void DrawMonthlyFrame(const PdfPage &page, HPDF_Font font, const MonthlyPlot &plot,
                      const std::vector<LegendEntry> &legend) {
  const double L = plot.L, B = plot.B, W = plot.W, H = plot.H, sx = plot.sx, sy = plot.sy;
  FrameAndPlot(page, plot.x, plot.y, 300 * sx, 200 * sy, L, B, 230 * sx, 165 * sy);
  // Ticks and value lines skip the first and last positions, which lie on the edges of the plot.
  for (int i = 1; i < kMonths; ++i)
    pHPDF_draw_line(page, L + i * W / kMonths, B + 3, L + i * W / kMonths, B);
  for (int i = 1; i < kDivisions; ++i)
    pHPDF_draw_line(page, L - 3, B - i * H / kDivisions, L + W, B - i * H / kDivisions);

  const int n = static_cast<int>(legend.size());
  SetFill(page, kBlack);
  // Row r lies r sevenths of the plot height above the bottom, so entry 0 is lowest, in the same
  // order as the stacked segments.
  for (int r = n - 1; r >= 0; --r)
    ChartText(page, font, kLabelSize * sx, plot.x + 10 * sx, B - r * H / 7 - 25 * sy,
              legend[r].label);
  ChartText(page, font, kLabelSize * sx, plot.x + 25 * sx, B - H + 10 * sy, "kWh/m2");
  for (int r = 0; r < n; ++r) {
    SetFill(page, legend[r].colour);
    FillBox(page, plot.x + 10 * sx, B - r * H / 7 - 10 * sy, 5 * sx, 5 * sy);
  }
  // The legend squares left their own colour as the fill, so black is set again for the month
  // names.
  SetFill(page, kBlack);
  for (int m = 0; m < kMonths; ++m)
    ChartText(page, font, kLabelSize * sx, plot.Column(m), B + 20 * sy, kMonthNames[m]);
}

// Takes the maximum in chart units, not points: M = 40 writes 40, 32, 24, 16 and 8 from the top
// down, then 0 at the foot.
void MonthlyAxisNumbers(const PdfPage &page, HPDF_Font font, const MonthlyPlot &plot, double M) {
  SetFill(page, kBlack);
  for (int i = kDivisions; i >= 1; --i) {
    const double at = plot.L - (i == 1 ? 20 : 25) * plot.sx;
    ChartText(page, font, kNumberSize * plot.sx, at,
              plot.B - i * plot.H / kDivisions + 10 * plot.sy, NumberText(M * i / kDivisions));
  }
  ChartText(page, font, kNumberSize * plot.sx, plot.L - 15 * plot.sx, plot.B + 10 * plot.sy, "0");
}

void Rescale(std::vector<double> &series, double factor) {
  for (double &v : series)
    v *= factor;
}

} // namespace

// Works on the record itself: on return from a full drawing the six series hold bar heights in
// points instead of kWh/m2, so the caller must refill them before using them again.
void pHPDF_draw_monthly_chart(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, DATA &data) {
  const std::array<std::vector<double> *, kEndUses> series = {
      &data.series0, &data.series1, &data.series2, &data.series3, &data.series4, &data.series5};
  // One series without exactly twelve values leaves the whole chart undrawn, frame included. The
  // check also keeps the month indexing below within bounds.
  for (const std::vector<double> *s : series)
    if (s->size() != kMonths)
      return;

  // The largest month total after clamping.
  double V = 0;
  for (std::vector<double> *s : series)
    ClampBelowZero(*s);
  for (int m = 0; m < kMonths; ++m) {
    double total = 0;
    for (const std::vector<double> *s : series)
      total += (*s)[m];
    V = std::max(V, total);
  }

  const MonthlyPlot plot(x, y, sx, sy);
  DrawMonthlyFrame(page, font, plot,
                   {{"Heating", kEndUseColours[0]},
                    {"Cooling", kEndUseColours[1]},
                    {"Auxiliary", kEndUseColours[2]},
                    {"Hot Water", kEndUseColours[3]},
                    {"Lighting", kEndUseColours[4]},
                    {"Equipment*", kEndUseColours[5]}});
  // The frame and legend stay, but without bars or axis numbers. Stopping here also keeps a zero
  // away from the logarithm in AxisMaximum.
  if (V < kSmallestChartValue)
    return;

  // A largest total of 37 gives M = 40; at sy = 1 the scale is 165 / 40 = 4.125 points per unit,
  // so that month's segments add up to about 152.6 points.
  const double M = AxisMaximum(V, kDivisions);
  for (std::vector<double> *s : series)
    Rescale(*s, plot.Scale(M));

  SetStroke(page, kBarOutline);
  page.SetLineWidth(kBarLineWidth);
  for (int m = 0; m < kMonths; ++m) {
    // Segment 0 starts half a scaled point above the bottom, the others 1 point
    // plus the heights below them.
    double below = 0;
    for (int j = 0; j < kEndUses; ++j) {
      const double h = (*series[j])[m];
      // The heights below are in points and positions in half points, hence the doubling: with 10
      // points below, the segment starts at B - 22.
      const double b = j == 0 ? plot.B - sy : plot.B - 2 * (1 + below);
      FillAndOutlineBox(page, kEndUseColours[j], plot.Column(m), b, 10 * sx, h);
      below += h;
    }
  }
  MonthlyAxisNumbers(page, font, plot, M);
}

// Expects the actual building in series0 and the reference in series1, and like the stacked chart
// leaves both clamped and rescaled to points.
void pHPDF_draw_demand_monthly(const PdfPage &page, double x, double y, double sx, double sy,
                               HPDF_Font font, DATA &data, std::string kind) {
  std::vector<double> &actual = data.series0;
  std::vector<double> &reference = data.series1;
  if (actual.size() != kMonths || reference.size() != kMonths)
    return;

  ClampBelowZero(actual);
  ClampBelowZero(reference);
  double V = 0;
  // The maximum spans both series, so one axis holds the columns and the line and their heights
  // can be compared.
  for (int m = 0; m < kMonths; ++m)
    V = std::max(V, std::max(actual[m], reference[m]));

  const DemandColours colours = DemandColoursOf(kind);
  const MonthlyPlot plot(x, y, sx, sy);
  DrawMonthlyFrame(page, font, plot,
                   {{"Actual", colours.actual}, {"Reference", colours.reference}});
  if (V < kSmallestChartValue)
    return;

  const double M = AxisMaximum(V, kDivisions);
  Rescale(actual, plot.Scale(M));
  Rescale(reference, plot.Scale(M));

  SetStroke(page, kBarOutline);
  page.SetLineWidth(kBarLineWidth);
  for (int m = 0; m < kMonths; ++m)
    FillAndOutlineBox(page, colours.actual, plot.Column(m), plot.B - sy, 10 * sx, actual[m]);

  // The reference line, each point above the middle of its month's column.
  page.SetLineWidth(3);
  // Width, join and colour are set before the path is begun and apply to the whole line when it is
  // stroked.
  page.SetLineJoin(HPDF_ROUND_JOIN);
  SetStroke(page, colours.reference);
  for (int m = 0; m < kMonths; ++m) {
    // The column starts 10 * sx into its month and is 10 * sx points wide, which is 20 * sx in
    // half points, so its middle lies at 20 * sx.
    const double px = static_cast<double>(vX(plot.L + m * plot.W / kMonths + 20 * sx));
    // The line rests on the same base as the columns, B - sy, and doubles the height in points, so
    // equal values meet at the column's top.
    const double py = static_cast<double>(vY(plot.B - sy - 2 * reference[m]));
    if (m == 0)
      page.MoveTo(px, py);
    else
      page.LineTo(px, py);
  }
  page.Stroke();
  // The line's width and colour would otherwise stay in force for later strokes on this page.
  page.SetLineWidth(kBarLineWidth);
  SetStroke(page, kBarOutline);

  MonthlyAxisNumbers(page, font, plot, M);
}
