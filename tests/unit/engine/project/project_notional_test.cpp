// The generated buildings of a project: which store they fill, the progress
// dots of the walk and the file they are written to.
#include <algorithm>

#include "notional_test_support.h"
#include "project_test_support.h"
#include "text_search.h"

namespace {

using text_search::Count;

using project_test::CurrentTestFile;
using project_test::Object;
using project_test::ReadFile;
using project_test::WriteFile;

// The GENERAL and COMPLIANCE objects and `others` objects of a class that
// makes no component record; reading adds the recommendation project.
std::string Building(const int others) {
  std::string text = Object("Office", "GENERAL",
                            "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
                     Object("Compliance", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n");
  for (int i = 0; i < others; ++i)
    text += Object("Vent " + std::to_string(i), "SMOKE-VENT");
  return text;
}

class ProjectNotional : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    SetFileLog(CurrentTestFile(".log"));
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    tables.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryTab.lib", 1);
  }

  // Reads a building of `objects` store objects and empties the log, so that
  // it holds only what follows.
  void Read(const int objects, const int notCase = 3) {
    const std::string input = CurrentTestFile(".inp");
    WriteFile(input, Building(objects - 3));
    project.Init(kDefinitions, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
    project.SetNotCase(notCase);
    runlog::os.str("");
  }

  static constexpr const char *kDefinitions = KORVAL_BINARY_DIR "/install/csv/korvalie.csv";
  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  PROJECT project;
};

TEST_F(ProjectNotional, OneDotPerFortyOneObjectsWalked) {
  const struct {
    int objects;
    std::size_t dots;
  } cases[] = {{40, 0}, {41, 1}, {81, 1}, {82, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.objects);
    Read(c.objects);
    project.Notional(CurrentTestFile("_not.inp"), kDefinitions, defaults, tables);
    EXPECT_EQ(Count(runlog::os.str(), "."), c.dots);
    project.ruvoNot.ClearObjects();
  }
}

TEST_F(ProjectNotional, GeneratedFileHeadsWithTheGeneralObject) {
  Read(5);
  const std::string file = CurrentTestFile("_not.inp");
  project.Notional(file, kDefinitions, defaults, tables);
  const std::string text = ReadFile(file);
  const std::size_t general = text.find("\"KORVALIE-PROJECT-NOTIONAL\" = GENERAL");
  ASSERT_NE(general, std::string::npos);
  EXPECT_LT(general, text.find("\"Compliance\" = COMPLIANCE"));
  EXPECT_EQ(text.find("SMOKE-VENT"), std::string::npos);
  EXPECT_NE(text.find("$ Version \"1.0\""), std::string::npos);
  // The notional store only: the 2017 store and the input stay as they were.
  EXPECT_TRUE(project.ruvo2017.objects.empty());
  EXPECT_EQ(project.ruvo.objects.size(), 5u);
}

TEST_F(ProjectNotional, SecondCallWithoutEmptyingWritesBothBuildings) {
  Read(5, 5);
  const std::string file = CurrentTestFile("_ref.inp");
  project.Notional2017(file, kDefinitions, defaults, tables);
  EXPECT_TRUE(project.ruvoNot.objects.empty());
  const std::size_t once = project.ruvo2017.objects.size();
  project.Notional2017(file, kDefinitions, defaults, tables);
  EXPECT_EQ(project.ruvo2017.objects.size(), 2 * once);
  EXPECT_EQ(Count(ReadFile(file), "\"KORVALIE-PROJECT-NOTIONAL\" = GENERAL"), 2u);

  project.ruvo2017.ClearObjects();
  project.Notional2017(file, kDefinitions, defaults, tables);
  EXPECT_EQ(project.ruvo2017.objects.size(), once);
}

// Both generated buildings of the example: read back with no finding, and
// written again from the store read back they are the same file but for the
// date line.
TEST_F(ProjectNotional, GeneratedBuildingsOfTheExampleReadBackAndWriteAgainTheSame) {
  const std::string input = CurrentTestFile("_example.inp");
  std::string example = ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  const std::size_t epc = example.find("EPC-TYPE = ");
  ASSERT_NE(epc, std::string::npos);
  example.replace(epc, example.find('\n', epc) - epc, "EPC-TYPE = CERTIFICATE");
  WriteFile(input, example);
  activity.Init(KORVAL_BINARY_DIR "/install/LUMBALib/ACTlibraryTab.lib", 1);
  defaults.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryDef.lib", 1);
  project.Init(kDefinitions, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");

  const auto withoutDate = notional_test::WithoutDateLine;
  for (const int notCase : {3, 5}) {
    SCOPED_TRACE(notCase);
    project.SetNotCase(notCase);
    const std::string file = CurrentTestFile("_case" + std::to_string(notCase) + ".inp");
    project.Notional(file, kDefinitions, defaults, tables);
    project.ruvoNot.ClearObjects();

    RUVO back;
    back.Init(file, kDefinitions);
    EXPECT_TRUE(back.errors.errors.empty());
    EXPECT_TRUE(back.errors.warnings.empty());
    EXPECT_TRUE(back.errors.cwarnings.empty());
    const std::string again = CurrentTestFile("_again.inp");
    back.Write_INP_MOD(again);
    EXPECT_EQ(withoutDate(ReadFile(again)), withoutDate(ReadFile(file)));
  }
}

} // namespace
