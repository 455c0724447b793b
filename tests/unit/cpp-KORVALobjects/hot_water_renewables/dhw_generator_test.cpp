// Hot-water generators on the sample installation: the bivalent set-up, the
// served zones' demand and circulation hours, the store and its loss, the
// solar and CHP shares, efficiency, delivered energy by fuel with CO2, the
// guide number, and two calculations of one store.
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "energy_test_support.h"
#include "store/valuetext.h"

namespace {

using energy_test::EnergyTest;
using energy_test::Flat;
using energy_test::Months;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Installed;
using project_test::Object;

// 365 / 12 = 30.4167 days. The expected store losses multiply it by 3.6, together 109.5, which
// turns a loss in kWh a day into MJ for an average month; the actual length of each month plays no
// part in them.
constexpr double kAverageMonth = 365.0 / 12; // days
// Sample defaults the expected values are worked with.
constexpr double kDhw3 = 4.8, kDhw4 = 0.1425, kDhw10 = 0.01, kSesRatio = 0.8;

// A zone of the test with its own floor area; the rest as the envelope tests' zones.
std::string ServedZone(const std::string &name, const std::string &area,
                       const std::string &keywords) {
  // The caller's keywords come last, after the fixed ones. That is where a test names the
  // generator that serves the zone and adds MULTIPLIER or SHELL-ASSUMED; a zone given no
  // DHW-GENERATOR line here names none.
  return Object(
      name, "ZONE",
      "   AREA = " + area +
          "\n   HEIGHT = 3\n   ACTIVITY = 1\n   Q50-INF = 5\n"
          "   BR-LIGHT-CHECK = ( 1, 0, 0, 0, 1, 0, 0, 2 )\n"
          "   HEAT-SET-POINT = ( 21, 21, 21, 21, 21, 21, -9999, -9999, 21, 21, 21, 21 )\n" +
          keywords);
}

// Writes ACTIVATED = YES ahead of the caller's keywords. Tests that need an idle unit therefore
// build the object with Object directly, or change the keyword after the build, instead of passing
// a second ACTIVATED line here.
std::string Generator(const std::string &name, const std::string &keywords) {
  return Object(name, "DHW-GENERATOR", "   ACTIVATED = YES\n" + keywords);
}

// Fixture for the generator tests: it adds the guide library, which Calc and Init_fuel take as an
// argument, and short access to one generator. The helpers are bound to a position and a name, so
// a test's main generator has to be the first one in its input and be called "Hot water".
class DhwGeneratorTest : public EnergyTest {
protected:
  void SetUp() override {
    EnergyTest::SetUp();
    // The guide tables are loaded after the base set-up and once for each test, so they are in
    // place for every build and calculation the test makes.
    guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  }
  // Returns a reference into the project's own container, so a call on it works on that project's
  // store. at(0) throws if the input had no generator; with two generators in the input, the one
  // written first is meant.
  DHW_GENERATOR &First(PROJECT &project) { return project.dhwGenerators.at(0); }
  // Compares the stored text, not a number. Values are kept with six significant digits, so an
  // expected efficiency has to be written as 1.05985 and a list with its braces, blanks and quotes
  // exactly as the store writes them.
  std::string ListText(const PROJECT &project, const std::string &keyword) {
    return Text(project, "Hot water", keyword);
  }
  // The zone's monthly hot-water lists and its heating schedule, the same every month.
  void SetZone(PROJECT &project, const std::string &zone, const double demand,
               const double corrected, const double loss, const double hours, const double start,
               const double end) {
    // Q-DHW and Q-DHW-CORR are kept apart because the generator sums them into two lists: the
    // first enters the distribution efficiency, the second the energy delivered. Giving them
    // different values, such as 100 and 90, shows when one is used for the other.
    SetList(project, zone, "Q-DHW", Flat(demand));
    SetList(project, zone, "Q-DHW-CORR", Flat(corrected));
    SetList(project, zone, "DHW-DIST-LOSS", Flat(loss));
    // Hours a day, first hour and last hour describe one profile: the hours are spread over end
    // minus start, and both end hours then count. With 10, 8 and 18 that is 10 / (18 - 8) = 1 an
    // hour in the 11 hours from 8 to 18.
    SetList(project, zone, "SYS-HEAT-T-HOURS", Flat(hours));
    SetList(project, zone, "SYS-HEAT-T-START", Flat(start));
    SetList(project, zone, "SYS-HEAT-T-END", Flat(end));
  }
};

// ------------------------------------------------------------ bivalent set-up

struct InitCase {
  // One set-up case: the input keywords, then the texts expected in the store once the build has
  // run Init. The six list texts stand in the order of the checks in the test, with the primary
  // source as the last entry of each.
  const char *what;
  const char *keywords; // the generator's own and its secondary sources
  const char *sources, *fuels, *types, *dhwEfficiencies, *systemEfficiencies, *loads;
  const char *dhwEfficiency, *systemEfficiency;
  // The first is a count, since one warning is written for each district-heating entry removed;
  // the second is 0 or 1, since a single warning covers all the secondary sources dropped under a
  // district-heating primary.
  int districtWarnings, bivalentWarnings;
};

// The primary source shared by many tests. The set-up test cuts the FUEL-TYPE line out of this
// text by an exact match, so its spelling, its leading blanks and its line break must stay the
// same in both places.
const char kPrimary[] =
    "   HEAT-GEN-TYPE = Dedicated hot water boiler\n   FUEL-TYPE = Natural Gas\n"
    "   DHW-GEN-SEFF = 0.85\n   HVAC-SYSTEM-EFF = 0.8\n";

// Follows the set-up from input to stored lists. District-heating entries go first, with their
// shares; then the primary is added with what is left of the load, and the combined efficiency is
// 1 over the sum of share / efficiency. In the second case 0.4 / 0.9 + 0.6 / 0.85 = 1.15033 gives
// 0.869318. HVAC-SYSTEM-EFF stays 0.8, as the primary here is a dedicated boiler.
TEST_F(DhwGeneratorTest, InitNormalisesTheSecondarySources) {
  const std::string heatPump = "\"Heat pump (electric): air source\"";
  const InitCase cases[] = {
      {"district heating removed; the primary last; SD = 0.3 / 2.5 + 0.7 / 0.85",
       "   BH-HEAT-SOURCE = { \"District heating\", \"Heat pump (electric): air source\" }\n"
       "   BH-FUEL-TYPE = { \"District Heating\", \"Grid Supplied Electricity\" }\n"
       "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\", \"Heat pump\" }\n"
       "   BH-DHW-GEN-SEFF = { 0.9, 2.5 }\n   BH-HVAC-SYSTEM-EFF = { 0.8, 0.8 }\n"
       "   BH-LOAD = { 0.2, 0.3 }\n",
       "{ \"LTHW boiler\", \"LTHW boiler\" }", "{ \"Grid Supplied Electricity\", \"Natural Gas\" }",
       "{ \"Heat pump\", \"Dedicated hot water boiler\" }", "{ 2.5, 0.85 }", "{ 0.8, 0.8 }",
       "{ 0.3, 0.7 }", "1.05985", "0.8", 1, 0},
      {"two district-heating entries, the efficiency list shorter",
       "   BH-HEAT-SOURCE = { \"District heating\", \"LTHW boiler\", \"District heating\" }\n"
       "   BH-FUEL-TYPE = { \"District Heating\", \"LPG\", \"District Heating\" }\n"
       "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\", \"Dedicated hot water boiler\", "
       "\"Dedicated hot water boiler\" }\n"
       "   BH-DHW-GEN-SEFF = { 1, 0.9, 1 }\n   BH-LOAD = { 0.1, 0.4, 0.1 }\n",
       "{ \"LTHW boiler\", \"LTHW boiler\" }", "{ \"LPG\", \"Natural Gas\" }",
       "{ \"Dedicated hot water boiler\", \"Dedicated hot water boiler\" }", "{ 0.9, 0.85 }",
       "{ 0.8, 0.8 }", "{ 0.4, 0.6 }", "0.869318", "0.8", 2, 0},
      {"district heating the primary source: the secondary ones go",
       "   HEAT-SOURCE = District heating\n   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n"
       "   BH-FUEL-TYPE = { \"LPG\" }\n   BH-LOAD = { 0.5 }\n",
       "{ \"District heating\" }", "{ \"Natural Gas\" }", "{ \"Dedicated hot water boiler\" }",
       "{ 0.85 }", "{ 0.8 }", "{ 1 }", "0.85", "0.8", 0, 1},
      {"district-heating fuel without secondary sources: no warning",
       "   FUEL-TYPE = District Heating\n", "{ \"LTHW boiler\" }", "{ \"District Heating\" }",
       "{ \"Dedicated hot water boiler\" }", "{ 0.85 }", "{ 0.8 }", "{ 1 }", "0.85", "0.8", 0, 0},
      {"no secondary source: the primary alone, efficiencies as given", "", "{ \"LTHW boiler\" }",
       "{ \"Natural Gas\" }", "{ \"Dedicated hot water boiler\" }", "{ 0.85 }", "{ 0.8 }", "{ 1 }",
       "0.85", "0.8", 0, 0},
      // (An efficiency of 0 is refused at reading: the Limits cases.)
      {"a source of efficiency 0.5 on half the load: 1 / (0.5 / 0.5 + 0.5 / 0.85)",
       "   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n   BH-FUEL-TYPE = { \"LPG\" }\n"
       "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\" }\n   BH-DHW-GEN-SEFF = { 0.5 }\n"
       "   BH-LOAD = { 0.5 }\n",
       "{ \"LTHW boiler\", \"LTHW boiler\" }", "{ \"LPG\", \"Natural Gas\" }",
       "{ \"Dedicated hot water boiler\", \"Dedicated hot water boiler\" }", "{ 0.5, 0.85 }",
       "{ 0.8, 0.8 }", "{ 0.5, 0.5 }", "0.62963", "0.8", 0, 0},
  };
  // The log is emptied at the start of each round, so the warnings counted further down belong to
  // this case alone and not to the ones before it.
  for (const InitCase &c : cases) {
    SCOPED_TRACE(c.what);
    runlog::os.str("");
    PROJECT project;
    // A case's own FUEL-TYPE in place of the primary's.
    std::string primary = kPrimary;
    // Must equal the line in kPrimary character for character. If it were not found, find would
    // return npos and erase would throw std::out_of_range.
    const std::string gas = "   FUEL-TYPE = Natural Gas\n";
    // The three leading blanks matter: "   BH-FUEL-TYPE" contains FUEL-TYPE but not blanks
    // directly before it, so only a case that gives the generator's own fuel loses the default
    // line. Without them the cases with secondary fuels would lose their primary fuel too.
    if (std::string(c.keywords).find("   FUEL-TYPE") != std::string::npos)
      primary.erase(primary.find(gas), gas.size());
    Build(project, Head() + Generator("Hot water", primary + c.keywords));
    EXPECT_EQ(ListText(project, "BH-HEAT-SOURCE"), c.sources);
    EXPECT_EQ(ListText(project, "BH-FUEL-TYPE"), c.fuels);
    EXPECT_EQ(ListText(project, "BH-HEAT-GEN-TYPE"), c.types);
    EXPECT_EQ(ListText(project, "BH-DHW-GEN-SEFF"), c.dhwEfficiencies);
    // A case that gives no BH-HVAC-SYSTEM-EFF still expects one entry per source: for a dedicated
    // boiler the primary's 0.8 stands in for the secondary ones. The space-heating boiler type
    // gets no such filling and stops the build instead, as a later test shows.
    EXPECT_EQ(ListText(project, "BH-HVAC-SYSTEM-EFF"), c.systemEfficiencies);
    EXPECT_EQ(ListText(project, "BH-LOAD"), c.loads);
    EXPECT_EQ(ListText(project, "DHW-GEN-SEFF"), c.dhwEfficiency);
    EXPECT_EQ(ListText(project, "HVAC-SYSTEM-EFF"), c.systemEfficiency);
    const std::string district =
        "\nWARNING: District heating is not a valid secondary heat source in a bivalent system "
        "so it has been removed from: Hot water.\n";
    const std::string bivalent =
        "\nWARNING: Bivalent system is not valid with district heating so all secondary heat "
        "sources have been removed from: Hot water.\n";
    // Counts the occurrences of the whole message. Each search starts one character after the last
    // match, so a match is not found twice; the case with two district-heating entries must reach
    // 2.
    std::size_t found = 0;
    for (std::size_t at = Log().find(district); at != std::string::npos;
         at = Log().find(district, at + 1))
      ++found;
    EXPECT_EQ(found, static_cast<std::size_t>(c.districtWarnings));
    EXPECT_EQ(Log().find(bivalent) != std::string::npos, c.bivalentWarnings == 1);
  }
}

// Hot water from the space-heating boiler: its type and hot-water efficiency
// for every source, the sources' system efficiencies kept, and
// HVAC-SYSTEM-EFF = 1 / (0.3 / 2.8 + 0.2 / 0.88 + 0.5 / 0.9).
TEST_F(DhwGeneratorTest, InitFromTheSpaceHeatingBoilerKeepsTheSourcesAndTheirSystemEfficiency) {
  // For this generator type the combined figure is HVAC-SYSTEM-EFF, not DHW-GEN-SEFF: 0.3 / 2.8 +
  // 0.2 / 0.88 + 0.5 / 0.9 = 0.889971, and 1 over that is 1.12363. The given hot-water
  // efficiencies 2.5 and 0.9 are replaced by the primary's 0.85.
  PROJECT project;
  Build(project,
        Head() +
            Generator("Hot water",
                      "   HEAT-GEN-TYPE = Using Central Heating boiler\n"
                      "   DHW-GEN-SEFF = 0.85\n   HVAC-SYSTEM-EFF = 0.9\n"
                      "   BH-HEAT-SOURCE = { \"Heat pump (electric): air source\", \"LTHW "
                      "boiler\" }\n"
                      "   BH-FUEL-TYPE = { \"Grid Supplied Electricity\", \"LPG\" }\n"
                      "   BH-HEAT-GEN-TYPE = { \"Heat pump\", \"Dedicated hot water boiler\" }\n"
                      "   BH-DHW-GEN-SEFF = { 2.5, 0.9 }\n   BH-HVAC-SYSTEM-EFF = { 2.8, 0.88 }\n"
                      "   BH-LOAD = { 0.3, 0.2 }\n"));
  EXPECT_EQ(ListText(project, "BH-HEAT-SOURCE"),
            "{ \"Heat pump (electric): air source\", \"LTHW boiler\", \"LTHW boiler\" }");
  EXPECT_EQ(ListText(project, "BH-FUEL-TYPE"),
            "{ \"Grid Supplied Electricity\", \"LPG\", \"Natural Gas\" }");
  EXPECT_EQ(ListText(project, "BH-HEAT-GEN-TYPE"),
            "{ \"Using Central Heating boiler\", \"Using Central Heating boiler\", \"Using "
            "Central Heating boiler\" }");
  EXPECT_EQ(ListText(project, "BH-DHW-GEN-SEFF"), "{ 0.85, 0.85, 0.85 }");
  EXPECT_EQ(ListText(project, "BH-HVAC-SYSTEM-EFF"), "{ 2.8, 0.88, 0.9 }");
  EXPECT_EQ(ListText(project, "BH-LOAD"), "{ 0.3, 0.2, 0.5 }");
  EXPECT_EQ(ListText(project, "HVAC-SYSTEM-EFF"), "1.12363");
  EXPECT_EQ(ListText(project, "DHW-GEN-SEFF"), "0.85"); // no dedicated source: kept

  // A second set-up, as the driver's later passes make, changes nothing.
  First(project).Init(defaults, tables, project.ruvo);
  // The lists now already end with the primary. An Init that added it again would give a fourth
  // entry and form HVAC-SYSTEM-EFF anew from a value that is already combined.
  EXPECT_EQ(ListText(project, "BH-LOAD"), "{ 0.3, 0.2, 0.5 }");
  EXPECT_EQ(ListText(project, "BH-HEAT-SOURCE"),
            "{ \"Heat pump (electric): air source\", \"LTHW boiler\", \"LTHW boiler\" }");
}

// With ACT-NOT = NOT the lists keep just their one given entry: no primary is added and no
// remaining share of 0.6 is written. The energy calculation of such a building does not split by
// these lists either; it charges the generator's own fuel.
TEST_F(DhwGeneratorTest, InitOnAGeneratedBuildingChangesNothing) {
  PROJECT project;
  Build(project,
        Head("   ACT-NOT = NOT\n") +
            Generator("Hot water", std::string(kPrimary) + "   BH-FUEL-TYPE = { \"LPG\" }\n"
                                                           "   BH-LOAD = { 0.4 }\n"));
  EXPECT_EQ(ListText(project, "BH-FUEL-TYPE"), "{ \"LPG\" }");
  EXPECT_EQ(ListText(project, "BH-LOAD"), "{ 0.4 }");
  EXPECT_TRUE(First(project).flag);
}

// Secondary loads that take more than the whole load stop the project build
// with a message naming the generator: the primary source is never dropped
// silently. (A single share outside 0 to 1 is refused by the input check.)
// A district-heating entry is removed before the sum is taken.
TEST_F(DhwGeneratorTest, SecondaryLoadsAboveTheWholeLoadStopNamingTheGenerator) {
  // Neither case gives a complete set of lists; the second one has no efficiencies at all. Both
  // still expect the message about the sum, so the sum of the shares has to be tested before the
  // lengths of the lists.
  const std::string two = "   BH-FUEL-TYPE = { \"LPG\", \"Oil\" }\n"
                          "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\", "
                          "\"Dedicated hot water boiler\" }\n"
                          "   BH-DHW-GEN-SEFF = { 0.8, 0.8 }\n";
  const struct {
    const char *what;
    std::string keywords, message;
  } cases[] = {
      {"0.7 + 0.6", two + "   BH-LOAD = { 0.7, 0.6 }\n",
       "ERROR: Keyword BH-LOAD in DHW-GENERATOR [Hot water] adds up to 1.3: the secondary heat "
       "sources take more than the whole load"},
      {"three sources, 0.5 + 0.3 + 0.4",
       "   BH-FUEL-TYPE = { \"LPG\", \"Oil\", \"LPG\" }\n   BH-LOAD = { 0.5, 0.3, 0.4 }\n",
       "ERROR: Keyword BH-LOAD in DHW-GENERATOR [Hot water] adds up to 1.2: the secondary heat "
       "sources take more than the whole load"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The block runs in a child process, because the build ends the program with exit code 1; the
    // parent's project and log stay untouched. EXPECT_EXIT matches standard error only, hence the
    // redirection of the console first. The closing "$" demands that nothing follows the message.
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          PROJECT project;
          Build(project, Head() + Generator("Hot water", kPrimary + c.keywords));
        },
        testing::ExitedWithCode(1), project_test::Literal("\n\n" + c.message + "\n") + "$");
  }
  // 0.6 of district heating goes first: 0.6 + 0.3 leaves 0.1 to the primary.
  PROJECT project;
  // As given, the shares add up to 0.6 + 0.6 + 0.3 = 1.5 and would stop the build. This input
  // passes only if the district-heating entry and its share are taken out before the sum is
  // formed, which leaves 0.9.
  Build(project,
        Head() + Generator("Hot water", std::string(kPrimary) +
                                            "   BH-HEAT-SOURCE = { \"District heating\", "
                                            "\"LTHW boiler\", \"LTHW boiler\" }\n"
                                            "   BH-FUEL-TYPE = { \"District Heating\", \"LPG\", "
                                            "\"Oil\" }\n"
                                            "   BH-HEAT-GEN-TYPE = { \"Heat pump\", "
                                            "\"Dedicated hot water boiler\", "
                                            "\"Dedicated hot water boiler\" }\n"
                                            "   BH-DHW-GEN-SEFF = { 0.9, 0.9, 0.9 }\n"
                                            "   BH-LOAD = { 0.6, 0.6, 0.3 }\n"));
  EXPECT_EQ(ListText(project, "BH-LOAD"), "{ 0.6, 0.3, 0.1 }");
}

// Lists that do not describe every heat source once the set-up has added the
// primary one stop the build, naming the generator and the list, before any
// combined efficiency is formed from them.
TEST_F(DhwGeneratorTest, ListsThatCannotBeAlignedStopNamingTheGeneratorAndTheList) {
  // The counts in the messages include the primary, which the set-up has already added. With no
  // BH-DHW-GEN-SEFF given, the list holds the primary's entry alone: 1 for 2 sources. Two given
  // entries for one secondary source make 3 for 2. A single share of 0.3 gains the primary's 0.7
  // and makes 2 for 3.
  const std::string oneGasBoiler = "   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n"
                                   "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\" }\n"
                                   "   BH-FUEL-TYPE = { \"Natural Gas\" }\n   BH-LOAD = { 0.3 }\n";
  const std::string primary = kPrimary;
  const struct {
    const char *what;
    std::string keywords, message;
  } cases[] = {
      {"the secondary efficiency given as the result keyword BH-HEAT-GEN-EFF",
       primary + oneGasBoiler + "   BH-HEAT-GEN-EFF = { 0.9 }\n",
       "ERROR: Keyword BH-DHW-GEN-SEFF in DHW-GENERATOR [Hot water] holds 1 entry for 2 heat "
       "sources: each bivalent list needs one entry per heat source. The input gives "
       "BH-HEAT-GEN-EFF, a keyword the calculation writes: give these efficiencies as "
       "BH-DHW-GEN-SEFF"},
      {"more efficiencies than sources",
       primary + oneGasBoiler + "   BH-DHW-GEN-SEFF = { 0.9, 0.8 }\n",
       "ERROR: Keyword BH-DHW-GEN-SEFF in DHW-GENERATOR [Hot water] holds 3 entries for 2 heat "
       "sources: each bivalent list needs one entry per heat source"},
      {"a load share missing",
       primary + "   BH-HEAT-GEN-TYPE = { \"Heat pump\", \"Dedicated hot water boiler\" }\n"
                 "   BH-FUEL-TYPE = { \"Grid Supplied Electricity\", \"LPG\" }\n"
                 "   BH-DHW-GEN-SEFF = { 2.5, 0.9 }\n   BH-LOAD = { 0.3 }\n",
       "ERROR: Keyword BH-LOAD in DHW-GENERATOR [Hot water] holds 2 entries for 3 heat sources: "
       "each bivalent list needs one entry per heat source"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          PROJECT project;
          Build(project, Head() + Generator("Hot water", c.keywords));
        },
        testing::ExitedWithCode(1), project_test::Literal("\n\n" + c.message + "\n") + "$");
  }
  // From the space-heating boiler the sources' system efficiencies must be
  // given: the message says which list this type reads, and that a list of
  // the hot-water efficiencies is not read.
  const std::string fromBoiler = "   HEAT-GEN-TYPE = Using Central Heating boiler\n"
                                 "   BH-HEAT-SOURCE = { \"LTHW boiler\", \"LTHW boiler\" }\n"
                                 "   BH-FUEL-TYPE = { \"LPG\", \"Oil\" }\n"
                                 "   BH-LOAD = { 0.2, 0.2 }\n";
  // The longer message is built in a fixed order: the counts, this explanation, the remark on an
  // unread BH-DHW-GEN-SEFF if one was given, and last the advice. The first case has 0.8 and the
  // primary's entry, 2 for 3; the second has the primary's entry alone, 1 for 3.
  const std::string readsSystem =
      ". The entry of the primary source is the one the calculation adds from HVAC-SYSTEM-EFF; "
      "with HEAT-GEN-TYPE Using Central Heating boiler the efficiencies of the secondary sources "
      "are read from BH-HVAC-SYSTEM-EFF";
  const std::string give =
      ": give BH-HVAC-SYSTEM-EFF with one entry for each secondary source of BH-HEAT-SOURCE";
  const struct {
    const char *what;
    std::string keywords, message;
  } boilerCases[] = {
      {"one system efficiency for two sources", "   BH-HVAC-SYSTEM-EFF = { 0.8 }\n",
       "holds 2 entries for 3 heat sources: each bivalent list needs one entry per heat source" +
           readsSystem + give},
      {"the hot-water efficiencies in their place", "   BH-DHW-GEN-SEFF = { 0.8, 0.7 }\n",
       "holds 1 entry for 3 heat sources: each bivalent list needs one entry per heat source" +
           readsSystem +
           ". The input gives BH-DHW-GEN-SEFF, which this generator type does not "
           "read" +
           give},
  };
  for (const auto &c : boilerCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          PROJECT project;
          Build(project, Head() + Generator("Hot water", fromBoiler + c.keywords));
        },
        testing::ExitedWithCode(1),
        project_test::Literal(
            "\n\nERROR: Keyword BH-HVAC-SYSTEM-EFF in DHW-GENERATOR [Hot water] " + c.message +
            "\n") +
            "$");
  }
}

// The health-centre example's heat pump (2.4) with a gas boiler (0.9) taking
// 0.3 of the load: 1 / (0.3 / 0.9 + 0.7 / 2.4) = 1.6, between the two.
TEST_F(DhwGeneratorTest, AlignedSourcesCombineBetweenTheirEfficiencies) {
  // Here the heat pump is the primary, so it takes the remaining 0.7 and still stands last in the
  // lists. 0.3 / 0.9 + 0.7 / 2.4 = 0.333333 + 0.291667 = 0.625, and 1 / 0.625 = 1.6, short enough
  // to be stored without rounding.
  PROJECT project;
  Build(project,
        Head() + Generator("Hot water", "   HEAT-GEN-TYPE = Heat pump\n"
                                        "   HEAT-SOURCE = Heat pump (electric): air source\n"
                                        "   FUEL-TYPE = Grid Supplied Electricity\n"
                                        "   DHW-GEN-SEFF = 2.4\n"
                                        "   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n"
                                        "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\" }\n"
                                        "   BH-FUEL-TYPE = { \"Natural Gas\" }\n"
                                        "   BH-LOAD = { 0.3 }\n   BH-DHW-GEN-SEFF = { 0.9 }\n"));
  EXPECT_EQ(ListText(project, "BH-DHW-GEN-SEFF"), "{ 0.9, 2.4 }");
  EXPECT_EQ(ListText(project, "BH-LOAD"), "{ 0.3, 0.7 }");
  EXPECT_DOUBLE_EQ(Num(project, "Hot water", "DHW-GEN-SEFF"), 1.6);
}

// Every case has a CHP unit in its input, so the cases also show when the unit's fuel is to be
// ignored: a unit on natural gas does not mark gas unless the generator says CHP = YES, and with
// CHP = YES a secondary source on gas no longer counts.
TEST_F(DhwGeneratorTest, GasMarkerFollowsTheFuelsOrTheChpUnit) {
  const struct {
    const char *what, *keywords, *chpFuel;
    bool gas;
  } cases[] = {
      {"own fuel natural gas", "   FUEL-TYPE = Natural Gas\n", "Oil", true},
      {"a secondary source on gas",
       "   FUEL-TYPE = LPG\n   BH-FUEL-TYPE = { \"Natural Gas\" }\n"
       "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\" }\n   BH-DHW-GEN-SEFF = { 0.9 }\n"
       "   BH-LOAD = { 0.5 }\n",
       "Oil", true},
      {"no gas", "   FUEL-TYPE = LPG\n", "Natural Gas", false},
      {"CHP: only the unit's fuel counts",
       "   FUEL-TYPE = LPG\n   CHP = YES\n   BH-FUEL-TYPE = { \"Natural Gas\" }\n"
       "   BH-HEAT-GEN-TYPE = { \"Dedicated hot water boiler\" }\n   BH-DHW-GEN-SEFF = { 0.9 }\n"
       "   BH-LOAD = { 0.5 }\n",
       "Oil", false},
      {"CHP on gas", "   FUEL-TYPE = LPG\n   CHP = YES\n", "Natural Gas", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project,
          Head() + Generator("Hot water", c.keywords) +
              Object("CHP", "CCHP-GENERATOR", std::string("   FUEL-TYPE = ") + c.chpFuel + "\n"));
    // The project build may already have set the marker to GAS. It is put back to OIL so that the
    // check sees only what this one Init_fuel call does.
    project.ruvo.ModKey(Index(project, "Project"), "NOT-FUEL", "OIL");
    First(project).Init_fuel(defaults, tables, project.ruvo, unloaded, guide);
    EXPECT_EQ(Word(project, "Project", "NOT-FUEL") == "GAS", c.gas);
  }
}

// The project build and the later set-up pass mark gas for every generator,
// also one that is not activated; no other object burns gas here.
TEST_F(DhwGeneratorTest, FuelSetUpMarksGasForAGeneratorNotActivated) {
  const struct {
    const char *activated, *fuel;
    bool gas;
  } cases[] = {
      {"NO", "Natural Gas", true},
      {"YES", "Natural Gas", true},
      {"NO", "LPG", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.activated) + " " + c.fuel);
    PROJECT project;
    // Built with Object, not with Generator, because Generator would write ACTIVATED = YES. The
    // expected marker depends on the fuel alone: natural gas marks it for both activation states,
    // LPG does not.
    Build(project, Head() + Object("Idle", "DHW-GENERATOR",
                                   std::string("   ACTIVATED = ") + c.activated +
                                       "\n   FUEL-TYPE = " + c.fuel + "\n"));
    EXPECT_EQ(Word(project, "Project", "NOT-FUEL") == "GAS", c.gas) << "project build";
    // Resets the marker between the two passes; otherwise the GAS left by the build would make the
    // second check pass even if SetUpAgain marked nothing.
    project.ruvo.ModKey(Index(project, "Project"), "NOT-FUEL", "OIL");
    project.SetUpAgain(defaults, tables, activity, unloaded, guide);
    EXPECT_EQ(Word(project, "Project", "NOT-FUEL") == "GAS", c.gas) << "set-up pass";
  }
}

// ------------------------------------------------------------ served zones

// Two served zones, 8 to 18 h (10 h a day: 1 an hour over 11 hours) and 12 to
// 20 h (16 h: 2 an hour over 9 hours), the second of MULTIPLIER 3; a shell
// zone under the rule and a zone of another generator.
class DhwServedZonesTest : public DhwGeneratorTest {
protected:
  // "Hot water" stands before "Other", since First takes the first generator. The shell zone and
  // the zone of the other generator carry values of 1000, far above the rest, so a zone counted by
  // mistake shows at once in the sums. The two Checks keywords switch on the rule that leaves the
  // shell zone out.
  void Prepare(PROJECT &project, const std::string &generatorKeywords) {
    Build(project, Head() + Generator("Hot water", generatorKeywords) + Generator("Other", "") +
                       ServedZone("Morning", "100", "   DHW-GENERATOR = \"Hot water\"\n") +
                       ServedZone("Afternoon", "50",
                                  "   DHW-GENERATOR = \"Hot water\"\n   MULTIPLIER = 3\n") +
                       ServedZone("Shell", "40",
                                  "   DHW-GENERATOR = \"Hot water\"\n   SHELL-ASSUMED = YES\n") +
                       ServedZone("Elsewhere", "60", "   DHW-GENERATOR = \"Other\"\n"));
    SetZone(project, "Morning", 100, 90, 5, 10, 8, 18);
    SetZone(project, "Afternoon", 10, 8, 1, 16, 12, 20);
    SetZone(project, "Shell", 1000, 1000, 1000, 24, 0, 23);
    SetZone(project, "Elsewhere", 1000, 1000, 1000, 24, 0, 23);
    const int checks = Index(project, "Checks");
    project.ruvo.ModKey(checks, "SHELL-AND-CORE", "YES");
    project.ruvo.ModKey(checks, "BR-STAGE", "AS-BUILT");
  }
};

// Zone values are weighted by MULTIPLIER: the demand is 100 + 3 x 10 = 130 and the area served 100
// + 3 x 50 = 250 m2. The other 250 of this test is a different sum: the plain areas 100 + 50 + 40
// + 60 of all four zones, whatever generator serves them, of which the shell zone takes 40.
TEST_F(DhwServedZonesTest, DemandSumsTheServedZonesAndTheHoursTakeTheLargerProfile) {
  PROJECT project;
  Prepare(project, "   SEC-CIRC-TS = YES\n");
  First(project).fDEMAND_DIST_LOSSES(defaults, tables, project.ruvo);
  ExpectList(project, "Hot water", "Q-DEM-TOT", Flat(100 + 3 * 10));
  ExpectList(project, "Hot water", "Q-DEM-TOT-CORR", Flat(90 + 3 * 8));
  ExpectList(project, "Hot water", "DIST-LOSS", Flat(5 + 3 * 1));
  // 8..11 h at 1, 12..20 h at 2: the schedule counts once, overlaps not twice.
  ExpectList(project, "Hot water", "HOURS", Flat(4 * 1 + 9 * 2));
  ExpectStored(Num(project, "Hot water", "AREA-SERVED"), 100 + 3 * 50, "AREA-SERVED");
  // the zone areas of the building without multipliers: 210 of 250 m2 no shell
  ExpectStored(Num(project, "Hot water", "SC-ACTUAL-RATIO"), 210.0 / 250, "SC-ACTUAL-RATIO");

  // Without the rule the shell zone counts; without the time switch, whole months.
  project.ruvo.ModKey(Index(project, "Checks"), "SHELL-AND-CORE", "NO");
  // Both switches are turned at once and the same method is called again on the same store. Its
  // sums have to start from zero: the demand becomes 130 + 1000 = 1130, not that on top of the
  // earlier 130.
  project.ruvo.ModKey(Index(project, "Hot water"), "SEC-CIRC-TS", "NO");
  First(project).fDEMAND_DIST_LOSSES(defaults, tables, project.ruvo);
  ExpectList(project, "Hot water", "Q-DEM-TOT", Flat(1130));
  Months month{};
  // With no time switch the circulation runs day and night: the days of each month, from the table
  // NJ, times 24, so 744 hours in a month of 31 days in place of the 22 of the profile.
  for (std::size_t m = 0; m < 12; ++m)
    month[m] = Cell("NJ", 1, static_cast<int>(m) + 1) * 24;
  ExpectList(project, "Hot water", "HOURS", month);
  EXPECT_EQ(Num(project, "Hot water", "SC-ACTUAL-RATIO"), 1);
}

// Every zone demand 130 MJ a month; the store defaulted from the peak daily
// demand (February, 130 / 28 MJ), circulation of the default loop on the
// zones' 22 hours, the pump by its formula.
TEST_F(DhwServedZonesTest, FullCalculationWithStoreAndTimedCirculation) {
  // Works the whole chain by hand from the zones of Prepare. No solar system and no CHP unit is in
  // the input, so nothing is taken off the demand, and the figures of one step feed the next:
  // volume, store loss, loop, circulation loss, efficiency, delivered energy.
  PROJECT project;
  Prepare(project, "   HEAT-GEN-TYPE = Dedicated hot water boiler\n   DHW-GEN-SEFF = 0.85\n"
                   "   STORE-SYSTEM = YES\n   STORE-INSULAT-TYPE = FACTORY-INSULATED\n"
                   "   STORE-INSULAT-THICK = 50\n   SEC-CIRCULATION = YES\n   SEC-CIRC-TS = YES\n");
  First(project).Calc(defaults, tables, project.ruvo, guide);
  // The peak is a daily one: every month has 130 MJ, so the shortest month gives the highest day,
  // 130 / 28 = 4.643 MJ, and the volume is 4.8 x 4.643 = 22.29 l.
  const double volume = kDhw3 * 130.0 / 28;
  ExpectStored(Num(project, "Hot water", "STORE-VOL"), volume, "STORE-VOL");
  const double term = std::cbrt(kDhw10 * 250) * std::cbrt(volume * volume) * kAverageMonth * 3.6;
  // Factor for a factory-insulated store of 50 mm: 0.005 + 0.55 / 54 = 0.01519. Times the term
  // above, about 1177, this gives a store loss of about 17.9 MJ a month.
  const double factor = 0.005 + 0.55 / (4.0 + 50);
  ExpectStored(Num(project, "Hot water", "STORE-LOSS-DAY"), factor, "STORE-LOSS-DAY");
  const double storeLoss = factor * term;
  ExpectStored(Num(project, "Hot water", "STORE-LOSS"), storeLoss, "STORE-LOSS");
  ExpectStored(Num(project, "Hot water", "STORE-LOSS-DEFAULT"), kDhw4 * term, "default loss");
  const double loop = 2 * std::sqrt(250.0); // DHW_5 m per square root of m2
  ExpectStored(Num(project, "Hot water", "SEC-LOOP-LENGTH"), loop, "SEC-LOOP-LENGTH");
  // The loop is 2 x 15.81 = 31.62 m; 31.62 x 15 W x 22 h = 10436 Wh, and 0.0036 turns Wh into MJ:
  // about 37.6 MJ a month.
  const double circulation = loop * 15 * 22 * 0.0036; // DHW_6 W/m over 22 h, MJ
  ExpectList(project, "Hot water", "SEC-CIRC-LOSS", Flat(circulation));
  const double pump = (0.25 * loop + 25) / 1000; // kW
  ExpectStored(Num(project, "Hot water", "SEC-PUMP-POWER"), pump, "SEC-PUMP-POWER");
  ExpectList(project, "Hot water", "SEC-PUMP-ENERGY", Flat(pump * 22));
  // Demand over demand plus losses: 8 is the distribution loss of the zones, 5 + 3 x 1, so 130 /
  // (130 + 8 + 17.9 + 37.6) = 0.672. The delivered energy then starts from the corrected demand of
  // 114, not from 130: 114 / 0.672 / 0.85 = about 200 MJ, or 55 kWh a month.
  const double efficiency = 130 / (130 + 8 + storeLoss + circulation);
  ExpectList(project, "Hot water", "DIST-EFF", Flat(efficiency));
  const double delivered = 114 / efficiency / 0.85; // MJ
  ExpectList(project, "Hot water", "Q-PRIM-M", Flat(delivered));
  ExpectStored(Num(project, "Hot water", "KWH-DHW"), 12 * delivered / 3.6, "KWH-DHW");
  ExpectList(project, "Hot water", "KWH-NATGAS-M", Flat(delivered / 3.6));

  // A second calculation of the same store starts from the inputs again.
  const std::string before = Log();
  // After the first run STORE-VOL and STORE-LOSS hold results in keywords that are also inputs. If
  // the second run took them as given by the user, it would follow the branch for a given loss,
  // which derives the factor from the loss and can warn; the unchanged log rules that out.
  First(project).Calc(defaults, tables, project.ruvo, guide);
  ExpectStored(Num(project, "Hot water", "STORE-LOSS-DAY"), factor, "second STORE-LOSS-DAY");
  ExpectStored(Num(project, "Hot water", "STORE-LOSS"), storeLoss, "second STORE-LOSS");
  ExpectStored(Num(project, "Hot water", "STORE-VOL"), volume, "second STORE-VOL");
  EXPECT_EQ(Log(), before);
}

// ------------------------------------------------------------ store

struct StoreCase {
  // One store case: five input texts written straight into the store, then the expected results.
  // -6666 marks a value that is not given; it is also an expected volume, because a given loss
  // leaves STORE-VOL unset while the default volume goes to STORE-VOL-DEFAULT.
  const char *what;
  const char *volume, *loss, *solarVolume, *insulation, *thickness;
  double expectedVolume, expectedLoss, expectedFactor;
  bool warned;
};

// Served area 1000 m2 (R = DHW_10 x 1000) and a December peak of 620 / 31 =
// 20 MJ a day: default volume 96 l.
TEST_F(DhwGeneratorTest, StoreVolumeLossAndFactorByCase) {
  // The part of the loss that does not depend on the store: the cube root of 0.01 x 1000 = 10,
  // times 109.5. The lambda below multiplies it by the insulation factor and by the volume to the
  // power 2/3; loss(1, 96) is about 4946 MJ a month.
  const double term = std::cbrt(kDhw10 * 1000) * kAverageMonth * 3.6; // x V^(2/3)
  const auto loss = [&](const double factor, const double v) {
    return factor * term * std::cbrt(v * v);
  };
  // With a thickness of -5 cut to 0 the jacket gives 0.005 + 1.76 / 12.8 = 0.1425, the same figure
  // as kDhw4. For a given loss the factor is worked backwards: 0.5 / 4946 = 0.0001 brings the
  // warning, 200 / 4946 = 0.04 does not.
  const double factory = 0.005 + 0.55 / (4.0 + 50), jacket = 0.005 + 1.76 / 12.8;
  const StoreCase cases[] = {
      {"neither given: the default volume", "-6666", "-6666", "0", "FACTORY-INSULATED", "50", 96,
       loss(factory, 96), factory, false},
      {"loose jacket, thickness -5 as 0", "150", "-6666", "0", "LOOSE-JACKET", "-5", 150,
       loss(jacket, 150), jacket, false},
      {"insulation id 1: the default store's factor", "150", "-6666", "0", "NONE", "50", 150,
       loss(kDhw4, 150), kDhw4, false},
      {"a given loss of an unusual factor", "-6666", "0.5", "0", "NONE", "0", -6666, 0.5,
       0.5 / loss(1, 96), true},
      {"a given loss of a usual factor", "-6666", "200", "0", "NONE", "0", -6666, 200,
       200 / loss(1, 96), false},
      {"a store smaller than the solar store", "150", "-6666", "200", "NONE", "0", 200 / kSesRatio,
       loss(kDhw4, 200 / kSesRatio), kDhw4, true},
  };
  for (const StoreCase &c : cases) {
    SCOPED_TRACE(c.what);
    runlog::os.str("");
    PROJECT project;
    Build(project, Head() + Generator("Hot water", "   STORE-SYSTEM = YES\n"));
    const int generator = Index(project, "Hot water");
    RUVO &ruvo = project.ruvo;
    // fSTOR_LOSS is called alone, so the area and the demand that fDEMAND_DIST_LOSSES would write
    // have to be set by hand first.
    ruvo.ModKey(generator, "AREA-SERVED", "1000");
    // Each month but the last comes to 10 MJ a day: 310 / 31, 280 / 28 and 300 / 30. December,
    // with 620 / 31 = 20, sets the peak, and 4.8 x 20 = 96 l.
    ruvo.ModKey(generator, "Q-DEM-TOT",
                "{ 310, 280, 310, 300, 310, 300, 310, 310, 300, 310, 300, 620 }");
    ruvo.ModKey(generator, "STORE-VOL", c.volume);
    ruvo.ModKey(generator, "STORE-LOSS", c.loss);
    ruvo.ModKey(generator, "STORE-VOL-SES", c.solarVolume);
    ruvo.ModKey(generator, "STORE-INSULAT-TYPE", c.insulation);
    ruvo.ModKey(generator, "STORE-INSULAT-THICK", c.thickness);
    First(project).fSTOR_LOSS(defaults, tables, ruvo);
    ExpectStored(Num(project, "Hot water", "STORE-VOL"), c.expectedVolume, "STORE-VOL");
    ExpectStored(Num(project, "Hot water", "STORE-LOSS"), c.expectedLoss, "STORE-LOSS");
    ExpectStored(Num(project, "Hot water", "STORE-LOSS-DAY"), c.expectedFactor, "factor");
    // In the solar case the store has to be large enough for the solar part to be 0.8 of it: 200 /
    // 0.8 = 250 l. This replaces both the given 150 l and the default of 96 l, and the default
    // loss is then worked with 250 as well.
    const double defaultVolume = c.solarVolume == std::string("200") ? 250 : 96;
    ExpectStored(Num(project, "Hot water", "STORE-VOL-DEFAULT"), defaultVolume, "default");
    ExpectStored(Num(project, "Hot water", "STORE-LOSS-DEFAULT"), loss(kDhw4, defaultVolume),
                 "default loss");
    EXPECT_EQ(Log().find("\nWARNING: ") != std::string::npos, c.warned) << Log();
  }
}

// The same unusual loss of 0.5 MJ is calculated twice; only ACT-NOT differs. The warning asks the
// user to check an input, so it is expected on the actual building and must not appear on a
// generated one.
TEST_F(DhwGeneratorTest, GivenLossWarnsOnTheUsersBuildingOnly) {
  for (const bool actual : {true, false}) {
    runlog::os.str("");
    PROJECT project;
    Build(project, Head(actual ? "" : "   ACT-NOT = NOT\n") +
                       Generator("Hot water", "   STORE-SYSTEM = YES\n   STORE-LOSS = 0.5\n"));
    project.ruvo.ModKey(Index(project, "Hot water"), "AREA-SERVED", "1000");
    SetList(project, "Hot water", "Q-DEM-TOT", Flat(310));
    First(project).fSTOR_LOSS(defaults, tables, project.ruvo);
    const std::string warning = "\nWARNING: Check the input monthly storage losses for HW "
                                "system: Hot water as they would correspond to an unusual level "
                                "of insulation or a very small HW store.\n";
    EXPECT_EQ(Log().find(warning) != std::string::npos, actual);
  }
}

TEST_F(DhwGeneratorTest, NoStoreNoCirculation) {
  PROJECT project;
  Build(project, Head() + Generator("Hot water", "   SEC-LOOP-LENGTH = 30\n"));
  RUVO &ruvo = project.ruvo;
  // The hours and the loop length of 30 m are set on purpose: with neither a store nor a
  // circulation in the input, the methods have to overwrite them with zeros. For the pump that
  // means leaving out its formula, since (0.25 x 0 + 25) / 1000 would still give 0.025 kW.
  SetList(project, "Hot water", "HOURS", Flat(100));
  First(project).fSTOR_LOSS(defaults, tables, ruvo);
  First(project).fSEC_CIRC(defaults, tables, ruvo);
  First(project).fSEC_CIRC_PUMP(defaults, tables, ruvo);
  for (const char *keyword :
       {"STORE-VOL", "STORE-LOSS", "SEC-LOOP-LENGTH", "SEC-CIRC-LOSS/M", "SEC-PUMP-POWER"})
    EXPECT_EQ(Num(project, "Hot water", keyword), 0) << keyword;
  ExpectList(project, "Hot water", "SEC-CIRC-LOSS", Flat(0));
  ExpectList(project, "Hot water", "SEC-PUMP-ENERGY", Flat(0));
}

// ------------------------------------------------------------ CHP shares

// Two generators of 100 and 50 MJ a month on one unit supplying half of the
// hot water: 50 and 25 MJ each, fuel (50 + 25) / e / 3.6 kWh a month. A
// heat-to-power ratio of 4 keeps heat and electricity within the fuel.
TEST_F(DhwGeneratorTest, ChpSharesOfTwoGeneratorsAddUpOnTheUnit) {
  // In the first case the fuel is 75 / 0.8 / 3.6 = 26.04 kWh a month; when the unit also heats the
  // space, e = 0.76 and it rises to 27.41. The ratio of 4 keeps the output at 0.8 + 0.8 / 4 = 1.0
  // of the fuel at most. An efficiency of 0 in the table means that the generators must keep their
  // whole demand.
  const struct {
    const char *what, *seer, *spaceShare, *activated;
    double efficiency; // 0: no share
  } cases[] = {
      {"e = HEAT-SEER", "0.8", "0", "YES", 0.8},
      {"the unit also heats: e = 0.95 x 0.8", "0.8", "0.6", "YES", 0.95 * 0.8},
      {"HEAT-SEER 0 adds nothing", "0", "0", "YES", 0},
      {"not activated adds nothing", "0.8", "0", "NO", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    const std::string chp = std::string("   CHP = YES\n   ACTIVATED = ") + c.activated + "\n";
    Build(project, Head() +
                       Object("CHP", "CCHP-GENERATOR",
                              std::string("   BUILD-CHP-DHEAT = 0.5\n   HEAT-POWER-RATIO = 4\n"
                                          "   HEAT-SEER = ") +
                                  c.seer + "\n   BUILD-CHP-SHEAT = " + c.spaceShare + "\n") +
                       Object("Hot water", "DHW-GENERATOR", chp) +
                       Object("Kitchen", "DHW-GENERATOR", chp));
    SetList(project, "Hot water", "Q-DEM-TOT", Flat(100));
    SetList(project, "Kitchen", "Q-DEM-TOT", Flat(50));
    // Each call adds its generator's fuel to the unit's KWH-DHW-M, so the unit's figure is
    // complete only after the loop, and each generator is to be run once. If the second call
    // overwrote the list, the unit would show 25 MJ worth of fuel, not 75.
    for (DHW_GENERATOR &generator : project.dhwGenerators)
      generator.fTOTAL_VALUES(defaults, tables, project.ruvo);
    const double share = c.efficiency == 0 ? 0 : 0.5;
    ExpectList(project, "Hot water", "Q-CHP-DHW", Flat(100 * share));
    ExpectList(project, "Kitchen", "Q-DEM", Flat(50 * (1 - share)));
    const double fuel = c.efficiency == 0 ? 0 : (50 + 25) / c.efficiency / 3.6;
    ExpectList(project, "CHP", "KWH-DHW-M", Flat(fuel));
    ExpectList(project, "Hot water", "Q-SES-DHW", Flat(0));
  }
}

// CHP = YES with no unit in the input must neither stop the run nor reduce the demand. The
// generator burns LPG and there is no unit whose fuel could count, so the marker stays at the OIL
// set here.
TEST_F(DhwGeneratorTest, ChpWithoutAUnitWarnsAndTakesNoShare) {
  PROJECT project;
  Build(project, Head() + Generator("Hot water", "   CHP = YES\n   FUEL-TYPE = LPG\n"));
  SetList(project, "Hot water", "Q-DEM-TOT", Flat(100));
  project.ruvo.ModKey(Index(project, "Project"), "NOT-FUEL", "OIL");
  First(project).Init_fuel(defaults, tables, project.ruvo, unloaded, guide);
  First(project).fTOTAL_VALUES(defaults, tables, project.ruvo);
  ExpectList(project, "Hot water", "Q-CHP-DHW", Flat(0));
  ExpectList(project, "Hot water", "Q-DEM", Flat(100));
  EXPECT_EQ(Word(project, "Project", "NOT-FUEL"), "OIL");
  EXPECT_NE(Log().find("WARNING: HW system Hot water is supplied by CHP"), std::string::npos);
}

// Solar heat from a system of MULTIPLIER 2, cut to the demand in a month.
TEST_F(DhwGeneratorTest, SolarShareIsCutToTheDemand) {
  PROJECT project;
  Build(project, Head() + Generator("Hot water", "") +
                     Object("Panels", "SES", "   AREA = 4\n   MULTIPLIER = 2\n"));
  // June alone has less demand than the 2 x 20 = 40 MJ of solar heat. It takes 30 and is left with
  // 0, never a negative demand, and the 10 MJ over are not carried on: July again gets 40 and is
  // left with 60.
  Months demand = Flat(100);
  demand[5] = 30;
  SetList(project, "Hot water", "Q-DEM-TOT", demand);
  SetList(project, "Panels", "Q-SES-HW-M", Flat(20));
  First(project).fTOTAL_VALUES(defaults, tables, project.ruvo);
  Months solar = Flat(40), left = Flat(60);
  solar[5] = 30;
  left[5] = 0;
  ExpectList(project, "Hot water", "Q-SES-DHW", solar);
  ExpectList(project, "Hot water", "Q-DEM", left);
}

// ------------------------------------------------------------ efficiency and fuels

// A heat pump (0.6 of the load, 2.5) and a gas boiler (0.4, 0.85):
// e = 1 / (0.6 / 2.5 + 0.4 / 0.85) = 1.40728 as stored.
class DhwFuelTest : public DhwGeneratorTest {
protected:
  // Sets the lists that the demand, solar and CHP steps would write, so that Run can begin at the
  // efficiency. The heat pump is the secondary source with 0.6 of the load; the boiler of kPrimary
  // takes the other 0.4.
  void Prepare(PROJECT &project, const std::string &general, const std::string &heatPumpFuel) {
    Build(project,
          Head(general) +
              Generator("Hot water", std::string(kPrimary) +
                                         "   BH-HEAT-SOURCE = { \"Heat pump (electric): air "
                                         "source\" }\n   BH-FUEL-TYPE = { \"" +
                                         heatPumpFuel +
                                         "\" }\n   BH-HEAT-GEN-TYPE = { \"Heat pump\" }\n"
                                         "   BH-DHW-GEN-SEFF = { 2.5 }\n   BH-LOAD = { 0.6 }\n"));
    Months distribution = Flat(0.8);
    distribution[6] = -1; // July: no efficiency, no energy
    SetList(project, "Hot water", "DIST-EFF", distribution);
    SetList(project, "Hot water", "Q-DEM-TOT-CORR", Flat(100));
    SetList(project, "Hot water", "Q-SES-DHW", Flat(10));
    SetList(project, "Hot water", "Q-CHP-DHW", Flat(5));
  }
  // The order matters: the energy step divides by the HEAT-GEN-EFF written by the first call, and
  // the fuel step shares out the monthly energy written by the second. Calc is not used, because
  // it would work out the prepared lists anew.
  void Run(PROJECT &project) {
    DHW_GENERATOR &generator = First(project);
    generator.fHEAT_GEN_EFF(defaults, tables, project.ruvo);
    generator.fDHW_ENERGY(defaults, tables, project.ruvo);
    generator.fFUEL_TYPE_CO2(defaults, tables, project.ruvo);
  }
  // Expected energy a month: the demand over the distribution efficiency, less the solar 10 and
  // the CHP 5, over e. With e = 1.40728 that is (125 - 15) / 1.40728 / 3.6 = 21.71 kWh. July is 0
  // because its distribution efficiency is not positive.
  static Months Delivered(const double e) { // kWh
    Months k = Flat((100 / 0.8 - 15) / e / 3.6);
    k[6] = 0;
    return k;
  }
};

TEST_F(DhwFuelTest, SourcesShareTheDeliveredEnergyByFuel) {
  PROJECT project;
  Prepare(project, "", "Grid Supplied Electricity");
  EXPECT_EQ(Text(project, "Hot water", "DHW-GEN-SEFF"), "1.40728");
  Run(project);
  const double e = 1.40728;
  EXPECT_EQ(Text(project, "Hot water", "HEAT-GEN-EFF"), "1.40728");
  EXPECT_EQ(Text(project, "Hot water", "BH-HEAT-GEN-EFF"), "{ 2.5, 0.85 }");
  const Months k = Delivered(e);
  ExpectList(project, "Hot water", "KWH-DHW-M", k);
  // A source's fuel is its load share over its own efficiency, scaled by e: 0.6 / 2.5 x 1.40728 =
  // 0.338 of the delivered energy is electricity and 0.4 / 0.85 x 1.40728 = 0.662 gas. The two
  // parts add up to 1, so splitting by fuel neither loses nor adds energy.
  Months electricity{}, gas{}, sum{};
  for (std::size_t m = 0; m < 12; ++m) {
    electricity[m] = 0.6 / 2.5 * e * k[m];
    gas[m] = 0.4 / 0.85 * e * k[m];
    sum[m] = electricity[m] + gas[m];
  }
  ExpectList(project, "Hot water", "KWH-SUPELEC-M", electricity);
  ExpectList(project, "Hot water", "KWH-NATGAS-M", gas);
  ExpectList(project, "Hot water", "KWH-DHW-M", sum); // the fuel lists add up
  const double electricityYear = energy_test::Sum(electricity);
  const double gasYear = energy_test::Sum(gas);
  ExpectStored(Num(project, "Hot water", "KWH-HEATPUMP-HEAT"), electricityYear, "heat pump");
  const double co2 = gasYear * Cell("tKGCO2_IR_2022", 1, 1) + electricityYear *
                                                                  Cell("tKGCO2_IR_2022", 1, 10) *
                                                                  (1 - Cell("tPOWER_FACTOR", 1, 1));
  ExpectStored(Num(project, "Hot water", "KG-CO2-DHW"), co2, "KG-CO2-DHW");

  // The power factor's third column takes 2 percent off the electricity's CO2.
  project.ruvo.ModKey(Index(project, "Project"), "ELEC-POWER-FACTOR", ">0.95");
  // Only the fuel step runs again, on the energy already stored. Its total has to be written
  // afresh: adding to the earlier one would roughly double the CO2.
  First(project).fFUEL_TYPE_CO2(defaults, tables, project.ruvo);
  ExpectStored(Num(project, "Hot water", "KG-CO2-DHW"),
               gasYear * 0.203 + electricityYear * 0.295 * (1 - 0.02), "power factor");
}

// The exported electricity is charged to no fuel: a user's source on it would
// heat the water for free, so the set-up refuses it, naming the keyword.
TEST_F(DhwFuelTest, DisplacedElectricityOfAUsersSourceStopsTheRun) {
  // The run stops within the build that Prepare starts, so its monthly lists are not reached. The
  // pattern has no closing "$" here, as the message goes on after the part that is checked.
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        PROJECT project;
        Prepare(project, "", "Grid Displaced Electricity");
      },
      testing::ExitedWithCode(1),
      project_test::Literal("\n\nERROR: Keyword BH-FUEL-TYPE of DHW-GENERATOR [Hot water] is "
                            "\"Grid Displaced Electricity\""));
}

// Hot water from the space-heating boiler: HVAC-SYSTEM-EFF x DHW_HVAC_SYS_RED.
TEST_F(DhwFuelTest, BoilerBranchReducesTheSystemEfficiency) {
  // 0.9 x 0.95 = 0.855. With no secondary source BH-HEAT-GEN-EFF still gets one entry, that of the
  // primary, and it carries the reduced value too.
  PROJECT project;
  Build(project, Head() + Generator("Hot water", "   HEAT-GEN-TYPE = Using Central Heating boiler\n"
                                                 "   HVAC-SYSTEM-EFF = 0.9\n"));
  First(project).fHEAT_GEN_EFF(defaults, tables, project.ruvo);
  ExpectStored(Num(project, "Hot water", "HEAT-GEN-EFF"), 0.9 * 0.95, "HEAT-GEN-EFF");
  EXPECT_EQ(Text(project, "Hot water", "BH-HEAT-GEN-EFF"), "{ 0.855 }");
}

TEST_F(DhwFuelTest, GeneratedBuildingChargesItsOwnFuelAndNotActivatedGivesZeros) {
  PROJECT project;
  Prepare(project, "   ACT-NOT = NOT\n", "Grid Supplied Electricity");
  const int generator = Index(project, "Hot water");
  // fHEAT_GEN_EFF is left out here, so the efficiency is given directly. Each month but July then
  // needs 110 / 0.8 / 3.6 = 38.19 kWh, all of it on natural gas, although BH-FUEL-TYPE names
  // electricity. As the type is now a heat pump, the year's sum of 420 kWh also goes to
  // KWH-HEATPUMP-HEAT.
  project.ruvo.ModKey(generator, "HEAT-GEN-EFF", "0.8");
  project.ruvo.ModKey(generator, "HEAT-GEN-TYPE", "Heat pump");
  First(project).fDHW_ENERGY(defaults, tables, project.ruvo);
  First(project).fFUEL_TYPE_CO2(defaults, tables, project.ruvo);
  const Months k = Delivered(0.8);
  ExpectList(project, "Hot water", "KWH-NATGAS-M", k);
  ExpectStored(Num(project, "Hot water", "KWH-HEATPUMP-HEAT"), energy_test::Sum(k), "heat pump");

  // The store still holds the results of the run above, so the zeros show that a generator that is
  // switched off overwrites old results and does not just return early.
  project.ruvo.ModKey(generator, "ACTIVATED", "NO");
  First(project).fDHW_ENERGY(defaults, tables, project.ruvo);
  First(project).fFUEL_TYPE_CO2(defaults, tables, project.ruvo);
  ExpectList(project, "Hot water", "Q-PRIM-M", Flat(0));
  EXPECT_EQ(Num(project, "Hot water", "Q-PRIM"), 0);
  EXPECT_EQ(Num(project, "Hot water", "KG-CO2-DHW"), 0);
}

// ------------------------------------------------------------ guide number

TEST_F(DhwGeneratorTest, GuideNumberByTypeAndFuelInComplianceRunsOnly) {
  // The table is chosen by the ids of generator type and fuel. The space-heating boiler type has
  // no value of its own and gets -1111, while outside a compliance run nothing is written and the
  // text stays " ". The type 3 case gives no FUEL-TYPE and relies on natural gas as the default.
  const struct {
    const char *what, *keywords, *brType;
    std::string expected;
  } cases[] = {
      {"from the space-heating boiler", "   HEAT-GEN-TYPE = Using Central Heating boiler\n",
       "NEW-BUILDING", "-1111"},
      {"type 2, fuel 13: tCOMPGUIDE_DHW_2_13",
       "   HEAT-GEN-TYPE = Dedicated hot water boiler\n   FUEL-TYPE = District Heating\n",
       "NEW-BUILDING", "27"},
      // Every combination has its table: a stand-alone heater on natural gas
      // takes the gas row of the second group.
      {"type 3, fuel 1: tCOMPGUIDE_DHW_3_1", "   HEAT-GEN-TYPE = Stand-alone water heater\n",
       "NEW-BUILDING", "24"},
      {"type 7, fuel 1: a heat pump named on gas, no standard",
       "   HEAT-GEN-TYPE = Heat pump\n   FUEL-TYPE = Natural Gas\n", "NEW-BUILDING", "28"},
      {"no compliance run", "   HEAT-GEN-TYPE = Using Central Heating boiler\n", "NONE", " "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + Generator("Hot water", c.keywords));
    // BR-TYPE is set after the build and before Calc, which is the call that writes the guide
    // number.
    project.ruvo.ModKey(Index(project, "Checks"), "BR-TYPE", c.brType);
    First(project).Calc(defaults, tables, project.ruvo, guide);
    EXPECT_EQ(Text(project, "Hot water", "HVACGUIDE-DHW"), c.expected);
  }
}

// ------------------------------------------------------------ the example building

// The example's generator with its store and timed circulation: finite
// results, and a second calculation of the store gives the same ones.
TEST_F(DhwGeneratorTest, ExampleGeneratorGivesTheSameFiniteResultsTwice) {
  // Runs the whole calculation twice on one project and compares the stored texts, so a keyword
  // that is both input and result, such as STORE-VOL, must not drift from one pass to the next.
  // Differences beyond the six stored digits are not seen.
  PROJECT project;
  Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
  const char *const numbers[] = {"STORE-VOL",       "STORE-LOSS",     "STORE-LOSS-DAY",
                                 "SEC-LOOP-LENGTH", "SEC-PUMP-POWER", "Q-PRIM",
                                 "KWH-DHW",         "KG-CO2-DHW",     "AREA-SERVED"};
  const char *const lists[] = {"Q-DEM-TOT",     "DIST-LOSS", "DIST-EFF",    "HOURS",
                               "SEC-CIRC-LOSS", "KWH-DHW-M", "KWH-NATGAS-M"};
  std::vector<std::string> first;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE("calculation " + std::to_string(pass));
    Calc(project);
    std::vector<std::string> texts;
    for (const char *keyword : numbers) {
      const double value = Num(project, "Boiler hot water", keyword);
      EXPECT_TRUE(std::isfinite(value)) << keyword;
      texts.push_back(Text(project, "Boiler hot water", keyword));
    }
    for (const char *keyword : lists) {
      for (const double value : List(project, "Boiler hot water", keyword))
        EXPECT_TRUE(std::isfinite(value)) << keyword;
      texts.push_back(Text(project, "Boiler hot water", keyword));
    }
    EXPECT_GT(Num(project, "Boiler hot water", "KWH-DHW"), 0);
    EXPECT_GT(Num(project, "Boiler hot water", "STORE-LOSS"), 0);
    if (pass == 1)
      first = texts;
    else
      EXPECT_EQ(texts, first);
  }
  // The log is not emptied between the passes, so this covers both of them. "HW system" also
  // occurs in the warning about a CHP supply with no unit, so that one is ruled out as well.
  EXPECT_EQ(Log().find("HW system"), std::string::npos); // no storage warning
}

} // namespace
