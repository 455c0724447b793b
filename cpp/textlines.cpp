/*
 * Copies the next line of a text into the caller's string and moves past its LF; at the end the
 * string stays unchanged.
 */
#include "textlines.h"

bool TextLines::Next(std::string &line) {
  if (position_ >= text_.size())
    return false;
  std::size_t end = text_.find('\n', position_);
  const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
  if (end == std::string_view::npos)
    end = text_.size();
  if (end > position_ && text_[end - 1] == '\r')
    --end;
  line.assign(text_.substr(position_, end - position_));
  position_ = next;
  return true;
}
