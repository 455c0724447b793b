#pragma once
// Sealed library files for the reader tests, and the count of a file's opens
// while it loads.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/inotify.h>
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

// Runs load(path) on a file holding the text and gives how many times the
// file was opened meanwhile, as inotify counts them (-1 when it cannot
// watch). A pipe would show a second open too, but the readers refuse pipes.
template <typename Load>
int OpensWhileLoading(const std::string &path, const std::string &text, Load load) {
  WriteText(path, text);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || ::inotify_add_watch(watch, path.c_str(), IN_OPEN) < 0)
    return -1;
  load(path);
  int opens = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < got;) {
      const auto *event = reinterpret_cast<const inotify_event *>(events + at);
      opens += (event->mask & IN_OPEN) != 0;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  ::close(watch);
  return opens;
}

} // namespace library_test
