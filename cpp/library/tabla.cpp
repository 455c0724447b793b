/*
 * Fills a table from the text of one library line and reads or overwrites single cells by row and
 * column. Add and AddText call SetShape first, then store just the fields the text holds; Value
 * and TValue supply the rest on reading. Reads and writes both go through CellPosition, so they
 * agree on which cells exist. Copies of a table share one Cells block until a write or a refill
 * separates them.
 */
#include "tabla.h"

#include <iostream>

#include "libraryline.h"
#include "platform/numtext.h"
#include "platform/programend.h"

namespace {

// The wrong-index stop: to the standard output only, the log is not rewritten.
[[noreturn]] void WrongIndexStop(const std::string &name, int row, int column) {
  std::cout << "\n\nWrong index in Table: " << name << " R: " << row << " C: " << column << "\n\n";
  ExitProgram(1);
}

} // namespace

void Tabla::SetShape(const std::string_view name, int type, int rows, int columns) {
  // A sole owner clears its lists in place; a shared block is left alone, so the other copies keep
  // their cells.
  if (cells_.use_count() == 1) {
    cells_->numbers.clear();
    cells_->numberFill = 0;
    cells_->texts.clear();
  } else {
    cells_ = std::make_shared<Cells>();
  }
  cells_->name.assign(name);
  type_ = type;
  // A negative count is outside the format: such a table holds no cell.
  rows_ = rows < 0 ? 0 : rows;
  columns_ = columns < 0 ? 0 : columns;
}

Tabla::Cells &Tabla::OwnCells() {
  if (cells_.use_count() > 1)
    cells_ = std::make_shared<Cells>(*cells_);
  return *cells_;
}

void Tabla::Add(const std::string_view name, int rows, int columns, const std::string_view cells) {
  SetShape(name, 1, rows, columns);
  // Taken after SetShape, which may have replaced the block.
  std::vector<double> &numbers = cells_->numbers;
  LibraryLine line(cells);
  double last = 0;
  while (static_cast<long long>(numbers.size()) < CellCount()) {
    double value = 0;
    const LibraryField field = line.NextNumber(value);
    if (field == LibraryField::kEnd)
      break;
    if (field == LibraryField::kNotANumber) {
      numbers.push_back(0);
      last = 0;
      break;
    }
    numbers.push_back(value);
    last = value;
  }
  // With 2 x 3 cells and the fields 4 and 7, two numbers are stored and 7 becomes the fill, so
  // flat positions 2 to 5 read 7.
  cells_->numberFill = last;
}

void Tabla::AddText(const std::string_view name, int rows, int columns,
                    const std::string_view cells) {
  SetShape(name, 2, rows, columns);
  std::vector<std::string> &texts = cells_->texts;
  LibraryLine line(cells);
  while (static_cast<long long>(texts.size()) < CellCount()) {
    std::string text;
    if (!line.NextQuotedText(text))
      break;
    texts.push_back(text);
  }
}

long long Tabla::CellPosition(int row, int column) const {
  if (row == 0 || column == 0)
    WrongIndexStop(cells_->name, row, column);
  const long long count = CellCount();
  // In a 3 x 2 table, row 2, column 4 stops here (8 > 6) although its flat position would be 5.
  // Row 4, column 1 passes here (4 <= 6) and is stopped below at flat position 6.
  if (static_cast<long long>(row) * column > count)
    return -1;
  const long long flat =
      (static_cast<long long>(row) - 1) * columns_ + (static_cast<long long>(column) - 1);
  if (flat < 0 || flat >= count)
    return -1;
  return flat;
}

double Tabla::Value(int row, int column) const {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return kMissingValue;
  const std::vector<double> &numbers = cells_->numbers;
  if (flat < static_cast<long long>(numbers.size()))
    return numbers[static_cast<std::size_t>(flat)];
  return cells_->numberFill;
}

std::string Tabla::TValue(int row, int column) const {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return kMissingValueText;
  const std::vector<std::string> &texts = cells_->texts;
  if (flat < static_cast<long long>(texts.size()))
    return texts[static_cast<std::size_t>(flat)];
  return std::string();
}

void Tabla::ValueMod(int row, int column, double value) {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return;
  // Called after the range check, so a write outside the table does not copy the shared block.
  Cells &cells = OwnCells();
  const std::size_t at = static_cast<std::size_t>(flat);
  // The gap is stored as the fill value, so the cells between the last stored one and this one
  // still read as before.
  if (at >= cells.numbers.size())
    cells.numbers.resize(at + 1, cells.numberFill);
  cells.numbers[at] = value;
}

void Tabla::TValueMod(int row, int column, const std::string &text) {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return;
  Cells &cells = OwnCells();
  const std::size_t at = static_cast<std::size_t>(flat);
  if (at >= cells.texts.size())
    cells.texts.resize(at + 1);
  cells.texts[at] = text;
}

void Tabla::TEST() const {
  std::cout << "TEST de TABLA\n";
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      if (type_ == 2)
        std::cout << TValue(row, column) << ' ';
      else
        std::cout << FormatNumber(Value(row, column)) << ' ';
    }
    std::cout << '\n';
  }
  std::cout << "TEST de TABLA\n";
}
