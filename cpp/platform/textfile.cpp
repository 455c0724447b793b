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

void AppendInsertingCR(std::string &out, const std::string &text) {
  const char *at = text.data();
  const char *const end = at + text.size();
  std::size_t breaks = 0;
  for (const char *p = at;
       (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
       nullptr;
       ++p)
    ++breaks;
  out.reserve(out.size() + text.size() + breaks);
  // Whole runs between line ends are copied at once.
  while (const void *found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    const char *const lineEnd = static_cast<const char *>(found);
    out.append(at, static_cast<std::size_t>(lineEnd - at));
    out.push_back('\r');
    out.push_back('\n');
    at = lineEnd + 1;
  }
  out.append(at, end);
}

std::string InsertCR(const std::string &text) {
  std::string out;
  AppendInsertingCR(out, text);
  return out;
}
