// The building's GENERAL record on the sample installation: its set-up
// (district-heating factors, joined address, shell-and-core share), the
// served area of a system, the building floor area with its stop, and the
// metered-data records that change no result.
#include <string>
#include <vector>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::Installed;
using project_test::Literal;
using project_test::Object;

// The GENERAL and COMPLIANCE objects with the keywords given, a construction
// and a glazing, and an HVAC system.
std::string Head(const std::string &general, const std::string &compliance,
                 const std::string &system = "System") {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" + general) +
         Object("Checks", "COMPLIANCE", "   BR-TYPE = NONE\n" + compliance) +
         Object("Wall 0.21", "CONSTRUCTION", "   U-VALUE = 0.21\n   CM = ( 60, 60 )\n") +
         Object("Glass 1.4", "GLASS",
                "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n   U-VALUE = 1.4\n") +
         Object(system, "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.9\n   "
                "HEAT-GEN-SEFF = 0.9\n");
}

// A zone of the floor area given, with the keywords given.
std::string ZoneOfArea(const std::string &name, const std::string &area,
                       const std::string &keywords = std::string()) {
  std::string zone = envelope_test::Zone(name, keywords);
  zone.replace(zone.find("AREA = 100"), 10, "AREA = " + area);
  return zone;
}

// The shell-and-core rule applies with these run-type codes; BR-STAGE
// AS-DESIGNED or a certificate run leave it out.
const char *const kShellRule =
    "   EPC-TYPE = NONE\n   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT\n";
const char *const kShell = "   SHELL-ASSUMED = YES\n";

class BuildingGeneralTest : public EnvelopeTest {
protected:
  // The library tables loaded again, as each run of the program starts with them.
  void ReloadTables() {
    tables = PROJECTTables();
    tables.Init(Installed("LUMBALib/LUMBAIElibraryTab.lib"), 1);
  }
  std::string Compliance(const PROJECT &project, const std::string &keyword) const {
    return project.ruvo.Vtext(project.complianceIndex, keyword);
  }
};

// The per-run set-up of the GENERAL object, case by case: column 13 of the
// two fuel tables, B-ADDRESS as stored and SC-ACTUAL-RATIO.
TEST_F(BuildingGeneralTest, InitSetsFactorsAddressAndShellShare) {
  ReloadTables();
  const double libraryCo2 = tables.Value("tKGCO2_IR_2022", 1, 13);
  const double libraryPrimary = tables.Value("tKWH_PRIM_IR_2022", 1, 13);
  ASSERT_NE(libraryCo2, 0);
  ASSERT_NE(libraryPrimary, 0);
  struct Case {
    const char *label;
    std::string general, compliance, zones;
    double co2, primary;
    const char *address, *ratio;
  };
  const std::string twoZones =
      ZoneOfArea("Shell", "100", kShell) + ZoneOfArea("Fitted", "300", "   MULTIPLIER = 3\n");
  const Case cases[] = {
      {"one factor negative", "   DH-CO2F = 0.25\n   DH-PRIMF = -1\n", "", "", libraryCo2,
       libraryPrimary, "\"\"", "1"},
      {"both factors 0", "   DH-CO2F = 0\n   DH-PRIMF = 0\n", "", "", 0, 0, "\"\"", "1"},
      {"both factors given", "   DH-CO2F = 0.25\n   DH-PRIMF = 0.9\n", "", "", 0.25, 0.9, "\"\"",
       "1"},
      {"address lines 0 and 2",
       "   B-ADDRESS-0 = \"1 Main Street\"\n   B-ADDRESS-2 = \"Dublin 2\"\n", "", "", libraryCo2,
       libraryPrimary, "\"1 Main Street, Dublin 2\"", "1"},
      {"address line 3 only", "   B-ADDRESS-3 = \"Co. Dublin\"\n", "", "", libraryCo2,
       libraryPrimary, "\"Co. Dublin\"", "1"},
      // 300 of 400 m2 with actual services: the zone multipliers play no part.
      {"shell rule applies", "", kShellRule, twoZones, libraryCo2, libraryPrimary, "\"\"", "0.75"},
      {"every zone a shell", "", kShellRule, ZoneOfArea("Shell", "100", kShell), libraryCo2,
       libraryPrimary, "\"\"", "0"},
      {"rule at the design stage", "", "   EPC-TYPE = NONE\n   SHELL-AND-CORE = YES\n", twoZones,
       libraryCo2, libraryPrimary, "\"\"", "1"},
      {"no zones", "", kShellRule, "", libraryCo2, libraryPrimary, "\"\"", "1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    ReloadTables();
    PROJECT project;
    Build(project, Head(c.general, c.compliance) + c.zones);
    EXPECT_DOUBLE_EQ(tables.Value("tKGCO2_IR_2022", 1, 13), c.co2);
    EXPECT_DOUBLE_EQ(tables.Value("tKWH_PRIM_IR_2022", 1, 13), c.primary);
    // The neighbouring fuel keeps its factor.
    EXPECT_NE(tables.Value("tKGCO2_IR_2022", 1, 12), c.co2);
    EXPECT_EQ(project.ruvo.Vtext(project.generalIndex, "B-ADDRESS"), c.address);
    EXPECT_EQ(Compliance(project, "SC-ACTUAL-RATIO"), c.ratio);
  }
}

// A later set-up with negative factors leaves the cells it changed before.
TEST_F(BuildingGeneralTest, FactorsStayForTheRestOfTheRun) {
  ReloadTables();
  PROJECT given;
  Build(given, Head("   DH-CO2F = 0.1\n   DH-PRIMF = 0.5\n", ""));
  PROJECT notGiven;
  Build(notGiven, Head("", ""));
  EXPECT_DOUBLE_EQ(tables.Value("tKGCO2_IR_2022", 1, 13), 0.1);
  EXPECT_DOUBLE_EQ(tables.Value("tKWH_PRIM_IR_2022", 1, 13), 0.5);
}

// The served area of a system: AREA x MULTIPLIER of each zone it serves, the
// zones with assumed services left out while the rule applies.
TEST_F(BuildingGeneralTest, SystemAreaLeavesOutZonesWithAssumedServices) {
  const std::string zones =
      ZoneOfArea("Office", "100", "   MULTIPLIER = 2\n") + ZoneOfArea("Shell", "50", kShell);
  struct Case {
    const char *compliance, *area;
  };
  const Case cases[] = {{kShellRule, "200"},
                        {"   EPC-TYPE = NONE\n   SHELL-AND-CORE = YES\n", "250"},
                        {"   EPC-TYPE = CERTIFICATE\n   SHELL-AND-CORE = YES\n"
                         "   BR-STAGE = AS-BUILT\n",
                         "250"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.compliance);
    PROJECT project;
    Build(project, Head("", c.compliance) + zones);
    HVAC &system = project.hvacs.at(0);
    system.fAREA(defaults, tables, project.ruvo);
    EXPECT_EQ(project.ruvo.Vtext(system.ObjectIndex(), "AREA"), c.area);
  }
  PROJECT zoneless;
  Build(zoneless, Head("", kShellRule));
  zoneless.hvacs.at(0).fAREA(defaults, tables, zoneless.ruvo);
  EXPECT_EQ(zoneless.ruvo.Vtext(zoneless.hvacs.at(0).ObjectIndex(), "AREA"), "0");
}

// The building area sums the system objects of the store: two systems of
// 100 m2 with multipliers 1 and 3 make 400 m2.
TEST_F(BuildingGeneralTest, BuildingAreaWeightsEverySystemByItsMultiplier) {
  PROJECT project;
  Build(project, Head("", "") + ZoneOfArea("Office", "100") +
                     Object("Second", "HVAC-SYSTEM",
                            "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = "
                            "0.9\n   HEAT-GEN-SEFF = 0.9\n") +
                     ZoneOfArea("Store", "100"));
  RUVO &ruvo = project.ruvo;
  for (const HVAC &system : project.hvacs)
    ruvo.ModKey(system.ObjectIndex(), "AREA", "100");
  ruvo.ModKey(project.hvacs.at(1).ObjectIndex(), "MULTIPLIER", "3");
  project.generals.front().fAREA(defaults, tables, ruvo);
  EXPECT_EQ(ruvo.Vtext(project.generalIndex, "AREA"), "400");
}

// Without any floor area the run stops with a message, the log file written
// first: a building without a zone says so; one whose only zone is a shell
// with assumed services under the shell-and-core rule gets the shell message.
TEST_F(BuildingGeneralTest, BuildingWithoutFloorAreaStops) {
  struct Case {
    std::string input, message;
  };
  const Case cases[] = {
      {Object("Project", "GENERAL",
              "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
           Object("Checks", "COMPLIANCE"),
       "\n\nERROR: The building has no zone: %IN% holds no ZONE object. Every zone follows the "
       "HVAC-SYSTEM that serves it.\n"},
      {Head("", kShellRule) + ZoneOfArea("Shell", "50", kShell),
       "\n\nERROR: Calculation cannot run at \"as built\" stage with all zones in project "
       "defined as \"shell with assumed services\".\n"},
  };
  for (const Case &c : cases) {
    PROJECT project;
    Build(project, c.input);
    std::string message = c.message;
    if (message.find("%IN%") != std::string::npos)
      message.replace(message.find("%IN%"), 4, project.ruvo.inpfile);
    SCOPED_TRACE(message);
    for (HVAC &system : project.hvacs)
      system.fAREA(defaults, tables, project.ruvo);
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          project.generals.front().fAREA(defaults, tables, project.ruvo);
        },
        testing::ExitedWithCode(1), Literal(message) + "$");
    std::string inFile;
    for (const char ch : message)
      inFile += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const std::string log = LogFile();
    ASSERT_GE(log.size(), inFile.size());
    EXPECT_EQ(log.substr(log.size() - inFile.size()), inFile);
  }
}

// Metered data and meters change no result of the calculation; the meters of
// the second metered-data object count from 0 under it.
TEST_F(BuildingGeneralTest, MeteredDataChangeNoResult) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  const std::string example = project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  const std::string metered = example + Object("Gas meters", "METERED-DATA") +
                              Object("Main gas", "METER") + Object("Kitchen gas", "METER") +
                              Object("Power meters", "METERED-DATA") +
                              Object("Main power", "METER");
  PROJECT plain;
  Build(plain, example);
  Calc(plain);
  PROJECT withMeters;
  Build(withMeters, metered);
  Calc(withMeters);
  const RUVO &a = plain.ruvo;
  const RUVO &b = withMeters.ruvo;
  // Every object of the plain building, by name: the made "Recommendation
  // Project" object follows the meters.
  ASSERT_EQ(b.objects.size(), a.objects.size() + 5);
  for (const BObject &object : a.objects) {
    SCOPED_TRACE(object.name);
    const BObject &same = b.ObjectAt(Index(withMeters, object.name));
    ASSERT_EQ(same.keys.size(), object.keys.size());
    for (const auto &entry : object.keys)
      EXPECT_EQ(same.keys.at(entry.first).Text(), entry.second.Text()) << entry.first;
  }
  ASSERT_EQ(withMeters.meteredData.size(), 2u);
  const METERED_DATA &second = withMeters.meteredData[1];
  EXPECT_EQ(second.Ordinal(), 1);
  ASSERT_EQ(second.meters.size(), 1u);
  const METER &meter = second.meters[0];
  EXPECT_EQ(b.ObjectAt(meter.ObjectIndex()).name, "Main power");
  EXPECT_EQ(meter.Ordinal(), 0);
  EXPECT_EQ(meter.ParentIndex(), second.ObjectIndex());
  EXPECT_EQ(meter.ParentOrdinal(), 1);
  EXPECT_EQ(meter.GrandparentIndex(), 0);
  EXPECT_EQ(meter.GreatGrandparentIndex(), 0);
  EXPECT_EQ(meter.GeneralIndex(), withMeters.generalIndex);
  EXPECT_EQ(meter.ComplianceIndex(), withMeters.complianceIndex);
  EXPECT_EQ(withMeters.meteredData[0].meters.size(), 2u);
  EXPECT_EQ(withMeters.meteredData[0].meters[1].Ordinal(), 1);
}

} // namespace
