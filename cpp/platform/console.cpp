#include "console.h"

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
