/*
 * Checks the typed queries of the object store on a single object built in code, so no input file
 * is read. The fixture loads the test definitions, appends that object and calls CODREFid; the
 * tests then read values by object index and keyword. A keyword of another type gives reset
 * values, while an unknown keyword, a bad list position or object index, or a zero divisor ends
 * the process. Those fatal cases run in a child process and are judged by the log file it leaves.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ruvo_test_support.h"

namespace {

using store_test::AddObject;

// Class ids count from 1: AddObject takes classes[classid - 1], so 1 picks the first class of the
// definitions.
constexpr int kSite = 1;

class StoreQueries : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_test::PrepareFree(store);
    site = AddObject(store, "Site 1", kSite,
                     {{"LEVEL", kTypeNUM, "2.9"},
                      {"MONTHS", kTypeLNUM, "( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )"},
                      {"KIND", kTypeCOD, "B"},
                      {"NAME", kTypeTEXT, "\"My site\""},
                      {"PARTNER", kTypeREF, "\"Site 1\""},
                      {"PARTNERS", kTypeLREF, "( \"Site 1\" )"},
                      {"TAGS", kTypeLTEXT, "( \"a\", \"b c\" )"},
                      {"TARGET-CLASS", kTypeCOD, " "},
                      {"ZERO-LIMIT", kTypeNUM, "-2.9"}});
    // Runs after the object is in the store, since PARTNER and PARTNERS name that very object.
    store.CODREFid();
  }
  RUVO store;
  int site = 0;
};

TEST_F(StoreQueries, TypedQueriesReturnCopiesOfTheirMembers) {
  EXPECT_DOUBLE_EQ(store.Vnum(site, "LEVEL"), 2.9);
  EXPECT_EQ(store.Vint(site, "LEVEL"), 2);
  // Truncation goes toward zero: -2.9 gives -2, where rounding down would give -3.
  EXPECT_EQ(store.Vint(site, "ZERO-LIMIT"), -2);
  EXPECT_EQ(store.Vtext(site, "NAME"), "\"My site\"");
  EXPECT_EQ(store.Vref(site, "PARTNER"), "Site 1");
  EXPECT_EQ(store.Vrefid(site, "PARTNER"), 0);
  EXPECT_EQ(store.Vcod(site, "KIND"), "B");
  EXPECT_EQ(store.Vcodid(site, "KIND"), 9);
  // With a third argument that number picks the word, not the object's value B: 1 and 3 both give
  // A, and 4 gives a blank.
  EXPECT_EQ(store.Vcod(site, "KIND", 1), "A");
  EXPECT_EQ(store.Vcod(site, "KIND", 3), "A");
  EXPECT_EQ(store.Vcod(site, "KIND", 4), " ");
  EXPECT_EQ(store.Vlnum(site, "MONTHS").size(), 12u);
  EXPECT_DOUBLE_EQ(store.V1lnum(site, "MONTHS", 11), 12);
  EXPECT_EQ(store.V1lint(site, "MONTHS", 0), 1);
  EXPECT_EQ(store.Vlref(site, "PARTNERS"), (std::deque<std::string>{"Site 1"}));
  EXPECT_EQ(store.V1lref(site, "PARTNERS", 0), "Site 1");
  EXPECT_EQ(store.Vlrefid(site, "PARTNERS"), (std::deque<int>{site}));
  EXPECT_EQ(store.Vltext(site, "TAGS"), (std::deque<std::string>{"a", "b c"}));
  EXPECT_EQ(store.V1ltext(site, "TAGS", 1), "b c");
  EXPECT_EQ(store.Vlnum_Mul(site, "MONTHS", 2).back(), 24);
  EXPECT_EQ(store.Vlnum_Div(site, "MONTHS", 0.5).front(), 2);
  std::deque<double> copy = store.Vlnum(site, "MONTHS");
  copy[0] = 99;
  EXPECT_DOUBLE_EQ(store.V1lnum(site, "MONTHS", 0), 1) << "results are copies";
}

TEST_F(StoreQueries, AKeywordOfAnotherTypeGivesTheResetMembers) {
  EXPECT_DOUBLE_EQ(store.Vnum(site, "NAME"), 0);
  EXPECT_EQ(store.Vcod(site, "LEVEL"), " ");
  // The reset id 0 equals the index of the first object, so a 0 alone does not show that a
  // reference was resolved.
  EXPECT_EQ(store.Vrefid(site, "LEVEL"), 0);
  EXPECT_TRUE(store.Vlnum(site, "LEVEL").empty());
  EXPECT_EQ(store.Vtext(site, "LEVEL"), "2.9");
}

TEST_F(StoreQueries, CodeIdWithoutAMatchingWordIsNoIdOfTheKeyword) {
  const int id = store.Vcodid(site, "TARGET-CLASS");
  EXPECT_NE(id, 1);
  EXPECT_NE(id, 2);
  EXPECT_NE(store.Vcodid(site, "LEVEL"), 0);
}

// Converting NaN or an out-of-range double to int is undefined in C++, so the queries must handle
// both: NaN becomes 0, and 1e12 or infinity stops at the largest int.
TEST_F(StoreQueries, IntegerOfNaNOrBeyondTheRangeIsDefined) {
  store.objects[0].keys["MONTHS"].MutableLnum()[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(store.V1lint(site, "MONTHS", 0), 0);
  store.objects[0].keys["LEVEL"].InitNumber(1e12);
  EXPECT_EQ(store.Vint(site, "LEVEL"), std::numeric_limits<int>::max());
  store.objects[0].keys["LEVEL"].InitNumber(-1e12);
  EXPECT_EQ(store.Vint(site, "LEVEL"), std::numeric_limits<int>::min());
  store.objects[0].keys["MONTHS"].MutableLnum()[0] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(store.V1lint(site, "MONTHS", 0), std::numeric_limits<int>::max());
}

TEST_F(StoreQueries, FatalQueriesLogTheirMessageAndRewriteTheLog) {
  // Position 12 of a 12-value list needs 13 values, hence the 13 in its second line. ABSENT with
  // divisor 0 reports the division, so the divisor is tested before the keyword.
  const struct {
    std::function<void(const RUVO &)> query;
    const char *message;
    // A short list's stop says on a second line what the object holds and
    // what to give: the line's start.
    const char *second = nullptr;
  } cases[] = {
      {[](const RUVO &s) { s.Vnum(0, "AREA"); }, "[Site 1] AREA is not a keyword of this object"},
      {[](const RUVO &s) { s.Vcodid(0, "NOPE"); }, "[Site 1] NOPE is not a keyword of this object"},
      {[](const RUVO &s) { s.V1lnum(0, "MONTHS", 12); },
       "[Site 1] MONTHS has not 12 values in the list",
       "ERROR: MONTHS of SITE \"Site 1\" holds 12 values where the calculation reads at least 13 "
       "values: give MONTHS = { , } in the input with 13 values or more."},
      {[](const RUVO &s) { s.V1ltext(0, "TAGS", -1); },
       "[Site 1] TAGS has not -1 values in the list",
       "ERROR: TAGS of SITE \"Site 1\" holds 2 values where the calculation reads a value at "
       "position -1"},
      {[](const RUVO &s) { s.V1lref(0, "LEVEL", 0); },
       "[Site 1] LEVEL has not 0 values in the list",
       "ERROR: LEVEL of SITE \"Site 1\" holds 0 values where the calculation reads at least 1 "
       "values: give LEVEL = { , } in the input with 1 value."},
      {[](const RUVO &s) { s.Vlnum_Div(0, "MONTHS", 0); },
       "[Site 1] MONTHS attempt of division by 0"},
      {[](const RUVO &s) { s.Vlnum_Div(0, "ABSENT", 0); },
       "[Site 1] ABSENT attempt of division by 0"},
      {[](const RUVO &s) { s.Vnum(1, "LEVEL"); },
       "Object index 1 is outside the store of 1 objects"},
      {[](const RUVO &s) { s.Vtext(-1, "LEVEL"); },
       "Object index -1 is outside the store of 1 objects"},
      {[](const RUVO &s) { s.KeywordTest(5, "LEVEL"); },
       "Object index 5 is outside the store of 1 objects"},
  };
  for (const auto &c : cases) {
    // The word old must be gone afterwards, which shows that the stop replaces the log file
    // instead of appending.
    store_test::WriteFile(logPath, "old");
    SendLog("before\n");
    // The query ends a child process, so the store survives for the next case and the log file
    // carries the result.
    EXPECT_EXIT(c.query(store), testing::ExitedWithCode(1), "") << c.message;
    const std::string first = "before\r\n" + std::string(c.message) + "\r\n";
    if (c.second == nullptr)
      EXPECT_EQ(Log(), first);
    else
      EXPECT_EQ(Log().rfind(first + c.second, 0), 0u) << Log();
    // The child's exit leaves this process's log buffer untouched, so the text before would
    // otherwise appear twice in the next case.
    runlog::os.str("");
  }
}

TEST_F(StoreQueries, KeywordTestWritesTypeNameAndText) {
  testing::internal::CaptureStdout();
  store.KeywordTest(site, "LEVEL");
  // A default-constructed value has type 0 and empty text; it goes straight into the map.
  store.objects[0].keys["EMPTY"] = KeywordValue();
  store.KeywordTest(site, "EMPTY");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Type: 1 Name: LEVEL Value: 2.9\nType: 0 Name: EMPTY Value: ");
}

TEST_F(StoreQueries, IsOriginalIsFalseForAStoreBuiltInCode) { EXPECT_FALSE(store.IsOriginal()); }

} // namespace
