#pragma once
#include "common/truncint.h"
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/sentinels.h"
#include "textformat/textlines.h"

// What the library readers give for a text, table or cell they do not hold:
// kMissingValue, or as text kMissingValueText.

// Highest position a library line may give, and most cells a table line may
// declare: a line beyond them is taken as broken and skipped, rather than
// filling the gap up to it or reserving its cells.
inline constexpr int kLibraryMaxPosition = 100000;
inline constexpr long long kLibraryMaxCells = 1000000;

// What the next numeric field of a library line held.
enum class LibraryField { kNumber, kEnd, kNotANumber };

// Reads the fields of one library line from left to right. Blanks, tabs and
// CRs separate the fields. It views the line's text.
class LibraryLine {
public:
  explicit LibraryLine(const std::string_view text) : text_(text) {}

  // The next field; false when the line has none left.
  bool NextToken(std::string_view &token);

  // The next field read as a whole number (atoi rules); false when the line has
  // no field left.
  bool NextInt(int &value);

  // The number that starts at the next field (atof rules). On kNotANumber the
  // cursor stays on that field; on kEnd the line has no field left.
  LibraryField NextNumber(double &value);

  // A text written between double quotes: the tokens up to the one that closes
  // it, joined by single blanks, without the quotes. False (and an empty text)
  // when the line ends before the closing quote.
  bool NextQuotedText(std::string &text);

  // The line from the character right after the last field read.
  std::string_view Rest() const { return text_.substr(position_); }

private:
  void SkipBlanks();

  std::string_view text_;
  std::size_t position_ = 0;
};

// Places a value at a position of a reader's list: below 0 nothing is stored;
// within the list it replaces the one there; at or beyond the end copies of
// the value are appended until it stands at that position.
template <typename T> void PlaceAtPosition(std::vector<T> &list, T value, int position) {
  if (position < 0)
    return;
  const std::size_t at = static_cast<std::size_t>(position);
  if (at < list.size()) {
    list[at] = std::move(value);
    return;
  }
  if (at > list.size())
    list.resize(at, value);
  list.push_back(std::move(value));
}

// Whether a line's index can be placed: from 0 to kLibraryMaxPosition. An
// index beyond the int range reads as INT_MAX or INT_MIN and fails.
bool LibraryPositionFits(int position);

// Whether a table line's shape can be held: rows and columns from 0 and at
// most kLibraryMaxCells cells, the product taken in 64 bits.
bool LibraryShapeFits(int rows, int columns);

// Calls add(line) for every line of a library file's text except the seal line
// and the comments, which begin with "$" in their very first character. The
// lines view the text.
template <typename AddLine> void ForEachLibraryLine(const std::string &text, AddLine add) {
  TextLines lines(text);
  std::string_view line;
  while (lines.Next(line))
    if (line.empty() || line[0] != '$')
      add(line);
}
