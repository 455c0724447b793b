#pragma once
// Helpers of the generated-building tests: objects and keywords of a store,
// the written file read back, and the file without its date line.
#include "test_files.h"
#include <cstdlib>
#include <set>
#include <string>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "runlog.h"
#include "ruvo.h"
#include "settings.h"

namespace generated_building {

// The sample installation of the build.
inline const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";
inline const std::string kDefinitions = kInstall + "csv/korvalie.csv";
inline const std::string kSampleTables = kInstall + "LUMBALib/LUMBAIElibraryTab.lib";
inline const std::string kExample = std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp";

inline int FirstOfClass(const RUVO &store, const std::string &classname) {
  for (std::size_t i = 0; i < store.objects.size(); ++i)
    if (store.objects[i].classname == classname)
      return static_cast<int>(i);
  return -1;
}

// The text of a keyword of a store object; "(absent)" when it has none.
inline std::string TextOf(const BObject &object, const std::string &keyword) {
  const auto found = object.keys.find(keyword);
  return found == object.keys.end() ? "(absent)" : found->second.text;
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
inline std::string WithoutDateLine(const std::string &text) {
  const std::size_t date = text.find("$ Date ");
  if (date == std::string::npos)
    return text;
  return text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

} // namespace generated_building
