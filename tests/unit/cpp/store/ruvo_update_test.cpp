#include <cstdio>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "ruvo_test_support.h"
#include "store/valuetext.h"

namespace {

using store_test::AddObject;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;

constexpr int kZone = 2;

std::string UpdatePath(const std::string &name) {
  return SourcePath("tests/fixtures/update/" + name);
}

// The stop report's last line as the error file holds it.
std::string ReportEnd(const std::string &message) {
  return "\r\n\r\n\r\n  *** ERROR ***  " + message + "\r\n";
}

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The two zones of the model read from their input file: Zone 1 (object 1)
// gives AREA, Zone 2 (object 2) gives a reference to Zone 1, a code word and
// a monthly list.
class StoreUpdate : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    const std::string input = store_test::CopyToWork(UpdatePath("model.inp"), "update_model.inp");
    store.Init(input, UpdatePath("model.csv"));
    ASSERT_TRUE(store.errors.errors.empty());
    std::remove(store.errfile.c_str());
  }

  std::string ErrorFile() const { return ReadFile(store.errfile); }

  RUVO store;
  const int zone1 = 1;
  const int zone2 = 2;
};

TEST(StoreUpdateInCode, AddsAKeywordNotGivenInItsSortedPlaceWithTheResultsOfItsCheck) {
  RUVO store;
  store.Init_NOT(UpdatePath("model.csv"));
  AddObject(store, "Building", 1, {{"INTERFACE-VERSION", kTypeTEXT, "\"2.1\""}});
  const int zone = AddObject(store, "Zone 1", kZone,
                             {{"AREA", kTypeNUM, "10"}, {"KWH-HEATCOOL", kTypeNUM, "3"}});
  const int other = AddObject(store, "Zone 2", kZone, {});

  store.ModKey(zone, "KWH-HEAT", NumberText(1234567));
  store.ModKey(zone, "KWH-HEAT-M", NumberListText(std::vector<double>(12, 0.5)));
  store.ModKey(other, "NEIGHBOUR", ReferenceText("Zone 1"));
  store.ModKey(other, "ACTIVITY", "CELLULAR");

  std::string order;
  for (const auto &entry : store.objects[zone].keys)
    order += entry.first + " ";
  EXPECT_EQ(order, "AREA KWH-HEAT KWH-HEAT-M KWH-HEATCOOL ");
  const KeywordValue &added = store.objects[zone].keys.at("KWH-HEAT");
  EXPECT_FALSE(added.Given());
  EXPECT_EQ(added.Id(), 204);
  EXPECT_EQ(added.Type(), kTypeNUM);
  EXPECT_EQ(added.Text(), "1.23457e+006") << "the store keeps the text as given";
  EXPECT_DOUBLE_EQ(store.Vnum(zone, "KWH-HEAT"), 1234570);
  EXPECT_EQ(store.Vlnum(zone, "KWH-HEAT-M").size(), 12u);
  // A new value carries what its check found.
  EXPECT_EQ(store.Vrefid(other, "NEIGHBOUR"), zone);
  EXPECT_EQ(store.objects[other].keys.at("ACTIVITY").CodPos(), 2);
  EXPECT_EQ(store.Vcodid(other, "ACTIVITY"), 12);
  EXPECT_TRUE(store.errors.errors.empty());
  EXPECT_TRUE(store.errors.warnings.empty());
}

TEST_F(StoreUpdate, ReplacesAValueKeepingItsIdAndGiven) {
  store.ModKey(zone1, "AREA", "20");
  const KeywordValue &area = store.objects[zone1].keys.at("AREA");
  EXPECT_EQ(area.Text(), "20");
  EXPECT_DOUBLE_EQ(area.Num(), 20);
  EXPECT_EQ(area.Id(), 201);
  EXPECT_TRUE(area.Given());

  // A default stays not given under ModKey; ModKeyInp marks it given. Both
  // keep the id the value had (a default filled in carries none).
  const int defaultId = store.objects[zone1].keys.at("KWH-HEAT").Id();
  store.ModKey(zone1, "KWH-HEAT", "7");
  EXPECT_FALSE(store.objects[zone1].keys.at("KWH-HEAT").Given());
  store.ModKeyInp(zone1, "KWH-HEAT", "8");
  EXPECT_TRUE(store.objects[zone1].keys.at("KWH-HEAT").Given());
  EXPECT_DOUBLE_EQ(store.Vnum(zone1, "KWH-HEAT"), 8);
  EXPECT_EQ(store.objects[zone1].keys.at("KWH-HEAT").Id(), defaultId);
  EXPECT_TRUE(store.errors.errors.empty());
  EXPECT_FALSE(std::ifstream(store.errfile).is_open()) << "no error, no stop report";
}

TEST_F(StoreUpdate, ReparsesAReferenceAndACodeWordInPlace) {
  ASSERT_EQ(store.Vrefid(zone2, "NEIGHBOUR"), zone1);
  ASSERT_EQ(store.objects[zone2].keys.at("ACTIVITY").CodPos(), 2);
  store.ModKey(zone2, "NEIGHBOUR", ReferenceText("Zone 2"));
  store.ModKey(zone2, "ACTIVITY", "OPEN-PLAN");
  EXPECT_EQ(store.Vref(zone2, "NEIGHBOUR"), "Zone 2");
  EXPECT_EQ(store.Vtext(zone2, "NEIGHBOUR"), "\"Zone 2\"");
  EXPECT_EQ(store.Vrefid(zone2, "NEIGHBOUR"), 0) << "the check's result is not carried over";
  EXPECT_EQ(store.Vcod(zone2, "ACTIVITY"), "OPEN-PLAN");
  EXPECT_EQ(store.objects[zone2].keys.at("ACTIVITY").CodPos(), 0);
  EXPECT_EQ(store.Vcodid(zone2, "ACTIVITY"), 11);
  EXPECT_TRUE(store.errors.errors.empty());
}

TEST_F(StoreUpdate, UnknownKeywordIsAnErrorWithTheStopReportAndTheRunGoesOn) {
  const KeywordMap before = store.objects[zone1].keys;
  testing::internal::CaptureStdout();
  store.ModKey(zone1, "NO-SUCH-KEYWORD", "1");
  const std::string shown = testing::internal::GetCapturedStdout();

  ASSERT_EQ(store.errors.errors.size(), 1u);
  const Serror &error = store.errors.errors[0];
  EXPECT_EQ(error.kind, 4);
  EXPECT_EQ(error.code, -3);
  EXPECT_EQ(error.fromCode, 0);
  EXPECT_EQ(error.place, zone1);
  EXPECT_EQ(error.subject, "NO-SUCH-KEYWORD");
  EXPECT_EQ(error.message, "Unknown keyword: NO-SUCH-KEYWORD") << "no object suffix";
  EXPECT_EQ(store.objects[zone1].keys.size(), before.size());
  EXPECT_EQ(store.objects[zone1].keys.count("NO-SUCH-KEYWORD"), 0u);
  EXPECT_EQ(shown, "\n\n\n  *** ERROR ***  Unknown keyword: NO-SUCH-KEYWORD\n");
  EXPECT_TRUE(EndsWith(ErrorFile(), ReportEnd("Unknown keyword: NO-SUCH-KEYWORD")));

  // A sound update and the same fault again report nothing more; a new error
  // is reported once, the error file listing both.
  std::remove(store.errfile.c_str());
  testing::internal::CaptureStdout();
  store.ModKey(zone2, "AREA", "3");
  store.ModKey(zone1, "NO-SUCH-KEYWORD", "2");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(std::ifstream(store.errfile).is_open());
  EXPECT_DOUBLE_EQ(store.Vnum(zone2, "AREA"), 3);
  EXPECT_EQ(store.errors.errors.size(), 1u);
  testing::internal::CaptureStdout();
  store.ModKey(zone2, "OTHER", "3");
  store.ModKey(zone2, "OTHER", "4");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n\n\n  *** ERROR ***  Unknown keyword: OTHER\n");
  EXPECT_EQ(store.errors.errors.size(), 2u);
  EXPECT_TRUE(EndsWith(ErrorFile(),
                       "\r\n\r\n\r\n  *** ERROR ***  Unknown keyword: NO-SUCH-KEYWORD\r\n"
                       "  *** ERROR ***  Unknown keyword: OTHER\r\n"));
}

// A computed value written out of range again and again (a step run for
// every zone and month) is recorded and shown once for its object and
// keyword, never once per write.
TEST_F(StoreUpdate, RepeatedRangeFaultIsRecordedAndShownOncePerObjectAndKeyword) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < 50; ++i) {
    store.ModKey(zone1, "AREA", "25000"); // a warning
    store.ModKey(zone1, "AREA", "-1");    // an error
    store.ModKey(zone2, "AREA", "-2");    // the same error on another object
    store.ModKey(zone2, "ACTIVITY", "OPEN-PLAN");
  }
  const std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_EQ(store.errors.warnings.size(), 1u);
  ASSERT_EQ(store.errors.errors.size(), 2u);
  EXPECT_EQ(store.errors.errors[0].place, zone1);
  EXPECT_EQ(store.errors.errors[1].place, zone2);
  EXPECT_EQ(shown, "\n\n\n  *** ERROR ***  Keyword out of range [objeto]-[AREA] info: \n"
                   "\n\n\n  *** ERROR ***  Keyword out of range [objeto]-[AREA] info: \n")
      << "one line for each object";
  EXPECT_DOUBLE_EQ(store.Vnum(zone2, "AREA"), -2) << "still stored";
}

TEST_F(StoreUpdate, ValueBeyondItsLimitsIsStoredAndReported) {
  store.ModKey(zone1, "AREA", "25000"); // above the warning maximum only
  EXPECT_EQ(store.errors.warnings.size(), 1u);
  EXPECT_EQ(store.errors.warnings[0].kind, 5);
  EXPECT_EQ(store.errors.warnings[0].place, zone1);
  EXPECT_FALSE(std::ifstream(store.errfile).is_open()) << "a warning writes no report";

  testing::internal::CaptureStdout();
  store.ModKey(zone1, "AREA", "-1");
  store.ModKey(zone2, "ACTIVITY", "ATRIUM");
  testing::internal::GetCapturedStdout();
  EXPECT_DOUBLE_EQ(store.Vnum(zone1, "AREA"), -1) << "never rejected";
  EXPECT_EQ(store.Vcod(zone2, "ACTIVITY"), "ATRIUM");
  ASSERT_EQ(store.errors.errors.size(), 2u);
  EXPECT_EQ(store.errors.errors[0].message, "Keyword out of range [objeto]-[AREA] info: ");
  EXPECT_EQ(store.errors.errors[1].message, "Code unknown [objeto]-[ACTIVITY] info: ATRIUM");
  EXPECT_EQ(store.errors.warnings[0].message, "Other warnings [objeto]-[AREA]");
  EXPECT_TRUE(EndsWith(ErrorFile(), "\r\n\r\n\r\n  *** ERROR ***  Keyword out of range "
                                    "[objeto]-[AREA] info: \r\n  *** ERROR ***  Code unknown "
                                    "[objeto]-[ACTIVITY] info: ATRIUM\r\n"));
}

// Death tests match the standard error only; the fatal stops write to the
// standard output through the run log.
void StdoutToStderr() {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

TEST_F(StoreUpdate, ObjectOutsideTheStoreStops) {
  EXPECT_EXIT(
      {
        StdoutToStderr();
        store.ModKey(3, "AREA", "1");
      },
      testing::ExitedWithCode(1), "Object index 3 is outside the store of 3 objects");
  EXPECT_EXIT(
      {
        StdoutToStderr();
        store.ModKeyInp(-1, "AREA", "1");
      },
      testing::ExitedWithCode(1), "Object index -1 is outside the store");
}

// A value that a vanishing divisor made infinite or not a number is never
// stored, whatever the keyword's limits: the run stops naming it.
TEST_F(StoreUpdate, ANumberThatIsNotFiniteStopsNamingKeywordAndObject) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value : {nan, inf, -inf})
    EXPECT_EXIT(
        {
          StdoutToStderr();
          store.ModKeyNumber(zone1, "AREA", value);
        },
        testing::ExitedWithCode(1),
        "keyword AREA of ZONE \\[Zone 1\\] a value that is not a finite");
  EXPECT_EXIT(
      {
        StdoutToStderr();
        store.ModKeyNumbers(zone2, "KWH-HEAT-M", std::vector<double>{30, nan, 50});
      },
      testing::ExitedWithCode(1),
      "keyword KWH-HEAT-M of ZONE \\[Zone 2\\] a value that is not a finite");
}

TEST(StoreUpdateInCodeDeathTest, ErrorInAStoreBuiltInCodeEndsTheRunAtItsReport) {
  RUVO store;
  store.Init_NOT(UpdatePath("model.csv"));
  const int zone = AddObject(store, "Zone 1", kZone, {});
  EXPECT_EXIT(store.ModKey(zone, "NO-SUCH-KEYWORD", "1"), testing::ExitedWithCode(1),
              "Could not open file");
}

// Numbers set through the number path leave the store as their list text
// does: the value, its check's findings (MONTHS: warnings outside 10 to 90,
// certification warnings outside 20 to 80, the first value that breaks a
// limit giving the one finding), a keyword the object lacks and one that is
// not a number list.
TEST(StoreUpdateInCode, NumbersSetAsTheirListTextWould) {
  const struct {
    const char *keyword;
    bool held; // the object holds MONTHS before the update
    std::vector<double> values;
    std::size_t warnings;
    std::size_t cwarnings;
  } cases[] = {
      {"MONTHS", true, {30, 40.5, 50}, 0, 0}, {"MONTHS", true, {30, 95, 50}, 1, 0},
      {"MONTHS", true, {30, 85, 95}, 0, 1},   {"MONTHS", false, {1e-7, 2.0 / 3}, 1, 0},
      {"LEVEL", true, {30, 40}, 1, 0},     // a number keyword reads "{ ..." as 0
      {"DEFAULTED", true, {30, 40}, 0, 0}, // a number keyword without limits
  };
  for (const auto &c : cases) {
    RUVO byText;
    RUVO byNumbers;
    for (RUVO *store : {&byText, &byNumbers}) {
      store_test::PrepareFree(*store);
      const int site = AddObject(*store, "Site", 1, {{"LEVEL", kTypeNUM, "50"}});
      if (c.held)
        store->objects[static_cast<std::size_t>(site)].keys["MONTHS"].Init(kTypeLNUM, "{ 50 }");
    }
    byText.ModKey(0, c.keyword, NumberListText(c.values));
    byNumbers.ModKeyNumbers(0, c.keyword, c.values.data(), c.values.size());
    const KeywordValue &expected = byText.objects[0].keys.at(c.keyword);
    const KeywordValue &value = byNumbers.objects[0].keys.at(c.keyword);
    EXPECT_EQ(value.Type(), expected.Type()) << c.keyword;
    EXPECT_EQ(value.Id(), expected.Id());
    EXPECT_EQ(value.Text(), expected.Text());
    EXPECT_EQ(value.Num(), expected.Num());
    EXPECT_EQ(value.Lnum(), expected.Lnum());
    for (const RUVO *store : {&byText, &byNumbers}) {
      EXPECT_TRUE(store->errors.errors.empty()) << value.Text();
      EXPECT_EQ(store->errors.warnings.size(), c.warnings) << value.Text();
      EXPECT_EQ(store->errors.cwarnings.size(), c.cwarnings) << value.Text();
    }
  }
}

// A number set through the number path leaves the store as its number text
// does: the value, its check's findings (LEVEL: warnings outside 10 to 90,
// certification warnings outside 20 to 80), a keyword the object lacks and
// keywords of other types, which take the text. A number keyword whose check
// finds nothing keeps its text unformed. (A number that is not finite stops
// the run instead: ANumberThatIsNotFiniteStopsNamingKeywordAndObject.)
TEST(StoreUpdateInCode, NumberSetAsItsTextWould) {
  const struct {
    const char *keyword;
    bool held; // the object holds the keyword before the update
    double value;
    std::size_t warnings;
    std::size_t cwarnings;
  } cases[] = {
      {"LEVEL", true, 50, 0, 0},           {"LEVEL", true, 95.5, 1, 0}, {"LEVEL", true, 15, 0, 1},
      {"LEVEL", false, 2.0 / 3, 1, 0},                                 // 0.666667, below 10
      {"DEFAULTED", false, 1234567, 0, 0}, {"NAME", true, 1e-7, 0, 0}, // a text keyword keeps
                                                                       // "1e-007"
      {"MONTHS", true, 12.5, 1, 0}, // a list keyword reads its text as a list
  };
  for (const auto &c : cases) {
    RUVO byText;
    RUVO byNumber;
    for (RUVO *store : {&byText, &byNumber}) {
      store_test::PrepareFree(*store);
      AddObject(*store, "Site", 1, {{"NAME", kTypeTEXT, "\"north\""}});
      KeywordValue held;
      held.Init(kTypeNUM, "50");
      held.SetGiven(true); // so that the model text shows it
      if (c.held)
        store->objects[0].keys[c.keyword] = held;
    }
    byText.ModKey(0, c.keyword, NumberText(c.value));
    byNumber.ModKeyNumber(0, c.keyword, c.value);
    const KeywordValue &expected = byText.objects[0].keys.at(c.keyword);
    const KeywordValue &value = byNumber.objects[0].keys.at(c.keyword);
    if (value.Type() == kTypeNUM && c.warnings + c.cwarnings == 0) {
      EXPECT_TRUE(value.TextUnformed()) << c.keyword;
    }
    EXPECT_EQ(value.Type(), expected.Type()) << c.keyword;
    EXPECT_EQ(value.Id(), expected.Id());
    EXPECT_EQ(value.Given(), expected.Given());
    EXPECT_EQ(value.Text(), expected.Text());
    EXPECT_EQ(value.Num(), expected.Num());
    EXPECT_EQ(value.Lnum(), expected.Lnum());
    for (const RUVO *store : {&byText, &byNumber}) {
      EXPECT_TRUE(store->errors.errors.empty()) << value.Text();
      EXPECT_EQ(store->errors.warnings.size(), c.warnings) << value.Text();
      EXPECT_EQ(store->errors.cwarnings.size(), c.cwarnings) << value.Text();
    }
    EXPECT_EQ(byNumber.String_INP_MOD(), byText.String_INP_MOD());
  }
}

} // namespace
