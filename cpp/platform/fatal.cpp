/*
 * Ends the program with its output flushed, after sending the message to the log when the stop is
 * fatal.
 */
#include "fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "common/runlog.h"

void FatalStop(const std::string &message, bool rewriteLog) {
  SendLog(message);
  if (rewriteLog)
    WriteLog();
  ExitProgram(1);
}

void ExitProgram(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::exit(code);
}
