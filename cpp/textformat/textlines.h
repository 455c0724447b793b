#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The lines of a text held in memory, by the rule of every reader: LF ends a
// line, one CR before it is dropped, and a last line without a line end counts
// as a line (a text that ends in LF has no empty line after it).
class TextLines {
public:
  explicit TextLines(std::string_view text) : text_(text) {}
  // The lines point into the text, which must outlive them.
  explicit TextLines(std::string &&text) = delete;

  // The next line without its line end; false when the text is used up.
  bool Next(std::string &line);
  // The same, as a view into the text.
  bool Next(std::string_view &line);

private:
  std::string_view text_;
  std::size_t position_ = 0;
};
