// The rating record: code rewrites, watermark flags, rating, band, CO2
// indicator and the certificate number check.
#include "qorgen_fixture.h"

#include <cmath>

#include "common/runlog.h"
#include "qor_bands.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// The fixture loaded into the project, without the input checks.
void LoadFixture(PROJECT &project, const Fixture &f) {
  const std::string dir = WorkDir();
  SetFileLog(dir + "QORgen.log");
  Load(project, WriteFixture(dir, FixtureText(f)));
}

} // namespace

// Ratios worked by hand: the quotient, times 100, rounded half away from
// zero, over 100; the band is the first whose upper limit is above it.
TEST(QorgenRating, RatingAndBand) {
  struct Case {
    const char *actual;
    const char *notional;
    const char *rating;
    const char *band;
  } cases[] = {
      {"17", "100", "0.17", "A2"},          // a limit belongs to the worse band
      {"16.9", "100", "0.17", "A2"},        // 0.169 rounds up to the limit
      {"16.4", "100", "0.16", "A1"},        //
      {"299.6", "100", "3", "G"},           // 2.996 rounds to 3
      {"299.4", "100", "2.99", "F"},        //
      {"180", "180", "1", "C1"},            // equal buildings
      {"0", "100", "0", "A1"},              //
      {"-50", "100", "-0.5", "A1"},         // no sign check on the actual value
      {"1234567.8", "100", "12345.7", "G"}, // 12345.68 in six digits
      {"12345.678", "100", "123.46", "G"},  //
      {"150", "180", "0.83", "B2"},         // 0.8333...
  };
  for (const Case &c : cases) {
    Fixture f;
    f.co2Notional = c.notional;
    f.primaryNotional = c.notional;
    PROJECT project;
    LoadFixture(project, f);
    const int q = project.qors.front().object_index;
    project.store.ModKey(q, "KWH-PRIM-ACT/M2", c.actual);
    project.store.ModKey(q, "KG-CO2-ACT/M2", c.actual);
    project.qors.front().Calc(project.defaults, project.tables, project.store);
    EXPECT_EQ(project.store.Vtext(q, "QOR-RATING"), c.rating) << c.actual << "/" << c.notional;
    EXPECT_EQ(project.store.Vtext(q, "QOR-BAND"), c.band) << c.actual << "/" << c.notional;
    EXPECT_EQ(project.store.Vtext(q, "CO2-INDICATOR"), c.rating) << c.actual << "/" << c.notional;
    EXPECT_EQ(project.store.Vtext(q, "QOR-BAND-LIMITS"),
              "{ 0.17, 0.34, 0.5, 0.67, 0.84, 1, 1.17, 1.34, 1.5, 1.75, 2, 2.25, 2.5, 3 }");
    EXPECT_TRUE(project.store.errors.errors.empty());
  }
}

TEST(QorgenRating, BandTable) {
  EXPECT_STREQ(BandOf(0.1699), "A1");
  EXPECT_STREQ(BandOf(0.5), "B1");
  EXPECT_STREQ(BandOf(2.9999), "F");
  EXPECT_STREQ(BandOf(3), "G");
  EXPECT_STREQ(BandOf(std::nan("")), "G");
  EXPECT_EQ(kBandNames.size(), 15u);
  EXPECT_EQ(kBandLimits.size(), 14u);
}

// A notional value below 0 is outside the definitions' limits: the reading
// stops, naming the keyword in the error file.
TEST(QorgenRatingDeathTest, NegativeNotionalIsRefusedAtReading) {
  Fixture f;
  f.co2Notional = "-300";
  PROJECT project;
  const std::string dir = WorkDir(); // the same folder as the load's
  EXPECT_EXIT(LoadFixture(project, f), ::testing::ExitedWithCode(1), "");
  const std::string errors = ReadFileText(dir + "case_qor.err");
  EXPECT_NE(errors.find("KG-CO2-NOT/M2 = -300"), std::string::npos) << errors;
}

// Zero notional CO2 stops before the rating; zero notional primary energy
// stops after the CO2 indicator. Each message once, exit code 1.
TEST(QorgenRatingDeathTest, ZeroNotionalStops) {
  const char *emission = "ERROR: Notional building's Emission Rate is not valid.\n";
  const char *primary = "ERROR: Notional building's Primary Energy Rate is not valid.\n";
  struct Case {
    const char *co2Notional;
    const char *primaryNotional;
    const char *message;
    const char *absent;
  } cases[] = {{"0", "0", emission, primary},
               {"-0", "50", emission, primary},
               {"50", "0", primary, emission}};
  for (const Case &c : cases) {
    Fixture f;
    f.co2Notional = c.co2Notional;
    f.primaryNotional = c.primaryNotional;
    PROJECT project;
    LoadFixture(project, f);
    const std::string log = runlog::fileLOG;
    EXPECT_EXIT(project.qors.front().Calc(project.defaults, project.tables, project.store),
                ::testing::ExitedWithCode(1), "");
    const std::string written = ReadFileText(log);
    EXPECT_NE(written.find(InsertCR(c.message)), std::string::npos) << c.message;
    EXPECT_EQ(written.find(InsertCR(c.absent)), std::string::npos) << c.message;
  }
}

// With zero notional primary energy the CO2 indicator is already in the
// store when the rating stops.
TEST(QorgenRatingDeathTest, IndicatorBeforePrimaryStop) {
  Fixture f;
  f.co2Notional = "12.462"; // half the actual 24.924
  f.primaryNotional = "0";
  PROJECT project;
  LoadFixture(project, f);
  QOR &record = project.qors.front();
  record.CO2_INDICATOR(project.defaults, project.tables, project.store);
  EXPECT_EQ(project.store.Vtext(record.object_index, "CO2-INDICATOR"), "2");
  EXPECT_EXIT(record.QOR_RATING(project.defaults, project.tables, project.store, ""),
              ::testing::ExitedWithCode(1), "");
}

// Main fuel id 15 and environment id 7 become the reports' words, in every
// rating object; other words pass unchanged.
TEST(QorgenRating, InitRewritesTwoCodes) {
  const std::string second = "\"SECOND\" = QOR\n  TYPE = CERTIFICATE\n  KG-CO2-ACT/M2 = 1\n"
                             "  KG-CO2-REF/M2 = 1\n  KG-CO2-NOT/M2 = 1\n  CPC = 1\n"
                             "  KWH-PRIM-ACT/M2 = 1\n  KWH-PRIM-REF/M2 = 1\n"
                             "  KWH-PRIM-NOT/M2 = 1\n  EPC = 1\n  RER = 1\n";
  const struct Case {
    const char *fuel;
    const char *environment;
    const char *fuelAfter;
    const char *environmentAfter;
  } cases[] = {{"Other Fuel", "No Heating or Cooling", "Other", "Unconditioned"},
               {"Undefined", "Undefined", "Undefined", "Undefined"},
               {"Biomass", "Air Conditioning", "Biomass", "Air Conditioning"}};
  for (const Case &c : cases) {
    Fixture f;
    const std::string codes = std::string("  MAIN-FUEL-TYPE = ") + c.fuel +
                              "\n  BUILDING-ENVIRONMENT = " + c.environment + "\n";
    f.qorMore = codes;
    f.objectsAfter = second + codes + "  ..\n";
    PROJECT project;
    LoadFixture(project, f);
    ASSERT_EQ(project.qors.size(), 2u);
    for (const QOR &record : project.qors) {
      EXPECT_EQ(project.store.Vcod(record.object_index, "MAIN-FUEL-TYPE"), c.fuelAfter);
      EXPECT_EQ(project.store.Vcod(record.object_index, "BUILDING-ENVIRONMENT"),
                c.environmentAfter);
    }
  }
}

// PRODUCE-MESSAGES is YES after the check unless the run has a verified
// report reference number; the illustration watermark always, never the
// superseded one.
TEST(QorgenRating, EACheckFlags) {
  for (const char *given : {"YES", "NO"})
    for (const bool withReference : {false, true}) {
      Fixture f;
      f.generalMore += std::string("  PRODUCE-MESSAGES = ") + given + "\n";
      PROJECT project;
      LoadFixture(project, f);
      QOR &record = project.qors.front();
      record.with_rrn = withReference;
      record.superseded_watermark = true;
      record.EACheck(project.defaults, project.tables, project.store);
      EXPECT_EQ(project.store.Vcod(project.general_index, "PRODUCE-MESSAGES"),
                withReference ? "NO" : "YES")
          << given;
      EXPECT_TRUE(record.illustration_watermark);
      EXPECT_FALSE(record.superseded_watermark);
      EXPECT_TRUE(record.background.empty());
    }
}

// The certificate number stays only when its bytes equal the band's.
TEST(QorgenRating, ValidationComparesBytes) {
  const struct Case {
    const char *inFile; // CERTIFICATE-NUMBER in the input file, or null
    const char *set;    // set in the store, or null
    const char *after;
  } cases[] = {{nullptr, "B2", "B2"},
               {nullptr, "b2", "Certificate Not Validated"},
               {nullptr, "B2 ", "Certificate Not Validated"},
               {"\"B2\"", nullptr, "Certificate Not Validated"}, // keeps its quotes
               {nullptr, nullptr, "Certificate Not Validated"}}; // the blank default
  for (const Case &c : cases) {
    Fixture f;
    if (c.inFile != nullptr)
      f.qorMore = std::string("  CERTIFICATE-NUMBER = ") + c.inFile + "\n";
    PROJECT project;
    LoadFixture(project, f);
    const int q = project.qors.front().object_index;
    project.store.ModKey(q, "QOR-BAND", "B2");
    if (c.set != nullptr) {
      project.store.ModKey(q, "CERTIFICATE-NUMBER", c.set);
      ASSERT_EQ(project.store.Vtext(q, "CERTIFICATE-NUMBER"), c.set);
    }
    project.qors.front().Validation(project.defaults, project.tables, project.store);
    EXPECT_EQ(project.store.Vtext(q, "CERTIFICATE-NUMBER"), c.after) << (c.set      ? c.set
                                                                         : c.inFile ? c.inFile
                                                                                    : "default");
  }
}
