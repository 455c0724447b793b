/*
 * Loads numeric and text tables from a library file and reads or changes their cells by name or
 * position. Init hands each line to AddLine, which builds a Tabla, enters its name in the index of
 * its kind and moves the table into the matching list. Cell reads and writes go through NumericAt
 * or TextAt, which give null for a position outside the list; reads wrap that pointer in a
 * TableRef, writes test it and do nothing.
 */
#include "PROJECTLibraryTab.h"

#include <iostream>
#include <utility>

#include "libraryline.h"
#include "libraryseal.h"
#include "textformat/filetext.h"

void PROJECTTables::Init(const std::string &path, int /*platform*/) {
  // One reading: the lines parsed, the seal and the digest all come from these bytes.
  std::string text = ReadFileText(path);
  ForEachLibraryLine(text, [this](const std::string_view line) { AddLine(line); });
  sealok_ = LibrarySealHolds(path, text);
  // Moves the text away, so it has to follow the parsing and the seal check.
  digest_.Keep(std::move(text));
}

// One table line: type, index, name, rows, columns, then the cells. A line
// without all five header fields stores nothing.
void PROJECTTables::AddLine(const std::string_view line) {
  LibraryLine fields(line);
  int type = 0;
  int position = 0;
  std::string_view name;
  int rows = 0;
  int columns = 0;
  if (!fields.NextInt(type) || (type != 1 && type != 2))
    return;
  // Each call moves on along the line, so the order of the calls is the order of the fields.
  if (!fields.NextInt(position) || !fields.NextToken(name) || !fields.NextInt(rows) ||
      !fields.NextInt(columns))
    return;
  // A negative, absurd or overflowing index or shape skips the line.
  if (!LibraryPositionFits(position) || !LibraryShapeFits(rows, columns))
    return;
  // Nothing has been stored up to here, so a rejected line leaves neither a name nor a table
  // behind.
  Tabla table;
  if (type == 1) {
    table.Add(name, rows, columns, fields.Rest());
    // A name seen before keeps its first position, although this table still goes to the position
    // on its own line.
    numericNames_.Add(name, position);
    InsertNTable(std::move(table), position);
  } else {
    table.AddText(name, rows, columns, fields.Rest());
    textNames_.Add(name, position);
    InsertTTable(std::move(table), position);
  }
}

void PROJECTTables::InsertNTable(Tabla table, int position) {
  PlaceAtPosition(numericTables_, std::move(table), position);
}

void PROJECTTables::InsertTTable(Tabla table, int position) {
  PlaceAtPosition(textTables_, std::move(table), position);
}

const Tabla *PROJECTTables::NumericAt(int position) const {
  // Also catches the -1 that the name index gives for an unknown name.
  if (position < 0 || position >= static_cast<int>(numericTables_.size()))
    return nullptr;
  return &numericTables_[static_cast<std::size_t>(position)];
}

const Tabla *PROJECTTables::TextAt(int position) const {
  if (position < 0 || position >= static_cast<int>(textTables_.size()))
    return nullptr;
  return &textTables_[static_cast<std::size_t>(position)];
}

Tabla *PROJECTTables::NumericAt(int position) {
  // The cast to const picks the const overload; without it the method would call itself. Taking
  // const off again is allowed because this object is not const here.
  return const_cast<Tabla *>(static_cast<const PROJECTTables *>(this)->NumericAt(position));
}

Tabla *PROJECTTables::TextAt(int position) {
  // The pointer is good only until the list next grows or is cleared, so callers use it at once
  // and do not keep it.
  return const_cast<Tabla *>(static_cast<const PROJECTTables *>(this)->TextAt(position));
}

double PROJECTTables::Value(std::string_view name, int row, int column) const {
  return NumericTable(name).Value(row, column);
}

double PROJECTTables::Value(int position, int row, int column) const {
  return TableRef(NumericAt(position)).Value(row, column);
}

int PROJECTTables::Vint(std::string_view name, int row, int column) const {
  return NumericTable(name).Vint(row, column);
}

int PROJECTTables::Vint(int position, int row, int column) const {
  return TableRef(NumericAt(position)).Vint(row, column);
}

std::string PROJECTTables::TValue(std::string_view name, int row, int column) const {
  return TextTable(name).TValue(row, column);
}

std::string PROJECTTables::TValue(int position, int row, int column) const {
  return TableRef(TextAt(position)).TValue(row, column);
}

int PROJECTTables::nRows(std::string_view name) const {
  // Looks among the text tables only, so the name of a table held just as numeric gives
  // kMissingValue.
  const Tabla *table = TextAt(textNames_.Find(name));
  return table == nullptr ? kMissingValue : table->nRows();
}

void PROJECTTables::ValueMod(std::string_view name, int row, int column, double value) {
  // An unknown name passes on -1, which ends as a null table and leaves everything unchanged.
  ValueMod(numericNames_.Find(name), row, column, value);
}

void PROJECTTables::ValueMod(int position, int row, int column, double value) {
  Tabla *table = NumericAt(position);
  if (table != nullptr)
    table->ValueMod(row, column, value);
}

void PROJECTTables::TValueMod(std::string_view name, int row, int column, const std::string &text) {
  TValueMod(textNames_.Find(name), row, column, text);
}

void PROJECTTables::TValueMod(int position, int row, int column, const std::string &text) {
  Tabla *table = TextAt(position);
  if (table != nullptr)
    table->TValueMod(row, column, text);
}

void PROJECTTables::Clear() {
  numericNames_.Clear();
  textNames_.Clear();
  numericTables_.clear();
  textTables_.clear();
}

void PROJECTTables::TEST() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (const LibraryIndex *names : {&numericNames_, &textNames_}) {
    // The address tells which index is being walked, and so which list its positions belong to.
    const bool numeric = names == &numericNames_;
    for (const auto &entry : names->InNameOrder()) {
      std::cout << entry.first << '\n';
      (numeric ? NumericAt(entry.second) : TextAt(entry.second))->TEST();
    }
  }
  std::cout << "Fin de Test PROJECTTables\n";
}

void PROJECTTables::TEST1() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (const std::vector<Tabla> *tables : {&numericTables_, &textTables_}) {
    // Goes through the lists themselves, so it also shows tables that no name leads to, such as
    // those placed by InsertNTable or InsertTTable alone.
    for (std::size_t position = 0; position < tables->size(); ++position) {
      std::cout << "table: " << position << '\n';
      (*tables)[position].TEST();
    }
  }
  std::cout << "Fin de Test PROJECTTables\n";
}
