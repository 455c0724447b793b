// Building summary, energy-by-fuel and HVAC energy sections of the result
// files on the fixture building changed in the store: CHP generators, pass
// codes, annual keywords against their months, systems and buildings of no
// area, and a factor table without the column it needs.
#include <string>
#include <unistd.h>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

std::string Twelve(const char *value) {
  std::string list = "{ ";
  for (int m = 0; m < 12; ++m)
    list += std::string(m == 0 ? "" : ", ") + value;
  return list + " }";
}

// Two CHP units after the fixture's objects; only the first is reported.
const char kTwoChps[] = R"(
"CHP 1" = CCHP-GENERATOR
   KWH-DISP-M = { 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }
   KG-CO2-DISP = 24
   ..
"CHP 2" = CCHP-GENERATOR
   KWH-DISP-M = { 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000 }
   KG-CO2-DISP = 9999
   ..
)";

// A = 200. Monthly end uses (MJ) 720, 0, 72, 144, 36, equipment 360; (kWh)
// 200, 0, 20, 40, 10, equipment 100. The first CHP displaces 20 kWh a month.
TEST_F(ResultFilesFixture, OnlyTheFirstChpIsReported) {
  PROJECT chp;
  Read(chp, kInstall + "csv/korvalie.csv", ReadFile(kFixtures + "fabric.inp") + kTwoChps);
  ASSERT_EQ(chp.chpGenerators.size(), 2u);
  // The set-up starts the units' heat lists at zero; the results come after it.
  const struct {
    std::size_t unit;
    const char *keyword, *value;
  } lists[] = {{0, "KWH-HEAT-M", "40"},   {0, "KWH-HEATCOOL-M", "10"},   {0, "KWH-DHW-M", "30"},
               {1, "KWH-HEAT-M", "1000"}, {1, "KWH-HEATCOOL-M", "1000"}, {1, "KWH-DHW-M", "1000"}};
  for (const auto &l : lists)
    chp.ruvo.ModKey(chp.chpGenerators[l.unit].ObjectIndex(), l.keyword, Twelve(l.value));
  const std::string uses = chp.Report_END_USES(defaults, tables);
  // MJ All: (972 - 3.6 x 20) / 200; kWh All: (270 - 20) / 200.
  EXPECT_EQ(LineStarting(uses, "JAN,3.6,"), "JAN,3.6,0,0.36,0.72,0.18,4.5,,1.8,6.3");
  EXPECT_EQ(LineStarting(uses, "SUM,43.2,"), "SUM,43.2,0,4.32,8.64,2.16,54,,21.6,75.6");
  EXPECT_EQ(LineStarting(uses, "JAN,1,"),
            "JAN,1,0,0.1,0.2,0.05,1.25,,0.5,1.75,,,0.2,0.05,0.15,0.4,,0.1");
  EXPECT_EQ(LineStarting(uses, "SUM,12,"), "SUM,12,0,1.2,2.4,0.6,15,,6,21,,,2.4,0.6,1.8,4.8,,1.2");
  EXPECT_EQ(LineStarting(chp.Report_KGCO2_DISP(defaults, tables), "KgCO2/m2"),
            "KgCO2/m2,0,0,0.12,0.3,,1,");
}

struct KeywordChange {
  const char *object;
  const char *keyword;
  std::string value;
};

// One changed store, one section, and the line of it that begins so.
TEST_F(ResultFilesFixture, SectionLinesFollowTheStore) {
  using Section = std::string (PROJECT::*)(PROJECTDefaults &, PROJECTTables &);
  const std::string brHead = ",5,5.5,0.9,1.15,";
  const std::string brTail = ",20,22,0.91,1,NO,0.25,0.2,NO,";
  const struct {
    const char *name;
    std::vector<KeywordChange> changes;
    Section section;
    const char *prefix;
    std::string line;
  } cases[] = {
      {"pass code 1",
       {{"Checks", "PASS-CODE-CO2-IR", "1"}},
       nullptr,
       ",5,",
       brHead + "YES" + brTail},
      {"pass code 1.0",
       {{"Checks", "PASS-CODE-CO2-IR", "1.0"}},
       nullptr,
       ",5,",
       brHead + "YES" + brTail},
      {"pass code 2",
       {{"Checks", "PASS-CODE-CO2-IR", "2"}},
       nullptr,
       ",5,",
       brHead + "NO" + brTail},
      {"pass code undefined",
       {{"Checks", "PASS-CODE-CO2-IR", "-6666"}},
       nullptr,
       ",5,",
       brHead + "NO" + brTail},
      // The fuel cell is the annual 9000 / 200; All stays 12 x 1080 / 200.
      {"annual keyword off its months",
       {{"Fabric test", "Q-NATGAS", "9000"}},
       &PROJECT::Report_FUEL,
       "SUM,",
       "SUM,45,0,0,0,0,0,0,0,0,21.6,0,0,64.8, ,2.16,62.64"},
      // The end-use SUM cells come from the annual keywords too; All from the months.
      {"annual end use off its months",
       {{"Fabric test", "KWH-HEAT", "3000"}},
       &PROJECT::Report_END_USES,
       "SUM,15,",
       "SUM,15,0,1.2,2.4,0.6,16.2,,6,22.2,,,0,0,0,0,,0"},
      // Only grid electricity: equal GridSupElec and All, no displaced part.
      {"grid electricity only",
       {{"Fabric test", "KWH-NATGAS-M", Twelve("0")}, {"Fabric test", "KWH-DISP-M", Twelve("0")}},
       &PROJECT::Report_FUEL,
       "FEB,0,",
       "FEB,0,0,0,0,0,0,0,0,0,0.5,0,0,0.5, ,0,0.5"},
      // Displaced electricity above the fuels: All-Displaced below 0.
      {"more displaced than delivered",
       {{"Fabric test", "KWH-DISP-M", Twelve("400")}},
       &PROJECT::Report_FUEL,
       "MAR,1,",
       "MAR,1,0,0,0,0,0,0,0,0,0.5,0,0,1.5, ,2,-0.5"},
      // A zero demand of either sign: the All cell is 0, never -0.
      {"negative zero demand",
       {{"System A", "Q-DEM-HEAT-M", Twelve("-0")}, {"System A", "Q-DEM-COOL-M", Twelve("-0")}},
       &PROJECT::Report_HVAC_END_USES,
       "APR,",
       "APR,-0,-0,,,,0"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT changed;
    Read(changed, kInstall + "csv/korvalie.csv", ReadFile(kFixtures + "fabric.inp"));
    for (const KeywordChange &k : c.changes) {
      const int o = [&] {
        for (std::size_t i = 0; i < changed.ruvo.objects.size(); ++i)
          if (changed.ruvo.objects[i].name == k.object)
            return static_cast<int>(i);
        return -1;
      }();
      ASSERT_GE(o, 0) << k.object;
      changed.ruvo.ModKey(o, k.keyword, k.value);
    }
    const std::string text = c.section == nullptr
                                 ? changed.Report_BR_CHECK(defaults, tables, changed)
                                 : (changed.*c.section)(defaults, tables);
    EXPECT_EQ(LineStarting(text, c.prefix), c.line);
  }
}

// No system with an area: no fuel text, no performance blocks, and only the
// building block of the end uses, of area 0 and 0 in every cell.
TEST_F(ResultFilesFixture, SystemsOfNoAreaGiveNoSystemBlocks) {
  project.ruvo.ModKey(ObjectNamed("System A"), "AREA", "0");
  EXPECT_EQ(project.Report_HVAC_FUEL(defaults, tables), "");
  EXPECT_EQ(project.Report_BEPS(defaults, tables), "");
  std::string expected = "\nREPORT- Energy demand by End Uses (MJ/m2):\n" + std::string(70, '-') +
                         "\n0,Heating,Cooling,,,,All\nMonth,MJ/m2,MJ/m2,,,,MJ/m2\n\n";
  for (const char *month :
       {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"})
    expected += std::string(month) + ",0,0,,,,0\n";
  expected += "\nSUM,0,0,,,,0\n";
  EXPECT_EQ(project.Report_HVAC_END_USES(defaults, tables), expected);
}

// A building of no area writes 0 in every cell it would divide.
TEST_F(ResultFilesFixture, ABuildingOfNoAreaWritesZeros) {
  project.ruvo.ModKey(project.generalIndex, "AREA", "0");
  const std::string peps = project.Report_PEPS(defaults, tables);
  EXPECT_EQ(LineStarting(peps, "kWh/m2"), "kWh/m2,0,0,0,0,0,0,,0,0,,0,0");
  const std::string fuel = project.Report_FUEL(defaults, tables);
  EXPECT_EQ(LineStarting(fuel, "JAN,"), "JAN,0,0,0,0,0,0,0,0,0,0,0,0,0, ,0,0");
  EXPECT_EQ(LineStarting(fuel, "Primary Energy"), "Primary Energy,0,0,0,0,0,0,0,0,0,0,0,0,0, ,0,0");
  std::string all = peps + fuel + project.Report_END_USES(defaults, tables) +
                    project.Report_RENEWABLES(defaults, tables) +
                    project.Report_KGCO2_DISP(defaults, tables) +
                    project.Report_BR_CHECK(defaults, tables, project);
  EXPECT_EQ(all.find("nan"), std::string::npos);
  EXPECT_EQ(all.find("inf"), std::string::npos);
  EXPECT_EQ(LineStarting(all, ",5,"), "<none>");
  EXPECT_EQ(LineStarting(all, ",0,0,0.9,"), ",0,0,0.9,1.15,YES,0,0,0.91,1,NO,0.25,0.2,NO,");
}

// A factor table without the column the primary energy needs stops the run.
TEST_F(ResultFilesFixture, AMissingFactorColumnStopsTheRun) {
  PROJECTTables empty;
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        project.Report_FUEL(defaults, empty);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "The table tPOWER_FACTOR has no value in row 1, column 2");
}

} // namespace
