#pragma once
// Helpers shared by the object store tests.
#include "test_files.h"
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <tuple>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "common/runlog.h"
#include "library/settings.h"
#include "store/ruvo.h"

#include <gtest/gtest.h>

namespace store_test {

using test_files::ReadFile;
using test_files::WriteFile;

inline std::string SourcePath(const std::string &relative) {
  return std::string(KORVAL_SOURCE_DIR) + "/" + relative;
}

inline std::string FixturePath(const std::string &name) {
  return SourcePath("tests/fixtures/store/" + name);
}

// A directory of the build tree for the files a test writes, one for each
// test, so that tests running at once never share a file.
inline std::string WorkPath(const std::string &name) {
  std::string dir = std::string(KORVAL_BINARY_DIR) + "/store_tests";
  ::mkdir(dir.c_str(), 0755);
  if (const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    std::string own = std::string(test->test_suite_name()) + "." + test->name();
    for (char &c : own)
      if (c == '/')
        c = '_';
    dir += "/" + own;
    ::mkdir(dir.c_str(), 0755);
  }
  return dir + "/" + name;
}

// Copies a fixture into the work directory, so that its listing is written there.
inline std::string CopyToWork(const std::string &source, const std::string &name) {
  const std::string target = WorkPath(name);
  WriteFile(target, ReadFile(source));
  return target;
}

// Empties the run log, points its file into the work directory and loads the
// development settings the seal check needs.
class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char &c : name)
      if (c == '/')
        c = '_';
    logPath = WorkPath(name + ".log");
    std::remove(logPath.c_str());
    SetFileLog(logPath);
    LoadSettingsFile(SourcePath("data/settings.ini"));
  }

  // Writes an input file into the work directory.
  std::string WriteInput(const std::string &name, const std::string &text) {
    const std::string path = WorkPath(name);
    WriteFile(path, text);
    return path;
  }

  std::string Log() const { return ReadFile(logPath); }

  std::string logPath;
};

// A store built in code from the test definitions, with no objects.
inline void PrepareFree(RUVO &store) { store.Init_NOT(FixturePath("free.csv")); }

// Appends an object of class id `classid` with the given values (type, text).
inline int AddObject(RUVO &store, const std::string &name, int classid,
                     std::initializer_list<std::tuple<std::string, int, std::string>> values) {
  BObject object;
  object.name = name;
  object.classindex = classid;
  object.classname = store.classes[static_cast<std::size_t>(classid - 1)].name;
  for (const auto &[keyword, type, text] : values) {
    KeywordValue value;
    value.Reset();
    value.Init(type, text);
    object.keys[keyword] = value;
  }
  store.objects.push_back(object);
  return static_cast<int>(store.objects.size()) - 1;
}

// Counts the "." texts a piece of log holds.
inline int Dots(const std::string &text) {
  int dots = 0;
  for (const char c : text)
    dots += c == '.';
  return dots;
}

} // namespace store_test
