#include "dr_pdf_grid.h"

#include "common/auxiliar.h"
#include "pdf/markertext.h"
#include "pdf/pdfdraw.h"

namespace {

constexpr double kRowHeight = 16;
constexpr double kBaseline = 11;
constexpr double kIndent = 2;
constexpr double kRuleWidth = 0.6;

// Black fill and stroke, rules 0.6 wide.
void Pen(const PdfPage &page) {
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(kRuleWidth);
}

double RowTop(double y, double sy, int r) { return y - kRowHeight * sy * r; }
double Baseline(double y, double sy, int r) { return y - kBaseline * sy - kRowHeight * sy * r; }

// Horizontal rules from x to right at the tops of rows 0 to rows (the last
// one the bottom rule), leaving out those inside a merged block.
void RowRules(const PdfPage &page, double x, double right, double y, double sy, int rows,
              int mergeFirst = -1, int mergeLast = -1) {
  for (int r = 0; r <= rows; ++r)
    if (r <= mergeFirst || r > mergeLast)
      HPDF_draw_line(page, x, RowTop(y, sy, r), right, RowTop(y, sy, r));
}

void VerticalRule(const PdfPage &page, double at, double y, double sy, int rows) {
  HPDF_draw_line(page, at, y, at, RowTop(y, sy, rows));
}

// The rules of a table whose column rules lie at x and at the layout's rules.
void FixedColumnGrid(const PdfPage &page, double x, double y, double sx, double sy, int rows,
                     const DrTableLayout &layout, int mergeFirst, int mergeLast) {
  RowRules(page, x, x + layout.rules.back() * sx, y, sy, rows, mergeFirst, mergeLast);
  VerticalRule(page, x, y, sy, rows);
  for (const double rule : layout.rules)
    VerticalRule(page, x + rule * sx, y, sy, rows);
}

void Text(const PdfPage &page, HPDF_Font font, double size, double sx, double x, double y,
          const char *text) {
  ShowTextAt(page, font, size * sx, x, y, text);
}

// A cell's text: a stored value that holds only a marker shows as "-".
void Cell(const PdfPage &page, HPDF_Font font, double size, double sx, double x, double y,
          const std::string &text) {
  Text(page, font, size, sx, x, y, ShownValue(text).c_str());
}

// The text start of column c: the label column (c 0) or the layout's rule c - 1.
double ColumnStart(const DrTableLayout &layout, double x, double sx, std::size_t c) {
  return x + ((c == 0 ? 0 : layout.rules[c - 1]) + kIndent) * sx;
}

} // namespace

void DrawLabelValueTable(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, HPDF_Font bold, double size, const DATA &data,
                         const DrTableLayout &layout) {
  Pen(page);
  const int rows = layout.rows;
  const bool headed = layout.kind == DrTableKind::kHeadedLabelValue;
  FixedColumnGrid(page, x, y, sx, sy, rows, layout, layout.mergeFirst, layout.mergeLast);

  const int first = headed ? 1 : 0; // the first row of labels and cells
  if (headed)
    Text(page, bold, size, sx, x + kIndent * sx, Baseline(y, sy, 0), layout.labels[0]);
  for (int r = first; r < rows; ++r)
    Text(page, font, size, sx, x + kIndent * sx, Baseline(y, sy, r),
         layout.labels[static_cast<std::size_t>(r)]);

  const std::size_t columns = layout.rules.size() - 1;
  const std::size_t cellRows = static_cast<std::size_t>(rows - first);
  for (std::size_t v = 0; v < columns; ++v) {
    const double start = ColumnStart(layout, x, sx, v + 1);
    if (headed)
      Text(page, bold, size, sx, start, Baseline(y, sy, 0),
           layout.labels[static_cast<std::size_t>(rows) + v]);
    // With the counts first, the texts fill the columns after it.
    const bool counts = layout.countsFirst && v == 0;
    const std::size_t base = (layout.countsFirst && !counts ? v - 1 : v) * cellRows;
    for (std::size_t r = 0; r < cellRows; ++r) {
      const double baseline = Baseline(y, sy, static_cast<int>(r) + first);
      if (counts)
        Text(page, font, size, sx, start, baseline, num2string(data.counts[r], 0).c_str());
      else
        Cell(page, font, size, sx, start, baseline, data.texts[base + r]);
    }
  }
}

void DrawColumnTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                     double size, const DATA &data, int column, int count,
                     const DrTableLayout &layout) {
  Pen(page);
  const int rows = layout.rows;
  const double L = layout.labelWidth;
  const double C = layout.columnWidth;
  if (column == 0) {
    RowRules(page, x, x + (L + count * C) * sx, y, sy, rows);
    VerticalRule(page, x, y, sy, rows);
    VerticalRule(page, x + L * sx, y, sy, rows);
    for (int j = 1; j < count; ++j)
      VerticalRule(page, x + (L + j * C) * sx, y, sy, rows);
    VerticalRule(page, x + (L + count * C) * sx, y, sy, rows);
    for (int r = 0; r < rows; ++r)
      Text(page, font, size, sx, x + kIndent * sx, Baseline(y, sy, r),
           layout.labels[static_cast<std::size_t>(r)]);
  }
  const double start = x + (L + kIndent + column * C) * sx;
  for (int r = 0; r < rows; ++r)
    Cell(page, font, size, sx, start, Baseline(y, sy, r), data.texts[static_cast<std::size_t>(r)]);
}

void DrawRowTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                  double size, const DATA &data, int row, int count, const DrTableLayout &layout) {
  Pen(page);
  const std::size_t columns = layout.rules.size();
  if (row == 1) {
    FixedColumnGrid(page, x, y, sx, sy, count, layout, -1, -1);
    for (std::size_t c = 0; c < columns; ++c)
      Text(page, font, size, sx, ColumnStart(layout, x, sx, c), Baseline(y, sy, 0),
           layout.labels[c]);
  }
  for (std::size_t c = 0; c < columns; ++c)
    Cell(page, font, size, sx, ColumnStart(layout, x, sx, c), Baseline(y, sy, row), data.texts[c]);
}
