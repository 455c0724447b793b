// Solar radiation on the collector plane, solar thermal heat for the hot-water
// generator, photovoltaic and wind electricity, on the sample installation.
// Expected values are worked from the method with the sample library values
// (south at 30 degrees: 130.2, 192.6, 301.6, 430.3, 527.3, 532.1, 519.8,
// 462.4, 360.5, 246.7, 148.7, 101.9 MJ/m2, total 3954.1).
#include <cmath>
#include <limits>

#include "energy_test_support.h"
#include "hot_water_renewables/wind_generator.h"

namespace {

using energy_test::Head;
using energy_test::Months;
using envelope_test::ExpectStored;
using project_test::Object;

const Months kSouth30 = {130.2, 192.6, 301.6, 430.3, 527.3, 532.1,
                         519.8, 462.4, 360.5, 246.7, 148.7, 101.9};

// The generator's demand, MJ: May without demand, July a small one.
const char *kDemand = "( 900, 800, 700, 600, 0, 500, 36, 400, 500, 600, 700, 800 )";

// A keyword of the test comes first: the store keeps the first of two.
std::string Generator(const std::string &keywords) {
  return Object("Heater", "DHW-GENERATOR",
                keywords +
                    "   ACTIVATED = YES\n   STORE-SYSTEM = YES\n   AREA-SERVED = 400\n"
                    "   SC-ACTUAL-RATIO = 0.8\n   Q-DEM-TOT = " +
                    std::string(kDemand) + "\n");
}

// A 4 m2 collector with its parameters given: U = 4 + 0.01 x 40 + 6 / 4 =
// 5.9 W/m2K, e = 1 - 0.8 x 4 x 4 / 1600 = 0.992; store by default 50 x 4 =
// 200 l, fst = (75 x 4 / 200)^0.25; pump 50 + 5 x 4 = 70 W.
std::string Panels(const std::string &keywords = std::string()) {
  return Object("Panels", "SES",
                "   AREA = 4\n   COLLECTOR-PAR-KNOWN = YES\n   SIGMA-ZERO = 0.8\n   A1 = 4\n"
                "   A2 = 0.01\n   IAM = 0.95\n   U-LOOP-P-KNOWN = YES\n   U-LOOP-P = 6\n"
                "   HEAT-EXCHANGE = YES\n   HEAT-EXCH-LOSS-KNOWN = YES\n   HEAT-EXCH-LOSS = 1600\n"
                "   STORE-INSULAT-TYPE = FACTORY-INSULATED\n   STORE-INSULAT-THICK = 50\n"
                "   PIPE-INSULAT = INSULATED\n" +
                    keywords);
}

class RenewablesTest : public energy_test::EnergyTest {
protected:
  SES &Solar(PROJECT &project) { return project.dhwGenerators.at(0).solarSystems.at(0); }
  void CalcSolar(PROJECT &project) { Solar(project).Calc(defaults, tables, project.ruvo); }
  void SetRatio(PROJECT &project, const double ratio) {
    Set(project, "Checks", "SC-ACTUAL-RATIO", NumberText(ratio));
  }
};

// Pump electricity, kWh: 70 W x 2000 h shared by the months' mean irradiance.
const Months kPump = {4.53006, 7.41913, 10.4936, 15.4705, 18.3464, 19.1305,
                      18.0854, 16.0883, 12.961,  8.58345, 5.34619, 3.54541};

TEST_F(RenewablesTest, SolarMonthsWorkedFromTheCorrelation) {
  PROJECT project;
  Build(project, Head() + Generator("") + Panels());
  CalcSolar(project);
  ExpectList(project, "Panels", "Q-RAD-M", kSouth30);
  ExpectStored(Num(project, "Panels", "Q-RAD"), 3954.1, "Q-RAD");
  EXPECT_EQ(Num(project, "Panels", "SES-STORE-VOL"), 200);
  EXPECT_EQ(Num(project, "Panels", "AREA-SERVED"), 400);
  ExpectList(project, "Panels", "KWH-SES-AUX-M", kPump);
  // January: X = 6.5619, Y = 0.436268, f = 0.0550565, Qs = 13.7641 kWh; the
  // separate store (factor 0.005 + 0.55 / 54, loss (0.01 x 400)^(1/3) x factor
  // x 365 / 12 x 200^(2/3) = 25.0749 kWh a month) takes Qs x 25.0749 / 250
  // and the pipes 5 %; x 3.6 x 0.8. May has no demand; June's f 1.05556 is
  // capped to the demand; July's capped 10 kWh goes in store losses; December's
  // f -0.016 gives nothing.
  ExpectList(
      project, "Panels", "Q-SES-HW-M",
      {33.6827, 146.955, 259.363, 332.422, 0, 307.784, 0, 231.784, 265.6, 200.477, 79.2174, 0});
  EXPECT_EQ(Num(project, "Heater", "STORE-VOL-SES"), 0); // a separate store
}

TEST_F(RenewablesTest, SolarWithoutPumpOrActiveGenerator) {
  struct Case {
    const char *generator;
    const char *panels;
    bool pump;
    bool heat;
  } cases[] = {
      {"", "   SES-CIRC-SYS = THERMOSIPHON\n", false, true},
      {"   ACTIVATED = NO\n", "", false, false},
  };
  for (const Case &c : cases) {
    PROJECT project;
    Build(project, Head() + Generator(c.generator) + Panels(c.panels));
    CalcSolar(project);
    const std::deque<double> pump = List(project, "Panels", "KWH-SES-AUX-M");
    const std::deque<double> heat = List(project, "Panels", "Q-SES-HW-M");
    EXPECT_EQ(pump[5] > 0, c.pump) << c.generator << c.panels;
    EXPECT_EQ(heat[0] > 0, c.heat) << c.generator << c.panels;
    if (c.heat)
      ExpectStored(heat[1], 146.955, "February heat with a thermosiphon loop");
  }
}

TEST_F(RenewablesTest, StoreInTheGeneratorGrowsItsSolarVolumeEachCalculation) {
  PROJECT project;
  Build(project, Head() + Generator("   STORE-VOL-SES = 30\n") +
                     Panels("   MULTIPLIER = 2\n   SES-PRE-HEAT-TYPE = Combined cylinder\n"
                            "   SES-STORE-VOL = 120\n"));
  CalcSolar(project);
  EXPECT_EQ(Num(project, "Heater", "STORE-VOL-SES"), 30 + 2 * 120);
  EXPECT_EQ(Num(project, "Panels", "SES-STORE-VOL"), 120);
  CalcSolar(project);
  EXPECT_EQ(Num(project, "Heater", "STORE-VOL-SES"), 30 + 2 * 2 * 120);
  // No separate store: June's capped demand less 5 % pipes is not charged,
  // 500 / 3.6 x 3.6 x 0.8 = 400 MJ.
  ExpectStored(List(project, "Panels", "Q-SES-HW-M")[5], 400, "June");
}

TEST_F(RenewablesTest, StoreInAGeneratorWithoutOneBecomesASeparateCylinder) {
  PROJECT project;
  Build(project, Head() + Generator("   STORE-SYSTEM = NO\n   STORE-VOL-SES = 30\n") +
                     Panels("   SES-PRE-HEAT-TYPE = Combined cylinder\n"));
  runlog::os.str("");
  CalcSolar(project);
  EXPECT_EQ(Log(), "\nWARNING: Storage for SES Panels was changed to \"Separate solar cylinder\" "
                   "as the HW system Heater has no storage.\n");
  EXPECT_NE(LogFile().find("WARNING: Storage for SES Panels"), std::string::npos);
  EXPECT_EQ(Word(project, "Panels", "SES-PRE-HEAT-TYPE"), "Separate solar cylinder");
  EXPECT_EQ(Num(project, "Heater", "STORE-VOL-SES"), 30);
  // The separate store's losses apply as in the worked months.
  ExpectStored(List(project, "Panels", "Q-SES-HW-M")[0], 33.6827, "January");
}

TEST_F(RenewablesTest, RadiationTotalKeepsTheUnroundedMonths) {
  PROJECT project;
  Build(project, Head() + Generator("") + Panels());
  // Months of 1/3 MJ/m2 (south, row 5, at 30 degrees) are written as
  // 0.333333; their total is 4, not 3.99999.
  for (int m = 1; m <= 12; ++m)
    tables.ValueMod("tSES_RAD_DUB_" + std::string(m < 10 ? "0" : "") + std::to_string(m), 5, 3,
                    1.0 / 3.0);
  Solar(project).fQ_RAD(defaults, tables, project.ruvo);
  EXPECT_EQ(Text(project, "Panels", "Q-RAD"), "4");
  // Names that no table has: every month the missing value.
  for (int m = 1; m <= 12; ++m)
    tables.TValueMod(12, 1, m, "tNoSuchRadiation");
  Solar(project).fQ_RAD(defaults, tables, project.ruvo);
  ExpectList(project, "Panels", "Q-RAD-M", energy_test::Flat(-5555));
  EXPECT_EQ(Num(project, "Panels", "Q-RAD"), 12 * -5555);
}

TEST_F(RenewablesTest, PhotovoltaicElectricity) {
  struct Case {
    const char *keywords;
    double ratio;
    double peak;
    double mj;
  } cases[] = {
      // 0.15 kW/m2 x 10 m2; x 0.8 overshading x 0.75 performance x 0.8 share.
      {"   AREA = 10\n   OVERSHADE-TYPE = Modest\n", 0.8, 1.5, 0.72 * 3954.1},
      // Given peak 2 kW: 2 x 0.8 x 0.75 = 1.2 MJ per MJ/m2.
      {"   AREA = 10\n   KW-PK = 2\n   OVERSHADE-TYPE = Modest\n", 1, 2, 1.2 * 3954.1},
      {"   AREA = 0\n", 1, 0, 0},
  };
  for (const Case &c : cases) {
    PROJECT project;
    Build(project, Head() + Object("Roof array", "PVS", c.keywords));
    SetRatio(project, c.ratio);
    project.pvSystems.at(0).Calc(defaults, tables, project.ruvo);
    ExpectStored(Num(project, "Roof array", "KW-PK"), c.peak, c.keywords);
    ExpectList(project, "Roof array", "Q-RAD-M", kSouth30);
    ExpectStored(Num(project, "Roof array", "Q-DISP"), c.mj, "Q-DISP");
    ExpectStored(Num(project, "Roof array", "KWH-DISP"), c.mj / 3.6, "KWH-DISP");
    ExpectStored(Num(project, "Roof array", "KG-CO2-DISP"), c.mj / 3.6 * 0.295, "KG-CO2-DISP");
    const double january = c.mj / 3954.1 * 130.2;
    ExpectStored(List(project, "Roof array", "Q-DISP-M")[0], january, "January MJ");
    ExpectStored(List(project, "Roof array", "KWH-DISP-M")[0], january / 3.6, "January kWh");
    ExpectStored(List(project, "Roof array", "KG-CO2-DISP-M")[0], january / 3.6 * 0.295,
                 "January kg");
  }
  PROJECT project;
  Build(project, Head() + Object("Roof array", "PVS", "   AREA = 10\n   KW-PK = 2\n"));
  project.pvSystems.at(0).Calc(defaults, tables, project.ruvo);
  EXPECT_EQ(Text(project, "Roof array", "KW-PK"), "2");
}

// A 50 m2 rotor at 20 m on low vegetation (z0 0.05 m, kr 0.19), Dublin winds,
// energy pattern factor 1.90986, 0.8 of the building with actual services.
TEST_F(RenewablesTest, WindElectricityBySize) {
  struct Case {
    const char *power;
    Months efficiency;
    double kwh;
  } cases[] = {
      {"50", {0.16, 0.16, 0.16, 0.19, 0.19, 0.23, 0.23, 0.23, 0.19, 0.16, 0.16, 0.16}, 14649.4143},
      {"49.9", {0.07, 0.07, 0.07, 0.09, 0.09, 0.1, 0.1, 0.1, 0.09, 0.07, 0.07, 0.07}, 6514.2729},
  };
  for (const Case &c : cases) {
    PROJECT project;
    Build(project, Head() + Object("Turbine", "WIND-GENERATOR",
                                   "   AREA = 50\n   HUB-HEIGHT = 20\n   POWER = " +
                                       std::string(c.power) + "\n"));
    SetRatio(project, 0.8);
    project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
    // 6 x 0.19 x ln(400) = 6.83027 m/s; 1.225 x 0.5 x v^3 x 1.90986 W/m2.
    ExpectStored(List(project, "Turbine", "SPEED-CORR-M")[0], 6.83027, "January speed");
    ExpectStored(List(project, "Turbine", "AVG-POWER-DENS-M")[0], 372.753, "January density");
    ExpectList(project, "Turbine", "EFF-M", c.efficiency);
    ExpectStored(Num(project, "Turbine", "KWH-DISP"), c.kwh, c.power);
    ExpectStored(Num(project, "Turbine", "KG-CO2-DISP"), c.kwh * 0.295, c.power);
  }
  // January of the large one: 372.753 x 50 x 0.16 / 1000 x 744 h x 0.8.
  PROJECT project;
  Build(project, Head() + Object("Turbine", "WIND-GENERATOR",
                                 "   AREA = 50\n   HUB-HEIGHT = 20\n   POWER = 50\n"));
  SetRatio(project, 0.8);
  project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
  ExpectStored(List(project, "Turbine", "KWH-DISP-M")[0], 1774.90, "January kWh");
  ExpectStored(List(project, "Turbine", "KG-CO2-DISP-M")[0], 1774.90 * 0.295, "January kg");
}

TEST_F(RenewablesTest, WindHubAtOrBelowTheRoughnessGivesNoWind) {
  for (const char *height : {"0.05", "0.01", "0"}) {
    PROJECT project;
    Build(project, Head() + Object("Turbine", "WIND-GENERATOR",
                                   "   AREA = 50\n   HUB-HEIGHT = " + std::string(height) +
                                       "\n   POWER = 50\n"));
    SetRatio(project, 1);
    project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
    ExpectList(project, "Turbine", "SPEED-CORR-M", Months{});
    ExpectList(project, "Turbine", "EFF-M", Months{}); // the first row
    EXPECT_EQ(Num(project, "Turbine", "KWH-DISP"), 0) << height;
  }
  EXPECT_EQ(HubWindSpeed(6, 0.19, 0, 20), 0);
  EXPECT_EQ(HubWindSpeed(6, 0.19, -1, 20), 0);
}

TEST(WindEfficiencyRow, SpeedBoundariesTakeTheHigherRow) {
  const double below3 = std::nextafter(3.0, 0.0);
  const double below9 = std::nextafter(9.0, 0.0);
  const struct {
    double speed;
    int row;
  } cases[] = {{0, 1},    {below3, 1},
               {3, 2},    {3.5, 2},
               {4, 3},    {5, 4},
               {6, 5},    {7, 6},
               {8, 7},    {below9, 7},
               {9, 8},    {25, 8},
               {-0.1, 8}, {std::numeric_limits<double>::quiet_NaN(), 8}};
  for (const auto &c : cases)
    EXPECT_EQ(WindEfficiencyRow(c.speed), c.row) << c.speed;
}

TEST_F(RenewablesTest, WindWithoutGeneralTakesTheDublinTables) {
  PROJECT project;
  Build(project, Object("Checks", "COMPLIANCE", "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n") +
                     Object("Turbine", "WIND-GENERATOR",
                            "   AREA = 50\n   HUB-HEIGHT = 20\n   POWER = 50\n") +
                     Object("Project", "GENERAL",
                            "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n"));
  ASSERT_EQ(project.windGenerators.at(0).GeneralIndex(), -1);
  SetRatio(project, 0.8);
  project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
  ExpectStored(Num(project, "Turbine", "KWH-DISP"), 14649.4143, "KWH-DISP");
}

TEST_F(RenewablesTest, MissingHeaderObjectsStopNamingTheRecord) {
  const std::string compliance =
      Object("Checks", "COMPLIANCE", "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n");
  const std::string general = Object(
      "Project", "GENERAL", "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n");
  const std::string array = Object("Roof array", "PVS", "   AREA = 10\n");
  const std::string turbine = Object("Turbine", "WIND-GENERATOR", "   AREA = 50\n");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        PROJECT project;
        Build(project, compliance + array + general);
        project.pvSystems.at(0).Calc(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1), "ERROR: PVS \\[Roof array\\] comes before any GENERAL object");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        PROJECT project;
        Build(project, general + turbine + compliance);
        project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1),
      "ERROR: WIND-GENERATOR \\[Turbine\\] comes before any COMPLIANCE object");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        PROJECT project;
        Build(project, general + array + compliance);
        project.pvSystems.at(0).Calc(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1), "ERROR: PVS \\[Roof array\\] comes before any COMPLIANCE object");
}

// The example building: a 20 m2 monocrystalline array, 0.15 x 20 = 3 kW, no
// overshading, moderately ventilated (0.75); a 3.1 m2 turbine of 1.5 kW at 12 m
// in suburban terrain (z0 0.3 m, kr 0.21539): 3.3 to 4.8 m/s, efficiency 0.1
// of the small column in both rows.
TEST_F(RenewablesTest, ExampleBuildingArrayAndTurbine) {
  PROJECT project;
  Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
  Calc(project);
  ASSERT_EQ(Num(project, "Compliance", "SC-ACTUAL-RATIO"), 1);
  ExpectStored(Num(project, "Roof PV array", "KW-PK"), 3, "KW-PK");
  ExpectStored(Num(project, "Roof PV array", "KWH-DISP"), 3 * 3954.1 * 0.75 / 3.6, "PV kWh");
  ExpectList(project, "Roof wind turbine", "EFF-M",
             {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
  ExpectStored(List(project, "Roof wind turbine", "SPEED-CORR-M")[6], 3.3371, "July speed");
  ExpectStored(Num(project, "Roof wind turbine", "KWH-DISP"), 219.5308, "wind kWh");
}

// Every default and table the steps read, in the shape they index; every
// keyword they write declared as a result, with no limits.
TEST_F(RenewablesTest, SampleDataHoldsWhatTheStepsRead) {
  for (const char *name : {"dSES_A2_DEFAULT",
                           "dSES_U_LOOP_1",
                           "dSES_U_LOOP_2",
                           "dSES_U_LOOP_3",
                           "dSES_SIGMA_LOOP",
                           "dSES_TEMP_REF_1",
                           "dSES_TEMP_REF_2",
                           "dSES_TEMP_REF_3",
                           "dSES_TEMP_REF_4",
                           "dSES_HW_TEMP",
                           "dSES_SES_VOL_1",
                           "dSES_VOL_REF",
                           "dSES_PUMP_POWER_1",
                           "dSES_PUMP_POWER_2",
                           "dSES_PUMP_TIME",
                           "DHW_4",
                           "DHW_10",
                           "DHW_11",
                           "DHW_12",
                           "DHW_13",
                           "DHW_14",
                           "DHW_15",
                           "dPVS_IREF",
                           "dWind_size",
                           "dWind_airdens"})
    EXPECT_NE(Default(name), -5555) << name;
  const struct {
    std::string table;
    int rows;
    int columns;
  } shapes[] = {{"tSES_SIGMA_ZERO_DEFAULT", 1, 3},
                {"T102_SES_A1", 1, 3},
                {"T102_SES_IAM", 1, 3},
                {"T102_SES_CORREL_FACTORS", 1, 6},
                {"T102_SES_PIPE_LOSSES", 1, 2},
                {"T102_PVS_PEAK", 1, 4},
                {"tPVS_OVERSHADE", 4, 4},
                {"tPVS_PERFORM", 3, 4},
                {"tWind_Vgen_DUB", 1, 12},
                {"tWind_EPF_DUB", 1, 12},
                {"tWind_EFF", 8, 2},
                {"tTerrainFactorKR", 1, 5},
                {"tRoughnessZo", 1, 5},
                {"tDHW_TEMP", 1, 2}};
  for (const auto &s : shapes) {
    EXPECT_NE(Cell(s.table, s.rows, s.columns), -5555) << s.table;
    EXPECT_EQ(Cell(s.table, s.rows + 1, 1), -5555) << s.table;
  }
  // The radiation names of the one weather: a table of eight orientations by
  // seven inclinations each month.
  for (int m = 1; m <= 12; ++m) {
    const std::string name = tables.TValue(12, 1, m);
    EXPECT_NE(Cell(name, 8, 7), -5555) << name;
    EXPECT_EQ(Cell(name, 9, 1), -5555) << name;
  }
  EXPECT_EQ(tables.TValue(12, 2, 1), "-5555"); // one weather, one row

  PROJECT project;
  Build(project, Head() + Generator("") + Panels() + Object("Roof array", "PVS", "   AREA = 1\n") +
                     Object("Turbine", "WIND-GENERATOR", "   AREA = 1\n"));
  const struct {
    const char *object;
    std::vector<std::pair<const char *, int>> keywords;
  } written[] = {
      {"Panels",
       {{"Q-RAD-M", 5}, {"Q-RAD", 1}, {"AREA-SERVED", 1}, {"KWH-SES-AUX-M", 5}, {"Q-SES-HW-M", 5}}},
      {"Roof array",
       {{"Q-RAD-M", 5},
        {"Q-RAD", 1},
        {"Q-DISP-M", 5},
        {"Q-DISP", 1},
        {"KWH-DISP-M", 5},
        {"KG-CO2-DISP-M", 5},
        {"KWH-DISP", 1},
        {"KG-CO2-DISP", 1}}},
      {"Turbine",
       {{"SPEED-CORR-M", 5},
        {"AVG-POWER-DENS-M", 5},
        {"EFF-M", 5},
        {"KWH-DISP-M", 5},
        {"KWH-DISP", 1},
        {"KG-CO2-DISP-M", 5},
        {"KG-CO2-DISP", 1}}},
  };
  for (const auto &w : written) {
    const BObject &object = project.ruvo.ObjectAt(Index(project, w.object));
    for (const auto &[keyword, type] : w.keywords) {
      SCOPED_TRACE(std::string(w.object) + " " + keyword);
      const std::vector<int> &rows = project.ruvo.KeywordRows(object, keyword);
      ASSERT_EQ(rows.size(), 1u);
      const Propiedad &declared =
          project.ruvo.ClassOf(object)->props[static_cast<std::size_t>(rows[0])];
      EXPECT_EQ(declared.type, type);
      for (const double limit : {declared.emin, declared.emax, declared.wmin, declared.wmax})
        EXPECT_EQ(limit, -6666);
    }
  }
}

} // namespace
