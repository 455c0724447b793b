// The check of what was calculated, through the driver's own steps on the
// example building: a value injected into the calculated actual building
// after its calculation is found, named, and stops the run before any of
// its documents exists.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// The project headers first: they declare TEST members that the test
// framework's macro would otherwise take.
#include "common/runlog.h"
#include "driver/korval.h"
#include "library/settings.h"
#include "physics_check/calculated_check.h"
#include "store/valuetext.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

// The example as a certificate run, calculated up to the point where its
// documents would be written, in a directory of the test's own.
class CalculatedCheck : public ::testing::Test {
protected:
  void SetUp() override {
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::string(KORVAL_BINARY_DIR) + "/calculated_check/" + info->name() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "building1.inp", std::ios::binary)
        << test_files::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
    std::ofstream(dir + "run.ini", std::ios::binary)
        << KORVAL_BINARY_DIR "/install/\r\n" + dir + "building1.inp\r\n" + dir + "\r\n";
    args = {"KORVALIE", "/I", dir + "run.ini"};
    for (std::string &arg : args)
      argv.push_back(arg.data());
    runlog::os.str("");
    driver = std::make_unique<KORVAL>();
    driver->Init(static_cast<int>(argv.size()), argv.data());
    LoadSettings(driver->LibraryDirectory());
    driver->Defaults();
    driver->fActual_RER();
    driver->CalculateActual();
  }

  PROJECT &Actual() { return driver->Project(KORVAL::kActual); }

  // The documents of the actual building that exist in the directory.
  std::vector<std::string> Documents() const {
    std::vector<std::string> found;
    for (const char *suffix : {".sim", "_sim.csv", "_sim.hws", "_sim.ovh", "_sim.rer", "_dr.csv",
                               "_dr.pdf", "_korval.pdf", "_qor.inp", "_tolvek.inp"})
      if (std::filesystem::exists(dir + "building1" + suffix))
        found.push_back(std::string("building1") + suffix);
    return found;
  }

  std::string dir;
  std::vector<std::string> args;
  std::vector<char *> argv;
  std::unique_ptr<KORVAL> driver;
};

// Sends the console to the error stream, where a death test matches it.
void ConsoleOnStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// Object indices of the example's first wall and zone.
int FirstWall(PROJECT &p) { return p.hvacs.front().zones.front().walls.front().ObjectIndex(); }
int FirstZone(PROJECT &p) { return p.hvacs.front().zones.front().ObjectIndex(); }
// A zone of the example's second system: an electric chiller (CHILLER-TYPE
// AIR-COOLED), no free cooling.
int CooledZone(PROJECT &p) { return p.hvacs.at(1).zones.front().ObjectIndex(); }
// The zone's energy for its cooling demand at a cold-per-energy ratio, kWh.
std::string CoolingEnergyAt(const RUVO &store, const int zone, const double ratio) {
  return NumberText(store.Vnum(zone, "Q-DEM-COOL") / 3.6 / ratio);
}

TEST_F(CalculatedCheck, TheExampleAsCalculatedHasNoBreach) {
  for (const Breach &breach : FindBreaches(Actual(), CheckedBuilding::kActual))
    ADD_FAILURE() << BreachLine(breach);
}

// Each injected value is found, on its object and quantity.
TEST_F(CalculatedCheck, EachInjectedBreachIsFoundOnItsObjectAndQuantity) {
  PROJECT &p = Actual();
  RUVO &store = p.ruvo;
  const int wall = FirstWall(p);
  const int zone = FirstZone(p);
  const int pv = p.pvSystems.front().ObjectIndex();
  const int dhw = p.dhwGenerators.front().ObjectIndex();
  const int wind = p.windGenerators.front().ObjectIndex();
  struct Case {
    const char *what;
    int object;
    const char *keyword;
    std::string value;
    std::string object_named; // the start of the breach's object
    const char *quantity;     // the start of its quantity
  } cases[] = {
      {"a wall losing less than nothing", wall, "H-TR", "-5", "WALL [", "H-TR"},
      {"negative equipment energy", zone, "KWH-EQUP", "-29120", "ZONE [", "KWH-EQUP"},
      {"a negative ventilation coefficient", zone, "H-VENT-HEAT",
       "{ 1, 1, 1, 1, 1, -2, 1, 1, 1, 1, 1, 1 }", "ZONE [", "H-VENT-HEAT"},
      // 20 m2 of array can catch at most 20 x 1.367 x 8784 = 240155 kWh a year.
      {"an array beyond the sun", pv, "KWH-DISP", "240200", "PVS [", "KWH-DISP"},
      // 1.5 kW rated all year: 13176 kWh.
      {"a turbine beyond its rating", wind, "KWH-DISP", "13200", "WIND-GENERATOR [", "KWH-DISP"},
      {"a gas boiler at 1000 %", dhw, "HEAT-GEN-EFF", "10", "DHW-GENERATOR [", "HEAT-GEN-EFF"},
      {"a radiator system giving 20 times its gas", zone, "KWH-HEAT",
       NumberText(store.Vnum(zone, "Q-DEM-HEAT") / 3.6 / 20), "HVAC-SYSTEM [", "Q-DEM-HEAT"},
      {"a negative audit figure", p.generalIndex, "KWH-LI", "-1", "GENERAL [", "KWH-LI"},
      // A vapour-compression chiller gives at most 12 units of cold per unit
      // of electricity, the reading's bound of its kind.
      {"a chiller giving 12.5 times its electricity", CooledZone(p), "KWH-COOL",
       CoolingEnergyAt(store, CooledZone(p), 12.5), "HVAC-SYSTEM [", "Q-DEM-COOL"},
  };
  for (const Case &c : cases) {
    const std::string before = store.Vtext(c.object, c.keyword);
    store.ModKey(c.object, c.keyword, c.value);
    const Breaches found = FindBreaches(p, CheckedBuilding::kActual);
    bool named = false;
    for (const Breach &breach : found)
      named = named || (breach.object.rfind(c.object_named, 0) == 0 &&
                        breach.quantity.rfind(c.quantity, 0) == 0);
    EXPECT_TRUE(named) << c.what << ": " << found.size() << " breaches"
                       << (found.empty() ? "" : ", the first " + BreachLine(found.front()));
    store.ModKey(c.object, c.keyword, before);
    EXPECT_TRUE(FindBreaches(p, CheckedBuilding::kActual).empty()) << c.what << " restored";
  }
}

// The values at their bounds are no breach: a hot-water burner and a chiller
// at the reading's bounds by kind, an array just below the sun.
TEST_F(CalculatedCheck, ValuesAtTheirBoundsPass) {
  PROJECT &p = Actual();
  RUVO &store = p.ruvo;
  const int pv = p.pvSystems.front().ObjectIndex();
  const int dhw = p.dhwGenerators.front().ObjectIndex();
  store.ModKey(pv, "KWH-DISP", "240100");
  store.ModKey(dhw, "HEAT-GEN-EFF", "1.11");
  store.ModKey(FirstWall(p), "H-TR", "0");
  store.ModKey(CooledZone(p), "KWH-COOL", CoolingEnergyAt(store, CooledZone(p), 11.99));
  for (const Breach &breach : FindBreaches(p, CheckedBuilding::kActual))
    ADD_FAILURE() << BreachLine(breach);
}

// The stop: exit code 1 naming the object, the quantity and the keywords,
// and no document of the run written; without the breach the same step
// writes them.
TEST_F(CalculatedCheck, ABreachStopsTheRunBeforeAnyDocument) {
  PROJECT &p = Actual();
  p.ruvo.ModKey(FirstWall(p), "H-TR", "-5");
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        CheckCalculatedBuilding(Actual(), CheckedBuilding::kActual);
        driver->WriteActualReports();
      },
      ::testing::ExitedWithCode(1), "WALL \\[.*\\] H-TR is -5 W/K.*PSI and L");
  EXPECT_TRUE(Documents().empty()) << Documents().front();
  p.ruvo.ModKey(FirstWall(p), "H-TR", "1");
  CheckCalculatedBuilding(Actual(), CheckedBuilding::kActual);
  driver->WriteActualReports();
  EXPECT_FALSE(Documents().empty());
}

// Every breach is listed, each on a line of its own, never "(N more)"; one
// breach stays on the stop's line.
TEST(BreachStop, EveryBreachHasALineOfItsOwn) {
  const Breach wall{"WALL [South]", "H-TR", "is -5 W/K", "below 0", "its AREA"};
  const Breach zone{"ZONE [Office]", "KWH-EQUP", "is -3 kWh", "below 0", "its ACTIVITY"};
  const struct {
    const char *what;
    Breaches found;
    CheckedBuilding building;
    std::string text;
  } cases[] = {
      {"one breach",
       {wall},
       CheckedBuilding::kActual,
       "ERROR: The calculation of the building gives a value that no building can have: WALL "
       "[South] H-TR is -5 W/K, below 0; it comes from its AREA. Check those inputs; no report "
       "of the run is written."},
      {"two breaches",
       {wall, zone},
       CheckedBuilding::kActual,
       "ERROR: The calculation of the building gives a value that no building can have, 2 in "
       "all:\n  WALL [South] H-TR is -5 W/K, below 0; it comes from its AREA.\n  ZONE [Office] "
       "KWH-EQUP is -3 kWh, below 0; it comes from its ACTIVITY.\nCheck those inputs; no report "
       "of the run is written."},
      {"two breaches of a generated building",
       {zone, wall},
       CheckedBuilding::kReference2017,
       "ERROR: The calculation of the 2017 reference building gives a value that no building "
       "can have, 2 in all:\n  ZONE [Office] KWH-EQUP is -3 kWh, below 0; it comes from its "
       "ACTIVITY.\n  WALL [South] H-TR is -5 W/K, below 0; it comes from its AREA.\nThe engine "
       "generated this building from the input: this is a fault of the engine, not of the "
       "input; no report of the run is written."},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BreachStopText(c.found, c.building), c.text) << c.what;
}

// Two breaches of the calculated example: both in the stop, none written.
TEST_F(CalculatedCheck, TwoBreachesAreBothNamed) {
  PROJECT &p = Actual();
  p.ruvo.ModKey(FirstWall(p), "H-TR", "-5");
  p.ruvo.ModKey(FirstZone(p), "KWH-EQUP", "-29120");
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        CheckCalculatedBuilding(Actual(), CheckedBuilding::kActual);
        driver->WriteActualReports();
      },
      ::testing::ExitedWithCode(1),
      "2 in all:\n  WALL \\[[^\n]*\\] H-TR is -5 W/K[^\n]*\n  ZONE \\[[^\n]*\\] KWH-EQUP is "
      "-29120");
  EXPECT_TRUE(Documents().empty()) << Documents().front();
}

// A breach of a generated building is named as the engine's own fault.
TEST_F(CalculatedCheck, ABreachOfAGeneratedBuildingIsTheEnginesFault) {
  PROJECT &p = Actual();
  p.ruvo.ModKey(FirstZone(p), "KWH-LI", "-3");
  EXPECT_EXIT((ConsoleOnStderr(), CheckCalculatedBuilding(p, CheckedBuilding::kReference2017)),
              ::testing::ExitedWithCode(1), "2017 reference building.*fault of the engine");
}

} // namespace
