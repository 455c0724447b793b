#pragma once
// Helpers of the activity tests: stores read against the sample definitions,
// the sample libraries, libraries written by a test, and records placed on
// the objects of a store.
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "project_test_support.h"

#include "activity/activity_keywords.h"

namespace activity_test {

using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;
using project_test::StopPattern;
using test_files::ReadFile;
using test_files::WriteFile;

inline const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

inline std::string WorkPath(const std::string &name) {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/activity_tests";
  ::mkdir(dir.c_str(), 0755);
  return dir + "/" + name;
}

// "{ v, v, ... }" of twelve equal values.
inline std::string Months(const std::string &value) {
  std::string text = "{ ";
  for (int m = 0; m < 12; ++m)
    text += (m ? ", " : "") + value;
  return text + " }";
}

inline std::string Line(const std::string &keyword, const std::string &value) {
  return "   " + keyword + " = " + value + "\n";
}

// GENERAL and COMPLIANCE objects with the given keyword lines.
inline std::string TopObjects(const std::string &general, const std::string &compliance) {
  return Object("Project", "GENERAL",
                Line("INTERFACE-VERSION", "\"1.0\"") + Line("B-TYPE", "OFFICES-WORKSHOPS") +
                    general) +
         Object("Checks", "COMPLIANCE", compliance);
}

// The development settings and the sealed sample libraries.
inline void LoadSampleLibraries(PROJECTDefaults &defaults, PROJECTTables &tables,
                                PROJECTTables &activity) {
  LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
  defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
  tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
  activity.Init(kInstall + "LUMBALib/ACTlibraryTab.lib", 1);
}

// A fresh log, the sample libraries and a store read from a test's input.
class ActivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    name_ = project_test::CurrentTestName();
    SetFileLog(WorkPath(name_ + ".log"));
    LoadSampleLibraries(defaults, tables, library);
  }

  // Reads the input text into the store.
  void Read(const std::string &text) {
    const std::string input = WorkPath(name_ + ".inp");
    WriteFile(input, text);
    store = RUVO();
    store.Init(input, kInstall + "csv/korvalie.csv");
  }

  // Replaces the default-values library by the sample one in which the given
  // lines take the place of the lines of the same names.
  void DefaultsWith(const std::string &lines) {
    std::istringstream sample(ReadFile(KORVAL_SOURCE_DIR "/data/LUMBALib/LUMBAIElibraryDef.lib"));
    std::string text;
    for (std::string line; std::getline(sample, line);) {
      std::istringstream fields(line);
      std::string type, position, name;
      fields >> type >> position >> name;
      if (name.empty() || lines.find(" " + name + " ") == std::string::npos)
        text += line + "\n";
    }
    const std::string path = WorkPath(name_ + "_defaults.lib");
    WriteFile(path, text + lines);
    defaults = PROJECTDefaults();
    defaults.Init(path, 1);
  }

  // Replaces the activity library by one of the test's own.
  void LibraryOf(const std::string &text) {
    const std::string path = WorkPath(name_ + "_activity.lib");
    WriteFile(path, text);
    library = PROJECTTables();
    library.Init(path, 1);
  }

  int Index(const std::string &name) const {
    for (std::size_t i = 0; i < store.objects.size(); ++i)
      if (store.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  // A record of the named object with the header of the last GENERAL and
  // COMPLIANCE objects before it (-1 when none), as the tree builder gives it.
  template <typename Record> Record RecordOf(const std::string &name) const {
    Record record;
    const int object = Index(name);
    record.pos[kObject] = object;
    record.pos[kGeneral] = record.pos[kCompliance] = -1;
    for (int i = 0; i < object; ++i) {
      if (store.objects[static_cast<std::size_t>(i)].classname == "GENERAL")
        record.pos[kGeneral] = i;
      if (store.objects[static_cast<std::size_t>(i)].classname == "COMPLIANCE")
        record.pos[kCompliance] = i;
    }
    return record;
  }

  std::string Text(const std::string &name, const std::string &keyword) const {
    return store.Vtext(Index(name), keyword);
  }
  double Month(const std::string &name, const std::string &keyword, int m) const {
    return store.V1lnum(Index(name), keyword, m);
  }

  std::string Log() const { return runlog::os.str(); }

  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables library;
  RUVO store;

private:
  std::string name_;
};

} // namespace activity_test
