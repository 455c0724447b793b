// Zone and collector sections of the result text files on the fixture
// building changed in the store: the solar-gain verdict, the sum rows, a
// project without zones or collectors, the ambient temperature, collector
// shares of no area and the stops on lists too short or walls not stored.
#include <string>
#include <unistd.h>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

// Twelve values as a list text: first, first + 1, ...
std::string Months(const int first, const int count = 12) {
  std::string text = "{ ";
  for (int m = 0; m < count; ++m)
    text += (m ? ", " : "") + std::to_string(first + m);
  return text + " }";
}

TEST_F(ResultFilesFixture, SolarGainVerdictFollowsCheckThenFlag) {
  const struct {
    const char *check, *overLimit, *verdict;
  } cases[] = {
      {"NO", "YES", "NA"},
      {"NO", "NO", "NA"},
      {"YES", "YES", "Fail"},
      {"YES", "NO", "OK"},
  };
  const int zone = ObjectNamed("Zone 1");
  for (const auto &c : cases) {
    project.ruvo.ModKey(zone, "SOLAR-GAIN-CHECK", c.check);
    project.ruvo.ModKey(zone, "SOLAR-GAIN-OVER-LIMIT", c.overLimit);
    EXPECT_EQ(LineStarting(project.Report_ld_sg(defaults, tables), "Zone 1,"),
              std::string("Zone 1,1001,1002,1003,101,102,103,,104,1004,") + c.check + "," +
                  c.verdict + ",105,")
        << c.check << " " << c.overLimit;
  }
}

// Zone 3's lists of keyword k (its place in the fixture's list order) hold
// 30000 + 100 k + month (1 to 12): a sum is 360078 + 1200 k.
TEST_F(ResultFilesFixture, SumRowsSumOnlyTheEnergyColumns) {
  const auto zone3 = [](const std::string &text) { return text.substr(text.find("zone: Zone 3")); };
  const std::string cooling = zone3(project.Report_ld_c(defaults, tables));
  const std::string heating = zone3(project.Report_ld_h(defaults, tables));
  const std::string overheating = zone3(project.Report_ld_c_oh(defaults, tables));
  // LD-C: k 5 to 11, 13 and 18; the twelve-comma filler row after the units.
  EXPECT_EQ(LineStarting(cooling, "Month"),
            "Month,MJ,MJ,MJ,MJ,MJ,MJ,MJ,ratio,MJ,ratio,ratio,hours,ratio,MJ");
  EXPECT_NE(cooling.find("ratio,MJ\n,,,,,,,,,,,,\nJAN,"), std::string::npos);
  EXPECT_EQ(LineStarting(cooling, "SUM"),
            "SUM,366078,367278,368478,369678,370878,372078,373278,,375678,,,,,381678,");
  // LD-H: k 5, 19, 7, 20 to 23, 26 and 30; an empty line in place of the filler.
  EXPECT_NE(heating.find("ratio,hours,ratio,MJ\n\nJAN,"), std::string::npos);
  EXPECT_EQ(LineStarting(heating, "SUM"),
            "SUM,366078,382878,368478,384078,385278,386478,387678,,,391278,,,,396078,");
  // With overheating: thirteen sums, the -OH energy columns k 31, 32, 34 and 36 among them.
  EXPECT_NE(overheating.find("ratio,,,MJ,MJ,ratio,MJ,ratio,MJ,ratio,ratio\n" +
                             std::string(22, ',') + "\nJAN,"),
            std::string::npos);
  EXPECT_EQ(LineStarting(overheating, "SUM"),
            "SUM,366078,367278,368478,369678,370878,372078,373278,,375678,,381678,,,,,,397278,"
            "398478,,400878,,403278,,,");
}

TEST_F(ResultFilesFixture, WithoutZonesOrCollectorsOnlyTheTableFramesRemain) {
  for (HVAC &hvac : project.hvacs)
    hvac.zones.clear();
  project.solarCollectors.clear();
  const std::string rule = std::string(70, '-') + "\n";
  EXPECT_EQ(
      project.Report_ld_sg(defaults, tables),
      "REPORT- LD-SG Details of Solar Gains for project: \n" + rule +
          ",Warea,Rarea,Farea,Wslimit,Rslimit,Fslimit,,Solar Limit,Solar Gain,Solar "
          "Check,Fail?,%over limit\nZone,m2,m2,m2,kWh,kWh,kWh,,kWh,kWh,Yes/No,Fail/OK/NA,%\n\n");
  EXPECT_EQ(project.Report_ld_i(defaults, tables), "");
  EXPECT_EQ(project.Report_ld_c(defaults, tables), "");
  EXPECT_EQ(project.Report_ld_h(defaults, tables), "");
  EXPECT_EQ(project.Report_ld_c_oh(defaults, tables), "");
  EXPECT_EQ(project.Report_ld_sc(defaults, tables), "");
  const std::string auxiliary = project.Report_sv_ae(defaults, tables);
  EXPECT_EQ(auxiliary.substr(auxiliary.size() - 8), "kWh/m2\n\n");
  EXPECT_EQ(project.Report_ovh(defaults, tables),
            "\nREPORT- Details of Overheating Risk:  \n" + std::string(109, '-') +
                "\n,ZONE name, ZONE iKORVAL ID,Overheating risk\n,Name, ID,Level ID, Level "
                "text\n\n");
}

// The January row of the one-mode collector's first wall (30 of its 40 m2):
// wind 10100, gain 10200, Tamb, set point 11100, heat 10300, 11200 x 3 / 4,
// then the flow 10400 x 3 / 4 and the six details 10500 .. 11000.
TEST_F(ResultFilesFixture, CollectorRowsTakeTheTableTemperatureAndShareByArea) {
  test_files::LoadDevelopmentSettings();
  const std::string library = WorkDir() + TestName() + ".tab";
  WriteFile(library, "$,zulprotected placeholder, never checked here\n"
                     "1 102 T003_DUB 1 12 0 1 2 3 4 5 6 7 8 9 10 11\n");
  PROJECTTables zeroJanuary;
  zeroJanuary.Init(library, 1);
  const int panel = ObjectNamed("Fixed panel");
  const struct {
    const char *area, *row;
  } cases[] = {
      {"40", "JAN,10100,10200,273.5,11100,10300,8400,,7800,10500,10600,10700,10800,10900,11000,,"},
      {"0", "JAN,10100,10200,273.5,11100,10300,0,,0,10500,10600,10700,10800,10900,11000,,"},
  };
  for (const auto &c : cases) {
    project.ruvo.ModKey(panel, "AREA", c.area);
    const std::string text = project.Report_ld_sc(defaults, zeroJanuary);
    EXPECT_EQ(LineStarting(text, "JAN"), c.row) << "AREA " << c.area;
    EXPECT_EQ(LineStarting(text, "FEB").substr(0, 23), "FEB,10101,10201,274.5,1") << c.area;
  }
}

// Without the intermittent calculation the zone calculation writes no
// reduction factors: the demand is unreduced and the column shows 1; with it,
// a list of one value is a short list like any other.
TEST_F(ResultFilesFixture, ReductionFactorsNotCalculatedShowOne) {
  const int zone = ObjectNamed("Zone 2");
  project.ruvo.ModKey(zone, "HEAT-INTERMIT-RED", "{ 0 }");
  project.ruvo.ModKey(project.generalIndex, "INTERMIT-CALC", "STANDARD");
  const std::string heating = project.Report_ld_h(defaults, tables);
  const std::string zone2 = heating.substr(heating.find("zone: Zone 2"));
  // Zone 2, January: k 5, 19, 7, 20 to 30 with the reduction (k 29) as 1.
  EXPECT_EQ(LineStarting(zone2, "JAN"),
            "JAN,20501,21901,20701,22001,22101,22201,22301,22401,22501,22601,22701,22801,1,23001");
  project.ruvo.ModKey(project.generalIndex, "INTERMIT-CALC", "INTERMITTENT");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        project.Report_ld_h(defaults, tables);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "Zone 2\\] HEAT-INTERMIT-RED has not 1 values in the list");
}

using ResultFilesFixtureDeathTest = ResultFilesFixture;

TEST_F(ResultFilesFixtureDeathTest, ShortListsAndWallsNotStoredStopNamingThem) {
  using Section = std::string (PROJECT::*)(PROJECTDefaults &, PROJECTTables &);
  const struct {
    const char *object, *keyword;
    std::string value;
    Section section;
    const char *message;
  } cases[] = {
      {"Zone 2", "Q-I", "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }", &PROJECT::Report_ld_i,
       "[Zone 2] Q-I has not 11 values in the list"},
      {"Zone 1", "SOLAR-GAIN-LIMITS", "{ 1, 2, 3, 4 }", &PROJECT::Report_ld_sg,
       "[Zone 1] SOLAR-GAIN-LIMITS has not 4 values in the list"},
      {"Zone 3", "Q-LOSS-COOL-OH", "{ 1 }", &PROJECT::Report_ld_c_oh,
       "[Zone 3] Q-LOSS-COOL-OH has not 1 values in the list"},
      {"Zone 1", "AE-FAN", "{ 1, 2 }", &PROJECT::Report_sv_ae,
       "[Zone 1] AE-FAN has not 2 values in the list"},
      // Four modes over two walls read up to position 12 x 2 x 3 + 12 + 11 = 95.
      {"Variable panel", "REP-TACT", Months(0, 95), &PROJECT::Report_ld_sc,
       "[Variable panel] REP-TACT has not 95 values in the list"},
      {"Variable panel", "REP-AIR-FLOW-RATE", Months(0, 47), &PROJECT::Report_ld_sc,
       "[Variable panel] REP-AIR-FLOW-RATE has not 47 values in the list"},
      {"Fixed panel", "WALL-N", "3", &PROJECT::Report_ld_sc,
       "[Fixed panel] INWALL-AREA has not 2 values in the list"},
      {"Glazed panel", "Q-NTSC", Months(0, 23), &PROJECT::Report_ld_sc,
       "[Glazed panel] Q-NTSC has not 23 values in the list"},
      {"Fixed panel", "WALL-ID", "{ -6666, 20 }", &PROJECT::Report_ld_sc,
       "[Fixed panel] WALL-ID value -6666 at position 0 is no object of the store"},
      {"Glazed panel", "WALL-ID", "{ 10, 5000 }", &PROJECT::Report_ld_sc,
       "[Glazed panel] WALL-ID value 5000 at position 1 is no object of the store"},
  };
  for (const auto &c : cases) {
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO); // the stop message reaches the console
          project.ruvo.ModKey(ObjectNamed(c.object), c.keyword, c.value);
          (project.*c.section)(defaults, tables);
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), std::string("\\[") + (c.message + 1))
        << c.object << " " << c.keyword;
  }
}

TEST_F(ResultFilesFixture, FixtureWallsStandAtTheirStoreIndices) {
  EXPECT_EQ(ObjectNamed("South wall"), 10);
  EXPECT_EQ(ObjectNamed("Roof"), 20);
}

} // namespace
