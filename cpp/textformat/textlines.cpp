/*
 * Hands out the lines of a text one per call by moving a position forward; the string overload
 * copies what the view overload finds, so both share that position.
 */
#include "textlines.h"

bool TextLines::Next(std::string &line) {
  std::string_view view;
  if (!Next(view))
    return false;
  line.assign(view);
  return true;
}

bool TextLines::Next(std::string_view &line) {
  if (position_ >= text_.size())
    return false;
  std::size_t end = text_.find('\n', position_);
  const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
  if (end == std::string_view::npos)
    end = text_.size();
  if (end > position_ && text_[end - 1] == '\r')
    --end;
  line = text_.substr(position_, end - position_);
  position_ = next;
  return true;
}
