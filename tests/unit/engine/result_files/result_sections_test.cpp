// Sections of the result text files on the fixture building changed in the
// store: the building keywords of the exterior surfaces, the alpha line, an
// orientation outside the azimuths and the renewable-ratio lists.
#include <string>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "library/zuld5.h"
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

struct KeywordChange {
  const char *object;
  const char *keyword;
  const char *value;
};

// Rule R and the guards of the four keywords. The fixture gives
// SH = 150 x 6 + 20 x 2 + 12 = 952, ST = 30 x 6 + 5 x 2 + 2 = 192 and an
// exterior area of 624 (South wall) + 100 (Roof).
TEST_F(ResultFilesFixture, BuildingKeywordsFollowDAndTheExteriorArea) {
  const struct {
    const char *name;
    std::vector<KeywordChange> changes;
    const char *wk, *alpha, *wm2k, *area, *buildingRow;
  } cases[] = {
      {"D above 0",
       {},
       "760",
       "0.252632",
       "1.04972",
       "724",
       "Building,1.5,2,0.241379,0.508287,120,24,580,724,"},
      // SH = 60 + 40 + 12 = 112: D = -80, W/m2K = -80 / 724 = -0.110497.
      {"D below 0",
       {{"Zone 1", "H-TR", "10"}},
       "0",
       "0",
       "-0.110497",
       "724",
       "Building,1.5,2,0.241379,0.508287,120,24,580,724,"},
      // SH = 30 x 6 + 5 x 2 + 2 = ST: D = 0.
      {"D of 0",
       {{"Zone 1", "H-TR", "30"}, {"Zone 2", "H-TR", "5"}, {"Zone 3", "H-TR", "2"}},
       "0",
       "0",
       "0",
       "724",
       nullptr},
      // No exterior area left: W/m2K stays 0 while D = 760.
      {"Atot 0",
       {{"South window", "AREA", "0"},
        {"South door", "AREA", "0"},
        {"South wall", "NET-AREA", "0"},
        {"Roof", "NET-AREA", "0"}},
       "760",
       "0.252632",
       "0",
       "0",
       "Building,0,0,0,0,0,0,0,0,"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (const KeywordChange &k : c.changes)
      project.ruvo.ModKey(ObjectNamed(k.object), k.keyword, k.value);
    const std::string text = project.Report_lv_d(defaults, tables);
    const RUVO &ruvo = project.ruvo;
    if (c.buildingRow != nullptr) {
      EXPECT_EQ(LineStarting(text, "Building,"), c.buildingRow);
    }
    EXPECT_EQ(LineStarting(text, "Building W/K,"), std::string("Building W/K,") + c.wk);
    EXPECT_EQ(ruvo.Vtext(project.generalIndex, "BUILDING-W/K"), c.wk);
    EXPECT_EQ(ruvo.Vtext(project.generalIndex, "BUILDING-ALPHA"), c.alpha);
    EXPECT_EQ(ruvo.Vtext(project.complianceIndex, "BUILDING-W/M2K"), c.wm2k);
    EXPECT_EQ(ruvo.Vtext(project.complianceIndex, "BUILDING-EXT-AREA"), c.area);
    // Back to the fixture's values for the next case.
    project.ruvo.ModKey(ObjectNamed("Zone 1"), "H-TR", "150");
    project.ruvo.ModKey(ObjectNamed("Zone 2"), "H-TR", "20");
    project.ruvo.ModKey(ObjectNamed("Zone 3"), "H-TR", "12");
    project.ruvo.ModKey(ObjectNamed("South window"), "AREA", "4");
    project.ruvo.ModKey(ObjectNamed("South door"), "AREA", "2");
    project.ruvo.ModKey(ObjectNamed("South wall"), "NET-AREA", "40");
    project.ruvo.ModKey(ObjectNamed("Roof"), "NET-AREA", "50");
  }
}

// round(alpha x 10000) / 100, halves away from zero; " %" in the full form,
// "%" in the short form of the rating's generated buildings.
TEST_F(ResultFilesFixture, AlphaLineShowsAPercentageOrError) {
  const struct {
    const char *alpha;
    int notCase; // 0 the user's building
    const char *line;
  } cases[] = {
      {"0.25", 0, ",Alpha,25 %"},
      {"0.25", 4, ",Alpha,25%"},
      {"0.25", 3, ",Alpha,25%"},
      {"0.25", 5, ",Alpha,25 %"},
      {"0.123456", 0, ",Alpha,12.35 %"},
      {"0.00125", 0, ",Alpha,0.13 %"},
      {"0", 0, ",Alpha,0 %"},
      {"-0.01", 0, ",Alpha,Error"},
      {"-0.01", 4, ",Alpha,Error"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.alpha) + " case " + std::to_string(c.notCase));
    project.ruvo.ModKey(project.generalIndex, "ACT-NOT", c.notCase == 0 ? "ACT" : "NOT");
    if (c.notCase != 0)
      project.SetNotCase(c.notCase);
    project.ruvo.ModKey(project.generalIndex, "BUILDING-ALPHA", c.alpha);
    const std::string text = project.Report_ld_tm(defaults, tables);
    EXPECT_EQ(LineStarting(text, ",Alpha,"), c.line);
    EXPECT_EQ(text.find("for zone:") != std::string::npos, c.notCase == 0 || c.notCase == 5);
  }
}

// A definitions file with a tenth ORIENTATION code word: its surface keeps its
// row, and no azimuth takes it.
TEST_F(ResultFilesFixture, OrientationOutsideTheAzimuthsChangesNoAzimuth) {
  std::string definitions = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::string horizontal = "K,2,4006,ORIENTATION,";
  const std::size_t key = definitions.find(horizontal);
  ASSERT_NE(key, std::string::npos);
  const std::string ninth = "W,3,9,Horizontal,\n";
  const std::size_t at = definitions.find(ninth, key);
  ASSERT_NE(at, std::string::npos);
  definitions.insert(at + ninth.size(), "W,3,10,Sideways,\n");
  const std::string path = WorkDir() + TestName() + ".csv";
  WriteFile(path, definitions);
  ZULD5::flibprotect(path.c_str(), SealSalt());

  // The set-up stops at an orientation it cannot turn, so the store takes it after.
  PROJECT sideways;
  Read(sideways, path, ReadFile(kFixtures + "fabric.inp"));
  sideways.ruvo.ModKey(ObjectNamed("South wall"), "ORIENTATION", "Sideways");
  ASSERT_EQ(sideways.ruvo.Vcodid(ObjectNamed("South wall"), "ORIENTATION"), 10);
  const std::string section = sideways.Report_lv_d(defaults, tables);
  EXPECT_EQ(LineStarting(section, "South wall,"),
            "South wall,Zone 1,1.5,120,2,24,0.25,480,0.557692,624,Sideways");
  EXPECT_EQ(LineStarting(section, "S,"), "S,0,0,0,0,0,0,0,0,");
  EXPECT_EQ(LineStarting(section, "Building,"), "Building,0,0,0.2,0.2,0,0,100,100,");
  EXPECT_EQ(sideways.ruvo.Vtext(sideways.complianceIndex, "BUILDING-EXT-AREA"), "100");
}

// A definitions file whose class 18 has another word: the additional bridges
// cannot be found by name, and the run stops naming the class.
TEST_F(ResultFilesFixture, BridgeClassMissingFromTheDefinitionsStopsTheRun) {
  std::string definitions = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::string doorBridges = "C,1,18,DOOR-TM-BRIDGE,";
  const std::size_t at = definitions.find(doorBridges);
  ASSERT_NE(at, std::string::npos);
  definitions.replace(at, doorBridges.size(), "C,1,18,DOOR-JOINT,");
  const std::string path = WorkDir() + TestName() + ".csv";
  WriteFile(path, definitions);
  ZULD5::flibprotect(path.c_str(), SealSalt());
  std::string text = ReadFile(kFixtures + "fabric.inp");
  const std::string frame = "\"South door frame\" = DOOR-TM-BRIDGE";
  text.replace(text.find(frame), frame.size(), "\"South door frame\" = DOOR-JOINT");
  PROJECT renamed;
  Read(renamed, path, text);
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        renamed.Report_ld_tm(defaults, tables);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      "The definitions file does not hold the class DOOR-TM-BRIDGE at position 18");
}

TEST_F(ResultFilesFixture, RenewableRatioValuesTakeFourDecimals) {
  project.ruvo.ModKey(project.complianceIndex, "RER-KWH-DENOMIN", "{ 0, 1 }");
  project.ruvo.ModKey(project.complianceIndex, "RER-KWH-NUMERAT", "{ 12.34567, -3 }");
  const std::string text = project.Report_rer(defaults, tables);
  EXPECT_EQ(LineStarting(text, "Numerator,"), "Numerator,0.0000,12.3457");
  EXPECT_EQ(LineStarting(text, "Denominator,"), "Denominator,1.0000,-3.0000");
}

TEST_F(ResultFilesFixture, RenewableRatioListOfOneValueStopsTheRun) {
  project.ruvo.ModKey(project.complianceIndex, "RER-KWH-NUMERAT", "{ 5 }");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        project.Report_rer(defaults, tables);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "\\[Checks\\] RER-KWH-NUMERAT has not");
}

} // namespace
