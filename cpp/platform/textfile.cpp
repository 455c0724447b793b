/*
 * Reads text from streams and converts line ends in both directions: a carriage return is dropped
 * on reading a line and inserted before each newline on output.
 */
#include "textfile.h"

#include <cstring>

bool ReadLineDropCR(std::istream &in, std::string &line) {
  if (!std::getline(in, line))
    return false;
  // Only one is dropped: "a\r\r" becomes "a\r".
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

bool ReadAllText(std::istream &in, std::string &text) {
  text.clear();
  char block[16384];
  // The last, short block fails the read, yet its gcount bytes still have to be appended.
  while (in.read(block, sizeof block) || in.gcount() > 0)
    text.append(block, static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

std::size_t CharCount(const std::string_view text, const char c) {
  std::size_t count = 0;
  const char *at = text.data();
  const char *const end = at + text.size();
  while (const void *found = std::memchr(at, c, static_cast<std::size_t>(end - at))) {
    ++count;
    at = static_cast<const char *>(found) + 1;
  }
  return count;
}

// The text must not be `out` itself, since the resize would invalidate the pointers into it.
void AppendInsertingCR(std::string &out, const std::string &text) {
  const char *at = text.data();
  const char *const end = at + text.size();
  const std::size_t start = out.size();
  // One extra character for each newline: "a\nb\n" needs 4 + 2 = 6.
  out.resize(start + text.size() + CharCount(text, '\n'));
  char *to = &out[start];
  // Whole runs between line ends are copied at once, into room sized once.
  while (const void *found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    const std::size_t run = static_cast<std::size_t>(static_cast<const char *>(found) - at);
    std::memcpy(to, at, run);
    to += run;
    *to++ = '\r';
    *to++ = '\n';
    at += run + 1;
  }
  // The rest after the last newline, possibly nothing, fills the room exactly.
  std::memcpy(to, at, static_cast<std::size_t>(end - at));
}

std::string InsertCR(const std::string &text) {
  std::string out;
  AppendInsertingCR(out, text);
  return out;
}
