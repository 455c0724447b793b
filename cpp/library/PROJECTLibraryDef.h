#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libraryindex.h"
#include "libraryseal.h"

// Reader of the default-values library file: single named numbers and texts.
// An absent name gives -5555 or "-5555".
class PROJECTDefaults {
public:
  // Loads the file and adds its values to those already held, then takes the
  // file's seal verdict; its digest is taken from the same bytes when first
  // asked for. The platform code has no effect. A file that cannot be opened
  // ends the program.
  void Init(const std::string &path, int platform);

  bool IsOriginal() const { return sealok_; }
  const std::string &Digest() const { return digest_.Value(); }

  double Value(std::string_view name) const;
  double Value(int position) const;
  std::string TValue(std::string_view name) const;
  std::string TValue(int position) const;
  int Vint(std::string_view name) const;
  int Vint(int position) const;

  // Empties the values and names; digest and seal verdict stay.
  void Clear();

  // Places a value at a position of the number or the text list.
  void InsertDefault(double number, int position);
  void InsertDefault(const std::string &text, int position);

  // Debug dump to standard output in name order.
  // The parentheses keep the name clear of a function-like TEST macro (the unit
  // test framework defines one).
  void(TEST)() const;

private:
  void AddLine(std::string_view line);

  LibraryDigest digest_; // of the last file loaded
  bool sealok_ = false;
  LibraryIndex numericNames_;
  LibraryIndex textNames_;
  std::vector<double> numbers_;
  // Shared, so that the copies filling a gap below a text's position cost no
  // copy of the text.
  std::vector<std::shared_ptr<const std::string>> texts_;
};
