#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "libraryindex.h"
#include "libraryseal.h"
#include "tabla.h"
#include "tableref.h"

// Reader of one table library file: named numeric and text tables, looked up
// by name (or by position in the file's numbering), row and column counted
// from 1. An absent table or cell gives -5555 or "-5555"; row 0 or column 0
// ends the program.
class PROJECTTables {
public:
  // Loads the file and adds its tables to those already held, then takes the
  // file's seal verdict; its digest is taken from the same bytes when first
  // asked for. The platform code has no effect. A file that cannot be opened
  // ends the program.
  void Init(const std::string &path, int platform);

  bool IsOriginal() const { return sealok_; }
  const std::string &Digest() const { return digest_.Value(); }

  double Value(std::string_view name, int row, int column) const;
  double Value(int position, int row, int column) const;
  int Vint(std::string_view name, int row, int column) const;
  int Vint(int position, int row, int column) const;
  std::string TValue(std::string_view name, int row, int column) const;
  std::string TValue(int position, int row, int column) const;

  // The numeric or the text table of a name, taken once for many cells: its
  // Value/Vint or TValue read as the calls above with the name do.
  TableRef NumericTable(const std::string_view name) const {
    return TableRef(NumericAt(numericNames_.Find(name)));
  }
  TableRef TextTable(const std::string_view name) const {
    return TableRef(TextAt(textNames_.Find(name)));
  }

  // Row count of the named text table; -5555 when there is none.
  int nRows(std::string_view name) const;

  // Overwrite one cell in memory for the rest of the run; an absent table or
  // cell changes nothing.
  void ValueMod(std::string_view name, int row, int column, double value);
  void ValueMod(int position, int row, int column, double value);
  void TValueMod(std::string_view name, int row, int column, const std::string &text);
  void TValueMod(int position, int row, int column, const std::string &text);

  // Empties the tables and names; digest and seal verdict stay.
  void Clear();

  // Places a table at a position of the numeric or the text list.
  void InsertNTable(Tabla table, int position);
  void InsertTTable(Tabla table, int position);

  // Debug dumps to standard output, in name order and in position order.
  // The parentheses keep the name clear of a function-like TEST macro (the unit
  // test framework defines one).
  void(TEST)() const;
  void TEST1() const;

private:
  void AddLine(std::string_view line);
  const Tabla *NumericAt(int position) const;
  const Tabla *TextAt(int position) const;
  Tabla *NumericAt(int position);
  Tabla *TextAt(int position);

  LibraryDigest digest_; // of the last file loaded
  bool sealok_ = false;
  LibraryIndex numericNames_;
  LibraryIndex textNames_;
  std::vector<Tabla> numericTables_;
  std::vector<Tabla> textTables_;
};
