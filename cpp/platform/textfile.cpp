#include "textfile.h"

#include <cstring>

bool ReadLineDropCR(std::istream &in, std::string &line) {
  if (!std::getline(in, line))
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

bool ReadAllText(std::istream &in, std::string &text) {
  text.clear();
  char block[16384];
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

void AppendInsertingCR(std::string &out, const std::string &text) {
  const char *at = text.data();
  const char *const end = at + text.size();
  out.reserve(out.size() + text.size() + CharCount(text, '\n'));
  // Whole runs between line ends are copied at once.
  while (const void *found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    const char *const lineEnd = static_cast<const char *>(found);
    out.append(at, lineEnd);
    out.append("\r\n", 2);
    at = lineEnd + 1;
  }
  out.append(at, end);
}

std::string InsertCR(const std::string &text) {
  std::string out;
  AppendInsertingCR(out, text);
  return out;
}
