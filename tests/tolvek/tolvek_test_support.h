#pragma once
// The store and record headers come before the test framework, whose TEST
// macro would take their TEST members.
#include "PROJECT.h"
#include "common/runlog.h"
#include "library/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A compliance input written to a fresh directory with CR LF line ends and
// read with the sample definitions file.
class TolvekStoreTest : public testing::Test {
protected:
  std::string dir;
  tolvek::PROJECT project;

  void SetUp() override {
    LoadSettingsFile(TOLVEK_SOURCE_DIR "/data/settings.ini");
    const auto *info = testing::UnitTest::GetInstance()->current_test_info();
    dir = std::string(TOLVEK_BINARY_DIR) + "/tolvek_tests/" + info->test_suite_name() + "_" +
          info->name() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetFileLog(dir + "TOLVEK.log");
  }

  // Writes the text (LF line ends) as the input with CR LF and returns its path.
  std::string WriteInput(const std::string &text, const std::string &name = "case.inp") {
    std::string onDisk;
    for (const char c : text) {
      if (c == '\n')
        onDisk += '\r';
      onDisk += c;
    }
    const std::string path = dir + name;
    std::ofstream(path, std::ios::binary) << onDisk;
    return path;
  }

  // Reads the input into the project's store and builds its records.
  void Load(const std::string &text) {
    project.store.Init(WriteInput(text), TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv");
    project.BuildRecords();
  }
};

// A stop's output goes to the error stream, where the death test reads it.
inline void ConsoleOnStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// A regular expression matching the text literally.
inline std::string Literal(const std::string &text) {
  std::string out;
  for (const char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      out += '\\';
    out += c;
  }
  return out;
}
