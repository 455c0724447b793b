/*
 * Reads the fields of one library line from left to right, and checks positions and table shapes
 * against their limits. Each reader skips blanks and moves position_ past what it takes, so fields
 * must be asked for in line order.
 */
#include "libraryline.h"

#include "platform/numtext.h"

namespace {

bool IsFieldBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool ClosesQuotedText(std::string_view token, bool firstToken) {
  if (token.size() > 1)
    return token.back() == '"';
  // A lone quote opens the text when it comes first and closes it later on.
  return token == "\"" && !firstToken;
}

} // namespace

void LibraryLine::SkipBlanks() {
  while (position_ < text_.size() && IsFieldBlank(text_[position_]))
    ++position_;
}

bool LibraryLine::NextToken(std::string_view &token) {
  SkipBlanks();
  if (position_ >= text_.size())
    return false;
  const std::size_t start = position_;
  while (position_ < text_.size() && !IsFieldBlank(text_[position_]))
    ++position_;
  token = text_.substr(start, position_ - start);
  return true;
}

bool LibraryLine::NextInt(int &value) {
  std::string_view token;
  if (!NextToken(token))
    return false;
  value = ParseInt(token);
  return true;
}

LibraryField LibraryLine::NextNumber(double &value) {
  SkipBlanks();
  if (position_ >= text_.size())
    return LibraryField::kEnd;
  const std::size_t length = DecimalNumberLength(text_.substr(position_));
  if (length == 0)
    return LibraryField::kNotANumber;
  value = ParseDecimalNumber(text_.data() + position_, length);
  // Steps over the number only; characters joined to it are left for the next read.
  position_ += length;
  return LibraryField::kNumber;
}

bool LibraryLine::NextQuotedText(std::string &text) {
  std::string words;
  std::string_view token;
  bool firstToken = true;
  while (NextToken(token)) {
    // Tokens are joined by one blank, so a run of blanks inside the quotes shrinks to one.
    words += ' ';
    words += token;
    if (ClosesQuotedText(token, firstToken)) {
      // Drop the blank put before the first token, the opening and the closing quote.
      text = words.size() <= 3 ? std::string() : words.substr(2, words.size() - 3);
      return true;
    }
    firstToken = false;
  }
  text.clear();
  return false;
}

bool LibraryPositionFits(int position) { return position >= 0 && position <= kLibraryMaxPosition; }

bool LibraryShapeFits(int rows, int columns) {
  // Widened before multiplying, since 100000 by 100000 would overflow a 32-bit int.
  return rows >= 0 && columns >= 0 &&
         static_cast<long long>(rows) * static_cast<long long>(columns) <= kLibraryMaxCells;
}
