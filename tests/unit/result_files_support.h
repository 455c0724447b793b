#pragma once
// The fixture building of the result files tests: its input read into a
// project with the sample installation's definitions and libraries.
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "common/runlog.h"
#include "files/textfile.h"
#include "library/settings.h"
#include "project/PROJECT.h"
#include "test_files.h"
#include "text_search.h"

#include <gtest/gtest.h>

namespace result_files_test {

using test_files::ReadFile;
using test_files::WriteFile;
using text_search::Count;
using text_search::Has;
using text_search::LineStarting;

inline const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";
inline const std::string kFixtures =
    std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/result_files/";

inline std::string WorkDir() {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/result_files_tests";
  ::mkdir(dir.c_str(), 0755);
  return dir + "/";
}

inline std::string TestName() {
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// A fresh run log named for the test, the development settings and the
// sample installation's libraries.
class InstalledLibrariesFixture : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    SetFileLog(WorkDir() + TestName() + ".log");
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
    activity.Init(kInstall + "LUMBALib/ACTlibraryTab.lib", 1);
    input = WorkDir() + TestName() + ".inp";
  }

  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  std::string input; // the test's input file in the work directory
};

class ResultFilesFixture : public InstalledLibrariesFixture {
protected:
  void SetUp() override {
    InstalledLibrariesFixture::SetUp();
    Read(project, kInstall + "csv/korvalie.csv", ReadFile(kFixtures + "fabric.inp"));
  }

  // Reads an input text into a project with the definitions file given.
  void Read(PROJECT &target, const std::string &definitions, const std::string &text) {
    WriteFile(input, text);
    target.Init(definitions, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
    // The set-up gives every system MULTIPLIER 1; the fixture's first system counts twice.
    target.ruvo.ModKey(target.hvacs.front().ObjectIndex(), "MULTIPLIER", "2");
    RestoreActivityValues(target);
    SetRatioFigures(target);
  }

  // The renewable ratio's figures, as its two passes leave them (an input may
  // not give them).
  static void SetRatioFigures(PROJECT &target) {
    target.ruvo.ModKey(target.complianceIndex, "RER-KWH-DENOMIN", "{ 1234.5, 2000 }");
    target.ruvo.ModKey(target.complianceIndex, "RER-KWH-NUMERAT", "{ 0, 2500.25 }");
    target.ruvo.ModKey(target.complianceIndex, "RER-IR", "0.25");
  }

  // The set-up takes the zones' gains and solar-gain check from their activity;
  // the fixture's own values stand again (AE-PIG z x 1000 + 9): zone z, keyword k (PERS-HG-SEN 1,
  // EQUP-HG-SEN 2), month m (1 to 12) holds z x 10000 + 100 k + m; Zone 3's check is NO.
  static void RestoreActivityValues(PROJECT &target) {
    for (const HVAC &hvac : target.hvacs)
      for (const ZONE &zone : hvac.zones) {
        const int z = zone.ObjectIndex();
        const std::string &name = target.ruvo.ObjectAt(z).name;
        const int n = name.back() - '0';
        for (int k = 1; k <= 2; ++k) {
          std::string list = "{ ";
          for (int m = 1; m <= 12; ++m)
            list += (m > 1 ? ", " : "") + std::to_string(n * 10000 + 100 * k + m);
          target.ruvo.ModKey(z, k == 1 ? "PERS-HG-SEN" : "EQUP-HG-SEN", list + " }");
        }
        target.ruvo.ModKey(z, "SOLAR-GAIN-CHECK", n == 3 ? "NO" : "YES");
        target.ruvo.ModKey(z, "AE-PIG", std::to_string(n * 1000 + 9));
      }
  }

  // The file matches the golden file, whose LF line ends reach the file as CR LF.
  void ExpectGolden(const std::string &file, const std::string &golden) const {
    EXPECT_EQ(ReadFile(file), InsertCR(ReadFile(kFixtures + golden))) << file;
  }

  // The path of a generated case beside the input.
  std::string Beside(const std::string &suffix) const {
    return input.substr(0, input.size() - 4) + suffix;
  }

  // The store index of the object of that name.
  int ObjectNamed(const std::string &name) const {
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  PROJECT project;
};

// The lines of a text, line ends dropped (a CR before them kept).
inline std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

} // namespace result_files_test
