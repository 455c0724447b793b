// The end-use pie of the main output, with or without equipment.
#include <array>
#include <string>
#include <vector>

#include "chartparts.h"
#include "charts.h"
#include "pdf/pdfdraw.h"
#include "pieslices.h"
#include "store/valuetext.h"

namespace {

constexpr Rgb kEmptyPie{0.9, 0.9, 0.9};
constexpr Rgb kSliceOutline{0.3, 0.3, 0.3};
constexpr Rgb kLabelStroke{1, 0, 0};
constexpr std::array<const char *, kEndUses> kPrefixes = {"H ", "C ", "A ", "HW ", "L ", "E "};
constexpr double kLabelGap = 1; // points between two labels moved apart, before scaling

struct Centre {
  double x, y; // points
};

// The six slice paths around the centre, each closed back to it and filled
// or stroked: a slice starts where the library put the end of the arc before.
void SlicePaths(const PdfPage &page, const Centre &c, double radius, const HPDF_Point &top,
                const std::array<double, kEndUses + 1> &edges, bool fill) {
  HPDF_Point start = top;
  for (int i = 0; i < kEndUses; ++i) {
    if (fill)
      SetFill(page, kEndUseColours[i]);
    page.MoveTo(c.x, c.y);
    page.LineTo(start.x, start.y);
    page.Arc(c.x, c.y, radius, edges[i], edges[i + 1]);
    start = page.CurrentPos();
    page.LineTo(c.x, c.y);
    if (fill)
      page.Fill();
    else
      page.Stroke();
  }
}

} // namespace

void pHPDF_draw_annual_pie(const PdfPage &page, double x, double y, double s, HPDF_Font font,
                           const DATA &data, bool excludeEquipment, double labelCeiling) {
  if (data.series0.size() != kEndUses)
    return;
  const Centre c = {static_cast<double>(vX(x + 200 * s)), static_cast<double>(vY(y - 200 * s))};
  const double radius = 100 * s;

  PieSlices slices;
  if (!PieShares(data.series0, excludeEquipment, slices)) {
    SetFill(page, kEmptyPie);
    page.Circle(c.x, c.y, radius);
    page.Fill();
    return;
  }
  const std::array<double, kEndUses + 1> edges = SliceEdges(slices);
  const std::array<double, kEndUses> middles = SliceMiddles(slices);

  const HPDF_Point top = {static_cast<float>(vX(x + 200 * s)), static_cast<float>(vY(y - 400 * s))};
  SlicePaths(page, c, radius, top, edges, true);
  SetStroke(page, kSliceOutline);
  SlicePaths(page, c, radius, top, edges, false);

  // Labels at the points of a guide circle 20 * s beyond the pie, walked
  // slice by slice without painting it; labels are then kept under the
  // ceiling and labels of small neighbouring slices moved apart.
  const Centre g = {static_cast<double>(vX(x + 180 * s)), static_cast<double>(vY(y - 190 * s))};
  const double guide = 120 * s;
  const double size = 10 * s;
  page.SetFontAndSize(font, size);
  SetStroke(page, kLabelStroke);
  SetFill(page, kBlack);
  const int labelled = excludeEquipment ? kEquipment : kEndUses;
  std::vector<std::string> texts;
  std::vector<PieLabelBox> boxes;
  std::vector<double> angles;
  double from = 0;
  for (int i = 0; i < labelled; ++i) {
    page.Arc(g.x, g.y, guide, from, middles[i]);
    const HPDF_Point at = page.CurrentPos();
    page.EndPath();
    from = middles[i];
    const double percent = SlicePercent(slices, i);
    if (!(percent > 1))
      continue;
    texts.push_back(kPrefixes[i] + NumberText(percent) + "%");
    boxes.push_back({at.x, at.y, TextWidth(font, size, texts.back()), size});
    angles.push_back(middles[i]);
  }
  KeepPieLabelsApart(boxes, angles, kLabelGap * s, labelCeiling - kLabelGap * s);
  for (std::size_t k = 0; k < texts.size(); ++k)
    ShowTextAt(page, font, size, boxes[k].x, boxes[k].y, texts[k]);
}
