#include "textfile.h"

#include <cstring>

bool ReadLineDropCR(std::istream &in, std::string &line) {
  if (!std::getline(in, line))
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

namespace {

// Room taken ahead at most: a directory opened as a stream tells a size
// beyond any text.
constexpr std::size_t kMostRoomAhead = std::size_t{64} << 20;

// The bytes left in a seekable stream, 0 when it cannot tell or tells more
// than kMostRoomAhead; the stream stays where it was.
std::size_t BytesLeft(std::istream &in) {
  if (!in.good())
    return 0;
  const std::istream::pos_type start = in.tellg();
  if (start == std::istream::pos_type(-1))
    return 0;
  std::size_t left = 0;
  if (in.seekg(0, std::ios::end)) {
    const std::istream::pos_type end = in.tellg();
    if (end != std::istream::pos_type(-1) && end > start &&
        end - start <= static_cast<std::streamoff>(kMostRoomAhead))
      left = static_cast<std::size_t>(end - start);
  }
  in.clear();
  in.seekg(start);
  return left;
}

} // namespace

bool ReadAllText(std::istream &in, std::string &text) {
  text.clear();
  // Room for the whole text at once spares copies while it grows.
  text.reserve(BytesLeft(in));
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

void AppendInsertingCR(std::string &out, const std::string_view text) {
  const char *at = text.data();
  const char *const end = at + text.size();
  const std::size_t start = out.size();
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
  std::memcpy(to, at, static_cast<std::size_t>(end - at));
}

std::string InsertCR(const std::string &text) {
  std::string out;
  AppendInsertingCR(out, text);
  return out;
}
