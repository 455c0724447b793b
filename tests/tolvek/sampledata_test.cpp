/*
 * Checks the sample data of the TOLVEK module against the program and against the engine: code
 * ids, declared keywords, library editions and building types. The first test groups the
 * definitions CSV itself and searches the engine's golden compliance file as plain text. The store
 * tests go through the fixture, which writes an input to a fresh directory and reads it with the
 * same CSV. The last test opens installed libraries from the build tree, so those must be in place
 * before it runs.
 */
#include "tolvek_test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "definitions/definitions.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/code_ids.h"

namespace {

// Drops every carriage return, so patterns can rely on a bare line feed and WriteInput, which puts
// a CR before each LF, does not double it. A file that cannot be opened gives an empty text rather
// than an error.
std::string FileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string lf = text.str();
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  return lf;
}

// The id of the code word under the class's keyword in the sample definitions; 0 when absent.
int DefinedCodeId(const std::vector<Objeto> &classes, const CodeWord &code) {
  // Class, keyword and word must match exactly, and the first matching word wins. A name missing
  // at any of the three levels falls through to the 0 below, which fails the caller's comparison
  // for every nonzero id.
  for (const Objeto &cls : classes)
    if (cls.name == code.classword)
      for (const Propiedad &key : cls.props)
        if (key.name == code.keyword)
          for (const Codigo &c : key.codes)
            if (c.name == code.word)
              return c.id;
  return 0;
}

} // namespace

// Each code id the program compares carries its word in the sample definitions,
// and each of those words is one the engine writes into the compliance file.
TEST(TolvekSampleData, CodeIdsAreThoseTheProgramCompares) {
  std::ifstream in(TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv", std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  for (const CodeWord &code : kTolvekCodeIds)
    EXPECT_EQ(DefinedCodeId(classes, code), code.id)
        << code.classword << " " << code.keyword << " " << code.word;
  const std::string golden = FileText(TOLVEK_SOURCE_DIR "/tests/e2e/golden/building1_tolvek.inp");
  // The pattern wants the keyword indented by exactly two spaces, at least one space on each side
  // of the equals sign, and the word ending its line. Keyword and word enter it unescaped, so they
  // must hold no regex operators.
  for (const CodeWord &code : {kTolvekFromEngine, kTolvekCoolingElectricity})
    EXPECT_TRUE(std::regex_search(
        golden, std::regex(std::string("\n  ") + code.keyword + " +=  *" + code.word + "\n")))
        << code.keyword;
}

using TolvekSampleDataTest = TolvekStoreTest;

// The engine's compliance file of the example reads with no finding: every
// keyword it carries is declared in its class.
TEST_F(TolvekSampleDataTest, TheEnginesFileReadsWithTheSampleDefinitions) {
  // Calls Init directly instead of Load, so that the findings of reading are examined before the
  // records are built.
  const std::string input =
      WriteInput(FileText(TOLVEK_SOURCE_DIR "/tests/e2e/golden/building1_tolvek.inp"));
  project.store.Init(input, TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv");
  EXPECT_TRUE(project.store.errors.errors.empty());
  EXPECT_TRUE(project.store.errors.warnings.empty());
  project.BuildRecords();
  EXPECT_EQ(project.store.Vcodid(project.generalIndex, "CENGINE-VAL"), 2);
  EXPECT_EQ(project.store.Vcod(project.generalIndex, "CENGINE-VAL"), "KORVALIE");
}

// Every keyword the program reads or writes, by class; the written code words
// must be accepted.
TEST_F(TolvekSampleDataTest, EveryKeywordTheProgramReadsOrWritesIsDeclared) {
  // The order of the objects fixes the indexes used in the table below: 0 is GENERAL, 1
  // COMPLIANCE, 2 CHECK1 and 3 BUILDING-DATA. Inserting an object here shifts them.
  Load("\"G\" = GENERAL\n  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n  CHECK-TABLES = y\n"
       "  ..\n\"C\" = COMPLIANCE\n  ..\n\"CHECK1\" = CHECK1\n  KG-CO2-ACT/M2 = 1\n"
       "  KWH-PRIM-ACT/M2 = 2\n  ..\n\"B\" = BUILDING-DATA\n  ANALYSIS = REFERENCE\n  ..\n");
  const struct {
    int object;
    const char *keyword;
    const char *value;
  } writes[] = {
      {0, "CENGINE-VAL-OK", "YES"},     {0, "CENGINE-VAL-OK", "NO"},
      {0, "PAUSE-KNOWN-ERRORS", "YES"}, {0, "PAUSE-KNOWN-ERRORS", "NO"},
      {0, "CHECK-DEFAULTS", "d"},       {0, "CHECK-TABLES", "t"},
      {0, "CENGINE-VAL", "KORVALIE"},   {2, "KG-CO2-ACT/M2", "3"},
      {2, "KWH-PRIM-ACT/M2", "4"},      {3, "ANALYSIS", "ACTUAL"},
      {3, "ANALYSIS", "REFERENCE"},
  };
  // Nothing in the loop empties the error list, so one refused write also fails the error check of
  // the writes after it; the first failure reported is the one to look at.
  for (const auto &w : writes) {
    project.store.ModKey(w.object, w.keyword, w.value);
    EXPECT_TRUE(project.store.errors.errors.empty()) << w.keyword << " = " << w.value;
    EXPECT_EQ(project.store.Vtext(w.object, w.keyword), w.value);
  }
  // Code ids the program compares.
  project.store.ModKey(0, "CENGINE-VAL", "KORVALIE");
  EXPECT_EQ(project.store.Vcodid(0, "CENGINE-VAL"), 2);
}

// The editions equal the engine's, and every sample activity has its building type.
TEST_F(TolvekSampleDataTest, TheLibrariesCarryTheEnginesEditionsAndEveryActivity) {
  PROJECTDefaults engineDefaults, ownDefaults, activity;
  PROJECTTables engineTables, ownTables;
  engineDefaults.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryDef.lib", 1);
  ownDefaults.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryDef.lib", 1);
  engineTables.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryTab.lib", 1);
  ownTables.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryTab.lib", 1);
  activity.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/ACTlibraryCod.lib", 1);
  EXPECT_TRUE(ownDefaults.IsOriginal() && ownTables.IsOriginal() && activity.IsOriginal());
  EXPECT_EQ(ownDefaults.Value("dVERSION"), engineDefaults.Value("dVERSION"));
  EXPECT_EQ(ownTables.Value("tVERSION", 1, 1), engineTables.Value("tVERSION", 1, 1));

  // The number is captured as text, so leading zeros would stay part of the library name looked up
  // later.
  const std::regex activityLine("^ACTIVITY ([0-9]+)\\s*$");
  std::set<std::string> codes;
  for (const auto &entry :
       std::filesystem::directory_iterator(TOLVEK_SOURCE_DIR "/data/activity")) {
    std::istringstream lines(FileText(entry.path().string()));
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_match(line, match, activityLine))
        codes.insert(match[1]);
    }
  }
  // Without this check an activity folder with no matching line would let the loop below pass
  // without testing anything.
  ASSERT_FALSE(codes.empty());
  for (const std::string &code : codes) {
    // The building type is stored under the activity's number: a line "ACTIVITY 12" leads to the
    // name dA12, whose value must lie from 51 to 75 inclusive.
    const int type = activity.Vint("dA" + code);
    EXPECT_TRUE(type >= 51 && type <= 75) << "dA" << code << " = " << type;
  }
}
