// The activity values of the example buildings after the set-up of the first
// pass on the sealed sample installation: every activity and zone carries
// the 54 standard keywords, a zone that references an ACTIVITY object
// carries its values, and the renewable energy ratio caps act on the zones.
#include "activity_test_support.h"

#include <sstream>

#include "activity/activity_fill.h"
#include "activity/activity_keywords.h"
#include "store/valuetext.h"

namespace {

using project_test::ReadFile;
using project_test::WorkPath;

using activity_test::kInstall;

// The sample caps: fresh air 10, illuminance 400, equipment 10.
const char *const kCapped[] = {"LIGHT-ILLUM", "EQUIPMENT-PW", "EQUP-HG-SEN", "AE-PIG"};

bool Capped(const std::string &keyword) {
  for (const char *name : kCapped)
    if (keyword == name)
      return true;
  return false;
}

class ProjectActivityExample : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    SetFileLog(WorkPath("ProjectActivityExample.log"));
    activity_test::LoadSampleLibraries(defaults, tables, activity);
  }

  // Sets up the example's project and writes its store after the set-up.
  void SetUpExample(const std::string &example) {
    const std::string input = WorkPath(example + ".inp");
    project_test::WriteFile(input, ReadFile(KORVAL_SOURCE_DIR "/examples/" + example + ".inp"));
    project.Init(kInstall + "csv/korvalie.csv", input, 1, defaults, tables, activity, unloaded,
                 guide, "NORMAL");
    project.ruvo.Write_INP(WorkPath(example + "_after_setup.inp"));
    EXPECT_TRUE(project.ruvo.errors.errors.empty());
    EXPECT_TRUE(project.ruvo.errors.warnings.empty());
  }

  int Index(const std::string &name) const {
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  std::string Text(const std::string &name, const std::string &keyword) const {
    return project.ruvo.Vtext(Index(name), keyword);
  }
  std::string Month(const std::string &name, const std::string &keyword, int m) const {
    return NumberText(project.ruvo.V1lnum(Index(name), keyword, m));
  }

  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  PROJECT project;
};

TEST_F(ProjectActivityExample, FirstExampleCarriesTheLibraryValues) {
  SetUpExample("building1");
  for (int row = 1; row <= kStandardActivityCount; ++row) {
    const std::string keyword = StandardActivityAt(row).name;
    const std::string library = LibraryActivityText(activity, "1", row);
    EXPECT_EQ(Text("Office activity", keyword), library) << keyword;
    // The zone by reference copies the ACTIVITY object; both zones are capped alike.
    EXPECT_EQ(Text("First floor office", keyword), Text("Ground floor office", keyword)) << keyword;
    if (!Capped(keyword)) {
      EXPECT_EQ(Text("Ground floor office", keyword), library) << keyword;
    }
  }
  EXPECT_EQ(Text("First floor office", "ACTIVITY"), "1");
  EXPECT_EQ(Text("First floor office", "ACTIVITY-NAME"), "\"Office\"");
  EXPECT_EQ(Text("Ground floor office", "ACTIVITY-NAME"), " ");
  for (const char *zone : {"Ground floor office", "First floor office"}) {
    EXPECT_EQ(Text(zone, "LIGHT-ILLUM"), "400") << zone;
    EXPECT_EQ(Text(zone, "EQUIPMENT-PW"), "10") << zone;
    EXPECT_EQ(Month(zone, "EQUP-HG-SEN", 0), "2200") << zone;
    EXPECT_EQ(Text(zone, "AE-PIG"), "17.56") << zone;
    EXPECT_EQ(Text(zone, "FRESH-AIR-RATE"), "10") << zone;
  }
  // The store after the set-up, as the model writer gives it: the capped zones' illuminance.
  std::istringstream dump(ReadFile(WorkPath("building1_after_setup.inp")));
  int cappedLines = 0;
  for (std::string line; std::getline(dump, line);)
    cappedLines +=
        line.rfind("   LIGHT-ILLUM ", 0) == 0 && line.find("= 400\r") != std::string::npos;
  EXPECT_EQ(cappedLines, 3); // the two offices and the meeting room
}

TEST_F(ProjectActivityExample, SecondExampleCarriesTheUserValuesAndSchedules) {
  SetUpExample("building2");
  const std::string office = "Office activity";
  EXPECT_EQ(Month(office, "PERS-HG-SEN", 0), "1886.98"); // x 0.8, then x 312 / 220
  EXPECT_EQ(Month(office, "OA-FLOW-PERS-MIN", 0), "124.8");
  EXPECT_EQ(Month(office, "OA-FLOW-PERS-DES", 0), "176"); // 0.08 x 220 x 10
  EXPECT_EQ(Month(office, "DHW", 0), "6");                // the user's list
  EXPECT_EQ(Month(office, "DHW", 6), "7.8");              // -1 keeps the rescaled value
  EXPECT_EQ(Month(office, "OCC-T-START", 0), "7");
  EXPECT_EQ(Month(office, "OCC-T-END", 0), "18");
  EXPECT_EQ(Month(office, "OCC-T-HOURS", 0), "312"); // (22 + 4) x 12
  EXPECT_EQ(Month(office, "SYS-T-START", 0), "6");
  EXPECT_EQ(Month(office, "SYS-T-HOURS", 0), "338");   // (22 + 4) x 13
  EXPECT_EQ(Month(office, "LIGHT-T-HOURS", 0), "264"); // 220 x 12 / 10
  EXPECT_EQ(Text(office, "HEAT-SET-POINT"), NumberListText(std::vector<double>(12, 20)));
  EXPECT_EQ(Month(office, "HEAT-SET-AVE", 0), "15.6344");
  EXPECT_EQ(Text(office, "AE-PIG"), "18.048");
  EXPECT_EQ(Text(office, "OCCUPANCY-DENS"), "0.1");

  const std::string zone = "First floor office";
  for (const StandardActivityKeyword &keyword : StandardActivityKeywords()) {
    if (!Capped(keyword.name)) {
      EXPECT_EQ(Text(zone, keyword.name), Text(office, keyword.name)) << keyword.name;
    }
  }
  EXPECT_EQ(Text(zone, "AE-PIG"), "16.048"); // equipment term 12 exchanged for 10
  for (int row = 1; row <= kStandardActivityCount; ++row)
    EXPECT_EQ(Text("Ground floor archive", StandardActivityAt(row).name),
              LibraryActivityText(activity, "2", row))
        << StandardActivityAt(row).name;
}

} // namespace
