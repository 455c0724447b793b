#include "platform/programend.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "files/pendingfiles.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVAL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KORVAL_LEAK_CHECK 1
#endif
#endif

#ifdef KORVAL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

void EndCompletedRun(const int code) {
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(nullptr);
  RemovePendingFiles();
#ifdef KORVAL_LEAK_CHECK
  // The exit below skips the sanitizer's own check at exit: the run is
  // checked here, and a leak ends it with the sanitizer's exit code.
  __lsan_do_leak_check();
#endif
  std::_Exit(code);
}

void ExitProgram(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::exit(code);
}
