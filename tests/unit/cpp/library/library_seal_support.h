#pragma once
// Sealed library files for the reader tests, and a file that can be read only
// once (a named pipe fed by one write).
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "library/settings.h"
#include "library/zuld5.h"

#include <gtest/gtest.h>

namespace library_test {

// A directory of the build tree for the running test, emptied first.
inline std::string Directory() {
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/library_tests/" +
                          info->test_suite_name() + "." + info->name() + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The body with the seal line for the file name above it (development salt).
inline std::string SealedText(const std::string &name, const std::string &body) {
  return "$,zulprotected " + ZULD5::fzulhash(name, body, 100) + "\n" + body;
}

inline void WriteText(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs load(path) on a named pipe that delivers the text once: a reader that
// opened the file a second time would wait for ever, so the alarm ends it;
// it allows for a slow child (sanitizers, a loaded machine), as it guards
// against a hang and times nothing. Call in a child process (a death test).
inline constexpr unsigned kPipeHangSeconds = 120;

template <typename Load>
void LoadFromPipeReadOnce(const std::string &path, const std::string &text, Load load) {
  ::alarm(kPipeHangSeconds);
  std::thread writer([&] { WriteText(path, text); });
  load(path);
  writer.join();
}

inline void MakePipe(const std::string &path) {
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

} // namespace library_test
