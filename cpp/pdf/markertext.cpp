/*
 * Decides whether a stored text consists only of marker numbers and, if so, replaces it with a
 * given word for display. ShownValue asks IsMarkerText, which tries the trimmed text as one number
 * and then as a braced list; both end in IsMarkerValue.
 */
#include "markertext.h"

#include "platform/numtext.h"
#include "store/sentinels.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trimmed(const std::string &text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

bool IsMarkerNumber(const std::string &text) {
  const std::string number = Trimmed(text);
  // The number must fill the whole trimmed text, so a marker followed by other words is not a
  // marker.
  if (number.empty() || DecimalNumberLength(number.c_str()) != number.size())
    return false;
  return IsMarkerValue(ParseNumber(number));
}

// "{ a, b }" whose every element is a marker number.
bool IsMarkerList(const std::string &text) {
  if (text.size() < 2 || text.front() != '{' || text.back() != '}')
    return false;
  const std::string inside = text.substr(1, text.size() - 2);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = inside.find(',', start);
    // Without a further comma the count runs past the end and substr cuts it there. An empty
    // element fails, so "{}" and "{-5555,}" are not markers.
    if (!IsMarkerNumber(inside.substr(start, comma - start)))
      return false;
    if (comma == std::string::npos)
      return true;
    start = comma + 1;
  }
}

} // namespace

bool IsMarkerValue(const double value) {
  return value == kMissingValue || value == kNotGiven || value == kNoCode;
}

bool IsMarkerText(const std::string &text) {
  const std::string trimmed = Trimmed(text);
  return IsMarkerNumber(trimmed) || IsMarkerList(trimmed);
}

std::string ShownValue(const std::string &text, const char *notGiven) {
  return IsMarkerText(text) ? std::string(notGiven) : text;
}
