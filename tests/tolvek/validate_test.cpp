/*
 * Tests how the module decides whether a compliance input really comes from the engine. Write
 * produces an input with matching stamps and a key file holding its digest, Validate reads and
 * judges it, and Outcome returns the word left in the store. A wrong digest, a missing key file or
 * another program's code gives NO and the run continues, while a differing stamp or a store
 * finding ends the process with code 1. Each test starts from the accepted input and changes one
 * thing.
 */
#include "tolvek_test_support.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/runlog.h"
#include "library/editionstamp.h"
#include "library/zuld5.h"
#include "store/valuetext.h"
#include "tolvek.h"

namespace {

// Both figures feed the stamps as well as the CHECK1 values, so the two agree unless a test passes
// another CO2 rate.
constexpr double kCo2 = 24.924;
constexpr double kPrimary = 141.006;

} // namespace

// An input as the engine writes it: stamps from the shared recipe over the
// sealed sample libraries, its key file from the third compliance key.
class TolvekValidateTest : public TolvekStoreTest {
protected:
  std::string input;
  std::string keyFile;

  void SetUp() override {
    // The base set-up comes first: it loads the settings file and creates the directory the inputs
    // are written to.
    TolvekStoreTest::SetUp();
    project.keys.Init();
    project.defaults.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryDef.lib", 1);
    project.tables.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryTab.lib", 1);
    runlog::os.str("");
  }

  // The stamps are computed from kCo2 whatever co2 is; the argument changes only the KG-CO2-ACT/M2
  // line. Passing another rate therefore yields a file whose stamps no longer fit its figures.
  std::string Text(const std::string &engineWord, double co2) const {
    return "$ written by a test\n"
           "\"TOLVEK-PROJECT\" = GENERAL\n"
           "  CENGINE-VAL        = " +
           engineWord +
           "\n  CHECK-DEFAULTS     = " + DefaultsStamp(project.defaults, kCo2, kPrimary) +
           "\n  CHECK-TABLES       = " + TablesStamp(project.tables, kCo2, kPrimary) +
           "\n  ..\n\"KORVALIE\" = COMPLIANCE\n  ..\n\"CHECK1\" = CHECK1\n"
           "  KG-CO2-ACT/M2      = " +
           NumberText(co2) + "\n  KWH-PRIM-ACT/M2    = " + NumberText(kPrimary) + "\n  ..\n";
  }

  // Writes the input and its key file (the digest then the given ending).
  void Write(const std::string &engineWord = "KORVALIE", double co2 = kCo2,
             const std::string &keyEnding = "") {
    // The input must be written first, because the key file name and the digest are both derived
    // from its path.
    input = WriteInput(Text(engineWord, co2));
    keyFile = tolvek::KeyFileName(input);
    std::ofstream(keyFile, std::ios::binary)
        << ZULD5::keyhash(project.keys.keysTOLVEK.at(2), input.c_str()) << keyEnding;
  }

  void Validate() {
    project.store.Init(input, TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv");
    project.BuildRecords();
    project.INP_Validate(input, keyFile);
  }

  // Text never writes CENGINE-VAL-OK, so the word read here does not come from the input file.
  std::string Outcome() const { return project.store.Vcod(project.generalIndex, "CENGINE-VAL-OK"); }
};

TEST_F(TolvekValidateTest, TheEnginesFileWithItsKeyIsValidated) {
  // The digest must be accepted bare as well as followed by CR LF or LF.
  for (const char *ending : {"", "\r\n", "\n"}) {
    Write("KORVALIE", kCo2, ending);
    // The log accumulates, so it is emptied before each run; otherwise the line of an earlier pass
    // could satisfy the search.
    runlog::os.str("");
    Validate();
    EXPECT_EQ(Outcome(), "YES") << "key file ending " << ending;
    EXPECT_NE(runlog::os.str().find("\nInput file validated? YES, Input file from: KORVALIE\n\n"),
              std::string::npos);
  }
}

TEST_F(TolvekValidateTest, AnythingElseIsNotValidatedAndTheRunGoesOn) {
  const struct {
    const char *what;
    std::string engineWord;
    bool changeByte;
    bool upperCase;
  } cases[] = {
      {"a byte of the input changed", "KORVALIE", true, false},
      {"the digest in upper case", "KORVALIE", false, true},
      {"a program whose code id is not 2", "OTHER", false, false},
  };
  for (const auto &c : cases) {
    Write(c.engineWord);
    // Rewrites the same path after the key file was made, so the digest there belongs to the old
    // bytes. Turning "test" into "Test" in the comment leaves stamps and figures intact, so only
    // the digest can fail.
    if (c.changeByte) {
      std::string text = Text(c.engineWord, kCo2);
      text[text.find("test")] = 'T'; // in the comment line
      WriteInput(text);
    }
    // The input stays untouched and the key file gets the right digest in capitals, which shows
    // that the comparison is case-sensitive.
    if (c.upperCase) {
      std::string digest = ZULD5::keyhash(project.keys.keysTOLVEK.at(2), input.c_str());
      std::transform(digest.begin(), digest.end(), digest.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
      std::ofstream(keyFile, std::ios::binary) << digest;
    }
    runlog::os.str("");
    Validate();
    EXPECT_EQ(Outcome(), "NO") << c.what;
    EXPECT_NE(runlog::os.str().find("\nInput file validated? NO\n\n"), std::string::npos) << c.what;
  }
  // No key file at all.
  Write();
  // Write has just restored an acceptable pair, so the missing key file is the only reason for the
  // NO.
  std::remove(keyFile.c_str());
  Validate();
  EXPECT_EQ(Outcome(), "NO");
}

using TolvekValidateDeathTest = TolvekValidateTest;

TEST_F(TolvekValidateDeathTest, AStampThatDiffersStopsTheRun) {
  const std::string message = "\nERROR: Either the calculation engine or this module is intended "
                              "for investigative purposes only. \n";
  // The CO2 rate changed after the stamps were taken.
  Write("KORVALIE", kCo2 + 0.001);
  // The file now says 24.925 while its stamps were taken over 24.924. Its digest is correct, since
  // Write hashes the finished file, so the stop is due to the stamp.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Validate();
      },
      testing::ExitedWithCode(1), Literal(message));
  // An investigative table edition reading a production file.
  Write();
  // The edition is changed after Write has stamped the file, and only in the child process, so the
  // parent's tables keep their value.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        project.tables.ValueMod("tVERSION", 1, 1, -1);
        Validate();
      },
      testing::ExitedWithCode(1), Literal(message));
}

TEST_F(TolvekValidateDeathTest, AFindingOfTheStoreStopsTheRun) {
  Write();
  // Spells out the steps of Validate so that an undeclared keyword can be set between building the
  // records and validating; the input and its key are otherwise the accepted ones.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        project.store.Init(input, TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv");
        project.BuildRecords();
        project.store.ModKey(0, "NO-SUCH-KEYWORD", "1");
        project.INP_Validate(input, keyFile);
      },
      testing::ExitedWithCode(1), "Unknown keyword: NO-SUCH-KEYWORD");
}
