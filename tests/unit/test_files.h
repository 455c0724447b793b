#pragma once
// File helpers shared by the tests: whole-file reading and writing, md5sum as
// the outside reference for digests, and the development settings.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/tempname.h"
#include "files/textfile.h"
#include "library/settings.h"

namespace test_files {

// Empty when the file cannot be read.
inline std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  ReadAllText(in, text);
  return text;
}

inline void WriteFile(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A fresh directory of the test's own in the build tree, with a slash at its end.
// Files may grow to `limit` bytes only, as on a disk with that much room;
// a write past it fails with EFBIG instead of a signal.
inline void LimitFileSize(rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  setrlimit(RLIMIT_FSIZE, &size);
}

// A full device (as /dev/full) made at the path, which takes the file but
// none of its bytes: a character device at an output's name is written in
// place. False where no device can be made (not root).
inline bool MakeFullDevice(const std::string &path) {
  ::unlink(path.c_str());
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

// KORVAL_UNIT_WORK names another root, for a second run of the binary
// beside the one the test runner starts.
inline std::string FreshDir(const std::string &name) {
  const char *const root = std::getenv("KORVAL_UNIT_WORK");
  const std::string dir =
      (root != nullptr ? std::string(root) : std::string(KORVAL_BINARY_DIR) + "/test_work") + "/" +
      name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir + "/";
}

// The names in the directory, sorted.
inline std::vector<std::string> Names(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// md5sum of the file: the outside reference for the digest.
inline std::string Md5sum(const std::string &path) {
  std::FILE *pipe = popen(("md5sum '" + path + "'").c_str(), "r");
  if (pipe == nullptr)
    return "md5sum failed";
  char hex[33] = {};
  const std::size_t read = std::fread(hex, 1, 32, pipe);
  pclose(pipe);
  return std::string(hex, read);
}

// The seal check reads its salt from the settings.
inline void LoadDevelopmentSettings() {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
}

// The number of a process that has ended, reaped.
inline pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0)
    std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// The name ".~<pid>-<n>@<host><ending>" that the programs give their files.
inline std::string ProcessName(pid_t pid, int n, const std::string &ending,
                               const std::string &host = ThisHost()) {
  return ".~" + std::to_string(pid) + "-" + std::to_string(n) + "@" + host + ending;
}

} // namespace test_files
