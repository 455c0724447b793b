// The HVAC system's set-up on the sample installation: obsolete types, the
// checks that stop the run, MULTIPLIER, the bivalent lists in their
// normalised form with the harmonic means of the efficiencies, and the
// natural-gas flag of the building.
#include <deque>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "hvac/bivalent_sources.h"
#include "object_kinds.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

// A cooling type with both of its cooling ratios given. The checks stop such a type when either
// ratio is absent, so cases about something else start from this text. It is a plain char pointer,
// hence the std::string(kBoiler) beside it wherever the two are joined: two pointers cannot be
// added.
const char *const kVav = "   TYPE = Single-duct VAV\n   COOL-SSEER = 3.2\n   COOL-GEN-SEER = 3.2\n";
// The system's own source: a gas boiler of 0.86 and 0.9.
const char *const kBoiler = "   HEAT-SSEFF = 0.86\n   HEAT-GEN-SEFF = 0.9\n";

// Kept apart from Building so that the cases on object order can put this GENERAL text after the
// system or leave out the COMPLIANCE object before it.
const char *const kGeneral = "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n";

// Writes a whole input around one system named S. GENERAL and COMPLIANCE come ahead of it because
// a system met before either of them stops the run. `general` adds keywords to the GENERAL object,
// ACT-NOT for instance, and `before` holds whole objects, such as a CHP generator, to stand
// between COMPLIANCE and S.
std::string Building(const std::string &system, const std::string &general = std::string(),
                     const std::string &before = std::string()) {
  return Object("Project", "GENERAL", kGeneral + general) +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n") + before +
         Object("S", "HVAC-SYSTEM", system) + Zone("Hall");
}

// The five lists of a system in the form the store reads back.
struct Lists {
  // The five lists are parallel: entry i of each belongs to the same heat source. After
  // normalisation the system's own source is the last entry, behind the secondary ones in their
  // given order.
  const char *sources;
  const char *fuels;
  const char *efficiencies;
  const char *generatorEfficiencies;
  // After normalisation the last load is what the secondary sources leave of 1, as in { 0.3, 0.7
  // }.
  const char *loads;
};

// Fixture for inputs built around the system S. The log helpers read a stream that outlives a
// single project, so a test that counts messages over several cases empties runlog::os before each
// build.
class HvacInitTest : public EnvelopeTest {
protected:
  // Set-up happens while the input is read, so on return the lists of S are already normalised, or
  // left alone where its type or building calls for that. The index of S is kept for tests that
  // reach into the store directly.
  void BuildSystem(PROJECT &project, const std::string &input) {
    Build(project, input);
    system = Index(project, "S");
  }
  // Compares the stored text, not numbers, so spacing, quotes and the written form of a figure
  // count too: a remainder of 1 - 0.3 has to read back as 0.7.
  void ExpectLists(const PROJECT &project, const Lists &lists) const {
    EXPECT_EQ(Text(project, "S", "BH-HEAT-SOURCE"), lists.sources);
    EXPECT_EQ(Text(project, "S", "BH-FUEL-TYPE"), lists.fuels);
    EXPECT_EQ(Text(project, "S", "BH-HEAT-SSEFF"), lists.efficiencies);
    EXPECT_EQ(Text(project, "S", "BH-HEAT-GEN-SEFF"), lists.generatorEfficiencies);
    EXPECT_EQ(Text(project, "S", "BH-LOAD"), lists.loads);
  }
  // Counts occurrences of the text in the log so far. The search resumes one character after each
  // hit, so overlapping hits would count as well. It tells a warning given twice from one given
  // once, which a plain search could not.
  int Count(const std::string &text) const {
    int n = 0;
    const std::string log = Log();
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
      ++n;
    return n;
  }
  // The run of the input stops with the message, logged and in the log file;
  // `after` is what follows it (the count of the reading's refusals, say).
  void ExpectStop(const std::string &input, const std::string &message,
                  const std::string &after = "") {
    // EXPECT_EXIT runs the block in a child process and matches what that writes to stderr, so the
    // console output is sent there first. The project is built inside the block because reading
    // the input is what exits. The closing $ stands outside Literal and acts as an anchor: output
    // after the expected text fails the test.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          PROJECT project;
          Build(project, input);
        },
        testing::ExitedWithCode(1), Literal("\n\n" + message + "\n" + after) + "$");
    // The child's memory is gone by now, but the log file it wrote remains on disk. Lines there
    // end in \r\n where the console has \n.
    EXPECT_NE(LogFile().find(message + "\r\n"), std::string::npos) << message;
  }
  // Store index of S in the project built last by BuildSystem; a second build in the same test
  // overwrites it, so it must not be used with the earlier project.
  int system = 0;
};

// Given once per removed entry, so two district heating entries give it twice.
const char *const kDistrictWarning =
    "\nWARNING: District heating is not a valid secondary heat "
    "source in a bivalent system so it has been removed from: S.\n";
// Belongs to the opposite case, where the system's own source or fuel is district heating. The
// secondary sources then go whatever their kind, and the warning above is not given for them.
const char *const kAllSecondaryWarning =
    "\nWARNING: Bivalent system is not valid with district heating so all secondary heat sources "
    "have been removed from: S.\n";

// ------------------------------------------------------------ normalisation

struct NormalisedCase {
  const char *what;
  // The text of S without MULTIPLIER, which the loop appends for all cases.
  std::string system;
  Lists lists;
  double heatSseff, heatGenSeff; // the system's efficiencies afterwards
  // How often each warning must appear in the log of this case; 0 also proves that it stays out
  // where nothing was removed.
  int districtWarnings, allSecondaryWarnings;
};

// The system's efficiency becomes the load-weighted harmonic mean over its sources, 1 / sum(load /
// efficiency). For the heat pump at 0.3 and the boiler at 0.7 that is 1 / (0.3 / 2.5 + 0.7 / 0.86)
// = 1 / 0.934, about 1.071, against a plain weighted mean of 1.352. The generator efficiencies go
// the same way: 1 / (0.3 / 2.8 + 0.7 / 0.9), about 1.130.
TEST_F(HvacInitTest, BivalentListsEndWithThePrimarySourceAndTheirHarmonicMeans) {
  // No BH-LOAD here, so that cases can give the same heat pump a share of 0.3 or the whole load.
  const std::string heatPump = "   BH-HEAT-SOURCE = { \"Heat pump (electric): air source\" }\n"
                               "   BH-FUEL-TYPE = { \"Grid Supplied Electricity\" }\n"
                               "   BH-HEAT-SSEFF = { 2.5 }\n   BH-HEAT-GEN-SEFF = { 2.8 }\n";
  // The load of a removed source falls to the primary one: with the 0.2 of district heating gone,
  // the boiler takes 1 - 0.3 = 0.7 and not 0.5. All five lists have to lose the same entry, or the
  // air heater would be paired with figures of the removed source.
  const std::string districtAndAirHeater =
      "   BH-HEAT-SOURCE = { \"District heating\", \"Warm air heater\" }\n"
      "   BH-FUEL-TYPE = { \"District Heating\", \"Natural Gas\" }\n"
      "   BH-HEAT-SSEFF = { 1, 0.8 }\n   BH-HEAT-GEN-SEFF = { 1, 0.85 }\n"
      "   BH-LOAD = { 0.2, 0.3 }\n";
  // Two neighbouring entries to remove: a loop that steps on after erasing the first would miss
  // the second. With both gone, the result equals that of a system without secondary sources.
  const std::string twoDistrict =
      "   BH-HEAT-SOURCE = { \"District heating\", \"District heating\" }\n"
      "   BH-FUEL-TYPE = { \"District Heating\", \"District Heating\" }\n"
      "   BH-HEAT-SSEFF = { 1, 1 }\n   BH-HEAT-GEN-SEFF = { 1, 1 }\n"
      "   BH-LOAD = { 0.2, 0.3 }\n";
  // Neither the source nor the fuel is in kBoiler; LTHW boiler and Natural Gas are what the store
  // gives for a system that names none.
  const Lists boilerAlone = {"{ \"LTHW boiler\" }", "{ \"Natural Gas\" }", "{ 0.86 }", "{ 0.9 }",
                             "{ 1 }"};
  // District heating as the source or as the fuel of the system is enough by itself to clear the
  // secondary lists; the other of the two keeps its value. A secondary source with load 0 adds
  // nothing to the sum, even with efficiency 0, where 0 / 0 would spoil the mean. At the other end
  // a secondary load of 1 leaves the primary 0, and the means are the heat pump's own 2.5 and 2.8.
  const NormalisedCase cases[] = {
      {"no secondary source", kVav + std::string(kBoiler), boilerAlone, 0.86, 0.9, 0, 0},
      {"one secondary source of 0.3",
       kVav + std::string(kBoiler) + heatPump + "   BH-LOAD = { 0.3 }\n",
       {"{ \"Heat pump (electric): air source\", \"LTHW boiler\" }",
        "{ \"Grid Supplied Electricity\", \"Natural Gas\" }", "{ 2.5, 0.86 }", "{ 2.8, 0.9 }",
        "{ 0.3, 0.7 }"},
       1 / (0.3 / 2.5 + 0.7 / 0.86),
       1 / (0.3 / 2.8 + 0.7 / 0.9),
       0,
       0},
      {"district heating removed, the air heater kept",
       kVav + std::string(kBoiler) + districtAndAirHeater,
       {"{ \"Warm air heater\", \"LTHW boiler\" }", "{ \"Natural Gas\", \"Natural Gas\" }",
        "{ 0.8, 0.86 }", "{ 0.85, 0.9 }", "{ 0.3, 0.7 }"},
       1 / (0.3 / 0.8 + 0.7 / 0.86),
       1 / (0.3 / 0.85 + 0.7 / 0.9),
       1,
       0},
      {"every secondary source district heating", kVav + std::string(kBoiler) + twoDistrict,
       boilerAlone, 0.86, 0.9, 2, 0},
      {"district heating as the primary source",
       kVav + std::string(kBoiler) + "   HEAT-SOURCE = District heating\n" + heatPump +
           "   BH-LOAD = { 0.3 }\n",
       {"{ \"District heating\" }", "{ \"Natural Gas\" }", "{ 0.86 }", "{ 0.9 }", "{ 1 }"},
       0.86,
       0.9,
       0,
       1},
      {"district heating as the primary fuel",
       kVav + std::string(kBoiler) + "   FUEL-TYPE = District Heating\n" + heatPump +
           "   BH-LOAD = { 0.3 }\n",
       {"{ \"LTHW boiler\" }", "{ \"District Heating\" }", "{ 0.86 }", "{ 0.9 }", "{ 1 }"},
       0.86,
       0.9,
       0,
       1},
      {"a source without load leaves the means, its efficiency 0 too",
       kVav + std::string(kBoiler) +
           "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n   BH-FUEL-TYPE = { \"Oil\" }\n"
           "   BH-HEAT-SSEFF = { 0 }\n   BH-HEAT-GEN-SEFF = { 0 }\n   BH-LOAD = { 0 }\n",
       {"{ \"Warm air heater\", \"LTHW boiler\" }", "{ \"Oil\", \"Natural Gas\" }", "{ 0, 0.86 }",
        "{ 0, 0.9 }", "{ 0, 1 }"},
       0.86,
       0.9,
       0,
       0},
      {"loads adding up to 1 leave the primary source 0",
       kVav + std::string(kBoiler) + heatPump + "   BH-LOAD = { 1 }\n",
       {"{ \"Heat pump (electric): air source\", \"LTHW boiler\" }",
        "{ \"Grid Supplied Electricity\", \"Natural Gas\" }", "{ 2.5, 0.86 }", "{ 2.8, 0.9 }",
        "{ 1, 0 }"},
       2.5,
       2.8,
       0,
       0},
  };
  for (const NormalisedCase &c : cases) {
    SCOPED_TRACE(c.what);
    // The log stream is shared by all cases; without this the warnings of earlier ones would be
    // counted again.
    runlog::os.str("");
    PROJECT project;
    BuildSystem(project, Building(c.system + "   MULTIPLIER = 3\n"));
    ExpectLists(project, c.lists);
    ExpectStored(Num(project, "S", "HEAT-SSEFF"), c.heatSseff, "HEAT-SSEFF");
    ExpectStored(Num(project, "S", "HEAT-GEN-SEFF"), c.heatGenSeff, "HEAT-GEN-SEFF");
    // The input gives 3; set-up puts the system's MULTIPLIER back to 1.
    EXPECT_EQ(Text(project, "S", "MULTIPLIER"), "1");
    EXPECT_EQ(Count(kDistrictWarning), c.districtWarnings);
    EXPECT_EQ(Count(kAllSecondaryWarning), c.allSecondaryWarnings);
    // Cleared once the lists are normalised. It is the record's mark that the primary source has
    // been appended.
    EXPECT_FALSE(project.hvacs.at(0).bivalentPending);

    // A later set-up of the same record appends nothing.
    HVAC &record = project.hvacs.at(0);
    // By now HEAT-SSEFF holds the mean, and the boiler's 0.86 survives only as the last list
    // entry. Normalising again would take the mean for the primary's efficiency and append the
    // boiler a second time, so set-up has to be repeatable without touching either.
    record.Init(defaults, tables, project.ruvo, defaults, guide);
    ExpectLists(project, c.lists);
    ExpectStored(Num(project, "S", "HEAT-SSEFF"), c.heatSseff, "HEAT-SSEFF again");
    EXPECT_TRUE(project.ruvo.errors.errors.empty());
  }
}

// A system of no heating or cooling (TYPE id 1) and every system of a
// generated building keep their lists as the store holds them; the record
// stays pending.
TEST_F(HvacInitTest, RadiatorsAndGeneratedBuildingsKeepTheirLists) {
  // The efficiency lists are left out on purpose of the check below: for a cooling type in an
  // actual building such a gap stops the run, so a clean read also shows that the length check was
  // not reached.
  const std::string lists = "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n"
                            "   BH-FUEL-TYPE = { \"Oil\" }\n   BH-LOAD = { 0.4 }\n";
  const struct {
    const char *what;
    std::string system, general;
  } cases[] = {
      {"no heating or cooling", "   TYPE = No Heating or Cooling\n" + std::string(kBoiler), ""},
      {"generated building", kVav + std::string(kBoiler), "   ACT-NOT = NOT\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildSystem(project, Building(c.system + lists, c.general));
    EXPECT_EQ(Text(project, "S", "BH-HEAT-SOURCE"), "{ \"Warm air heater\" }");
    EXPECT_EQ(Text(project, "S", "BH-LOAD"), "{ 0.4 }");
    EXPECT_EQ(Text(project, "S", "BH-HEAT-SSEFF"), "{ -5555 }"); // not given
    // The given value and not a mean: the secondary load of 0.4 has no effect on it.
    EXPECT_EQ(Text(project, "S", "HEAT-SSEFF"), "0.86");
    EXPECT_TRUE(project.hvacs.at(0).bivalentPending);
  }
}

// Lists not given, as a system of TYPE id 1 keeps them, read as the system's
// own source with the whole load; given lists read as they stand.
TEST_F(HvacInitTest, SourcesNotGivenReadAsTheSystemsOwn) {
  // With this type set-up does not fill the lists, so ReadSystemSources meets them as not given
  // and has to fall back on HEAT-SOURCE, FUEL-TYPE and the two efficiencies.
  const std::string radiators = "   TYPE = No Heating or Cooling\n"
                                "   HEAT-SOURCE = Warm air heater\n   FUEL-TYPE = Oil\n" +
                                std::string(kBoiler);
  PROJECT project;
  BuildSystem(project, Building(radiators));
  const BivalentSources own = ReadSystemSources(project.ruvo, system);
  EXPECT_EQ(own.sources, std::deque<std::string>{"Warm air heater"});
  EXPECT_EQ(own.fuels, std::deque<std::string>{"Oil"});
  EXPECT_EQ(own.efficiencies, std::deque<double>{0.86});
  EXPECT_EQ(own.generatorEfficiencies, std::deque<double>{0.9});
  EXPECT_EQ(own.loads, std::deque<double>{1});

  PROJECT given;
  // Two sources and two loads, but no fuels or efficiencies. The fallback works list by list and
  // does not even out lengths: the sources come back with two entries and the fuels with one, so a
  // caller cannot take the lists as parallel for such a system.
  BuildSystem(given, Building(radiators + "   BH-HEAT-SOURCE = { \"Room heater\", \"CHP\" }\n"
                                          "   BH-LOAD = { 0.5, 0.25 }\n"));
  const BivalentSources lists = ReadSystemSources(given.ruvo, system);
  EXPECT_EQ(lists.sources, (std::deque<std::string>{"Room heater", "CHP"}));
  EXPECT_EQ(lists.loads, (std::deque<double>{0.5, 0.25}));
  EXPECT_EQ(lists.fuels, std::deque<std::string>{"Oil"}); // not given: the system's own
}

// ------------------------------------------------------------ replacements

TEST_F(HvacInitTest, ObsoleteTypesAreReplacedWithAWarning) {
  // Two obsolete values of each keyword, both leading to the same replacement. The warning quotes
  // the given value, so it has to be composed before the keyword is overwritten.
  const struct {
    const char *keyword, *given, *replaced, *warning;
  } cases[] = {
      {"TYPE", "Split system", "Split or multi-split system",
       "\n\nWARNING: HVAC SYSTEM type [Split system] has been chosen for HVAC system [S]\nThis "
       "system is no longer used and has been replaced by HVAC system 'Split or multi-split "
       "system'\n"},
      {"TYPE", "Multi-split system", "Split or multi-split system",
       "\n\nWARNING: HVAC SYSTEM type [Multi-split system] has been chosen for HVAC system [S]\n"
       "This system is no longer used and has been replaced by HVAC system 'Split or multi-split "
       "system'\n"},
      {"HEAT-REC-SYSTEM", "Heat pipes", "Run around coil",
       "\n\nWARNING: Heat Recovery system type [Heat pipes] has been chosen for HVAC system [S]\n"
       "This type is no longer used and has been replaced by type 'Run around coil'\n"},
      {"HEAT-REC-SYSTEM", "Thermal wheel", "Run around coil",
       "\n\nWARNING: Heat Recovery system type [Thermal wheel] has been chosen for HVAC system "
       "[S]\nThis type is no longer used and has been replaced by type 'Run around coil'\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.given);
    runlog::os.str("");
    const std::string given = std::string("   ") + c.keyword + " = " + c.given + "\n";
    // A TYPE case cannot build on kVav, which sets TYPE itself, so it brings its own cooling
    // ratios: the replacement type cools and would stop without them. A heat recovery case just
    // adds its line to kVav.
    const std::string system =
        std::string(c.keyword) == "TYPE"
            ? given + "   COOL-SSEER = 3.2\n   COOL-GEN-SEER = 3.2\n" + kBoiler
            : kVav + std::string(kBoiler) + given;
    PROJECT project;
    BuildSystem(project, Building(system));
    EXPECT_EQ(Word(project, "S", c.keyword), c.replaced);
    EXPECT_EQ(Count(c.warning), 1);
    EXPECT_NE(LogFile().find("has been chosen for HVAC system [S]"), std::string::npos);
  }
}

// The split system that replaces an obsolete type is the one the checks read:
// it cools, so without COOL-SSEER the run stops, saying that the replacement
// made it a cooling system and what to give.
TEST_F(HvacInitTest, ReplacedTypeIsTheOneTheChecksRead) {
  // The usual message for a missing ratio comes first. The second line follows because the user
  // never chose a cooling type: it ties the demand for COOL-SSEER to the replacement of the given
  // TYPE.
  const std::string first = "ERROR: Keyword COOL-SSEER has not been defined in HVAC [S]";
  const std::string second =
      "HVAC [S] was given TYPE Split system, which is no longer offered: it was replaced by "
      "'Split or multi-split system', which makes it a cooling system. Give COOL-SSEER and "
      "COOL-GEN-SEER in HVAC [S], or choose a TYPE that is offered.";
  const std::string input = Building("   TYPE = Split system\n" + std::string(kBoiler));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Build(project, input);
      },
      testing::ExitedWithCode(1), Literal("\n\n" + first + "\n" + second + "\n") + "$");
  // Both lines must be in the log file, one directly after the other and each with its own \r\n;
  // ExpectStop looks there for its one message only.
  EXPECT_NE(LogFile().find(first + "\r\n" + second + "\r\n"), std::string::npos);
}

// ------------------------------------------------------------ stops

TEST_F(HvacInitTest, InputsTheCalculationCannotHandleStopNamingTheSystem) {
  // A type that heats but does not cool, so it needs HEAT-SSEFF and no cooling ratio, and refuses
  // MIXED-MODE and FREE-COOLING.
  const std::string radiators = "   TYPE = Central heating using water: radiators\n";
  // A refusal is recorded and the reading stops after its checks, counting
  // the refusals.
  const std::string refused =
      "\nERROR: 1 value of the input is refused, named above: correct it and run the building "
      "again\n";
  // Most cases stop at the first message, with nothing after it. Those with `refused` are recorded
  // first and stop when the checks are over. The secondary efficiency of 0 is refused too, but the
  // set-up stops on it before the count is written. A primary HEAT-GEN-SEFF of 0 is not refused at
  // reading; it stops at the mean with load 1 - 0.3 = 0.7, and the message names BH-HEAT-GEN-SEFF
  // because the boiler is by then an entry of that list.
  const struct {
    const char *what;
    std::string input;
    const char *message;
    std::string after;
  } cases[] = {
      {"cooling type without COOL-SSEER",
       Building("   TYPE = Single-duct VAV\n" + std::string(kBoiler)),
       "ERROR: Keyword COOL-SSEER has not been defined in HVAC [S]", ""},
      {"heating type without HEAT-SSEFF", Building(radiators),
       "ERROR: Keyword HEAT-SSEFF has not been defined in HVAC [S]", ""},
      {"mixed mode on radiators", Building(radiators + kBoiler + "   MIXED-MODE = YES\n"),
       "ERROR: HVAC [S] cannot have MIXED-MODE operation", ""},
      {"free cooling on radiators", Building(radiators + kBoiler + "   FREE-COOLING = YES\n"),
       "ERROR: HVAC [S] cannot have FREE-COOLING operation", ""},
      {"bivalent lists of unequal length",
       Building(kVav + std::string(kBoiler) +
                "   BH-HEAT-SOURCE = { \"Warm air heater\", \"Room heater\" }\n"
                "   BH-FUEL-TYPE = { \"Oil\", \"Oil\" }\n   BH-HEAT-SSEFF = { 0.8, 0.8 }\n"
                "   BH-HEAT-GEN-SEFF = { 0.8, 0.8 }\n   BH-LOAD = { 0.3 }\n"),
       "ERROR: Bivalent lists of different length in HVAC [S]: BH-HEAT-SOURCE has 2 entries, "
       "BH-LOAD has 1 entry",
       ""},
      {"a list not given beside given ones",
       Building(kVav + std::string(kBoiler) +
                "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n   BH-FUEL-TYPE = { \"Oil\" }\n"
                "   BH-HEAT-SSEFF = { 0.8 }\n   BH-LOAD = { 0.3 }\n"),
       "ERROR: Bivalent lists of different length in HVAC [S]: BH-HEAT-SOURCE has 1 entry, "
       "BH-HEAT-GEN-SEFF is not given",
       ""},
      {"secondary loads above 1 in sum",
       Building(kVav + std::string(kBoiler) +
                "   BH-HEAT-SOURCE = { \"Warm air heater\", \"Room heater\" }\n"
                "   BH-FUEL-TYPE = { \"Oil\", \"Oil\" }\n   BH-HEAT-SSEFF = { 0.8, 0.8 }\n"
                "   BH-HEAT-GEN-SEFF = { 0.8, 0.8 }\n   BH-LOAD = { 0.6, 0.7 }\n"),
       "ERROR: Keyword BH-LOAD in HVAC [S] adds up to 1.3: the secondary heat sources take more "
       "than the whole load",
       ""},
      {"a zero efficiency with load",
       Building(kVav + std::string(kBoiler) +
                "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n   BH-FUEL-TYPE = { \"Oil\" }\n"
                "   BH-HEAT-SSEFF = { 0.8 }\n   BH-HEAT-GEN-SEFF = { 0 }\n   BH-LOAD = { 0.3 }\n"),
       "ERROR: Keyword BH-HEAT-GEN-SEFF of HVAC-SYSTEM [S] is 0 in entry 1: a heat source that "
       "burns its fuel (Warm air heater on Oil) takes from 0.01 to 1.11",
       // the set-up of the sources, which the refusal no longer ends before, stops on it too
       "\n\nERROR: Keyword BH-HEAT-GEN-SEFF in HVAC [S] gives heat source [Warm air heater] with "
       "load 0.3 the efficiency 0\n"},
      {"the primary source with a generator efficiency of 0 while it takes load",
       Building(kVav + std::string("   HEAT-SSEFF = 0.86\n   HEAT-GEN-SEFF = 0\n") +
                "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n   BH-FUEL-TYPE = { \"Oil\" }\n"
                "   BH-HEAT-SSEFF = { 0.8 }\n   BH-HEAT-GEN-SEFF = { 0.8 }\n"
                "   BH-LOAD = { 0.3 }\n"),
       "ERROR: Keyword BH-HEAT-GEN-SEFF in HVAC [S] gives heat source [LTHW boiler] with load 0.7 "
       "the efficiency 0",
       ""},
      {"a heating type without a generator efficiency",
       Building(kVav + std::string("   HEAT-SSEFF = 0.86\n")),
       "ERROR: Keyword HEAT-GEN-SEFF of HVAC-SYSTEM [S] is required: a system of its TYPE hands "
       "over its generator's seasonal efficiency (from 0 to 20)",
       refused},
      {"a cooling type without a generator ratio",
       Building("   TYPE = Single-duct VAV\n   COOL-SSEER = 3.2\n" + std::string(kBoiler)),
       "ERROR: Keyword COOL-GEN-SEER of HVAC-SYSTEM [S] is required: a system of its TYPE hands "
       "over its generator's seasonal efficiency (from 0 to 30)",
       refused},
      {"a heating type with a seasonal efficiency of 0",
       Building(kVav + std::string("   HEAT-SSEFF = 0\n   HEAT-GEN-SEFF = 0.9\n")),
       "ERROR: Keyword HEAT-SSEFF of HVAC-SYSTEM [S] is 0: a system of its TYPE takes from 0.01 "
       "to 1.11 for a heat source that burns its fuel (Natural Gas)",
       refused},
      {"no GENERAL object before the system",
       Object("S", "HVAC-SYSTEM", kVav + std::string(kBoiler)) +
           Object("Project", "GENERAL", kGeneral) + Object("Checks", "COMPLIANCE"),
       "ERROR: HVAC-SYSTEM [S] comes before any GENERAL object in the input file; the GENERAL "
       "object must come first",
       ""},
      {"no COMPLIANCE object before the system",
       Object("Project", "GENERAL", kGeneral) +
           Object("S", "HVAC-SYSTEM", kVav + std::string(kBoiler)) + Object("Checks", "COMPLIANCE"),
       "ERROR: HVAC-SYSTEM [S] comes before any COMPLIANCE object in the input file; the "
       "COMPLIANCE object must come first",
       ""},
      {"CHP without a CHP generator",
       Building(kVav + std::string(kBoiler) + "   FUEL-TYPE = Oil\n   CHP = YES\n"),
       "ERROR: HVAC [S] has CHP YES but the input file has no CCHP-GENERATOR object", ""},
      {"CHP on natural gas without a CHP generator",
       Building(kVav + std::string(kBoiler) + "   CHP = YES\n"),
       "ERROR: HVAC [S] has CHP YES but the input file has no CCHP-GENERATOR object", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ExpectStop(c.input, c.message, c.after);
  }
}

// The rating's reference building keeps free cooling on any type.
TEST_F(HvacInitTest, ReferenceBuildingPassesFreeCooling) {
  PROJECT project;
  // The same type with FREE-COOLING stops the run in the table of stops above; here the NOT
  // building, read as REF, has to come through with the keyword unchanged.
  const std::string system = "   TYPE = Central heating using water: radiators\n" +
                             std::string(kBoiler) + "   FREE-COOLING = YES\n";
  Read(project, WriteInput(Building(system, "   ACT-NOT = NOT\n")), "NORMAL", "REF");
  EXPECT_EQ(Word(project, "S", "FREE-COOLING"), "YES");
}

// A load share outside 0 to 1 that the definitions let through stops the
// normalisation; the sample definitions stop it at reading already.
TEST_F(HvacInitTest, LoadShareOutsideZeroToOneStops) {
  PROJECT project;
  // Built as a generated building, whose lists set-up leaves alone, so that they can be filled by
  // hand before they are normalised.
  BuildSystem(project, Building(kVav + std::string(kBoiler), "   ACT-NOT = NOT\n"));
  RUVO &ruvo = project.ruvo;
  // Back to the actual building, or the Init below would pass over the lists again.
  ruvo.ModKey(project.generalIndex, "ACT-NOT", "ACT");
  // One entry in each of the other four lists, to match the single load; otherwise the check on
  // unequal lengths would stop the run first.
  for (const auto &[keyword, text] : std::vector<std::pair<std::string, std::string>>{
           {"BH-HEAT-SOURCE", "{ \"Warm air heater\" }"},
           {"BH-FUEL-TYPE", "{ \"Oil\" }"},
           {"BH-HEAT-SSEFF", "{ 0.8 }"},
           {"BH-HEAT-GEN-SEFF", "{ 0.8 }"}})
    ruvo.ModKey(system, keyword, text);
  // past the keyword's limits, as definitions without them would read it
  KeywordValue &load = ruvo.ObjectAt(system).keys.at("BH-LOAD");
  // Writes the value straight into the keyword instead of through ModKey. A share of 1.5 would
  // leave the primary source 1 - 1.5 = -0.5.
  load.Init(kTypeLNUM, "{ 1.5 }");
  HVAC &record = project.hvacs.at(0);
  // Normalisation is done only for a pending record.
  record.bivalentPending = true;
  // Init is called directly, as the input was read without trouble. The sum of the loads is above
  // 1 as well, but the message is the one on the single share, so that check comes first.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        record.Init(defaults, tables, ruvo, defaults, guide);
      },
      testing::ExitedWithCode(1),
      Literal("\n\nERROR: Keyword BH-LOAD in HVAC [S] holds the load 1.5: a load share lies "
              "between 0 and 1\n") +
          "$");
}

// ------------------------------------------------------------ natural gas

TEST_F(HvacInitTest, NaturalGasOfTheSystemItsChpOrASecondarySourceMarksTheBuilding) {
  // The default fuel is Natural Gas, so oil has to be named for the other places where gas may
  // occur to be seen on their own.
  const std::string oil = kVav + std::string(kBoiler) + "   FUEL-TYPE = Oil\n";
  const std::string gasSecondary = "   BH-HEAT-SOURCE = { \"Warm air heater\" }\n"
                                   "   BH-FUEL-TYPE = { \"Natural Gas\" }\n"
                                   "   BH-HEAT-SSEFF = { 0.8 }\n   BH-HEAT-GEN-SEFF = { 0.8 }\n"
                                   "   BH-LOAD = { 0.2 }\n";
  // The generators go in through `before`, ahead of the system that asks for CHP.
  const std::string gasChp = Object("Gas CHP", "CCHP-GENERATOR", "   FUEL-TYPE = Natural Gas\n");
  const std::string oilChp = Object("Oil CHP", "CCHP-GENERATOR", "   FUEL-TYPE = Oil\n");
  // Gas in one place is enough for GAS. The last case fixes the order: with CHP the generator's
  // fuel decides after the system's own, and a gas secondary source beside an oil generator still
  // gives OIL.
  const struct {
    const char *what;
    std::string system, before;
    const char *notFuel;
  } cases[] = {
      {"natural gas", kVav + std::string(kBoiler), "", "GAS"},
      {"oil", oil, "", "OIL"},
      {"oil with CHP on natural gas", oil + "   CHP = YES\n", gasChp, "GAS"},
      {"oil with a natural-gas secondary source", oil + gasSecondary, "", "GAS"},
      {"oil with CHP on oil: the secondary source is not read",
       oil + "   CHP = YES\n" + gasSecondary, oilChp, "OIL"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildSystem(project, Building(c.system, "", c.before));
    // The flag sits on the GENERAL object, one for the whole building, though it is the set-up of
    // a system that writes it.
    EXPECT_EQ(project.ruvo.Vcod(project.generalIndex, "NOT-FUEL"), c.notFuel);
  }
}

// ------------------------------------------------------------ CHP generator

// Every calculation starts the CHP lists from zeros; CHP-POS names the
// generator, -1 without one.
TEST_F(HvacInitTest, ChpGeneratorZeroesItsListsAndRecordsItsIndex) {
  PROJECT project;
  BuildSystem(project, Building(kVav + std::string(kBoiler)));
  EXPECT_EQ(project.ruvo.Vint(project.generalIndex, "CHP-POS"), -1);

  PROJECT withChp;
  BuildSystem(withChp, Building(kVav + std::string(kBoiler) + "   CHP = YES\n", "",
                                Object("Engine", "CCHP-GENERATOR")));
  // CHP-POS holds this index into the store's objects, not the generator's place in chpGenerators,
  // which is 0 here.
  const int chp = Index(withChp, "Engine");
  EXPECT_EQ(withChp.ruvo.ObjectAt(chp).classindex, kKindChpGenerator);
  EXPECT_EQ(withChp.ruvo.Vint(withChp.generalIndex, "CHP-POS"), chp);
  const std::string zeros = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }";
  // Set-up has already run once on reading, so the list gets values other than zero to show that a
  // second Init clears what a calculation may have left.
  withChp.ruvo.ModKey(chp, "KWH-HEAT-M", "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }");
  withChp.chpGenerators.at(0).Init(withChp.ruvo);
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M",
                              "KWH-HEATCOOL-M", "KWH-DHW-M"})
    EXPECT_EQ(Text(withChp, "Engine", keyword), zeros) << keyword;
}

} // namespace
