#include "console.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits.h>
#include <unistd.h>

void ConsolePause() {
  if (!isatty(STDIN_FILENO))
    return;
  std::cout << "Press Enter to continue . . . " << std::flush;
  std::string ignored;
  std::getline(std::cin, ignored);
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr)
    return std::string();
  return std::string(buffer);
}

namespace {

// Whether the text is progress marks only ('.' and '+', one per object or step).
bool IsProgressMarks(const std::string &text) {
  return !text.empty() && text.find_first_not_of(".+") == std::string::npos;
}

} // namespace

// Progress marks are written with the first text sent 50 ms or more after
// the console's last write (a burst of marks is one write, not one a mark);
// every other text at once, with the marks held before it.
void WriteConsole(const std::string &text) {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last;
  std::cout << text;
  const Clock::time_point now = Clock::now();
  if (IsProgressMarks(text) && now - last < std::chrono::milliseconds(50))
    return;
  std::cout.flush();
  last = now;
}
