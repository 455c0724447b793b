/*
 * Makes and reads back file names that tell which process on which machine left a file. The names
 * join the process number, a counter shared by the whole process and the encoded host;
 * ProcessOfFileName accepts only that form, and ProcessStateOf then tells whether such a number is
 * in use. That test sees this machine's processes only, so the host should be compared with
 * ThisHost() first.
 */
#include "tempname.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "examinecalls.h"

namespace {

// A host name has at most 64 bytes; each may take three in the name.
constexpr std::size_t kHostBytes = 64;
constexpr std::size_t kEncodedHostBytes = 3 * kHostBytes;
constexpr std::size_t kNumberDigits = 10;
constexpr const char *kHexDigits = "0123456789abcdef";

// A byte that stands for itself in an encoded host name.
bool PlainHostByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

bool HexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// True for a text that EncodeHostName can give.
bool IsEncodedHost(const std::string &host) {
  if (host.empty() || host.size() > kEncodedHostBytes)
    return false;
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (PlainHostByte(host[i]))
      continue;
    // An escape needs two more characters: "a_5f" passes, "a_5" does not.
    if (host[i] != '_' || i + 2 >= host.size() || !HexDigit(host[i + 1]) || !HexDigit(host[i + 2]))
      return false;
    i += 2;
  }
  return true;
}

bool Digits(const std::string &text) {
  // At most ten digits keeps std::stoll within range, and barring a leading zero gives each number
  // one spelling.
  return !text.empty() && text.size() <= kNumberDigits && text.front() != '0' &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::string EncodeHostName(const std::string &name) {
  std::string text;
  for (const char c : name.substr(0, kHostBytes)) {
    // As a signed char, a byte above 127 would be negative and index outside the digits. '_' is
    // 0x5f, so "my_pc" becomes "my_5fpc".
    const auto byte = static_cast<unsigned char>(c);
    if (PlainHostByte(c))
      text += c;
    else
      text += {'_', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
  }
  return text;
}

const std::string &ThisHost() {
  static const std::string host = [] {
    char name[256] = {};
    // One byte is held back so that a cut name still ends in a zero.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
      return std::string("localhost");
    return EncodeHostName(name);
  }();
  return host;
}

std::string ProcessFileName(const char *ending) {
  static unsigned counter = 0;
  return ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "@" + ThisHost() +
         ending;
}

bool ProcessOfFileName(const std::string &name, const char *ending, pid_t &pid, std::string &host) {
  const std::size_t endingSize = std::strlen(ending);
  if (name.size() <= 2 + endingSize || name.compare(0, 2, ".~") != 0 ||
      name.compare(name.size() - endingSize, endingSize, ending) != 0)
    return false;
  const std::string middle = name.substr(2, name.size() - 2 - endingSize);
  const std::size_t dash = middle.find('-');
  const std::size_t at = middle.find('@');
  // A host may hold dashes too, so the first dash must come before the '@'.
  if (dash == std::string::npos || at == std::string::npos || at < dash)
    return false;
  const std::string number = middle.substr(0, dash);
  host = middle.substr(at + 1);
  if (!Digits(number) || !Digits(middle.substr(dash + 1, at - dash - 1)) || !IsEncodedHost(host))
    return false;
  const long long value = std::stoll(number);
  // Ten digits can exceed an int: 2147483647 passes, 2147483648 does not.
  if (value > INT_MAX)
    return false;
  pid = static_cast<pid_t>(value);
  return true;
}

bool ProcessAlive(pid_t pid) { return ProcessStateOf(pid) != ProcessState::kEnded; }

ProcessState ProcessStateOf(pid_t pid) {
  // EPERM means the process exists but may not be signalled.
  if (Examine().kill(pid, 0) == 0 || errno == EPERM)
    return ProcessState::kAlive;
  return errno == ESRCH ? ProcessState::kEnded : ProcessState::kUnknown;
}

int CreateProcessFile(int directory, const char *ending, int mode, std::string &name) {
  // A taken name is a leftover of an earlier process of this number (or a
  // stranger's file): it is left and the next number tried.
  constexpr int kTries = 1 << 16;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    name = ProcessFileName(ending);
    const int fd = ::openat(directory, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // O_EXCL makes a taken name fail with EEXIST; any other error would not go away with a new
    // number.
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

// Nothing is created, so the name is free only as of the look. A look that fails for any reason
// ends the search too.
std::string FreeProcessFileName(int directory, const char *ending) {
  std::string name;
  struct stat status {};
  do
    name = ProcessFileName(ending);
  while (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0);
  return name;
}
