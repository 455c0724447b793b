// The recommendation pass: the merge rule of the code lists, the impact and
// grade bands, the assessor's entries, the renewable-source and CHP rule sets
// and the comparison values, on small inputs and the sample installation.
// Sample values used: REC_DEF8 0.1, REC_DEF9 0.03, grade bands 20 and 60,
// dEPC_R2 15, dEPC_R3 12, dEPC_R4 10, dELEC_CODID 10, tPayBacks 1.5 5 10,
// tFuel_Payback column 1 (natural gas) 1, 9 1, 10 (electricity) 1.5.
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/runlog.h"
#include "envelope_test_support.h"
#include "project/PROJECT.h"
#include "recommendation_records/rec_code_list.h"
#include "test_files.h"

namespace {

using project_test::Object;

// The general text lands inside the GENERAL object, after its two fixed keywords, so it must be
// whole keyword lines, each ending in a newline, as in "   KG-CO2-EXCL-RENEWABLES = 2000\n".
std::string CertificateHead(const std::string &general = std::string()) {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" + general) +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n");
}

std::string System(const std::string &name) {
  return Object(name, "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n   "
                "HEAT-GEN-SEFF = 0.89\n");
}

class RecPassTest : public envelope_test::EnvelopeTest {
protected:
  // Raw, SetRaw, Merge and CheckEntries all go through this index, so a test builds the project
  // before it uses them.
  int RecProject() const { return project.recProjectIndex; }
  std::string Raw(const std::string &code) const { return project.ruvo.Vtext(RecProject(), code); }
  // Stores the list text directly, without the merge, so a case can start from lengths the merge
  // does not write, such as two or seven numbers.
  void SetRaw(const std::string &code, const std::string &text) {
    project.ruvo.ModKey(RecProject(), code, text);
  }
  void Merge(const std::string &code, int energy, int co2, double payback, int grade) {
    project.Write_Rec_Keyword(defaults, tables, code, energy, co2, payback, grade);
  }
  // Takes the entries in the order of recUsers. The order matters when two entries name the same
  // code, because the later one replaces the list of the earlier one.
  void CheckEntries() {
    for (REC_USER &entry : project.recUsers)
      entry.CheckZUL(defaults, tables, project.ruvo, RecProject());
  }

  // The sample defaults with some lines replaced, read without their seal.
  PROJECTDefaults &DefaultsWith(const std::vector<std::pair<std::string, std::string>> &lines) {
    // Each call starts again from the sample file, so replacements from an earlier call do not add
    // up.
    std::string text =
        test_files::ReadFile(KORVAL_SOURCE_DIR "/data/LUMBALib/LUMBAIElibraryDef.lib");
    for (const auto &[from, to] : lines) {
      // Only the first match is replaced. The callers end the search text with its newline, so
      // that 0.1 cannot match the start of a longer number.
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      // EXPECT_NE reports a missing line but does not stop the function, and replace would throw
      // at npos. Hence the second test.
      if (at != std::string::npos)
        text.replace(at, from.size(), to);
    }
    const std::string path = TestFile(".lib");
    test_files::WriteFile(path, text);
    changed.Init(path, 0);
    return changed;
  }

  PROJECT project;
  // DefaultsWith returns a reference to this member, so a further call changes the defaults behind
  // every reference handed out earlier in the same test.
  PROJECTDefaults changed;
};

// ---------------------------------------------------------------- merge rule

struct MergeCase {
  const char *what;
  // Order of the numbers: status, energy impact, CO2 impact, payback, grade and, for an assessor's
  // statement, the index of the entry. Status 1 is an exclusion, 2 the default, 3 the assessor's
  // inclusion and 4 a calculated measure.
  const char *stored;
  MeasureResult result;
  const char *expected;
};

// Slots holding -1 or 0 are open and take the calculated value; filled ones stay. For { 3, -1, 2,
// -1, 1, 17 } with the result 1, 3, 8, 2, the energy impact becomes 1 and the payback 8, while CO2
// impact 2, grade 1 and entry 17 remain. Status 2 turns into 4, status 3 stays, and status 1
// leaves the whole list as it was.
TEST_F(RecPassTest, MergeRuleFillsOpenSlotsKeepsExclusionsAndAssessorValues) {
  Build(project, CertificateHead());
  const MergeCase cases[] = {
      {"default status 2", "{ 2 }", {1, 2, 12.5, 3}, "{ 4, 1, 2, 12.5, 3 }"},
      {"exclusion stands", "{ 1, -1, -1, -1, -1, 7 }", {1, 1, 3, 1}, "{ 1, -1, -1, -1, -1, 7 }"},
      {"assessor's inclusion", "{ 3, -1, 2, -1, 1, 17 }", {1, 3, 8, 2}, "{ 3, 1, 2, 8, 1, 17 }"},
      {"payback 0 is open", "{ 4, 2, 2, 0, 3 }", {1, 1, 6, 1}, "{ 4, 2, 2, 6, 3 }"},
      {"seven numbers leave five", "{ 2, 0, 0, 0, 0, 9, 9 }", {1, 2, 3, 1}, "{ 4, 1, 2, 3, 1 }"},
      {"sixth as integer", "{ 3, -1, -1, -1, -1, 17.9 }", {2, 2, 4, 2}, "{ 3, 2, 2, 4, 2, 17 }"},
      {"six significant digits", "{ 2 }", {3, 3, 12.3456789, 2}, "{ 4, 3, 3, 12.3457, 2 }"},
      {"two numbers padded", "{ 2, 1 }", {3, 3, 5, 2}, "{ 4, 1, 3, 5, 2 }"},
      {"four numbers padded", "{ 2, 2, 0, 7 }", {3, 1, 5, 2}, "{ 4, 2, 1, 7, 2 }"},
  };
  for (const MergeCase &c : cases) {
    // All cases share one code, so the stored text is set anew each time; otherwise the slots
    // filled by the case before would count as taken.
    SetRaw("EPC-E1", c.stored);
    Merge("EPC-E1", c.result.energyImpact, c.result.co2Impact, c.result.payback, c.result.grade);
    EXPECT_EQ(Raw("EPC-E1"), c.expected) << c.what;
  }
  // A second write for the same code fills nothing the first one filled.
  SetRaw("EPC-E2", "{ 2 }");
  Merge("EPC-E2", 1, 2, 3, 1);
  Merge("EPC-E2", 3, 3, 9, 3);
  EXPECT_EQ(Raw("EPC-E2"), "{ 4, 1, 2, 3, 1 }");
}

// 42.99 becomes 42, so the sixth number is cut off and not rounded. The others keep six
// significant digits, and the three-digit exponent in e+006 is part of the expected text.
TEST_F(RecPassTest, CodeListTextWritesTheSixthNumberAsAnInteger) {
  EXPECT_EQ(RecCodeListText({3, 2, -1, 7.5, 1, 42.99}), "{ 3, 2, -1, 7.5, 1, 42 }");
  EXPECT_EQ(RecCodeListText({2}), "{ 2 }");
  EXPECT_EQ(RecCodeListText({4, 1, 1, 1234567, 2}), "{ 4, 1, 1, 1.23457e+006, 2 }");
}

using RecPassDeathTest = RecPassTest;

// ------------------------------------------------------------------- ratings

struct ImpactCase {
  const char *what;
  double total;
  double after;
  int expected;
};

// The share is (total - after) / total: above the first band rates 1, above the second 2, anything
// else 3. With 16 and 13 it is 3 / 16 = 0.1875, between 0.125 and 0.25, so 2. A share equal to a
// band falls to the lower rating, and NaN fails both comparisons and ends at 3.
TEST_F(RecPassTest, ImpactBandsAreStrictAndNaNFallsToLow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Bands 0.25 and 0.125, exact in binary, so that a share can sit on them.
  PROJECTDefaults &bands = DefaultsWith({{"1 800 REC_DEF8 0.1\n", "1 800 REC_DEF8 0.25\n"},
                                         {"1 801 REC_DEF9 0.03\n", "1 801 REC_DEF9 0.125\n"}});
  const ImpactCase cases[] = {
      {"share 0.5", 8, 4, 1},      {"share 0.25 exactly", 8, 6, 2},
      {"share 0.1875", 16, 13, 2}, {"share 0.125 exactly", 8, 7, 3},
      {"share 0", 8, 8, 3},        {"negative share", 8, 10, 3},
      {"NaN after", 8, nan, 3},    {"NaN total", nan, 4, 3},
  };
  for (const ImpactCase &c : cases) {
    EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(bands, c.total, c.after), c.expected) << c.what;
    EXPECT_EQ(LUMBAObject::fIMPACT_CO2(bands, c.total, c.after), c.expected) << c.what;
  }
  // The sample bands 0.1 and 0.03: shares 0.2, 0.05 and 0.01.
  EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 100, 80), 1);
  EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 100, 95), 2);
  EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 100, 99), 3);
}

// The share cannot be formed from a total of 0: 0 / 0 is NaN and -50 / 0 is minus infinity, which
// would both rate 3. The expected 1 shows that a zero total is a case of its own, taken before the
// bands.
TEST_F(RecPassTest, AZeroTotalRatesHighWithTheWarning) {
  // The log stream is shared by the whole program, so it is emptied first and the comparison below
  // sees these two warnings alone.
  runlog::os.str("");
  EXPECT_EQ(LUMBAObject::fIMPACT_ENERGY(defaults, 0, 0), 1);
  EXPECT_EQ(LUMBAObject::fIMPACT_CO2(defaults, 0, 50), 1);
  EXPECT_EQ(Log(),
            "\n\nWARNING: Building total energy is 0\n\nWARNING: Building total energy is 0");
}

// Below 20 grades 1, below 60 grades 2, the rest 3. The limits themselves belong to the worse
// grade, a negative cost is still below 20, and NaN is below neither limit, so it gets 3.
TEST_F(RecPassTest, GradeBandsAreStrict) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double cost;
    int expected;
  } cases[] = {{19.5, 1}, {20, 2}, {59.5, 2}, {60, 3}, {-1, 1}, {nan, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(LUMBAObject::fCARBON_SAVING_POUND(defaults, c.cost), c.expected) << c.cost;
}

// -------------------------------------------------------- assessor's entries

std::string Entry(const std::string &name, const std::string &keywords) {
  return Object(name, "REC-USER", keywords);
}

// An entry writes status 3, or 1 for OUT, then its ratings as numbers (HIGH 1, MEDIUM 2, LOW 3,
// GOOD 1), with -1 for whatever it does not state, and last its own object index. The -1 slots are
// what a later merge can fill.
TEST_F(RecPassTest, AssessorEntriesBecomeSixNumberLists) {
  Build(project,
        CertificateHead() + System("Radiators") +
            Entry("Out", "   CODE = EPC-E1\n   USER-IN-OUT = OUT\n") +
            Entry("In", "   CODE = EPC-E2\n   ENERGY-IMPACT = MEDIUM\n   PAY-BACK-NUM = 7.5\n"
                        "   CO2-SAVE-POUND = GOOD\n") +
            Entry("Band", "   CODE = EPC-E3\n   PAY-BACK = MEDIUM\n   CO2-IMPACT = LOW\n") +
            Entry("On system", "   CODE = EPC-H2\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n"
                               "   REF-OBJECT = \"Radiators\"\n   ENERGY-IMPACT = HIGH\n") +
            Entry("First", "   CODE = EPC-E6\n   ENERGY-IMPACT = HIGH\n") +
            Entry("Second", "   CODE = EPC-E6\n   ENERGY-IMPACT = LOW\n") +
            Entry("Own words", "   CODE = USER\n   USER-IN-OUT = OUT\n   PAY-BACK = SHORT\n"));
  ASSERT_EQ(project.recUsers.size(), 7u);
  // No entry names EPC-E7, so its list serves as a witness that the own-words entry leaves other
  // codes alone.
  const std::string before = Raw("EPC-E7");
  CheckEntries();
  // The sixth number is looked up by name, so the expected texts do not depend on how many objects
  // come before the entries.
  const auto n = [&](const char *name) { return std::to_string(Index(project, name)); };
  EXPECT_EQ(Raw("EPC-E1"), "{ 1, -1, -1, -1, -1, " + n("Out") + " }");
  EXPECT_EQ(Raw("EPC-E2"), "{ 3, 2, -1, 7.5, 1, " + n("In") + " }");
  EXPECT_EQ(Word(project, "In", "PAY-BACK-SC"), "USER");
  // The band's payback (5 years) is written back as the entry's number.
  EXPECT_EQ(Raw("EPC-E3"), "{ 3, -1, 3, 5, -1, " + n("Band") + " }");
  EXPECT_EQ(Num(project, "Band", "PAY-BACK-NUM"), 5);
  EXPECT_EQ(Word(project, "Band", "PAY-BACK-SC"), "USER");
  // An entry with a reference object writes to that object's list; the project's own list for the
  // same code, checked next, keeps its default.
  EXPECT_EQ(Text(project, "Radiators", "EPC-H2"), "{ 3, 1, -1, -1, -1, " + n("On system") + " }");
  EXPECT_EQ(Raw("EPC-H2"), "{ 2 }");
  // Both entries name EPC-E6. The second replaces the list as a whole: its LOW stands, although
  // the merge rule would have kept the HIGH already there.
  EXPECT_EQ(Raw("EPC-E6"), "{ 3, 3, -1, -1, -1, " + n("Second") + " }");
  // The own-words entry changes nothing; nor does it get a payback source.
  EXPECT_EQ(Raw("EPC-E7"), before);
  EXPECT_EQ(Word(project, "Own words", "PAY-BACK-SC"), "CALC");
  // -5555 marks a number that was not set: PAY-BACK = SHORT is not turned into years here, unlike
  // the MEDIUM of the entry "Band".
  EXPECT_EQ(Num(project, "Own words", "PAY-BACK-NUM"), -5555);

  // Calculated results merge under the assessor's statements.
  Merge("EPC-E1", 1, 1, 2, 1);
  EXPECT_EQ(Raw("EPC-E1"), "{ 1, -1, -1, -1, -1, " + n("Out") + " }");
  // Only the CO2 impact was still -1, so of 1, 3, 9, 3 just the first 3 goes in.
  Merge("EPC-E2", 1, 3, 9, 3);
  EXPECT_EQ(Raw("EPC-E2"), "{ 3, 2, 3, 7.5, 1, " + n("In") + " }");
}

TEST_F(RecPassDeathTest, AReferenceToNoObjectOfItsClassStopsNamingTheEntry) {
  // The input check refuses such a name; a class changed afterwards leaves the
  // reference on an HVAC system while the entry names a hot-water generator.
  Build(project, CertificateHead() + System("Radiators") +
                     Entry("Wrong class", "   CODE = EPC-W1\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n"
                                          "   REF-OBJECT = \"Radiators\"\n"));
  project.ruvo.ModKey(Index(project, "Wrong class"), "REF-OBJECT-TYPE", "DHW-GENERATOR");
  // The exit happens in a child process, and the pattern is matched against its standard error,
  // which is why the console is sent there first. The pattern is a regular expression, so the
  // brackets are escaped.
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        CheckEntries();
      },
      ::testing::ExitedWithCode(1), "\\[Wrong class\\] REF-OBJECT names no DHW-GENERATOR object");
}

// ------------------------------------------------ renewable sources and CHP

TEST_F(RecPassTest, RenewableSourcesAreSuggestedWhenTheBuildingHasNone) {
  Build(project, CertificateHead("   KG-CO2-EXCL-RENEWABLES = 2000\n"));
  // Never built: the rule sets called below reach their expected results without any data in the
  // comparison project.
  PROJECT comparison;
  project.SES_Recommendation(defaults, tables, comparison);
  project.PVS_Recommendation(defaults, tables, comparison);
  project.WIND_Recommendation(defaults, tables, comparison);
  project.CHP_Recommendation(defaults, tables, comparison);
  // No hot-water energy: grade 3. Photovoltaics 1.5 x 10 = 15 GOOD; wind
  // 1.5 x 15 = 22.5 FAIR.
  EXPECT_EQ(Raw("EPC-R3"), "{ 4, 3, 3, 12, 3 }");
  EXPECT_EQ(Raw("EPC-R4"), "{ 4, 3, 3, 10, 1 }");
  EXPECT_EQ(Raw("EPC-R2"), "{ 4, 3, 3, 15, 2 }");
  EXPECT_EQ(Num(project, "Recommendation Project", "CHP-PERCENT-CO2"), 0);
}

TEST_F(RecPassTest, SolarHotWaterIsWeightedByTheGeneratorsFuels) {
  Build(project, CertificateHead() + Object("Gas", "DHW-GENERATOR", "   ACTIVATED = YES\n") +
                     Object("Electric", "DHW-GENERATOR", "   ACTIVATED = YES\n"));
  // Stops the test here if a generator is missing, since dhwGenerators[1] is used further down.
  ASSERT_EQ(project.dhwGenerators.size(), 2u);
  envelope_test::SetCode(project.ruvo, Index(project, "Gas"), "FUEL-TYPE", 1);
  envelope_test::SetCode(project.ruvo, Index(project, "Electric"), "FUEL-TYPE", 10);
  project.ruvo.ModKey(Index(project, "Gas"), "Q-PRIM", "100");
  project.ruvo.ModKey(Index(project, "Electric"), "Q-PRIM", "300");
  PROJECT comparison;
  // F = (100 x 1 + 300 x 1.5) / 400 = 1.375; 1.375 x 12 = 16.5 GOOD.
  project.SES_Recommendation(defaults, tables, comparison);
  // The list holds the plain payback of 12 years; the weighted 16.5 only decides the grade, being
  // below 20.
  EXPECT_EQ(Raw("EPC-R3"), "{ 4, 3, 3, 12, 1 }");
  // A solar system on one of the two generators: nothing is written.
  SetRaw("EPC-R3", "{ 2 }");
  // An empty solar system is enough: its presence on any one generator counts, not its values.
  project.dhwGenerators[1].solarSystems.emplace_back();
  project.SES_Recommendation(defaults, tables, comparison);
  EXPECT_EQ(Raw("EPC-R3"), "{ 2 }");
}

TEST_F(RecPassTest, TheElectricityCodeIdIsTruncated) {
  // dELEC_CODID 9.9 selects column 9 (factor 1): wind 1 x 15 = 15 GOOD, where
  // column 10 would give 22.5 FAIR; 10.9 selects column 10: FAIR.
  Build(project, CertificateHead());
  PROJECT comparison;
  const struct {
    const char *held;
    const char *expected;
  } cases[] = {{"9.9", "{ 4, 3, 3, 15, 1 }"}, {"10.9", "{ 4, 3, 3, 15, 2 }"}};
  for (const auto &c : cases) {
    // Without this reset the second case would find grade 1 from the first already filled, and the
    // merge would keep it instead of writing 2.
    SetRaw("EPC-R2", "{ 2 }");
    project.WIND_Recommendation(DefaultsWith({{"1 608 dELEC_CODID 10\n",
                                               std::string("1 608 dELEC_CODID ") + c.held + "\n"}}),
                                tables, comparison);
    EXPECT_EQ(Raw("EPC-R2"), c.expected) << c.held;
  }
}

// 500 of 2000 kg gives 25 percent; counting the second plant as well would give 100.
TEST_F(RecPassTest, ChpShareUsesTheFirstPlantOnly) {
  Build(project, CertificateHead("   KG-CO2-EXCL-RENEWABLES = 2000\n") +
                     Object("CHP one", "CCHP-GENERATOR") + Object("CHP two", "CCHP-GENERATOR"));
  ASSERT_EQ(project.chpGenerators.size(), 2u);
  project.ruvo.ModKey(Index(project, "CHP one"), "KG-CO2", "500");
  project.ruvo.ModKey(Index(project, "CHP two"), "KG-CO2", "1500");
  PROJECT comparison;
  project.CHP_Recommendation(defaults, tables, comparison);
  EXPECT_EQ(Num(project, "Recommendation Project", "CHP-PERCENT-CO2"), 25);
  // With a total of 0 there is nothing to divide by, and the share is expected to be written as 0,
  // replacing the 25 from before.
  project.ruvo.ModKey(project.generalIndex, "KG-CO2-EXCL-RENEWABLES", "0");
  project.CHP_Recommendation(defaults, tables, comparison);
  EXPECT_EQ(Num(project, "Recommendation Project", "CHP-PERCENT-CO2"), 0);
}

// ------------------------------------------------------- comparison values

class RecPassComparisonTest : public RecPassTest {
protected:
  void BuildBoth() {
    Build(project, CertificateHead());
    Build(comparison, CertificateHead());
    const int g = comparison.generalIndex;
    comparison.ruvo.ModKey(g, "KWH-COOL", "1000");
    comparison.ruvo.ModKey(g, "KWH-HEAT", "3000");
    comparison.ruvo.ModKey(g, "KWH-DHW", "500");
    comparison.ruvo.ModKey(g, "KWH-AUX", "250");
  }
  PROJECT comparison;
};

// Heating becomes 3000 x 2 / cell: 3000 for a cell of 2 and 4000 for 1.5. Cooling, hot water and
// auxiliary energy are passed on unscaled.
TEST_F(RecPassComparisonTest, HeatingIsScaledByTheRunKindsCell) {
  BuildBoth();
  // The code id of EPC-TYPE is the column of the cell in row 1, so it is read from the built
  // project and not written as a number.
  const int certificate = project.ruvo.Vcodid(project.complianceIndex, "EPC-TYPE");
  for (const double cell : {2.0, 1.5}) {
    tables.ValueMod("tCurrent_BR_TYP", 1, certificate, cell);
    project.Recommendation(defaults, tables, comparison);
    EXPECT_EQ(project.datarec.cool, 1000) << cell;
    EXPECT_DOUBLE_EQ(project.datarec.heat, cell == 2.0 ? 3000 : 4000) << cell;
    EXPECT_EQ(project.datarec.dhw, 500) << cell;
    EXPECT_EQ(project.datarec.aux, 250) << cell;
  }
}

using RecPassComparisonDeathTest = RecPassComparisonTest;

TEST_F(RecPassComparisonDeathTest, ACellNotAboveZeroStopsNamingTableAndRunKind) {
  BuildBoth();
  const int certificate = project.ruvo.Vcodid(project.complianceIndex, "EPC-TYPE");
  // -5555 stands for a missing cell and 0 would be a divisor of zero; both must stop the run. Each
  // stop ends only the child process, so the loop goes on to the second value.
  for (const double cell : {-5555.0, 0.0}) {
    tables.ValueMod("tCurrent_BR_TYP", 1, certificate, cell);
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          project.Recommendation(defaults, tables, comparison);
        },
        ::testing::ExitedWithCode(1),
        "tCurrent_BR_TYP has no value above 0 for EPC-TYPE CERTIFICATE")
        << cell;
  }
}

} // namespace
