#include "pdfsavefailure.h"

#include <iostream>

#include "platform/console.h"
#include "platform/fatal.h"

void EndFailedSave(const std::string &message, bool pause) {
  std::cout << "\n" << message << "\n\n\n" << std::flush;
  if (pause)
    ConsolePause();
  ExitProgram(1);
}
