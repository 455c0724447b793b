/*
 * Loads small libraries of named defaults and compares what the reader returns for numbers, texts,
 * whole numbers, digest and seal verdict with expected results. The parameterized cases run the
 * same expectations over an LF and a CR LF fixture, so line endings must not change the values
 * read. The settings are loaded before Init wherever the seal verdict or digest matters, and
 * whatever cannot be found reads -5555, as a number or as text. The last cases write sealed files
 * into a directory of their own.
 */
#include "test_files.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "library/PROJECTLibraryDef.h"
#include "library/settings.h"
#include "library_seal_support.h"

namespace {

using test_files::LoadDevelopmentSettings;
using test_files::Md5sum;
using test_files::ReadFile;

const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/libraries/";

PROJECTDefaults Loaded(const std::string &file) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kFixtures + file, 0);
  return defaults;
}

// Each case gets a fresh reader, since Init adds to what a reader already holds.
class DefaultsFromFile : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    LoadDevelopmentSettings();
    defaults.Init(kFixtures + GetParam(), 0);
  }
  PROJECTDefaults defaults;
};

INSTANTIATE_TEST_SUITE_P(LfAndCrLf, DefaultsFromFile,
                         ::testing::Values("defaults.lib", "defaults_crlf.lib"));

// Without this check, a checkout that normalised line endings would leave both parameters testing
// the same bytes.
TEST(DefaultsFixture, CrLfFixtureReallyHasCrLf) {
  EXPECT_NE(ReadFile(kFixtures + "defaults_crlf.lib").find("\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(kFixtures + "defaults.lib").find('\r'), std::string::npos);
}

// Names are case-sensitive, and a name that only has a text reads -5555 as a number.
TEST_P(DefaultsFromFile, NumbersByName) {
  const struct {
    const char *name;
    double expected;
  } cases[] = {
      {"dVERSION", 4}, // index 0 was replaced by dVERSION2; the name keeps index 0
      {"dVERSION2", 4},
      {"dBOTH", 0.35},
      {"dGAP", 7.5},
      {"dNOTNUM", 0},
      {"dTRUNC", -2.9},
      {"dSCI", -0.0015},
      {"dversion", -5555},
      {"dNONE", -5555},
      {"dNEG", -5555},
      {"dINDENTED", -5555},
      {"dTYPE3", -5555},
      {"dMISSING", -5555},
      {"dNOT_HW_INSUL_TYPE", -5555},
  };
  for (const auto &c : cases)
    EXPECT_EQ(defaults.Value(c.name), c.expected) << c.name;
}

// An empty text is a held value and reads as such; only a text that is not there reads "-5555".
TEST_P(DefaultsFromFile, TextsByName) {
  const struct {
    const char *name;
    const char *expected;
  } cases[] = {
      {"dNOT_HW_INSUL_TYPE", "FACTORY FOAM"},
      {"dBOTH", "text of both"},
      {"dEMPTY", ""},
      {"dSPACE", " "},
      {"dTAB", "a b"},
      {"dOPEN", "-5555"},
      {"dVERSION", "-5555"},
      {"dNONE", "-5555"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(defaults.TValue(c.name), c.expected) << c.name;
}

// Numbers and texts have separate positions: text 0 is FACTORY FOAM while number 0 is the version.
TEST_P(DefaultsFromFile, PositionsAndGaps) {
  EXPECT_EQ(defaults.Value(7), 9); // the later line of a name, by position only
  EXPECT_EQ(defaults.Value(2), 7.5);
  EXPECT_EQ(defaults.Value(3), 7.5);
  EXPECT_EQ(defaults.Value(13), -5555);
  EXPECT_EQ(defaults.Value(-1), -5555);
  EXPECT_EQ(defaults.TValue(0), "FACTORY FOAM");
  EXPECT_EQ(defaults.TValue(6), "-5555");
}

// Truncation turns -2.9 into -2, where rounding down would give -3.
TEST_P(DefaultsFromFile, VintTruncatesTowardZero) {
  EXPECT_EQ(defaults.Vint("dPOS"), 2);
  EXPECT_EQ(defaults.Vint("dTRUNC"), -2);
  EXPECT_EQ(defaults.Vint("dNONE"), -5555);
  EXPECT_EQ(defaults.Vint(12), 2);
}

TEST_P(DefaultsFromFile, DigestIsTheMd5OfTheFile) {
  EXPECT_EQ(defaults.Digest(), Md5sum(kFixtures + GetParam()));
}

// A second Init without Clear merges: dBOTH goes from 0.35 to 5 because its position was
// overwritten, while its text stays.
TEST(Defaults, InitAddsToWhatIsHeld) {
  PROJECTDefaults defaults = Loaded("defaults.lib");
  defaults.Init(kFixtures + "defaults_more.lib", 0);
  EXPECT_EQ(defaults.Value("dLATE"), 5);
  EXPECT_EQ(defaults.Value("dBOTH"), 5); // position 1 replaced
  EXPECT_EQ(defaults.Value("dVERSION"), 8);
  EXPECT_EQ(defaults.TValue("dBOTH"), "text of both");
}

TEST(Defaults, ClearEmptiesValuesButKeepsDigestAndVerdict) {
  PROJECTDefaults defaults = Loaded("defaults.lib");
  const std::string digest = defaults.Digest();
  const bool original = defaults.IsOriginal();
  defaults.Clear();
  EXPECT_EQ(defaults.Value("dVERSION"), -5555);
  EXPECT_EQ(defaults.Value(0), -5555);
  EXPECT_EQ(defaults.TValue("dBOTH"), "-5555");
  EXPECT_EQ(defaults.Vint("dPOS"), -5555);
  EXPECT_EQ(defaults.Digest(), digest);
  EXPECT_EQ(defaults.IsOriginal(), original);
}

// Init ends the process, so it runs in the death test's child. Four backslashes in the pattern
// match one in the printed path.
TEST(DefaultsDeathTest, MissingFileStopsThroughTheGuard) {
  PROJECTDefaults defaults;
  EXPECT_EXIT(defaults.Init("no\\such\\defaults.lib", 0), testing::ExitedWithCode(1),
              "^Could not open file no\\\\such\\\\defaults.lib\n$");
}

// A negative, absurd or overflowing index skips its line: no stop, no value,
// no name, and no index wrapped onto another value.
TEST(Defaults, LinesWithAbsurdIndexAreSkipped) {
  const PROJECTDefaults defaults = Loaded("defaults_absurd.lib");
  const struct {
    const char *name;
    double expected;
  } cases[] = {
      {"dKEEP", 1},       {"dFARPOS", -5555},  {"dHUGEPOS", -5555},
      {"dNEGPOS", -5555}, {"dWRAPPOS", -5555}, {"dLAST", 6},
  };
  for (const auto &c : cases)
    EXPECT_EQ(defaults.Value(c.name), c.expected) << c.name;
  EXPECT_EQ(defaults.Value(0), 1) << "a wrapped index must not replace position 0";
  EXPECT_EQ(defaults.TValue("dWRAPTEXT"), "-5555");
  EXPECT_EQ(defaults.TValue(0), "last") << "a copy of the text at 100000";
  EXPECT_EQ(defaults.TValue("dLASTTEXT"), "last");
  EXPECT_EQ(defaults.Value(100001), -5555);
}

// The tamper case searches the sealed text for 0.5, so that number has to stay in the body.
constexpr const char *kSealedDefaultsBody = "$ sealed defaults\n1 0 dA 0.5\n2 0 dT \"t\"\n";

TEST(DefaultsSeal, SealedLibraryPassesAndATamperedOneReportsFalse) {
  LoadDevelopmentSettings();
  const std::string path = library_test::Directory() + "LUMBAIElibraryDef.lib";
  // The seal covers the file name as well as the body, so this name must match the last part of
  // the path.
  const std::string sealed = library_test::SealedText("LUMBAIElibraryDef.lib", kSealedDefaultsBody);
  const struct {
    const char *what;
    std::string bytes;
    bool original;
  } forms[] = {
      {"sealed", sealed, true},
      {"a value tampered after sealing", std::string(sealed).replace(sealed.find("0.5"), 3, "0.6"),
       false},
      {"no seal line", kSealedDefaultsBody, false},
  };
  for (const auto &form : forms) {
    library_test::WriteText(path, form.bytes);
    PROJECTDefaults defaults;
    defaults.Init(path, 0);
    EXPECT_EQ(defaults.IsOriginal(), form.original) << form.what;
    // The digest covers the seal line too, so each form has a digest of its own.
    EXPECT_EQ(defaults.Digest(), Md5sum(path)) << form.what;
    EXPECT_EQ(defaults.TValue("dT"), "t") << form.what << ": loaded whatever the verdict";
  }
}

TEST(DefaultsSealDeathTest, FileIsReadOnceForLinesDigestAndSeal) {
  LoadDevelopmentSettings();
  const std::string path = library_test::Directory() + "Once.lib";
  const std::string text = library_test::SealedText("Once.lib", kSealedDefaultsBody);
  EXPECT_EXIT(
      {
        bool ok = false;
        const int opens = library_test::OpensWhileLoading(path, text, [&](const std::string &file) {
          PROJECTDefaults defaults;
          defaults.Init(file, 0);
          // The expected digest comes from the text in memory; reading the file here would add an
          // open to the count.
          ok = defaults.IsOriginal() && defaults.Digest() == ZULD5::hash(text) &&
               defaults.Value("dA") == 0.5 && defaults.TValue("dT") == "t";
        });
        std::exit(ok && opens == 1 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
