// Pump, hot-water and auxiliary energy of a zone and the system's auxiliary
// sums, on the sample installation: each step after a whole calculation of a
// small building, its inputs then set to the values a case needs.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Twelve;
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

// A list whose February value differs from the others.
std::string WithFebruary(const double others, const double february) {
  double values[12];
  for (double &v : values)
    v = others;
  values[1] = february;
  return NumberListText(values);
}

class ZoneAuxiliaryTest : public EnvelopeTest {
protected:
  // One zone "Hall" of 100 m2 on the head's radiator system, calculated once.
  void Prepare(PROJECT &project, const std::string &zoneKeywords = "",
               const std::string &generalKeywords = "") {
    Build(project, Head(generalKeywords) + Zone("Hall", zoneKeywords));
    Calc(project);
    hall = Index(project, "Hall");
    system = Index(project, "System");
  }
  void Set(PROJECT &project, const int object, const char *keyword, const std::string &text) {
    project.ruvo.ModKey(object, keyword, text);
  }
  ZONE &Record(PROJECT &project) { return project.hvacs.at(0).zones.at(0); }
  void Pumps(PROJECT &project) { Record(project).fQ_AUX(defaults, tables, project.ruvo); }
  void HotWater(PROJECT &project) { Record(project).fQ_DHW(defaults, tables, project.ruvo); }
  void Auxiliary(PROJECT &project) { Record(project).fAUX_ENERGY(defaults, tables, project.ruvo); }

  int hall = 0;
  int system = 0;
};

// ------------------------------------------------------------ pump energy

// Pump power W/m2 (sample tables) over the hours, W x h to kWh per m2: the
// system hours (100) for a type that cools, the heating hours (200) otherwise.
TEST_F(ZoneAuxiliaryTest, PumpEnergyByBuildingKindStrategyAndPumps) {
  const struct {
    const char *what, *type, *general, *speed, *control, *reheat;
    int strategy;
    double metering, perHour; // kWh/m2 per operating hour
  } cases[] = {
      // the user's building: constant speed by pump type, row 4 of tVRP_Type
      {"radiators", "Central heating using water: radiators", "", "NO", "PUMP-PRESSURE", "NO", 1, 1,
       0.6 / 1000 * 200},
      {"metered", "Central heating using water: radiators", "", "NO", "PUMP-PRESSURE", "NO", 1, 0.5,
       0.3 / 1000 * 200},
      {"unheated still pumps", "Central heating using water: radiators", "", "NO", "PUMP-PRESSURE",
       "NO", 4, 1, 0.6 / 1000 * 200},
      {"strategy 0", "Central heating using water: radiators", "", "NO", "PUMP-PRESSURE", "NO", 0,
       1, 0},
      {"strategy 7", "Central heating using water: radiators", "", "NO", "PUMP-PRESSURE", "NO", 7,
       1, 0},
      {"VAV, variable speed on both circuits, system pressure", "Single-duct VAV", "",
       "HEATING-AND-COOLING", "SYSTEM-PRESSURE", "NO", 3, 1, 1.2 / 1000 * 100},
      {"heating circuit, several sensors", "Central heating using water: radiators", "", "HEATING",
       "MULTIPLE-SENSORS", "NO", 1, 1, 0.3 / 1000 * 200},
      {"a type without pump energy (tSYS_AUX 0)", "Flued radiant heater", "", "HEATING",
       "PUMP-PRESSURE", "NO", 1, 1, 0},
      // the 2017 reference building: tNot_Pump_power, row 2 with terminal reheat
      {"2017 reference", "Central heating using water: radiators",
       "   ACT-NOT = NOT\n   NOT-CASE = 5\n", "NO", "PUMP-PRESSURE", "NO", 1, 0.5,
       0.3 / 1000 * 200},
      {"2017 reference with terminal reheat", "Single-duct VAV",
       "   ACT-NOT = NOT\n   NOT-CASE = 5\n", "NO", "PUMP-PRESSURE", "YES", 3, 1, 1.8 / 1000 * 100},
      {"2017 reference unheated", "Central heating using water: radiators",
       "   ACT-NOT = NOT\n   NOT-CASE = 5\n", "NO", "PUMP-PRESSURE", "NO", 4, 1, 0},
      // the rating's buildings: rows 11 and 12 of Not_HVAC_Eff, no metering
      {"rating, heated", "Central heating using water: radiators",
       "   ACT-NOT = NOT\n   NOT-CASE = 3\n", "NO", "PUMP-PRESSURE", "NO", 2, 0.5,
       0.6 / 1000 * 200},
      {"rating, air-conditioned", "Single-duct VAV", "   ACT-NOT = NOT\n   NOT-CASE = 3\n", "NO",
       "PUMP-PRESSURE", "NO", 3, 0.5, 1.2 / 1000 * 100},
      {"rating, unheated", "Central heating using water: radiators",
       "   ACT-NOT = NOT\n   NOT-CASE = 3\n", "NO", "PUMP-PRESSURE", "NO", 4, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    const bool generated = std::string(c.general).find("NOT-CASE = 5") != std::string::npos;
    Prepare(project, generated ? "   NOT-CASE = 5\n" : "   NOT-CASE = 3\n", c.general);
    Set(project, system, "TYPE", c.type);
    Set(project, system, "VARIABLE-SPEED-PUMP", c.speed);
    Set(project, system, "VARIABLE-SPEED-PUMP-TYPE", c.control);
    Set(project, system, "METERING", NumberText(c.metering));
    Set(project, hall, "TERMINAL-REHEAT-NOT", c.reheat);
    Set(project, hall, "SERVICE-STRATEGY", std::to_string(c.strategy));
    Set(project, hall, "SYS-T-HOURS", Twelve(100));
    Set(project, hall, "SYS-HEAT-T-HOURS", Twelve(200));
    Pumps(project);
    for (const double value : List(project, "Hall", "KWH-PUMP-AUX-M"))
      ExpectStored(value, c.perHour, "KWH-PUMP-AUX-M");
  }
}

// ------------------------------------------------------------ hot water

// Q-DHW = DHW x AREA x 4.18e-3 MJ/(kg K) x (60 - 10) K; the distribution
// loss only for a pipe run longer than DHW_1.
TEST_F(ZoneAuxiliaryTest, HotWaterDemandAndPipeLoss) {
  PROJECT project;
  Prepare(project);
  const double threshold = Default("DHW_1");
  const struct {
    const char *what;
    double use, pipe, lossFraction;
  } cases[] = {
      {"no hot water", 0, threshold + 10, 0},
      {"pipe as long as the threshold", 2, threshold, 0},
      {"longer pipe", 2, threshold + 0.5, Default("DHW_2")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Set(project, hall, "DHW", Twelve(c.use));
    Set(project, hall, "DHW-PIPE-LEN", NumberText(c.pipe));
    HotWater(project);
    const double demand = c.use * 100 * 4.18e-3 * 50;
    EXPECT_EQ(Text(project, "Hall", "Q-DHW"), Twelve(demand));
    EXPECT_EQ(Text(project, "Hall", "Q-DHW-CORR"), Text(project, "Hall", "Q-DHW"));
    EXPECT_EQ(Text(project, "Hall", "DHW-DIST-LOSS"), Twelve(c.lossFraction * demand));
  }
}

// A monthly list shorter than twelve values stops with the store's message.
TEST_F(ZoneAuxiliaryTest, ShortMonthlyListsStop) {
  const struct {
    const char *keyword;
    int step; // 0 hot water, 1 pumps, 2 auxiliary
  } cases[] = {{"DHW", 0}, {"SYS-HEAT-T-HOURS", 1}, {"SYS-T-HOURS", 2}, {"KWH-PUMP-AUX-M", 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          PROJECT project;
          Prepare(project);
          Set(project, hall, c.keyword, "{ 1, 2, 3, 4, 5 }");
          if (c.step == 0)
            HotWater(project);
          else if (c.step == 1)
            Pumps(project);
          else
            Auxiliary(project);
        },
        testing::ExitedWithCode(1),
        Literal("[Hall] " + std::string(c.keyword) + " has not 5 values in the list"));
  }
}

// ------------------------------------------------------------ auxiliary energy

// The peak loads read February (element 1) of each list; the peak factor is
// the time constant over the heating hours, within its limits, and the lower
// limit without heating hours.
TEST_F(ZoneAuxiliaryTest, PeakLoadsReadFebruaryAndThePeakFactorIsLimited) {
  const double low = Default("dAux_PRF_Min"), high = Default("dAux_PRF_Max");
  const struct {
    const char *what;
    double start, end, tau, factor;
  } cases[] = {
      {"within the limits", 8, 18, 10 * (low + high) / 2, (low + high) / 2},
      {"above the upper limit", 8, 18, 10 * high * 3, high},
      {"below the lower limit", 8, 18, 10 * low / 4, low},
      {"no heating hours", 18, 18, 100, low},
      {"end before start", 18, 8, 100, low},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Prepare(project);
    Set(project, hall, "HEAT-SET-POINT", WithFebruary(30, 20));
    Set(project, hall, "H-TR", "50");
    Set(project, hall, "H-VENT-HEAT", WithFebruary(99, 30));
    Set(project, hall, "H-INF-HEAT", WithFebruary(99, 20));
    Set(project, hall, "SYS-HEAT-T-START", WithFebruary(0, c.start));
    Set(project, hall, "SYS-HEAT-T-END", WithFebruary(0, c.end));
    Set(project, hall, "TAU-HEAT", WithFebruary(1, c.tau));
    Auxiliary(project);
    const double dT = 20 - Default("dAux_Min_Heat_Temp");
    ExpectStored(Num(project, "Hall", "AE-PFL"), dT * 50 / 100, "AE-PFL");
    ExpectStored(Num(project, "Hall", "AE-PVL"), dT * 30 / 100, "AE-PVL");
    ExpectStored(Num(project, "Hall", "AE-PIL"), dT * 20 / 100, "AE-PIL");
    ExpectStored(Num(project, "Hall", "AE-PRF"), c.factor, "AE-PRF");
    ExpectStored(Num(project, "Hall", "AE-PSH"), dT * 100 / 100 * c.factor, "AE-PSH");
    // Radiators do not cool: the air rate follows the heating load.
    ExpectStored(Num(project, "Hall", "AE-SCR"), dT * c.factor / 9.7728, "AE-SCR");
  }
}

// Fan power of the system type and the run kind, and the fan energy over the
// system hours: a VAV system (tFPStype 3) in the user's building, the rating's
// generated building taking min(FPS1, FPS2), the 2017 reference building in
// mixed mode none, a mechanically ventilated zone without central fans its
// own VENT-SFP.
TEST_F(ZoneAuxiliaryTest, FanPowerOfTheSystemTypeAndRunKind) {
  // Supply air 0.4 and fresh air 0.05 l/(s m2), SFP 2 (system) and 1.5 (zone), SFP-TU 0.5.
  const double scr = 0.4, far = 0.05;
  const struct {
    const char *what, *type, *general, *mixed, *systemSfp;
    double fps;
  } cases[] = {
      {"VAV", "Single-duct VAV", "", "NO", "2", 2 * std::max(scr / 5, far)},
      {"VAV without SFP", "Single-duct VAV", "", "NO", "0", 0},
      {"radiators, mechanical ventilation", "Central heating using water: radiators", "", "NO", "0",
       1.5 * far},
      {"fan coils", "Fan coil systems", "", "NO", "2", 2 * far + 0.5 * scr},
      {"rating, VAV", "Single-duct VAV", "   ACT-NOT = NOT\n   NOT-CASE = 3\n", "NO", "2",
       std::min(1.5 * far + 0.5 * scr, 1.5 * scr)},
      {"2017 reference, mixed mode", "Single-duct VAV", "   ACT-NOT = NOT\n   NOT-CASE = 5\n",
       "YES", "2", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    const bool reference = std::string(c.general).find("NOT-CASE = 5") != std::string::npos;
    Prepare(project, reference ? "   NOT-CASE = 5\n" : "   NOT-CASE = 3\n", c.general);
    Set(project, system, "TYPE", c.type);
    Set(project, system, "SFP", c.systemSfp);
    Set(project, system, "MIXED-MODE", c.mixed);
    Set(project, hall, "TERMINAL-REHEAT-NOT", "NO");
    Set(project, hall, "FRESH-AIR-RATE", "1");
    Set(project, hall, "LIGHT-ILLUM", "1");
    Set(project, hall, "EQUIPMENT-PW", "1");
    Set(project, hall, "Q-V-TYPE", "Mechanical");
    Set(project, hall, "VENT-SFP", "1.5");
    Set(project, hall, "SFP-TU", "0.5");
    // Peak cooling 3.88 W/m2 below the heating one, so AE-SCR is the heating's.
    Set(project, hall, "AE-PIG", "1");
    Set(project, hall, "AE-PLG", "1");
    Set(project, hall, "AE-PSG", "1.88");
    Set(project, hall, "H-TR", NumberText(scr * 9.7728 * 100 / 23 / Default("dAux_PRF_Min")));
    Set(project, hall, "H-VENT-HEAT", Twelve(0));
    Set(project, hall, "H-INF-HEAT", Twelve(0));
    Set(project, hall, "HEAT-SET-POINT", Twelve(20));
    Set(project, hall, "TAU-HEAT", Twelve(0));
    Set(project, hall, "F-CTRL-VENT-DEM", "NONE");
    Set(project, hall, "OA-FLOW-PERS", WithFebruary(0, far * 10));
    Set(project, hall, "OCC-T-HOURS", WithFebruary(0, 10));
    Set(project, hall, "SYS-T-HOURS", Twelve(200));
    Set(project, hall, "KWH-PUMP-AUX-M", Twelve(0));
    Auxiliary(project);
    ExpectStored(Num(project, "Hall", "AE-PSC"), 3.88, "AE-PSC");
    ExpectStored(Num(project, "Hall", "AE-SCR"), scr, "AE-SCR");
    ExpectStored(Num(project, "Hall", "AE-FAR"), far, "AE-FAR");
    ExpectStored(Num(project, "Hall", "AE-FPS"), c.fps, "AE-FPS");
    if (std::string(c.general).find("NOT-CASE = 3") == std::string::npos) {
      // Full rules: the fan power over the system hours.
      for (const double fan : List(project, "Hall", "AE-FAN"))
        ExpectStored(fan, c.fps * 200 / 1000, "AE-FAN");
    } else {
      // The rating's building: VENT-SFP over the outdoor-air rates.
      const std::deque<double> fans = List(project, "Hall", "AE-FAN");
      ExpectStored(fans[1], 1.5 * far * 10 / 1000, "AE-FAN February");
      ExpectStored(fans[0], 0, "AE-FAN January");
    }
  }
}

// The rating's generated zone of strategy 3 takes the larger of pump and fan
// energy each month, the others their sum; destratification adds
// dDESTRAT_AUX / 3.6 less the collectors' fan energy, never below 0.
TEST_F(ZoneAuxiliaryTest, MonthlyTotalsOfPumpsFansAndDestratification) {
  const double fan = 1.5 * 0.02 / 1000; // VENT-SFP x OA-FLOW-PERS / 1000
  for (const int strategy : {3, 2}) {
    SCOPED_TRACE(strategy);
    PROJECT project;
    Prepare(project, "   NOT-CASE = 3\n", "   ACT-NOT = NOT\n   NOT-CASE = 3\n");
    Set(project, hall, "SERVICE-STRATEGY", std::to_string(strategy));
    Set(project, hall, "Q-V-TYPE", "Mechanical");
    Set(project, hall, "VENT-SFP", "1.5");
    Set(project, hall, "OA-FLOW-PERS", Twelve(0.02));
    Set(project, hall, "KWH-PUMP-AUX-M", WithFebruary(fan / 2, fan * 2));
    Auxiliary(project);
    const std::deque<double> total = List(project, "Hall", "KWH-AUX-M");
    ExpectStored(total[0], (strategy == 3 ? fan : 1.5 * fan) * 100, "January");
    ExpectStored(total[1], (strategy == 3 ? 2 * fan : 3 * fan) * 100, "February");
  }

  const double destratification = Default("dDESTRAT_AUX") / 3.6;
  PROJECT project;
  Prepare(project);
  Set(project, hall, "DESTRAT-FAN", "YES");
  Set(project, hall, "KWH-PUMP-AUX-M", Twelve(0));
  Set(project, hall, "SC-KWH-AUX", WithFebruary(destratification / 4, destratification * 2));
  Auxiliary(project);
  const std::deque<double> total = List(project, "Hall", "KWH-AUX-M");
  ExpectStored(total[0], 0.75 * destratification * 100, "collectors below the fans' energy");
  ExpectStored(total[1], 0, "collectors above it: nothing, not less");
}

// Night cooling, mechanical exhaust and fanned emitters in the user's
// building, on a zone whose fans and pumps use nothing.
TEST_F(ZoneAuxiliaryTest, NightCoolingExhaustAndFannedEmitters) {
  const struct {
    const char *what, *type, *fanned;
    bool night, exhaust;
    double perMonth; // kWh/m2
  } cases[] = {
      {"nothing", "Central heating using water: radiators", "NO", false, false, 0},
      {"night cooling", "Central heating using water: radiators", "NO", true, false,
       1.2 * 0.5 * 6 / 1000},
      {"exhaust", "Central heating using water: radiators", "NO", false, true,
       0.8 * 0.3 * 200 / 1000},
      {"heater fans (id 6)", "Other local room heater - fanned", "NO", false, false,
       20 * 500 / (100 * 1000.0)},
      {"fanned convectors (id 3)", "Central heating using water: convectors", "YES", false, false,
       20 * 500 / (100 * 1000.0)},
      {"id 3 without fans", "Central heating using water: convectors", "NO", false, false, 0},
      {"unfanned heater (id 10)", "Other local room heater - unfanned", "YES", false, false, 0},
      {"floor heating (id 4), fans asked of convectors only",
       "Central heating using water: floor heating", "YES", false, false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Prepare(project);
    Set(project, system, "TYPE", c.type);
    Set(project, system, "SFP", "0");
    Set(project, system, "FANNED-CONVECTORS", c.fanned);
    Set(project, system, "FAN-POWER-W/KW", "20");
    Set(project, hall, "Q-V-TYPE", "Natural Supply");
    Set(project, hall, "KWH-PUMP-AUX-M", Twelve(0));
    Set(project, hall, "KWH-HEAT-M", Twelve(500));
    Set(project, hall, "NIGHT-COOLING", c.night ? "YES" : "NO");
    Set(project, hall, "SFP-NC", "1.2");
    Set(project, hall, "OPT-FLOW-NC", Twelve(0.5));
    Set(project, hall, "MAX-HOURS-NC", "6");
    Set(project, hall, "VENT-MECH-EXH", c.exhaust ? "YES" : "NO");
    Set(project, hall, "VENT-SFP-EXH", "0.8");
    Set(project, hall, "Q-V-M-EXH", "0.3");
    Set(project, hall, "SYS-T-HOURS", Twelve(200));
    Auxiliary(project);
    EXPECT_EQ(Text(project, "Hall", "AE-FAN"), Twelve(0));
    EXPECT_EQ(Text(project, "Hall", "KWH-AUX-M"), Twelve(c.perMonth * 100));
    EXPECT_EQ(Text(project, "Hall", "Q-AUX-M"), Twelve(3.6 * c.perMonth * 100));
    ExpectStored(Num(project, "Hall", "KWH-AUX"), 12 * c.perMonth * 100, "KWH-AUX");
    ExpectStored(Num(project, "Hall", "Q-AUX"), 3.6 * 12 * c.perMonth * 100, "Q-AUX");
    if (c.perMonth == 0) {
      EXPECT_EQ(Text(project, "Hall", "KWH-AUX"), "0");
      EXPECT_EQ(Text(project, "Hall", "Q-AUX"), "0");
    }
  }
}

// A zone of AREA 0: the per-m2 loads, the fanned-emitter term and the totals
// are 0, not NaN, and a marker in AE-PSG is never added
// into the peak gains: every auxiliary value is 0.
TEST_F(ZoneAuxiliaryTest, ZoneWithoutFloorAreaWritesZeros) {
  PROJECT project;
  Prepare(project);
  Set(project, system, "TYPE", "Other local room heater - fanned");
  Set(project, system, "FAN-POWER-W/KW", "20");
  Set(project, system, "SFP", "2");
  Set(project, hall, "KWH-HEAT-M", Twelve(500));
  Set(project, hall, "KWH-PUMP-AUX-M", Twelve(1));
  Set(project, hall, "AE-PIG", "10");
  Set(project, hall, "AE-PLG", "12");
  Set(project, hall, "AE-PSG", "-5555");
  Set(project, hall, "AREA", "0");
  Auxiliary(project);
  for (const char *keyword :
       {"AE-PSC", "AE-PRF", "AE-PFL", "AE-PVL", "AE-PIL", "AE-PSH", "AE-SCR", "AE-FAR", "AE-FPS1",
        "AE-FPS2", "AE-FPS3", "AE-FPS4", "AE-FPS", "Q-AUX", "KWH-AUX"})
    EXPECT_EQ(Text(project, "Hall", keyword), "0") << keyword;
  EXPECT_EQ(Text(project, "Hall", "AE-FAN"), Twelve(0));
  EXPECT_EQ(Text(project, "Hall", "KWH-AUX-M"), Twelve(0));
  EXPECT_EQ(Text(project, "Hall", "Q-AUX-M"), Twelve(0));
}

// The whole calculation of a building with a zone of AREA 0 beside one of
// 100 m2: the empty zone's auxiliary values stay 0 through every step.
TEST_F(ZoneAuxiliaryTest, CalculatedZoneWithoutFloorAreaCarriesNoMarker) {
  PROJECT project;
  std::string empty = Zone("Void");
  const std::string area = "   AREA = 100\n";
  empty.replace(empty.find(area), area.size(), "   AREA = 0\n");
  Build(project, Head() + Zone("Hall") + empty);
  Calc(project);
  EXPECT_EQ(Num(project, "Void", "AE-PSG"), 0); // no floor area, no peak solar gain per m2
  for (const char *keyword : {"AE-PSC", "AE-SCR", "AE-FPS", "Q-AUX", "KWH-AUX"})
    EXPECT_EQ(Text(project, "Void", keyword), "0") << keyword;
  EXPECT_GT(Num(project, "Hall", "AE-PSC"), 0);
}

// ------------------------------------------------------------ system auxiliary energy

// The zones' Q-AUX-M times MULTIPLIER, shell-assumed zones left out; the CO2
// at the electricity factor of column dELEC_CODID less the power factor's
// reduction; a system without zones writes zeros.
TEST_F(ZoneAuxiliaryTest, SystemAuxiliaryEnergyAndItsCo2) {
  for (const bool shell : {false, true}) {
    SCOPED_TRACE(shell ? "shell-assumed second zone" : "both zones");
    PROJECT project;
    Build(project,
          Head("   ELEC-POWER-FACTOR = 0.9-0.95\n") + Zone("A") +
              Zone("B", "   MULTIPLIER = 3\n   SHELL-ASSUMED = YES\n") +
              Object(
                  "Idle", "HVAC-SYSTEM",
                  "   TYPE = Flued radiant heater\n   HEAT-SSEFF = 0.8\n   HEAT-GEN-SEFF = 0.8\n"));
    RUVO &ruvo = project.ruvo;
    if (shell) {
      ruvo.ModKey(project.complianceIndex, "SHELL-AND-CORE", "YES");
      ruvo.ModKey(project.complianceIndex, "BR-STAGE", "AS-BUILT");
    }
    Calc(project);
    ruvo.ModKey(Index(project, "A"), "Q-AUX-M", Twelve(7.2));
    ruvo.ModKey(Index(project, "B"), "Q-AUX-M", Twelve(3.6));
    project.hvacs.at(0).fQ_AUX(defaults, tables, ruvo);
    const double perMonth = shell ? 7.2 : 7.2 + 3 * 3.6; // MJ
    EXPECT_EQ(Text(project, "System", "Q-AUX-M"), Twelve(perMonth));
    EXPECT_EQ(Text(project, "System", "KWH-AUX-M"), Twelve(perMonth / 3.6));
    ExpectStored(Num(project, "System", "Q-AUX"), 12 * perMonth, "Q-AUX");
    ExpectStored(Num(project, "System", "KWH-AUX"), 12 * perMonth / 3.6, "KWH-AUX");
    // Grid-supplied electricity 0.295 kg/kWh, less 0.01 for a power factor of 0.9 to 0.95.
    ExpectStored(Num(project, "System", "KG-CO2-AUX"), 12 * perMonth / 3.6 * 0.295 * 0.99,
                 "KG-CO2-AUX");

    for (const char *keyword : {"Q-AUX", "KWH-AUX", "KG-CO2-AUX"})
      EXPECT_EQ(Text(project, "Idle", keyword), "0") << keyword;
    EXPECT_EQ(Text(project, "Idle", "Q-AUX-M"), Twelve(0));
    EXPECT_EQ(Text(project, "Idle", "KWH-AUX-M"), Twelve(0));
  }
}

// The keywords the steps write are declared without limits; the inputs they
// read carry the defaults that leave a system without pumps or fans metered
// at 1.
TEST_F(ZoneAuxiliaryTest, DefinitionsDeclareTheStepsKeywords) {
  PROJECT project;
  Build(project, Head() + Zone("Hall") + Object("CHP", "CCHP-GENERATOR"));
  const auto expectResult = [&](const std::string &object, const char *keyword) {
    const BObject &target = project.ruvo.ObjectAt(Index(project, object));
    const auto &rows = project.ruvo.KeywordRows(target, keyword);
    ASSERT_EQ(rows.size(), 1u) << object << " " << keyword;
    const Propiedad &p = project.ruvo.ClassOf(target)->props[static_cast<std::size_t>(rows[0])];
    EXPECT_EQ(p.defval, "NC") << keyword;
    for (const double limit : {p.emin, p.emax, p.wmin, p.wmax, p.cmin, p.cmax})
      EXPECT_EQ(limit, -6666) << keyword;
  };
  for (const char *keyword : {"Q-DEM-HEAT-M",    "Q-DEM-HEAT",     "HEAT-SSEFF",
                              "BH-HEAT-SSEFF",   "Q-PRIM-HEAT-M",  "Q-PRIM-HEAT",
                              "KWH-HEAT-M",      "KWH-HEAT",       "Q-PRIM-HEAT-CHP-M",
                              "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP-M", "KWH-HEAT-CHP",
                              "AE-PSC",          "AE-PRF",         "AE-PFL",
                              "AE-PVL",          "AE-PIL",         "AE-PSH",
                              "AE-SCR",          "AE-FAR",         "AE-FPS1",
                              "AE-FPS2",         "AE-FPS3",        "AE-FPS4",
                              "AE-FPS",          "AE-FAN",         "Q-AUX",
                              "KWH-AUX",         "KWH-AUX-M",      "Q-AUX-M",
                              "KWH-PUMP-AUX-M",  "Q-DHW",          "Q-DHW-CORR",
                              "DHW-DIST-LOSS"})
    expectResult("Hall", keyword);
  for (const char *keyword :
       {"Q-DEM-HEAT-M", "Q-DEM-HEAT", "Q-PRIM-HEAT-M", "Q-PRIM-HEAT", "KWH-HEAT-M", "KWH-HEAT",
        "Q-PRIM-HEAT-CHP-M", "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP-M", "KWH-HEAT-CHP", "Q-AUX",
        "KWH-AUX", "KG-CO2-AUX", "KWH-AUX-M", "Q-AUX-M"})
    expectResult("System", keyword);
  expectResult("CHP", "KWH-HEAT");

  EXPECT_EQ(Num(project, "System", "METERING"), 1);
  EXPECT_EQ(Word(project, "System", "VARIABLE-SPEED-PUMP"), "NO");
  EXPECT_EQ(Word(project, "System", "FANNED-CONVECTORS"), "NO");
  EXPECT_EQ(Num(project, "System", "DUCT-LEAKAGE-PC"), 0);
  EXPECT_EQ(Num(project, "Hall", "SFP-NC"), 0);
  EXPECT_EQ(Num(project, "CHP", "HEAT-SEER"), 0);
  // The winter design temperature and the electricity column of the fuel tables.
  EXPECT_LT(Default("dAux_Min_Heat_Temp"), 0);
  EXPECT_EQ(Default("dELEC_CODID"), 10);
  EXPECT_EQ(Cell("tDHW_TEMP", 1, 1), 60);
  EXPECT_EQ(Cell("tDHW_TEMP", 1, 2), 10);
  for (const char *name : {"dAux_PRF_Min", "dAux_PRF_Max", "dNOT_DUCT_LEAK_PC", "dFRESH_AIR_PROC",
                           "dLIGHT_ILLUM_PROC", "dEQUIP_PW_PROC", "dDESTRAT_AUX", "DHW_1", "DHW_2"})
    EXPECT_GT(Default(name), 0) << name;
  EXPECT_LE(Default("dAux_PRF_Min"), Default("dAux_PRF_Max"));
}

} // namespace
