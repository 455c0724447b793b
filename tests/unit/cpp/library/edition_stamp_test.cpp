// The edition stamps of the hand-off files: the seed text, the chain against
// digests worked out with Python's hashlib, and what moves each stamp.
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/editionstamp.h"
#include "project_test_support.h"

namespace {

using project_test::WorkPath;
using project_test::WriteFile;

// Libraries of one edition each, written for the running test.
// A file of the running test's own: the cases run at once in separate processes.
std::string OwnPath(const std::string &name) {
  return WorkPath(std::string("EditionStamp_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name);
}

PROJECTDefaults DefaultsOfEdition(const std::string &line) {
  const std::string path = OwnPath("defaults.lib");
  WriteFile(path, "$ sample defaults\n" + line + "\n1 1 dOTHER 7\n");
  test_files::LoadDevelopmentSettings(); // the seal verdict needs the salt
  PROJECTDefaults defaults;
  defaults.Init(path, 0);
  return defaults;
}

PROJECTTables TablesOfEdition(const std::string &line) {
  const std::string path = OwnPath("tables.lib");
  WriteFile(path, "$ sample tables\n" + line + "\n1 1 NJ 1 2 31 28\n");
  test_files::LoadDevelopmentSettings();
  PROJECTTables tables;
  tables.Init(path, 0);
  return tables;
}

TEST(EditionStamp, SeedTextJoinsTheFiveItemsWithNothingBetween) {
  EXPECT_EQ(StampSeedText(1, kDefaultsStampLabel, 12.5, 250),
            "1KORVALIE reference defaults edition:KORVALIE12.5250");
  EXPECT_EQ(StampSeedText(-5555, kTablesStampLabel, 1234567, 0.1),
            "-5555KORVALIE reference tables edition:KORVALIE1.23457e+0060.1");
}

// Expected digests: hashlib.md5 over the seed, then ten steps of T += D + S,
// D = md5(T), in a few lines of Python.
TEST(EditionStamp, ChainEqualsAnIndependentChain) {
  struct Case {
    const char *seed;
    const char *stamp;
  } const cases[] = {
      {"1KORVALIE reference defaults edition:KORVALIE12.5250", "1a0eb697d1e5cfb6229e060bacebf7a8"},
      {"1KORVALIE reference tables edition:KORVALIE12.5250", "67fbaef25ca7d7bf0a6643082a93d47d"},
      {"-5555KORVALIE reference defaults edition:KORVALIE12.5250",
       "0fba9c75d89ef1e0278bc13f3cba2693"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ChainedStamp(c.seed), c.stamp) << c.seed;
}

TEST(EditionStamp, EachEditionMovesOnlyItsOwnStamp) {
  const PROJECTDefaults d1 = DefaultsOfEdition("1 0 dVERSION 1");
  const PROJECTDefaults d2 = DefaultsOfEdition("1 0 dVERSION 2");
  const PROJECTTables t1 = TablesOfEdition("1 0 tVERSION 1 1 1");
  const PROJECTTables t2 = TablesOfEdition("1 0 tVERSION 1 1 -1");
  EXPECT_EQ(DefaultsStamp(d1, 12.5, 250), "1a0eb697d1e5cfb6229e060bacebf7a8");
  EXPECT_EQ(TablesStamp(t1, 12.5, 250), "67fbaef25ca7d7bf0a6643082a93d47d");
  EXPECT_NE(DefaultsStamp(d2, 12.5, 250), DefaultsStamp(d1, 12.5, 250));
  EXPECT_NE(TablesStamp(t2, 12.5, 250), TablesStamp(t1, 12.5, 250));
  // Same edition value, different labels: the two stamps still differ.
  EXPECT_NE(DefaultsStamp(d1, 12.5, 250), TablesStamp(t1, 12.5, 250));
}

TEST(EditionStamp, OnlyTheSixSignificantDigitsOfTheRatesCount) {
  const PROJECTDefaults defaults = DefaultsOfEdition("1 0 dVERSION 1");
  const PROJECTTables tables = TablesOfEdition("1 0 tVERSION 1 1 1");
  struct Case {
    double co2, primary;
    bool moves;
  } const cases[] = {
      {12.3457, 250, true},     // sixth digit of CO2 per m2
      {12.34561, 250, false},   // seventh digit: 12.3456 still
      {12.3456, 250.001, true}, // sixth digit of primary energy per m2
      {12.3456, 250.0001, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(DefaultsStamp(defaults, c.co2, c.primary) != DefaultsStamp(defaults, 12.3456, 250),
              c.moves)
        << c.co2 << " " << c.primary;
    EXPECT_EQ(TablesStamp(tables, c.co2, c.primary) != TablesStamp(tables, 12.3456, 250), c.moves)
        << c.co2 << " " << c.primary;
  }
}

TEST(EditionStamp, ALibraryWithoutItsEditionSeedsMinus5555) {
  const PROJECTDefaults defaults = DefaultsOfEdition("1 0 dNOEDITION 1");
  const PROJECTTables tables = TablesOfEdition("1 0 tNOEDITION 1 1 1");
  EXPECT_EQ(DefaultsStamp(defaults, 12.5, 250), "0fba9c75d89ef1e0278bc13f3cba2693");
  EXPECT_EQ(TablesStamp(tables, 12.5, 250),
            ChainedStamp("-5555KORVALIE reference tables edition:KORVALIE12.5250"));
}

} // namespace
