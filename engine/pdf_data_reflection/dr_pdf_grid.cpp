#include "dr_pdf_grid.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/auxiliar.h"
#include "pdf/markertext.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdffittext.h"
#include "pdf/pdftextobject.h"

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

// The rules of a table, gathered as x1 y1 x2 y2 and written as one path,
// stroked once the grid is whole.
class Grid {
public:
  void Rule(double x1, double y1, double x2, double y2) { xy_.insert(xy_.end(), {x1, y1, x2, y2}); }

  // Horizontal rules from x to right at the tops of rows 0 to rows (the last
  // one the bottom rule), leaving out those inside a merged block.
  void RowRules(double x, double right, double y, double sy, int rows, int mergeFirst = -1,
                int mergeLast = -1) {
    for (int r = 0; r <= rows; ++r)
      if (r <= mergeFirst || r > mergeLast)
        Rule(x, RowTop(y, sy, r), right, RowTop(y, sy, r));
  }

  void VerticalRule(double at, double y, double sy, int rows) {
    Rule(at, y, at, RowTop(y, sy, rows));
  }

  void Stroke(const PdfPage &page) const {
    page.Rules(xy_);
    page.Stroke();
  }

private:
  std::vector<double> xy_;
};

// The rules of a table whose column rules lie at x and at the layout's rules.
void FixedColumnGrid(const PdfPage &page, double x, double y, double sx, double sy, int rows,
                     const DrTableLayout &layout, int mergeFirst, int mergeLast) {
  Grid grid;
  grid.RowRules(x, x + layout.rules.back() * sx, y, sy, rows, mergeFirst, mergeLast);
  grid.VerticalRule(x, y, sy, rows);
  for (const double rule : layout.rules)
    grid.VerticalRule(x + rule * sx, y, sy, rows);
  grid.Stroke(page);
}

// A cell's text: a stored value that holds only a marker shows as "-".
std::string Cell(const std::string &text) { return ShownValue(text); }

// The font and size a table's texts are drawn in.
struct CellFont {
  HPDF_Font font;
  double size; // already scaled
};

// A text wider than its room is drawn smaller, so that it ends before the
// next rule and never runs over the next cell, and shortened with a mark
// where the least readable size would still pass the rule; the others at the
// table's size. The text to draw.
std::string FitFont(PdfTextObject &text, const CellFont &cell, const std::string &value,
                    double room) {
  PdfFittedText fitted = PdfFitText(cell.font, cell.size, room, value);
  text.Font(cell.font, fitted.size);
  return std::move(fitted.text);
}

// The texts of one column from row `first` down, one row apart: the first
// placed by a move, the others each a row below the one before; each within
// the room of the column.
template <typename TextOf>
void TextColumn(PdfTextObject &text, const CellFont &cell, double x, double room, double y,
                double sy, int first, std::size_t n, TextOf textOf) {
  for (std::size_t r = 0; r < n; ++r) {
    const std::string value = FitFont(text, cell, textOf(r), room);
    if (r == 0)
      text.At(x, Baseline(y, sy, first), value);
    else
      text.Below(kRowHeight * sy, value);
  }
}

// One text within its room.
void FittedAt(PdfTextObject &text, const CellFont &cell, double x, double y, double room,
              const std::string &value) {
  text.At(x, y, FitFont(text, cell, value, room));
}

// The text start of column c: the label column (c 0) or the layout's rule c - 1.
double ColumnStart(const DrTableLayout &layout, double x, double sx, std::size_t c) {
  return x + ((c == 0 ? 0 : layout.rules[c - 1]) + kIndent) * sx;
}

// The room of a text in column c of a label-value or row table: from its start
// to one indent before the column's right rule.
double ColumnRoom(const DrTableLayout &layout, double sx, std::size_t c) {
  const double left = c == 0 ? 0 : layout.rules[c - 1];
  return (layout.rules[c] - left - 2 * kIndent) * sx;
}

} // namespace

void DrawLabelValueTable(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, HPDF_Font bold, double size, const DATA &data,
                         const DrTableLayout &layout) {
  Pen(page);
  const int rows = layout.rows;
  const bool headed = layout.kind == DrTableKind::kHeadedLabelValue;
  FixedColumnGrid(page, x, y, sx, sy, rows, layout, layout.mergeFirst, layout.mergeLast);

  PdfTextObject text(page);
  const CellFont regular{font, size * sx};
  const CellFont heading{bold, size * sx};
  const int first = headed ? 1 : 0; // the first row of labels and cells
  const std::size_t cellRows = static_cast<std::size_t>(rows - first);
  const double labelRoom = ColumnRoom(layout, sx, 0);
  if (headed)
    FittedAt(text, heading, x + kIndent * sx, Baseline(y, sy, 0), labelRoom, layout.labels[0]);
  const auto label = [&](std::size_t r) {
    return std::string(layout.labels[r + static_cast<std::size_t>(first)]);
  };
  TextColumn(text, regular, x + kIndent * sx, labelRoom, y, sy, first, cellRows, label);

  const std::size_t columns = layout.rules.size() - 1;
  for (std::size_t v = 0; v < columns; ++v) {
    const double start = ColumnStart(layout, x, sx, v + 1);
    const double room = ColumnRoom(layout, sx, v + 1);
    if (headed)
      FittedAt(text, heading, start, Baseline(y, sy, 0), room,
               layout.labels[static_cast<std::size_t>(rows) + v]);
    // With the counts first, the texts fill the columns after it.
    const bool counts = layout.countsFirst && v == 0;
    const std::size_t base = (layout.countsFirst && !counts ? v - 1 : v) * cellRows;
    const auto cell = [&](std::size_t r) {
      return counts ? num2string(data.counts[r], 0) : Cell(data.texts[base + r]);
    };
    TextColumn(text, regular, start, room, y, sy, first, cellRows, cell);
  }
}

void DrawColumnTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                     double size, const std::vector<DATA> &columns, const DrTableLayout &layout) {
  if (columns.empty())
    return;
  Pen(page);
  const int rows = layout.rows;
  const int count = static_cast<int>(columns.size());
  const double L = layout.labelWidth;
  const double C = layout.columnWidth;
  Grid grid;
  grid.RowRules(x, x + (L + count * C) * sx, y, sy, rows);
  grid.VerticalRule(x, y, sy, rows);
  grid.VerticalRule(x + L * sx, y, sy, rows);
  for (int j = 1; j < count; ++j)
    grid.VerticalRule(x + (L + j * C) * sx, y, sy, rows);
  grid.VerticalRule(x + (L + count * C) * sx, y, sy, rows);
  grid.Stroke(page);

  PdfTextObject text(page);
  const CellFont regular{font, size * sx};
  const std::size_t n = static_cast<std::size_t>(rows);
  TextColumn(text, regular, x + kIndent * sx, (L - 2 * kIndent) * sx, y, sy, 0, n,
             [&](std::size_t r) { return std::string(layout.labels[r]); });
  for (int k = 0; k < count; ++k) {
    const std::vector<std::string> &cells = columns[static_cast<std::size_t>(k)].texts;
    TextColumn(text, regular, x + (L + kIndent + k * C) * sx, (C - 2 * kIndent) * sx, y, sy, 0, n,
               [&](std::size_t r) { return Cell(cells[r]); });
  }
}

void DrawRowTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                  double size, const std::vector<DATA> &rows, const DrTableLayout &layout) {
  if (rows.empty())
    return;
  Pen(page);
  const std::size_t columns = layout.rules.size();
  FixedColumnGrid(page, x, y, sx, sy, static_cast<int>(rows.size()) + 1, layout, -1, -1);

  // Row by row, left to right, as the rows are read.
  PdfTextObject text(page);
  const CellFont regular{font, size * sx};
  for (std::size_t c = 0; c < columns; ++c)
    FittedAt(text, regular, ColumnStart(layout, x, sx, c), Baseline(y, sy, 0),
             ColumnRoom(layout, sx, c), layout.labels[c]);
  for (std::size_t m = 0; m < rows.size(); ++m)
    for (std::size_t c = 0; c < columns; ++c)
      FittedAt(text, regular, ColumnStart(layout, x, sx, c),
               Baseline(y, sy, static_cast<int>(m) + 1), ColumnRoom(layout, sx, c),
               Cell(rows[m].texts[c]));
}
