// The component tree of the shipped example building on the sealed sample
// installation, against a golden listing of it.
#include "project_test_support.h"

namespace {

using project_test::FixturePath;
using project_test::ReadFile;
using project_test::WorkPath;

TEST(ProjectExample, NamesOfTheExampleBuildingMatchTheGoldenTree) {
  runlog::os.str("");
  SetFileLog(WorkPath("ProjectExample.log"));
  LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
  const std::string input = WorkPath("building1.inp");
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out << ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  }
  // The zones copy and fill their activity values, so the sample libraries are loaded.
  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  defaults.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryDef.lib", 1);
  tables.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryTab.lib", 1);
  activity.Init(KORVAL_BINARY_DIR "/install/LUMBALib/ACTlibraryTab.lib", 1);
  PROJECT project;
  project.Init(KORVAL_BINARY_DIR "/install/csv/korvalie.csv", input, 1, defaults, tables, activity,
               unloaded, guide, "NORMAL");
  testing::internal::CaptureStdout();
  project.Names();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ReadFile(FixturePath("building1_names.txt")));
}

} // namespace
