/*
 * Loads single numbers and texts from a library file and answers lookups by name or position. Init
 * hands each line to AddLine, which enters the name in the index of its kind and the value in the
 * matching list. A lookup by name turns the name into a position and goes on through the lookup by
 * position, so both share one range check.
 */
#include "PROJECTLibraryDef.h"

#include <iostream>
#include <memory>
#include <utility>

#include "libraryline.h"
#include "libraryseal.h"
#include "platform/numtext.h"
#include "textformat/filetext.h"

void PROJECTDefaults::Init(const std::string &path, int /*platform*/) {
  // One reading: the lines parsed, the seal and the digest all come from these bytes.
  std::string text = ReadFileText(path);
  ForEachLibraryLine(text, [this](const std::string_view line) { AddLine(line); });
  sealok_ = LibrarySealHolds(path, text);
  // Comes last because it moves the text away, and the parsing and the seal check still read it.
  digest_.Keep(std::move(text));
}

// One value line: type, index, name and the value. A line without all three
// header fields, or without its value, stores nothing.
void PROJECTDefaults::AddLine(const std::string_view line) {
  LibraryLine fields(line);
  int type = 0;
  int position = 0;
  std::string_view name;
  // Type 1 is a number and type 2 a text; each kind has its own names and positions.
  if (!fields.NextInt(type) || (type != 1 && type != 2))
    return;
  if (!fields.NextInt(position) || !fields.NextToken(name))
    return;
  // A negative, absurd or overflowing index skips the line.
  if (!LibraryPositionFits(position))
    return;
  if (type == 1) {
    double number = 0;
    const LibraryField field = fields.NextNumber(number);
    if (field == LibraryField::kEnd)
      return;
    // A field that is present but not a number is stored as 0, while a missing one stores nothing.
    if (field == LibraryField::kNotANumber)
      number = 0;
    // A repeated name keeps its first position, but the value still goes to the position given on
    // this line.
    numericNames_.Add(name, position);
    InsertDefault(number, position);
  } else {
    std::string text;
    if (!fields.NextQuotedText(text))
      return;
    textNames_.Add(name, position);
    InsertDefault(text, position);
  }
}

void PROJECTDefaults::InsertDefault(double number, int position) {
  PlaceAtPosition(numbers_, number, position);
}

void PROJECTDefaults::InsertDefault(const std::string &text, int position) {
  PlaceAtPosition(texts_, std::make_shared<const std::string>(text), position);
}

double PROJECTDefaults::Value(std::string_view name) const {
  // An unknown name gives -1, which the range check turns into kMissingValue.
  return Value(numericNames_.Find(name));
}

double PROJECTDefaults::Value(int position) const {
  if (position < 0 || position >= static_cast<int>(numbers_.size()))
    return kMissingValue;
  return numbers_[static_cast<std::size_t>(position)];
}

std::string PROJECTDefaults::TValue(std::string_view name) const {
  return TValue(textNames_.Find(name));
}

std::string PROJECTDefaults::TValue(int position) const {
  if (position < 0 || position >= static_cast<int>(texts_.size()))
    return kMissingValueText;
  return *texts_[static_cast<std::size_t>(position)];
}

int PROJECTDefaults::Vint(std::string_view name) const { return TruncateToInt(Value(name)); }

int PROJECTDefaults::Vint(int position) const { return TruncateToInt(Value(position)); }

void PROJECTDefaults::Clear() {
  numericNames_.Clear();
  textNames_.Clear();
  numbers_.clear();
  texts_.clear();
}

void PROJECTDefaults::TEST() const {
  std::cout << "Inicio de Test PROJECTDefaults\n";
  // Walks the names, so a value placed by InsertDefault alone does not show up.
  for (const auto &entry : numericNames_.InNameOrder())
    std::cout << entry.first << ' ' << FormatNumber(Value(entry.second)) << '\n';
  for (const auto &entry : textNames_.InNameOrder())
    std::cout << entry.first << ' ' << TValue(entry.second) << '\n';
  std::cout << "Fin de Test PROJECTDefaults\n";
}
