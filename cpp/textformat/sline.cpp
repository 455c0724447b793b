/*
 * Parses one line of the keyword/object text in steps that the line passes call in order. Comments
 * are split off the raw line first; the later steps read only the content, and which of them runs
 * depends on the kind the line has by then. Each step either fills its parts and sets status 0 or
 * marks the line bad. The parts are views into the input text, except a value, which is owned
 * because continuation lines are appended to it.
 */
#include "sline.h"

#include <algorithm>

#include "files/textfile.h"

namespace {

const std::string::size_type npos = std::string::npos;
const std::string::size_type kMaxComment = 1000;
const std::string::size_type kMaxClassWord = 100;

// Gives npos for a from of npos, so a failed search carries through a chain of searches and one
// check at the end is enough.
std::string::size_type FirstNonBlank(const std::string_view s, std::string::size_type from = 0) {
  return s.find_first_not_of(' ', from);
}

// Position just after pos, or npos when pos is npos (no wrap to 0).
std::string::size_type After(std::string::size_type pos) { return pos == npos ? npos : pos + 1; }

// The kind keeps later passes off the line; the status is what gets it reported.
void MarkBad(SLINE &line) {
  line.kind = kLineBad;
  line.status = -1;
}

} // namespace

void SLINE::pComments() {
  if (raw.empty()) {
    kind = kLineComment;
    comment = raw;
    return;
  }
  const std::string::size_type first = FirstNonBlank(raw);
  if (first != npos && raw[first] == '$') {
    kind = kLineComment;
    comment = raw;
    return;
  }
  bool inQuotes = false;
  // A line of blanks only also comes here and becomes plain, unlike an empty line. The content of
  // a plain line is not set here, so it must already hold the line.
  if (raw.find('$', first) == npos) { // no comment: only the quotes must pair
    if (CharCount(raw, '"') % 2 != 0)
      MarkBad(*this);
    else
      kind = kLinePlain;
    return;
  }
  for (std::string::size_type i = 0; i < raw.size(); ++i) {
    if (raw[i] == '"') {
      inQuotes = !inQuotes;
    } else if (raw[i] == '$' && !inQuotes) {
      kind = kLinePlainWithComment;
      // In "A = 5 $ note" the "$" is at 6, so the content is the first 5 characters, "A = 5".
      // Quotes inside the comment are not counted.
      comment = raw.substr(i, kMaxComment);
      // The character before the "$" goes with the comment (normally its blank).
      content = raw.substr(0, i > 0 ? i - 1 : 0);
      return;
    }
  }
  if (inQuotes)
    MarkBad(*this);
  else
    kind = kLinePlain;
}

void SLINE::pLibrary() {
  if (content == " ")
    return;
  const std::string::size_type wordStart = FirstNonBlank(content);
  if (wordStart == npos || content[wordStart] != 'L') // the word must be LIBRARY-ENTRY
    return;
  const std::string::size_type wordEnd = content.find(' ', wordStart);
  if (wordEnd == npos)
    return;
  if (content.compare(wordStart, wordEnd - wordStart, "LIBRARY-ENTRY") != 0)
    return;
  const std::string::size_type equals = content.find('=', wordEnd);
  // Without an "=" the quoted name is looked for from the start of the line.
  const std::string::size_type q1 = content.find('"', equals == npos ? 0 : equals + 1);
  const std::string::size_type q2 = content.find('"', After(q1));
  if (q1 != npos && q2 != npos) {
    kind = kLineLibraryEntry;
    status = 0;
  } else {
    MarkBad(*this);
  }
}

bool SLINE::ObjEnd() const {
  const std::string::size_type first = FirstNonBlank(content);
  // A ".." in the first column does not end an object.
  if (first == npos || first == 0)
    return false;
  return content.size() - first >= 2 && content.compare(first, 2, "..") == 0;
}

void SLINE::pObj() {
  const std::string::size_type q1 = content.find('"');
  const std::string::size_type q2 = content.find('"', After(q1));
  // Searched after the closing quote, so an "=" inside the object name does no harm.
  const std::string::size_type equals = content.find('=', After(q2));
  const std::string::size_type c = FirstNonBlank(content, After(equals));
  if (q1 == npos || q2 == npos || equals == npos || c == npos) {
    MarkBad(*this);
    return;
  }
  status = 0;
  objname = content.substr(q1 + 1, q2 - q1 - 1);
  const std::string::size_type blank = content.find(' ', c);
  classword = blank == npos ? content.substr(c, kMaxClassWord) : content.substr(c, blank - c);
}

bool SLINE::pKey() {
  const std::string::size_type p = FirstNonBlank(content);
  const std::string::size_type s = content.find(' ', p);
  // The search starts at the blank after the keyword, so "AREA = 5" parses but "AREA=5" is bad.
  const std::string::size_type equals = content.find('=', s);
  const std::string::size_type v = FirstNonBlank(content, After(equals));
  if (p == npos || s == npos || equals == npos || v == npos) {
    MarkBad(*this);
    return false;
  }
  status = 0;
  keyword = content.substr(p, s - p);
  const std::string::size_type last = content.find_last_not_of(' ');
  value.assign(content.substr(v, last - v + 1));
  return value.front() == '(' && value.back() != ')';
}

bool SLINE::cKey() {
  kind = kLineContinuation;
  const std::string::size_type p = FirstNonBlank(content);
  const std::string::size_type q = content.find_last_not_of(' ');
  // A single character, even a lone ")", is bad and ends the list.
  if (p == npos || p >= q) {
    MarkBad(*this);
    return false;
  }
  status = 0;
  // The blank keeps the fragments apart once joined: "(1," and "2)" become "(1, 2)".
  value = " ";
  value.append(content.substr(p, q - p + 1));
  return content[q] != ')';
}

int SLINE::LibFind(std::string, const char *) const { return 1; }
