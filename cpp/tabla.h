#pragma once
#include <string>
#include <vector>

// One table of a table library: numeric (type 1) or text (type 2), rows x
// columns cells in row-major order, rows and columns counted from 1.
class Tabla {
public:
  // Builds a numeric table from the cells text of its line. Cells the text
  // does not reach repeat the last number read; a field that is not a number
  // gives 0 for its cell and every later one.
  void Add(const std::string &name, int rows, int columns, const std::string &cells);

  // Builds a text table from the cells text of its line, each cell a text
  // between double quotes. Cells without a complete quoted text are empty.
  void AddText(const std::string &name, int rows, int columns, const std::string &cells);

  // The cell, or -5555 / "-5555" when it lies outside the table. A column past
  // the row's width reads on into the next row. Row 0 or column 0 ends the
  // program.
  double Value(int row, int column) const;
  std::string TValue(int row, int column) const;

  // Overwrites the cell in memory; a cell outside the table changes nothing.
  void ValueMod(int row, int column, double value);
  void TValueMod(int row, int column, const std::string &text);

  int Type() const { return type_; }
  const std::string &Name() const { return name_; }
  int nRows() const { return rows_; }
  int nColumns() const { return columns_; }

  // Debug dump to standard output.
  // The parentheses keep the name clear of a function-like TEST macro (the unit
  // test framework defines one).
  void(TEST)() const;

private:
  void SetShape(const std::string &name, int type, int rows, int columns);
  long long CellCount() const { return static_cast<long long>(rows_) * columns_; }
  // The flat position of the cell, or -1 when it lies outside the table.
  long long CellPosition(int row, int column) const;

  int type_ = 0;
  std::string name_;
  int rows_ = 0;
  int columns_ = 0;
  // Only the cells the line held are kept; every later cell of the table is
  // the fill value, so a line that declares far more cells than it holds
  // costs nothing.
  std::vector<double> numbers_;
  double numberFill_ = 0;
  std::vector<std::string> texts_;
};
