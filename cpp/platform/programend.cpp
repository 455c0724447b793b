#include "platform/programend.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/pendingfiles.h"

void EndCompletedRun(const int code) {
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(nullptr);
  RemovePendingFiles();
  std::_Exit(code);
}
