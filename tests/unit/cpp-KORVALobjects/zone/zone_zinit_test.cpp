// The set-up of a zone: heat recovery, ventilation type, schedules, the
// hot-water generator, outdoor air per person, service strategy and the
// design illuminance, on the sample definitions and libraries.
#include "activity_test_support.h"

#include <vector>

#include "zone/zone.h"

namespace {

using namespace activity_test;

// Each test describes a small building as text through ReadZone, runs the set-up through InitZone
// and then mostly reads the results back from the store by keyword. ReadZone has to come first,
// because InitZone looks up "Z" and "System" among the objects just read.
class ZoneInitTest : public ActivityTest {
protected:
  // GENERAL, COMPLIANCE, the generator "Boiler", the system "System", then the
  // zone "Z" of the office activity (id 1) with the given lines.
  void ReadZone(const std::string &zoneLines,
                const std::string &systemLines = Line("TYPE", "Single-duct VAV"),
                const std::string &general = std::string()) {
    // The generator "Boiler" exists in every building but serves the zone only when zoneLines
    // names it under DHW-GENERATOR. Text passed in without Line has to bring its own line ends.
    Read(TopObjects(general, std::string()) + Object("Boiler", "DHW-GENERATOR", "") +
         Object("System", "HVAC-SYSTEM", systemLines) +
         Object("Z", "ZONE", Line("AREA", "100") + Line("ACTIVITY", "1") + zoneLines));
  }
  ZONE InitZone() {
    ZONE zone = RecordOf<ZONE>("Z");
    // Init is called directly here, so the zone's link to its system is set by hand first. The
    // system's keywords, such as TYPE and MIXED-MODE, decide several of the results checked below.
    zone.pos[kParent] = Index("System");
    zone.Init(defaults, tables, library, store);
    return zone;
  }
  std::vector<double> Months(const std::string &keyword) const {
    std::vector<double> values;
    // Months count from 0, so element 0 is January.
    for (int m = 0; m < 12; ++m)
      values.push_back(Month("Z", keyword, m));
    return values;
  }
  double Cell(const std::string &table, const int column) const {
    // The row is fixed at 1, so callers choose only the column.
    return tables.Value(table, 1, column);
  }
};

TEST_F(ZoneInitTest, ObsoleteHeatRecoveryBecomesRunAroundCoilWithAWarning) {
  struct Case {
    const char *given;
    const char *stored;
    bool warned;
  };
  const Case cases[] = {{"Heat pipes", "Run around coil", true},
                        {"Thermal wheel", "Run around coil", true},
                        {"Plate heat exchanger", "Plate heat exchanger", false},
                        {"Run around coil", "Run around coil", false}};
  for (const Case &c : cases) {
    // The log keeps growing across cases; without this reset the warning of an earlier case could
    // still be in it.
    runlog::os.str("");
    ReadZone(Line("HEAT-REC-SYSTEM", c.given) + Line("DHW-GENERATOR", "\"Boiler\""));
    InitZone();
    EXPECT_EQ(Text("Z", "HEAT-REC-SYSTEM"), c.stored) << c.given;
    const std::string warning = std::string("\n\nWARNING: Heat Recovery system type [") + c.given +
                                "] has been chosen for ZONE [Z]\nThis type is no longer used and "
                                "has been replaced by type 'Run around coil'\n";
    // One comparison checks both directions: the full warning text has to be there for the two
    // obsolete types and has to be missing for the two that are kept.
    EXPECT_EQ(Log().find(warning) != std::string::npos, c.warned) << c.given << "\n" << Log();
  }
}

TEST_F(ZoneInitTest, VentilationTypeByBuildingAndSystem) {
  struct Case {
    const char *general;
    const char *zone;
    const char *expected;
  };
  // HVAC gives mechanical ventilation; ZONE gives natural supply unless the zone states its own
  // Q-V-TYPE, as the third case does.
  const Case cases[] = {
      {"", "VENT-ZONE-HVAC = HVAC", "Mechanical"},
      {"", "VENT-ZONE-HVAC = ZONE", "Natural Supply"},
      {"", "VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Natural Exhaust", "Natural Exhaust"},
      {"   ACT-NOT = NOT\n", "VENT-ZONE-HVAC = HVAC\n   NOT-CASE = 3", "Mechanical"},
      // A reference building is naturally ventilated whatever the zone says.
      {"   ACT-NOT = NOT\n   NOT-TYPE = REF\n",
       "VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   NOT-CASE = 4", "Natural Supply"},
  };
  for (const Case &c : cases) {
    ReadZone("   " + std::string(c.zone) + "\n", Line("TYPE", "Single-duct VAV"), c.general);
    InitZone();
    EXPECT_EQ(Text("Z", "Q-V-TYPE"), c.expected) << c.general << c.zone;
  }
}

// OA-FLOW-PERS = c x max(k x des, min) + (1 - c) x des, c of the kind of
// demand control, k = dDEM_CONT_VENT1; the design list where no control applies.
TEST_F(ZoneInitTest, OutdoorAirPerPersonWithDemandControl) {
  // The minimum is half the design rate in every month, so a k of 0.5 is where the two terms of
  // the maximum meet. The cases use 0.8 and 0.3 to fall on either side of it.
  const std::vector<double> des = {220, 200, 210, 200, 220, 200, 220, 220, 200, 220, 220, 190};
  const std::vector<double> min = {110, 100, 105, 100, 110, 100, 110, 110, 100, 110, 110, 95};
  struct Case {
    const char *what;
    const char *general;
    const char *zone;
    const char *k;
    int column; // of tDem_Cont_Vent_Coeff, 0 for the design list
  };
  const Case cases[] = {
      {"no control keeps the design rate", "", "F-CTRL-VENT-DEM = NONE", "0.8", 1},
      {"half weight, k x des above min", "", "F-CTRL-VENT-DEM = OCCUPANCY-SENSING", "0.8", 2},
      {"full weight, k x des below min", "", "F-CTRL-VENT-DEM = GAS-SENSING", "0.3", 3},
      {"rating notional building: design list", "   ACT-NOT = NOT\n",
       "F-CTRL-VENT-DEM = GAS-SENSING\n   NOT-CASE = 3", "0.8", 0},
      {"2017 reference, natural: design list", "   ACT-NOT = NOT\n",
       "F-CTRL-VENT-DEM = GAS-SENSING\n   NOT-CASE = 5", "0.8", 0},
      {"2017 reference, mechanical: controlled", "   ACT-NOT = NOT\n",
       "F-CTRL-VENT-DEM = GAS-SENSING\n   NOT-CASE = 5\n   VENT-ZONE-HVAC = HVAC", "0.8", 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The factor has to be in the defaults before InitZone runs, since Init receives them as an
    // argument.
    DefaultsWith(std::string("1 300 dDEM_CONT_VENT1 ") + c.k + "\n");
    ReadZone("   " + std::string(c.zone) + "\n", Line("TYPE", "Single-duct VAV"), c.general);
    InitZone();
    const double k = defaults.Value("dDEM_CONT_VENT1");
    // A weight of 0 reduces the formula to the design list, so cases without control share the
    // same check.
    const double weight = c.column ? Cell("tDem_Cont_Vent_Coeff", c.column) : 0;
    const std::vector<double> stored = Months("OA-FLOW-PERS");
    for (std::size_t m = 0; m < 12; ++m) {
      // For January, k = 0.8 gives max(176, 110) = 176, and a weight of 0.5 would then store 198.
      // With k = 0.3 it is max(66, 110) = 110, which a weight of 1 stores unchanged.
      const double controlled = std::max(k * des[m], min[m]);
      EXPECT_NEAR(stored[m], weight * controlled + (1 - weight) * des[m], 1e-9) << m;
    }
  }
}

// Service strategy from the system kind, then the ventilation type, mixed-mode
// systems and a mixed-mode pass.
TEST_F(ZoneInitTest, ServiceStrategy) {
  struct Case {
    const char *system;
    const char *zone;
    const char *general;
    int expected;
  };
  const char *radiators = "   TYPE = Central heating using water: radiators\n"; // 1
  const char *vav = "   TYPE = Single-duct VAV\n";                                // 3
  const char *none = "   TYPE = No Heating or Cooling\n";                         // 4
  const char *mixedPass = "   COOL-SET-POINT-MODE = MIXED-MODE\n";
  // Mechanical ventilation turns 1 into 2. A mixed-mode pass turns 1 or 3 into 5, or 3 into 6 with
  // mechanical ventilation, but leaves the unconditioned 4 alone.
  const Case cases[] = {
      {radiators, "", "", 1},
      {radiators, "   VENT-ZONE-HVAC = HVAC\n", "", 2},
      {vav, "", "", 3},
      {vav, "", mixedPass, 5},
      {vav, "   VENT-ZONE-HVAC = HVAC\n", mixedPass, 6},
      {radiators, "", mixedPass, 5},
      {none, "", mixedPass, 4},
  };
  for (const Case &c : cases) {
    // The zone lines go first here, although Case lists the system first.
    ReadZone(c.zone, c.system, c.general);
    InitZone();
    EXPECT_EQ(Text("Z", "SERVICE-STRATEGY"), std::to_string(c.expected))
        << c.system << c.zone << c.general;
  }
  // A mixed-mode system: 5, or 6 with mechanical ventilation.
  ReadZone("", std::string(vav) + "   MIXED-MODE = YES\n");
  // No mixed-mode pass is set in GENERAL, so the 5 comes from the system's own MIXED-MODE.
  InitZone();
  EXPECT_EQ(Text("Z", "SERVICE-STRATEGY"), "5");
  ReadZone("   VENT-ZONE-HVAC = HVAC\n", std::string(vav) + "   MIXED-MODE = YES\n");
  InitZone();
  EXPECT_EQ(Text("Z", "SERVICE-STRATEGY"), "6");
}

TEST_F(ZoneInitTest, ConditionedActivityInAnUnconditionedZoneWarns) {
  const std::string warning = "\nWARNING: ZONE Z is unconditioned but the ZUL Activity database "
                              "identifies this Activity as Conditioned\n";
  ReadZone("", "   TYPE = No Heating or Cooling\n");
  InitZone();
  // The warning depends on the activity being conditioned, so the test stops here if the sample
  // library says otherwise.
  ASSERT_EQ(Text("Z", "SERVICE-TYPE"), "CONDITIONED");
  EXPECT_NE(Log().find(warning), std::string::npos) << Log();
  // The second half expects no warning, so the one just logged has to go first.
  runlog::os.str("");
  ReadZone("", "   TYPE = Single-duct VAV\n");
  InitZone();
  EXPECT_EQ(Log().find(warning), std::string::npos) << Log();
}

TEST_F(ZoneInitTest, HotWaterGeneratorIsCheckedAndActivated) {
  ReadZone("");
  InitZone();
  EXPECT_NE(Log().find("\n\nWARNING: No/wrong HWS assigned to ZONE [Z]\n"), std::string::npos);
  // Init writes to the generator as well as the zone, so both outcomes are checked on "Boiler"
  // itself.
  EXPECT_EQ(Text("Boiler", "ACTIVATED"), "NO");

  runlog::os.str("");
  ReadZone(Line("DHW-GENERATOR", "\"Boiler\""));
  InitZone();
  EXPECT_EQ(Log().find("No/wrong HWS"), std::string::npos);
  EXPECT_EQ(Text("Boiler", "ACTIVATED"), "YES");
}

TEST_F(ZoneInitTest, DesignIlluminanceDefaultsToTheActivityIlluminance) {
  // Zero and negative values both count as not given and take the activity's illuminance; a
  // positive value such as 350 is kept.
  ReadZone(Line("LIGHT-LUX-DESIGN", "0"));
  InitZone();
  EXPECT_EQ(Text("Z", "LIGHT-LUX-DESIGN"), Text("Z", "LIGHT-ILLUM"));
  ReadZone(Line("LIGHT-LUX-DESIGN", "-1"));
  InitZone();
  EXPECT_EQ(Text("Z", "LIGHT-LUX-DESIGN"), Text("Z", "LIGHT-ILLUM"));
  ReadZone(Line("LIGHT-LUX-DESIGN", "350"));
  InitZone();
  EXPECT_EQ(Text("Z", "LIGHT-LUX-DESIGN"), "350");
}

TEST_F(ZoneInitTest, SchedulesAndLightingWorkValuesAreSetInTheRecord) {
  ReadZone("");
  ZONE zone = RecordOf<ZONE>("Z");
  zone.pos[kParent] = Index("System");
  // Stale values are planted before Init, which is why InitZone is not used: Init has to replace
  // the list rather than append to it, and has to clear the 7s in row 1.
  zone.lightStart = {99};
  zone.lightMonthly[1].fill(7);
  zone.Init(defaults, tables, library, store);
  const int z = Index("Z");
  EXPECT_EQ(zone.lightStart, store.Vlnum(z, "LIGHT-T-START"));
  EXPECT_EQ(zone.lightEnd, store.Vlnum(z, "LIGHT-T-END"));
  EXPECT_EQ(zone.occStart, store.Vlnum(z, "OCC-T-START"));
  EXPECT_EQ(zone.occEnd, store.Vlnum(z, "OCC-T-END"));
  // Two empty lists would also compare equal above, so this makes sure that a schedule was really
  // read.
  EXPECT_FALSE(zone.lightStart.empty());
  EXPECT_EQ(zone.lightWork, 1);
  // After Init, row 0 holds 1 in all twelve months and rows 1 to 3 hold 0.
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(zone.lightMonthly[0][m], 1);
    for (int k = 1; k < 4; ++k)
      EXPECT_EQ(zone.lightMonthly[k][m], 0);
  }
}

} // namespace
