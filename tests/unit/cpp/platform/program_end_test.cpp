// The end of a completed run: outputs committed before it stay, what the
// streams hold is written, a temporary still pending is removed, and no
// destructor or exit handler runs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "files/pendingfiles.h"
#include "files/wholefile.h"
#include "platform/programend.h"

namespace {

std::string Directory() {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/program_end_tests/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes a marker file when destroyed: its file shows whether teardown ran.
struct Teardown {
  std::string marker;
  ~Teardown() { std::ofstream(marker) << "destroyed"; }
};

#if defined(__SANITIZE_ADDRESS__)
#define PROGRAM_END_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROGRAM_END_LEAK_CHECK 1
#endif
#endif

#ifdef PROGRAM_END_LEAK_CHECK
// A block whose only pointer is gone once this returns.
[[gnu::noinline]] void LoseABlock() {
  char *volatile lost = new char[4096];
  lost[0] = 1;
  lost = nullptr;
}
#endif

std::string exitHandlerMarker;
void MarkExitHandler() { std::ofstream(exitHandlerMarker) << "ran"; }

TEST(EndCompletedRun, KeepsCommittedFilesFlushesStreamsAndSkipsTeardown) {
  const std::string dir = Directory();
  const std::string committed = dir + "result.txt";
  const std::string buffered = dir + "buffered.txt";
  const std::string pending = dir + "pending.tmp";
  const std::string destroyed = dir + "destroyed.txt";
  exitHandlerMarker = dir + "exit_handler.txt";
  EXPECT_EXIT(
      {
        static Teardown kept{destroyed};
        std::atexit(MarkExitHandler);
        WholeFile file(committed);
        file.Write("every byte\r\n");
        file.Commit();
        // Written into the C library's buffer, never flushed or closed here.
        std::FILE *open = std::fopen(buffered.c_str(), "w");
        std::fputs("still in the buffer", open);
        std::ofstream(pending) << "half written";
        AddPendingFile(AT_FDCWD, pending);
        std::cerr << "the last console line";
        EndCompletedRun(3);
      },
      ::testing::ExitedWithCode(3), "the last console line");
  EXPECT_EQ(ReadAll(committed), "every byte\r\n");
  EXPECT_EQ(ReadAll(buffered), "still in the buffer");
  EXPECT_FALSE(std::filesystem::exists(pending)) << "a pending temporary stays behind";
  EXPECT_FALSE(std::filesystem::exists(destroyed)) << "a static destructor ran";
  EXPECT_FALSE(std::filesystem::exists(exitHandlerMarker)) << "an exit handler ran";
}

// In a sanitizer build a completed run that lost a block ends with the leak
// report and not with its own code.
TEST(EndCompletedRun, ChecksForLeaksInASanitizerBuild) {
#ifdef PROGRAM_END_LEAK_CHECK
  EXPECT_EXIT(
      {
        LoseABlock();
        EndCompletedRun(0);
      },
      [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; },
      "LeakSanitizer: detected memory leaks");
#else
  GTEST_SKIP() << "no leak check outside the sanitizer build";
#endif
}

} // namespace
