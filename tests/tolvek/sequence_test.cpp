/*
 * Runs the module's calculation on small generated inputs and checks which sequences of objects it
 * accepts. Input builds the text, Load reads it into the store and builds the records, and Calc
 * then either returns or ends the process with code 1. Stops are tested in a child process, so the
 * fixture's project stays unused in the parent. The last test covers the banner file and needs no
 * input to be loaded.
 */
#include "tolvek_test_support.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "tolvek.h"

namespace {

// The objects every run needs, then BUILDING-DATA objects with these ANALYSIS words.
std::string Input(const std::vector<std::string> &analyses, bool withCheck2 = true) {
  std::string text = "\"G\" = GENERAL\n  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n"
                     "  CHECK-TABLES = y\n  ..\n\"C\" = COMPLIANCE\n  ..\n"
                     "\"CHECK1\" = CHECK1\n  KG-CO2-ACT/M2 = 1\n  KWH-PRIM-ACT/M2 = 2\n  ..\n";
  if (withCheck2)
    text += "\"CHECK2\" = CHECK2\n  ..\n";
  text += "\"CHECK4\" = CHECK4\n  ..\n\"CHECK5\" = CHECK5\n  ..\n\"CHECK6\" = CHECK6\n  ..\n";
  // The building objects are named by position: {"ACTUAL", "REFERENCE"} gives B0 with ACTUAL, then
  // B1 with REFERENCE. An empty list adds none.
  for (std::size_t i = 0; i < analyses.size(); ++i)
    text +=
        "\"B" + std::to_string(i) + "\" = BUILDING-DATA\n  ANALYSIS = " + analyses[i] + "\n  ..\n";
  return text;
}

} // namespace

using TolvekSequenceTest = TolvekStoreTest;

TEST_F(TolvekSequenceTest, TheActualThenTheReferenceBuildingRunTheChecks) {
  Load(Input({"ACTUAL", "REFERENCE"}));
  project.Calc(); // returns
  EXPECT_EQ(project.buildingData.size(), 2u);
}

using TolvekSequenceDeathTest = TolvekStoreTest;

TEST_F(TolvekSequenceDeathTest, BuildingDataOutOfOrderStops) {
  const std::string message = "\nERROR: Input file is not reporting the ANALYSIS data for the "
                              "Actual and Reference Building in the right order.\n";
  // In turn: the two words swapped, the reference building missing, one reference too many, and no
  // building at all.
  const std::vector<std::vector<std::string>> cases = {
      {"REFERENCE", "ACTUAL"}, {"ACTUAL"}, {"ACTUAL", "REFERENCE", "REFERENCE"}, {}};
  for (const auto &analyses : cases) {
    // Each case loads inside the child process, so no case sees the records of the one before.
    // Literal escapes the message because the matcher is a regular expression.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          Load(Input(analyses));
          project.Calc();
        },
        testing::ExitedWithCode(1), Literal(message))
        << analyses.size() << " objects";
  }
}

// The empty pattern matches any output, so only the exit code is checked here.
TEST_F(TolvekSequenceDeathTest, AnAnalysisWordInOtherCaseStops) {
  // "Actual" is no code word of ANALYSIS: the store refuses the input; with
  // the word accepted the comparison would still be case-sensitive.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Load(Input({"Actual", "REFERENCE"}));
        project.Calc();
      },
      testing::ExitedWithCode(1), "");
}

// The buildings are in the accepted order, which leaves the absent CHECK2 as the only difference
// from the input that runs through.
TEST_F(TolvekSequenceDeathTest, AMissingCheckStopsNamingIt) {
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Load(Input({"ACTUAL", "REFERENCE"}, false));
        project.Calc();
      },
      testing::ExitedWithCode(1), Literal("\nERROR: Input file has no CHECK2 object\n"));
}

TEST_F(TolvekSequenceTest, TheBannerFileIsWrittenBesideTheInput) {
  // The result name comes from the input name: case.inp leads to case.csv in the same directory.
  // The input itself is never written in this test.
  project.Results(dir + "case.inp");
  std::ifstream in(dir + "case.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string stars(70, '*');
  const std::string blank(70, ' ');
  EXPECT_EQ(text.str(),
            stars + "\n" + blank + "\n" +
                "          COMPLIANCE MODULE FOR IRISH BUILDING REGULATIONS            \n" + blank +
                "\n" + stars + "\n" + "                  Version: v5.6.a.0           \n");
}
