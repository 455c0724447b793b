/*
 * Loads a library of default values from a text file and answers lookups by name or by position.
 * Init passes each line that does not start with "$" to AddLine, which stores a number or a text
 * at the position the line gives and records its name in the matching index. Numbers and texts
 * have separate name indexes and separate position ranges, so position 5 can hold one of each. A
 * lookup by name finds the position first and then goes through the lookup by position, which
 * holds the range check.
 */
#include "PROJECTLibraryDef.h"

#include <fstream>
#include <iostream>

#include "libraryline.h"
#include "libraryseal.h"
#include "platform/nativepath.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "runlog.h"

void PROJECTDefaults::Init(const std::string &path, int /*platform*/) {
  std::ifstream in(NativePath(path), std::ios::binary);
  assure(in, path);
  std::string line;
  int lineNumber = 0;
  while (ReadLineDropCR(in, line)) {
    ++lineNumber;
    // The seal line and every comment begin with "$" in their very first character.
    if (!line.empty() && line[0] == '$')
      continue;
    AddLine(path, lineNumber, line);
  }
  // The digest step takes the path, not the stream, so the reading is finished and closed first.
  in.close();
  LibraryDigestAndSeal(path, digest_, sealok_);
}

// One value line: type, index, name and the value. A line without all three
// header fields, or without its value, stores nothing.
void PROJECTDefaults::AddLine(const std::string &path, int lineNumber, const std::string &line) {
  LibraryLine fields(line);
  int type = 0;
  int position = 0;
  std::string_view name;
  // Type 1 is a number and type 2 a text; a line with any other type is skipped without a message.
  if (!fields.NextInt(type) || (type != 1 && type != 2))
    return;
  if (!fields.NextInt(position) || !fields.NextToken(name))
    return;
  if (position < 0)
    return;
  CheckLibraryPosition(path, lineNumber, position);
  if (type == 1) {
    double number = 0;
    const LibraryField field = fields.NextNumber(number);
    if (field == LibraryField::kEnd)
      return;
    // A value that is present but unreadable still counts as 0, while an absent one leaves the
    // position untouched.
    if (field == LibraryField::kNotANumber)
      number = 0;
    // The name is recorded only once a value has been read, so a line dropped above leaves no name
    // behind.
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
  PlaceAtPosition(texts_, text, position);
}

double PROJECTDefaults::Value(std::string_view name) const {
  return Value(numericNames_.Find(name));
}

double PROJECTDefaults::Value(int position) const {
  // The sign is tested before the cast to an unsigned index, where -1 would become a huge number.
  if (position < 0 || position >= static_cast<int>(numbers_.size()))
    return kLibraryMissingNumber;
  return numbers_[static_cast<std::size_t>(position)];
}

std::string PROJECTDefaults::TValue(std::string_view name) const {
  return TValue(textNames_.Find(name));
}

std::string PROJECTDefaults::TValue(int position) const {
  if (position < 0 || position >= static_cast<int>(texts_.size()))
    return kLibraryMissingText;
  return texts_[static_cast<std::size_t>(position)];
}

int PROJECTDefaults::Vint(std::string_view name) const { return TruncateToInt(Value(name)); }

int PROJECTDefaults::Vint(int position) const { return TruncateToInt(Value(position)); }

// Init does not call this, so a second Init adds its lines to the values already held.
void PROJECTDefaults::Clear() {
  numericNames_.Clear();
  textNames_.Clear();
  numbers_.clear();
  texts_.clear();
}

void PROJECTDefaults::TEST() const {
  std::cout << "Inicio de Test PROJECTDefaults\n";
  for (const auto &entry : numericNames_.InNameOrder())
    std::cout << entry.first << ' ' << FormatNumber(Value(entry.second)) << '\n';
  for (const auto &entry : textNames_.InNameOrder())
    std::cout << entry.first << ' ' << TValue(entry.second) << '\n';
  std::cout << "Fin de Test PROJECTDefaults\n";
}
