#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One table of a table library: numeric (type 1) or text (type 2), rows x
// columns cells in row-major order, rows and columns counted from 1.
class Tabla {
public:
  // Builds a numeric table from the cells text of its line. Cells the text
  // does not reach repeat the last number read; a field that is not a number
  // gives 0 for its cell and every later one.
  void Add(std::string_view name, int rows, int columns, std::string_view cells);

  // Builds a text table from the cells text of its line, each cell a text
  // between double quotes. Cells without a complete quoted text are empty.
  void AddText(std::string_view name, int rows, int columns, std::string_view cells);

  // The cell, or -5555 / "-5555" when it lies outside the table. A column past
  // the row's width reads on into the next row. Row 0 or column 0 ends the
  // program.
  double Value(int row, int column) const;
  std::string TValue(int row, int column) const;

  // Overwrites the cell in memory; a cell outside the table changes nothing.
  void ValueMod(int row, int column, double value);
  void TValueMod(int row, int column, const std::string &text);

  int Type() const { return type_; }
  const std::string &Name() const { return cells_->name; }
  int nRows() const { return rows_; }

  // Debug dump to standard output.
  // The parentheses keep the name clear of a function-like TEST macro (the unit
  // test framework defines one).
  void(TEST)() const;

private:
  // The name and cells, shared by the copies of a table (a reader fills the
  // gap below a table's position with copies of it) until one of them is
  // changed.
  struct Cells {
    std::string name;
    // Only the cells the line held are kept; every later cell of the table is
    // the fill value.
    std::vector<double> numbers;
    double numberFill = 0;
    std::vector<std::string> texts;
  };

  // Empties the cells (in place when no other table shares them) and sets the shape.
  void SetShape(std::string_view name, int type, int rows, int columns);
  long long CellCount() const { return static_cast<long long>(rows_) * columns_; }
  // The flat position of the cell, or -1 when it lies outside the table.
  long long CellPosition(int row, int column) const;
  // The cells of this table alone, copied first when another table shares them.
  Cells &OwnCells();

  int type_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::shared_ptr<Cells> cells_ = std::make_shared<Cells>();
};
