/*
 * Keeps one table of numbers or texts, filled from a line's cells text, and answers lookups and
 * changes by row and column. Add and AddText drop the earlier cells, set the shape and then read
 * fields until the table is full or the text gives no more. Lookups and changes share
 * CellPosition, which turns row and column into a flat index or -1. An index inside the table may
 * still lie past the stored cells: a lookup then gives the fill number or an empty text, and a
 * change first lengthens the vector.
 */
#include "tabla.h"

#include <iostream>

#include "libraryline.h"
#include "platform/fatal.h"
#include "platform/numtext.h"

namespace {

// The wrong-index stop: to the standard output only, the log is not rewritten.
[[noreturn]] void WrongIndexStop(const std::string &name, int row, int column) {
  std::cout << "\n\nWrong index in Table: " << name << " R: " << row << " C: " << column << "\n\n";
  ExitProgram(1);
}

} // namespace

void Tabla::SetShape(const std::string &name, int type, int rows, int columns) {
  name_ = name;
  type_ = type;
  // A negative count is outside the format: such a table holds no cell.
  rows_ = rows < 0 ? 0 : rows;
  columns_ = columns < 0 ? 0 : columns;
}

void Tabla::Add(const std::string &name, int rows, int columns, const std::string &cells) {
  numbers_.clear();
  texts_.clear();
  SetShape(name, 1, rows, columns);
  LibraryLine line(cells);
  double last = 0;
  while (static_cast<long long>(numbers_.size()) < CellCount()) {
    double value = 0;
    const LibraryField field = line.NextNumber(value);
    // At the end of the text the last number read stays as the fill: a line holding 4 and 7 for a
    // table of 1 x 4 reads as 4, 7, 7, 7.
    if (field == LibraryField::kEnd)
      break;
    if (field == LibraryField::kNotANumber) {
      numbers_.push_back(0);
      last = 0;
      break;
    }
    numbers_.push_back(value);
    last = value;
  }
  numberFill_ = last;
}

void Tabla::AddText(const std::string &name, int rows, int columns, const std::string &cells) {
  numbers_.clear();
  texts_.clear();
  numberFill_ = 0;
  SetShape(name, 2, rows, columns);
  LibraryLine line(cells);
  while (static_cast<long long>(texts_.size()) < CellCount()) {
    std::string text;
    if (!line.NextQuotedText(text))
      break;
    texts_.push_back(text);
  }
}

long long Tabla::CellPosition(int row, int column) const {
  if (row == 0 || column == 0)
    WrongIndexStop(name_, row, column);
  const long long count = CellCount();
  // The product is tested as well as the flat position, and is the stricter test for a column past
  // the width. In a table of 3 x 4, row 2, column 5 gives 10 and reads on at flat position 8,
  // while row 2, column 7 gives 14 and is outside.
  if (static_cast<long long>(row) * column > count)
    return -1;
  // Widened before multiplying, so that large indexes do not overflow int.
  const long long flat =
      (static_cast<long long>(row) - 1) * columns_ + (static_cast<long long>(column) - 1);
  // Catches what the product lets through: in a table of 3 x 4, row 4, column 1 has the product 4
  // but the flat position 12, and row -1, column 3 has the flat position -6.
  if (flat < 0 || flat >= count)
    return -1;
  return flat;
}

double Tabla::Value(int row, int column) const {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return kLibraryMissingNumber;
  if (flat < static_cast<long long>(numbers_.size()))
    return numbers_[static_cast<std::size_t>(flat)];
  // The cell is in the table but was not stored. A text table has the fill 0, so its cells read as
  // 0 here.
  return numberFill_;
}

std::string Tabla::TValue(int row, int column) const {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return kLibraryMissingText;
  if (flat < static_cast<long long>(texts_.size()))
    return texts_[static_cast<std::size_t>(flat)];
  return std::string();
}

void Tabla::ValueMod(int row, int column, double value) {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return;
  const std::size_t at = static_cast<std::size_t>(flat);
  if (at >= numbers_.size())
    numbers_.resize(at + 1, numberFill_);
  numbers_[at] = value;
}

void Tabla::TValueMod(int row, int column, const std::string &text) {
  const long long flat = CellPosition(row, column);
  if (flat < 0)
    return;
  const std::size_t at = static_cast<std::size_t>(flat);
  if (at >= texts_.size())
    texts_.resize(at + 1);
  texts_[at] = text;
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
