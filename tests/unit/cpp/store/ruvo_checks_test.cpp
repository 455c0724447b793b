/*
 * Checks how the store tests values against their definitions and resolves references, in the
 * stages of a run: ComKey for a line being read, ComKeyExe for an update, Require for missing
 * objects and keywords, and CODREFid for the final resolution. CheckLine and CheckUpdate parse a
 * text by its keyword's type, pass it to the store and return the value with what the check found.
 * Findings pile up in store.errors, so tests that judge cases one by one clear it in between. Most
 * tests start from a store with one SITE, S1, and one ROOM, R1.
 */
#include <string>
#include <vector>

#include "ruvo_test_support.h"

namespace {

using store_test::AddObject;

// Class ids count from 1 while store.classes counts from 0, so the SITE definition is
// store.classes[0].
constexpr int kSite = 1; // class ids of the test definitions
constexpr int kRoom = 2;

class StoreChecks : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_test::PrepareFree(store);
    s1 = AddObject(store, "S1", kSite, {});
    // R1 gets index 1, which differs from the 0 that an unresolved reference gives; tests that
    // must tell found from not found therefore point at R1.
    r1 = AddObject(store, "R1", kRoom, {});
  }

  // Parses the text as the keyword's definition says and checks it as the
  // value of input line 0 of a SITE object.
  KeywordValue CheckLine(BObject &object, const std::string &keyword, const std::string &text) {
    // The row indexes the props of store.classes[0], so the object must be a SITE. at(0) throws
    // for a keyword the class does not have, so a misspelt name fails the test at once.
    const int row = store.KeywordRows(object, keyword).at(0);
    KeywordValue value;
    value.Init(store.classes[0].props[static_cast<std::size_t>(row)].type, text);
    store.ComKey(object, value, 0, 0, row);
    return value;
  }

  // Takes the index of an object already in the store, where CheckLine takes an object that may
  // stand outside it. The type again comes from store.classes[0], so the index must be that of a
  // SITE.
  KeywordValue CheckUpdate(int object, const std::string &keyword, const std::string &text) {
    const int row =
        store.KeywordRows(store.objects[static_cast<std::size_t>(object)], keyword).at(0);
    KeywordValue value;
    value.Init(store.classes[0].props[static_cast<std::size_t>(row)].type, text);
    store.ComKeyExe(keyword, value, object, 0, row);
    return value;
  }

  // The object is not added to the store, so a reference to its name "new" finds nothing.
  BObject Site() const {
    BObject object;
    object.name = "new";
    object.classindex = kSite;
    object.classname = "SITE";
    return object;
  }

  // The codes in the order the findings were raised, so a test can compare count, kind and order
  // at once.
  std::vector<int> ErrorCodes() const {
    std::vector<int> codes;
    for (const Serror &e : store.errors.errors)
      codes.push_back(e.code);
    return codes;
  }

  RUVO store;
  int s1 = 0;
  int r1 = 0;
};

// The limits themselves are allowed: 0 is no error, 10 no warning and 20 no certification warning.
// The checks go from error to warning to certification warning and stop at the first broken one,
// so 95 gives a warning but no certification warning. In a list the first value with a finding
// ends the check: ( 50, 95, 50, 50, 150 ) gives the warning for 95 and no error for 150.
TEST_F(StoreChecks, FirstBrokenLimitGivesTheOneFinding) {
  // LEVEL: error 0 to 100, warning 10 to 90, certification warning 20 to 80.
  const struct {
    const char *keyword;
    const char *text;
    std::size_t errors, warnings, cwarnings;
  } cases[] = {
      {"LEVEL", "-0.1", 1, 0, 0},
      {"LEVEL", "0", 0, 1, 0},
      {"LEVEL", "10", 0, 0, 1},
      {"LEVEL", "20", 0, 0, 0},
      {"LEVEL", "80", 0, 0, 0},
      {"LEVEL", "85", 0, 0, 1},
      {"LEVEL", "95", 0, 1, 0},
      {"LEVEL", "100", 0, 1, 0},
      {"LEVEL", "100.5", 1, 0, 0},
      {"LEVEL", "abc", 0, 1, 0},
      {"ZERO-LIMIT", "0", 0, 0, 0},
      {"ZERO-LIMIT", "-1", 1, 0, 0},
      {"MONTHS", "( 50, 95, 50, 50, 150 )", 0, 1, 0},
      {"MONTHS", "( -1, 50 )", 1, 0, 0},
      {"MONTHS", "( 50, 60 )", 0, 0, 0},
      {"TAGS", "( x, \"y )", 0, 0, 0},
  };
  for (const auto &c : cases) {
    // Cleared for each case, so the counts below belong to that case alone.
    store.errors.Init();
    BObject object = Site();
    CheckLine(object, c.keyword, c.text);
    EXPECT_EQ(store.errors.errors.size(), c.errors) << c.keyword << " " << c.text;
    EXPECT_EQ(store.errors.warnings.size(), c.warnings) << c.keyword << " " << c.text;
    EXPECT_EQ(store.errors.cwarnings.size(), c.cwarnings) << c.keyword << " " << c.text;
  }
}

// The largest double is about 1.797e308, so 1.8e308 is an error and 1.7e308 passes. Only overflow
// counts: 1e-400, too small for a double, gives no error.
TEST_F(StoreChecks, NumberBeyondTheDoubleRangeIsOutOfRangeWhateverTheLimits) {
  // DEFAULTED has no limits, ZERO-LIMIT only a minimum of 0, MONTHS error limits 0 to 100.
  const struct {
    const char *keyword;
    const char *text;
    std::size_t errors;
  } cases[] = {
      {"DEFAULTED", "1e400", 1},      {"DEFAULTED", "-1e400", 1},      {"DEFAULTED", "1e308", 0},
      {"DEFAULTED", "-1e308", 0},     {"DEFAULTED", "1e-300", 0},      {"DEFAULTED", "1e-400", 0},
      {"ZERO-LIMIT", "1e400", 1},     {"ZERO-LIMIT", "1.8e308", 1},    {"ZERO-LIMIT", "1.7e308", 0},
      {"MONTHS", "( 50, 1e400 )", 1}, {"MONTHS", "( 1e-300, 50 )", 0},
  };
  for (const auto &c : cases) {
    store.errors.Init();
    BObject object = Site();
    CheckLine(object, c.keyword, c.text);
    // An assertion, not an expectation, because errors[0] is read next and must exist.
    ASSERT_EQ(store.errors.errors.size(), c.errors) << c.keyword << " " << c.text;
    if (c.errors > 0) {
      EXPECT_EQ(store.errors.errors[0].code, -5) << c.keyword << " " << c.text;
      EXPECT_EQ(store.errors.errors[0].kind, 1) << c.keyword << " " << c.text;
    }
  }
}

// Three values checked as the same line end up in three different lists: 200 as an error, 95 as a
// warning and 15 as a certification warning.
TEST_F(StoreChecks, LineFindingsNameTheLineAndComeWithCodes) {
  BObject object = Site();
  CheckLine(object, "LEVEL", "200");
  CheckLine(object, "LEVEL", "95");
  CheckLine(object, "LEVEL", "15");
  ASSERT_EQ(store.errors.errors.size(), 1u);
  const Serror &error = store.errors.errors[0];
  EXPECT_EQ(error.kind, 1);
  EXPECT_EQ(error.fromCode, 1);
  EXPECT_EQ(error.code, -5);
  EXPECT_EQ(error.place, 0);
  // A finding on a line is located by its place, so the subject stays blank; an update finding
  // puts the keyword there instead.
  EXPECT_EQ(error.subject, " ");
  ASSERT_EQ(store.errors.warnings.size(), 1u);
  EXPECT_EQ(store.errors.warnings[0].code, -1);
  ASSERT_EQ(store.errors.cwarnings.size(), 1u);
  EXPECT_EQ(store.errors.cwarnings[0].code, 1);
}

TEST_F(StoreChecks, CodeWordsAreComparedExactlyAndTheFirstGivesThePosition) {
  // lines[0] must exist, because the code position stored with the input line is read back from it
  // below.
  store.lines.resize(1);
  BObject object = Site();
  EXPECT_EQ(CheckLine(object, "KIND", "B").CodPos(), 2);
  EXPECT_EQ(store.lines[0].codpos, 2) << "the input line keeps the position too";
  // The word A stands in KIND's list both first and third. Reading takes position 1; the final
  // resolution, tested further down, ends at 3.
  EXPECT_EQ(CheckLine(object, "KIND", "A").CodPos(), 1);
  EXPECT_TRUE(store.errors.errors.empty());
  EXPECT_EQ(CheckLine(object, "KIND", "a").CodPos(), 0);
  ASSERT_EQ(store.errors.errors.size(), 1u);
  EXPECT_EQ(store.errors.errors[0].code, -6);
  EXPECT_EQ(store.errors.errors[0].info, "a");
}

TEST_F(StoreChecks, ReferencesNeedAnObjectOfTheTargetClassInTheStore) {
  BObject object = Site();
  EXPECT_EQ(CheckLine(object, "PARTNER", "\"S1\"").RefId(), s1);
  // S1 has index 0, the same number an unresolved reference gives, so it is the empty error list
  // that shows it was found.
  EXPECT_TRUE(store.errors.errors.empty());
  CheckLine(object, "PARTNER", "\"R1\"");  // a ROOM, not a SITE
  CheckLine(object, "PARTNER", "\"new\""); // the object itself is not in the store yet
  CheckLine(object, "PARTNERS", "( \"S1\", \"nobody\", \"R1\" )");
  // One finding each for R1 and new, then two from the list, for nobody and R1; S1 in the list
  // passes.
  EXPECT_EQ(ErrorCodes(), (std::vector<int>{-7, -7, -7, -7}));
}

TEST_F(StoreChecks, ReferenceByKeywordTakesTheClassFromAnEarlierCodeKeyword) {
  BObject object = Site();
  // Two findings for one value: -13 because the keyword naming the class is missing, then -7
  // because the object was not found.
  EXPECT_EQ(CheckLine(object, "BY-KIND", "\"R1\"").RefId(), 0);
  EXPECT_EQ(ErrorCodes(), (std::vector<int>{-13, -7})) << "no TARGET-CLASS before it";
  store.errors.Init();
  // CheckLine only returns the value. It has to be put into the object's keys before BY-KIND is
  // checked, since the class is looked up there.
  object.keys.emplace("TARGET-CLASS", CheckLine(object, "TARGET-CLASS", "ROOM"));
  EXPECT_EQ(CheckLine(object, "BY-KIND", "\"R1\"").RefId(), r1);
  CheckLine(object, "BY-KIND-LIST", "( \"R1\", \"S1\" )");
  EXPECT_EQ(ErrorCodes(), (std::vector<int>{-7})) << "S1 is no ROOM";
}

TEST_F(StoreChecks, UpdateFindingsNameTheObjectAndKeyword) {
  // Holds TARGET-CLASS from the start, because an update of BY-KIND without it ends the run, as
  // the next test shows.
  const int site = AddObject(store, "S2", kSite, {{"TARGET-CLASS", kTypeCOD, "ROOM"}});
  CheckUpdate(site, "LEVEL", "101");
  CheckUpdate(site, "LEVEL", "5");
  CheckUpdate(site, "KIND", "Z");
  EXPECT_EQ(CheckUpdate(site, "BY-KIND", "\"R1\"").RefId(), r1);
  EXPECT_EQ(CheckUpdate(site, "PARTNER", "\"S2\"").RefId(), site)
      << "an update sees the whole store";
  ASSERT_EQ(store.errors.errors.size(), 2u);
  for (const Serror &error : store.errors.errors) {
    EXPECT_EQ(error.kind, 5);
    EXPECT_EQ(error.fromCode, 3);
    EXPECT_EQ(error.place, site);
  }
  EXPECT_EQ(store.errors.errors[0].subject, "LEVEL");
  EXPECT_EQ(store.errors.errors[1].subject, "KIND");
  EXPECT_EQ(store.errors.errors[1].info, "Z");
  ASSERT_EQ(store.errors.warnings.size(), 1u);
  EXPECT_EQ(store.errors.warnings[0].kind, 5);
  EXPECT_EQ(store.errors.warnings[0].subject, "LEVEL");
}

// Reading a line reports the missing class keyword as finding -13 and goes on; an update exits
// with code 1. The exit happens in a child process, so the message is checked through the log it
// leaves.
TEST_F(StoreChecks, UpdateByKeywordWithoutTheCodeKeywordIsFatal) {
  EXPECT_EXIT(CheckUpdate(s1, "BY-KIND", "\"R1\""), testing::ExitedWithCode(1), "");
  EXPECT_EQ(Log(), "[S1] TARGET-CLASS is not a keyword of this object\r\n");
}

TEST_F(StoreChecks, UpdateOfAnObjectOutsideTheStoreIsFatal) {
  KeywordValue value;
  value.Init(kTypeNUM, "1");
  // The store holds S1 and R1 at 0 and 1, so 2 is the first index past the end.
  EXPECT_EXIT(store.ComKeyExe("LEVEL", value, 2, 0, 1), testing::ExitedWithCode(1), "");
  EXPECT_EQ(Log(), "Object index 2 is outside the store of 2 objects\r\n");
}

TEST_F(StoreChecks, RequireCountsObjectsAndRequiredKeywords) {
  RUVO sample;
  sample.Init_NOT(store_test::FixturePath("sample.csv"));
  AddObject(sample, "G", 1, {{"INTERFACE-VERSION", kTypeTEXT, "\"1\""}});
  // Of the three zones only Z2 gives the required AREA, so Z and Z3 are reported, in store order.
  AddObject(sample, "Z", 3, {});
  AddObject(sample, "Z2", 3, {{"AREA", kTypeNUM, "5"}});
  AddObject(sample, "Z3", 3, {});
  sample.Require();
  ASSERT_EQ(sample.errors.errors.size(), 2u) << "a count equal to its bound passes";
  EXPECT_EQ(sample.errors.errors[0].message,
            "       *** ERROR *** Keyword AREA in Object [ZONE] \"Z\" is required.");
  EXPECT_EQ(sample.errors.errors[1].message,
            "       *** ERROR *** Keyword AREA in Object [ZONE] \"Z3\" is required.");
  EXPECT_EQ(sample.errors.errors[1].kind, 2);
  EXPECT_EQ(sample.errors.errors[1].code, -11);
  // The place stays 0 although Z3 has index 3: this kind of finding names its object only in the
  // message.
  EXPECT_EQ(sample.errors.errors[1].place, 0);
}

// The objects are S1 0, R1 1, the twins 2 and 3, and U 4. A single reference to "T" ends at 3, the
// last match, while the list ( "T", "none", "S1" ) becomes {2, 3, 0}: both twins, nothing for the
// unknown name, then S1.
TEST_F(StoreChecks, FinalResolutionTakesTheLastObjectAndEveryListMatch) {
  const int twin1 = AddObject(store, "T", kSite, {});
  const int twin2 = AddObject(store, "T", kSite, {});
  const int user = AddObject(store, "U", kSite,
                             {{"PARTNER", kTypeREF, "\"T\""},
                              {"PARTNERS", kTypeLREF, "( \"T\", \"none\", \"S1\" )"},
                              {"KIND", kTypeCOD, "A"},
                              {"TARGET-CLASS", kTypeCOD, "ROOM"},
                              {"BY-KIND", kTypeREF, "\"R1\""},
                              {"BY-KIND-LIST", kTypeLREF, "( \"R1\" )"}});
  BObject &object = store.objects[static_cast<std::size_t>(user)];
  EXPECT_EQ(CheckLine(object, "PARTNER", "\"T\"").RefId(), twin1) << "the first while reading";
  // 77 is no index in this store; it is a marker that shows the resolution leaves the id untouched
  // when it finds no object.
  object.keys["BY-KIND"].SetRefId(77);
  store.CODREFid();
  EXPECT_EQ(store.Vrefid(user, "PARTNER"), twin2);
  EXPECT_EQ(store.Vlrefid(user, "PARTNERS"), (std::deque<int>{twin1, twin2, s1}));
  EXPECT_EQ(object.keys["KIND"].CodPos(), 3) << "a later equal code word wins";
  EXPECT_EQ(store.Vrefid(user, "BY-KIND"), 77) << "no object of class TARGET-CLASS";
  EXPECT_TRUE(store.Vlrefid(user, "BY-KIND-LIST").empty());
}

TEST_F(StoreChecks, FinalResolutionSendsADotAtTheFirstValueOfThe42ndObject) {
  for (int i = 0; i < 98; ++i)
    AddObject(store, "O" + std::to_string(i), kSite, {{"LEVEL", kTypeNUM, "1"}});
  // Drops what the log stream holds so far, so that only the dots of CODREFid are compared.
  runlog::os.str("");
  store.CODREFid();
  EXPECT_EQ(runlog::os.str(), "..") << "100 objects, the first two without values";
}

} // namespace
