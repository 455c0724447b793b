#pragma once
// Helpers shared by the project tree tests: a sealed copy of the test
// definitions, inputs in a work directory, and a project read from them.
#include "test_files.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "common/runlog.h"
#include "library/settings.h"
#include "library/zuld5.h"
#include "project/PROJECT.h"

#include <gtest/gtest.h>

namespace project_test {

using test_files::ReadFile;
using test_files::WriteFile;

inline std::string FixturePath(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/project/" + name;
}

inline std::string WorkPath(const std::string &name) {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/project_tests";
  ::mkdir(dir.c_str(), 0755);
  return dir + "/" + name;
}

// The part of a log between two texts (both excluded); empty when absent.
inline std::string Between(const std::string &log, const std::string &from, const std::string &to) {
  const std::size_t start = log.find(from);
  if (start == std::string::npos)
    return std::string();
  const std::size_t begin = start + from.size();
  const std::size_t end = log.find(to, begin);
  return log.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// "Suite.Name" of the running test, safe as a file name: tests run in
// parallel processes, so every file a test writes carries it.
inline std::string CurrentTestName() {
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char &c : name)
    if (c == '/')
      c = '_';
  return name;
}

// A file of the running test's own in the work directory.
inline std::string CurrentTestFile(const std::string &suffix) {
  return WorkPath(CurrentTestName() + suffix);
}

// Sends the console to the error stream, where a death test matches it.
inline void ConsoleOnStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// A text matched literally by a death test's regular expression.
inline std::string Literal(const std::string &text) {
  std::string pattern;
  for (const char ch : text) {
    if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos)
      pattern += '\\';
    pattern += ch;
  }
  return pattern;
}

// A stop's message as a death test's pattern: a short list's stop ("... has
// not n values in the list") has a second line that says what to give.
inline std::string StopPattern(const std::string &message) {
  const std::string shortList = "values in the list\n";
  const bool listStop =
      message.size() >= shortList.size() &&
      message.compare(message.size() - shortList.size(), shortList.size(), shortList) == 0;
  return Literal(message) + (listStop ? "ERROR: [^\n]* of [^\n]* holds [^\n]*\n$" : "$");
}

// Empties the run log, points its file into the work directory, loads the
// development settings and seals a copy of the test definitions.
class ProjectTest : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    name_ = CurrentTestName();
    logPath = WorkPath(name_ + ".log");
    std::remove(logPath.c_str());
    SetFileLog(logPath);
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    definitions = WorkPath(name_ + ".csv");
    WriteFile(definitions, ReadFile(FixturePath("korvalie.csv")));
    ZULD5::flibprotect(definitions.c_str(), SealSalt());
    UseActivities("activities.lib");
  }

  // Loads a fixture activity library in place of the one loaded.
  void UseActivities(const std::string &fixture) {
    activity = PROJECTTables();
    activity.Init(FixturePath(fixture), 1);
  }

  // Writes an input file of the test into the work directory.
  std::string WriteInput(const std::string &text) {
    const std::string path = WorkPath(name_ + ".inp");
    WriteFile(path, text);
    return path;
  }

  // A copy of a fixture input in the work directory, where its listing goes.
  std::string CopyInput(const std::string &fixture) {
    return WriteInput(ReadFile(FixturePath(fixture)));
  }

  void Read(PROJECT &project, const std::string &input, const std::string &mode = "NORMAL") {
    project.Init(definitions, input, 0, defaults, tables, activity, unloaded, guide, mode);
  }
  void Read(PROJECT &project, const std::string &input, const std::string &mode,
            const std::string &runKind) {
    project.Init(definitions, input, 0, defaults, tables, activity, unloaded, guide, mode, runKind);
  }

  // A file of the running test's own in the work directory.
  std::string TestFile(const std::string &suffix) const { return WorkPath(name_ + suffix); }

  std::string Log() const { return runlog::os.str(); }
  std::string LogFile() const { return ReadFile(logPath); }

  std::string logPath;
  std::string definitions;
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activity;
  PROJECTDefaults unloaded;
  PROJECTTables guide;

private:
  std::string name_;
};

// The construction and the glazing that the test definitions give every wall,
// door and window that names none.
inline std::string BrickAndClearGlass() {
  return "\"Brick\" = CONSTRUCTION\n   U-VALUE = 0.35\n   CM = ( 10, 10 )\n   ..\n"
         "\"Clear\" = GLASS\n   U-VALUE = 1.6\n   ..\n";
}

// The two objects every input needs.
inline std::string GeneralAndCompliance(const std::string &epcType = "EPC") {
  return "\"Project\" = GENERAL\n   INTERFACE-VERSION = \"1.0\"\n   ..\n"
         "\"Checks\" = COMPLIANCE\n   EPC-TYPE = " +
         epcType + "\n   ..\n";
}

inline std::string Object(const std::string &name, const std::string &classword,
                          const std::string &keywords = std::string()) {
  return "\"" + name + "\" = " + classword + "\n" + keywords + "   ..\n";
}

} // namespace project_test
