/*
 * Builds file names that carry their process number and reads that number back, so that a
 * leftover's owner can be tested for life.
 */
#include "tempname.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string ProcessFileName(const std::string &directory, const char *ending) {
  static unsigned counter = 0;
  return directory + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ending;
}

bool ProcessOfFileName(const std::string &name, const char *ending, pid_t &pid) {
  const std::size_t endingSize = std::strlen(ending);
  if (name.size() <= 2 + endingSize || name.compare(0, 2, ".~") != 0 ||
      name.compare(name.size() - endingSize, endingSize, ending) != 0)
    return false;
  // For ".~123-4.tmp" with ending ".tmp" this is the 5 characters "123-4", with the dash at 3.
  const std::string middle = name.substr(2, name.size() - 2 - endingSize);
  const std::size_t dash = middle.find('-');
  // At most nine digits before the dash, so stol cannot throw and the value fits a 32-bit pid_t.
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
      middle.find_first_not_of("0123456789-") != std::string::npos ||
      middle.find('-', dash + 1) != std::string::npos || dash > 9)
    return false;
  pid = static_cast<pid_t>(std::stol(middle.substr(0, dash)));
  return pid > 0;
}

// Signal 0 delivers nothing; a failure such as EPERM still means the process exists.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }
