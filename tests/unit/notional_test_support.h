#pragma once
// Helpers shared by the generated-building tests: keyword texts of made
// objects, a written file read back against the definitions in a child
// process, and the file text without its date line.
#include "test_files.h"
#include <cstdlib>
#include <set>
#include <string>

#include "common/runlog.h"
#include "store/BObject.h"
#include "store/ruvo.h"

// After the engine's headers: gtest's TEST macro would take their TEST members.
#include <gtest/gtest.h>

namespace notional_test {

// The sample installation that the build seals into the build tree, and the example building.
inline const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";
inline const std::string kDefinitions = kInstall + "csv/korvalie.csv";
inline const std::string kSampleDefaults = kInstall + "LUMBALib/LUMBAIElibraryDef.lib";
inline const std::string kSampleTables = kInstall + "LUMBALib/LUMBAIElibraryTab.lib";
inline const std::string kExample = std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp";

// The store index of the first object of the class; -1 when there is none.
inline int FirstOfClass(const RUVO &store, const std::string &classname) {
  for (std::size_t i = 0; i < store.objects.size(); ++i)
    if (store.objects[i].classname == classname)
      return static_cast<int>(i);
  return -1;
}

// The text of a keyword of a store object; "(absent)" when it has none.
inline std::string TextOf(const BObject &object, const std::string &keyword) {
  const auto found = object.keys.find(keyword);
  return found == object.keys.end() ? std::string("(absent)") : found->second.Text();
}

inline std::set<std::string> KeywordsOf(const BObject &object) {
  std::set<std::string> names;
  for (const auto &entry : object.keys)
    names.insert(entry.first);
  return names;
}

// Reads a written file against the definitions; ends the process with 0 when
// it holds no finding at all (input errors end it inside the reader).
inline void ReadCleanAndExit(const std::string &path, const std::string &definitions) {
  SetFileLog(path + ".log");
  test_files::LoadDevelopmentSettings();
  RUVO store;
  store.Init(path, definitions);
  const bool clean = store.errors.errors.empty() && store.errors.warnings.empty() &&
                     store.errors.cwarnings.empty();
  std::exit(clean ? 0 : 2);
}

// The file without its date line.
inline std::string WithoutLineStarting(const std::string &text, const char *start) {
  const std::size_t at = text.find(start);
  if (at == std::string::npos)
    return text;
  return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

// The model's text without its date line and without the processed model's
// note on turned walls, which only the processed model's writer adds.
inline std::string WithoutDateLine(const std::string &text) {
  std::string kept = WithoutLineStarting(text, "$ Date ");
  for (const char *note : {"$ The processed model: ", "$ GENERAL object's BUILD-ORIENTATION",
                           "$ it turns the walls a second time"})
    kept = WithoutLineStarting(kept, note);
  return kept;
}

// The generated store, written as the file `written`, reads back with no
// finding (in a child process) and into `back` with every object's name,
// class and keyword texts as made; `back` written again as `again` gives the
// same file apart from the date line. False when the child found something.
inline bool RoundTripsClean(const RUVO &made, const std::string &written, const std::string &again,
                            const std::string &definitions, RUVO &back) {
  made.Write_INP(written);
  EXPECT_EXIT(ReadCleanAndExit(written, definitions), ::testing::ExitedWithCode(0), "");
  if (::testing::Test::HasFailure())
    return false;
  SetFileLog(written + ".log");
  back.Init(written, definitions);
  EXPECT_EQ(back.objects.size(), made.objects.size());
  for (std::size_t i = 0; i < made.objects.size() && i < back.objects.size(); ++i) {
    const BObject &object = made.objects[i];
    const BObject &read = back.objects[i];
    EXPECT_EQ(read.name, object.name);
    EXPECT_EQ(read.classname, object.classname);
    EXPECT_EQ(read.classindex, object.classindex);
    for (const auto &[keyword, value] : object.keys)
      EXPECT_EQ(TextOf(read, keyword), value.Text()) << object.name << " " << keyword;
  }
  back.Write_INP_MOD(again);
  EXPECT_EQ(WithoutDateLine(test_files::ReadFile(again)),
            WithoutDateLine(test_files::ReadFile(written)));
  return true;
}

} // namespace notional_test
