#pragma once
// File helpers shared by the tests: whole-file reading and writing, md5sum as
// the outside reference for digests, and the development settings.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/textfile.h"
#include "settings.h"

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

} // namespace test_files
