/*
 * Checks the records that hold a store's findings (errors, warnings and certification warnings)
 * and how their messages are formed. A record gets its numbers from Init, and its subject, info or
 * message are set directly. AddErrorText then turns the codes of the errors into texts, and AddEWC
 * does so for all three lists. Whether a message is replaced, kept or given a suffix depends on
 * the record's kind, code and fromCode, so the tests vary these. No model is read here.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/ruvoerror.h"

namespace {

// Leaves subject and message at their defaults, a blank and "Other errors", for the test to
// overwrite where they matter.
Serror Error(const int kind, const int code, const int fromCode, const int place = 0) {
  Serror record;
  record.Init(kind, code, fromCode, place);
  return record;
}

TEST(Findings, InitialValuesAndInit) {
  const Serror error;
  EXPECT_EQ(error.kind, 0);
  EXPECT_EQ(error.fromCode, 0);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.place, 0);
  EXPECT_EQ(error.subject, " ");
  EXPECT_EQ(error.message, "Other errors");
  EXPECT_EQ(error.info, "");
  EXPECT_EQ(Swarn().message, "Other warnings");
  EXPECT_EQ(Swarn().subject, " ");
  EXPECT_EQ(Scwarn().message, "Other certification warnings");
  EXPECT_EQ(Scwarn().subject, " ");

  // Init on a used record clears info but keeps the message, and the warning below keeps its
  // subject. A record used again therefore carries its old texts until they are set anew.
  Serror e;
  e.info = "old";
  e.message = "kept";
  e.Init(5, -6, 3, 12); // kind, code, fromCode, place
  EXPECT_EQ(e.kind, 5);
  EXPECT_EQ(e.code, -6);
  EXPECT_EQ(e.fromCode, 3);
  EXPECT_EQ(e.place, 12);
  EXPECT_EQ(e.info, "");
  EXPECT_EQ(e.message, "kept");

  Swarn w;
  w.subject = "AREA";
  w.Init(1, -1, 1, 4);
  EXPECT_EQ(w.kind, 1);
  EXPECT_EQ(w.code, -1);
  EXPECT_EQ(w.fromCode, 1);
  EXPECT_EQ(w.place, 4);
  EXPECT_EQ(w.subject, "AREA");
  Scwarn c;
  c.Init(5, 1, 3, 2);
  EXPECT_EQ(c.kind, 5);
  EXPECT_EQ(c.code, 1);
  EXPECT_EQ(c.fromCode, 3);
  EXPECT_EQ(c.place, 2);
  EXPECT_EQ(c.message, "Other certification warnings");
}

TEST(Findings, ErrorTextsByCode) {
  const struct {
    int code;
    const char *text;
  } cases[] = {
      {-1, "Bad syntax"},
      {-2, "No Object class"},
      {-3, "Object unknown"},
      {-4, "Keyword unknown"},
      {-5, "Keyword out of range"},
      {-6, "Code unknown"},
      {-7, "Bad reference"},
      {-8, "Object is not in the library"},
      {-9, "There are less objects of a kind than what it is needed"},
      {-10, "There are more objects of a kind than the maximum admisible"},
      {-11, "Keyword required that it doesn't appear"},
      {-12, "Object is not in the library"},
      {-13, "Keyword with type of reference not found when checking reference"},
      {-14, "Other errors"},
      {7, "Other errors"},
      {1, "Other errors"},
      {0, "left as it was"},
  };
  RUVOERROR lists;
  for (const auto &c : cases) {
    Serror record = Error(1, c.code, 1, 3);
    // A message set beforehand shows whether the code replaced it; the default "Other errors"
    // could not be told from the fallback text.
    record.message = "left as it was";
    record.info = "ignored below kind 3";
    lists.errors.push_back(record);
  }
  lists.AddErrorText();
  ASSERT_EQ(lists.errors.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(lists.errors[i].message, cases[i].text) << cases[i].code;
}

TEST(Findings, ComposedTextsAreKept) {
  RUVOERROR lists;
  // The records in this test have fromCode 0, which marks a message written by its finder. Code
  // -10 would otherwise give the general text about too many objects.
  Serror count = Error(2, -10, 0);
  count.message = "       *** ERROR *** Number of GENERAL = 3. Maximum admisible = 1";
  Serror unknown = Error(4, -3, 0, 6);
  unknown.subject = "COLOUR";
  unknown.message = "Unknown keyword: COLOUR";
  Swarn warning;
  warning.Init(5, -1, 0, 1);
  warning.message = "own warning";
  lists.errors = {count, unknown};
  lists.warnings = {warning};
  lists.AddEWC();
  EXPECT_EQ(lists.errors[0].message,
            "       *** ERROR *** Number of GENERAL = 3. Maximum admisible = 1");
  EXPECT_EQ(lists.errors[1].message, "Unknown keyword: COLOUR");
  EXPECT_EQ(lists.warnings[0].message, "own warning");
}

TEST(Findings, ObjectFindingsCarryTheSuffix) {
  RUVOERROR lists;
  // Kind 5 adds "[objeto]-[subject]" to the text of the code, with "objeto" as a fixed word and
  // not the object's name. Errors also get " info: " and their info, so the range error below,
  // which has none, ends in a blank.
  Serror code = Error(5, -6, 3, 2);
  code.subject = "TYPE";
  code.info = "XYZ";
  Serror range = Error(5, -5, 3, 2);
  range.subject = "AREA";
  Serror storeWide = Error(2, -9, 1); // kind 2 takes no suffix
  lists.errors = {code, range, storeWide};

  Swarn warning;
  warning.Init(5, -1, 3, 2);
  warning.subject = "AREA";
  Swarn lineWarning;
  lineWarning.Init(1, -1, 1, 8);
  // Code 0 keeps the record's own message even though fromCode is 1.
  Swarn zeroWarning;
  zeroWarning.Init(1, 0, 1, 8);
  zeroWarning.message = "zero code";
  lists.warnings = {warning, lineWarning, zeroWarning};

  Scwarn cwarning;
  cwarning.Init(5, 1, 3, 2);
  cwarning.subject = "AREA";
  // Must disappear: with a code and fromCode that are not 0, the general text and the suffix take
  // its place.
  cwarning.message = "replaced";
  Scwarn lineCwarning;
  lineCwarning.Init(1, 1, 1, 8);
  lists.cwarnings = {cwarning, lineCwarning};

  lists.AddEWC();
  EXPECT_EQ(lists.errors[0].message, "Code unknown [objeto]-[TYPE] info: XYZ");
  EXPECT_EQ(lists.errors[1].message, "Keyword out of range [objeto]-[AREA] info: ");
  EXPECT_EQ(lists.errors[2].message, "There are less objects of a kind than what it is needed");
  EXPECT_EQ(lists.warnings[0].message, "Other warnings [objeto]-[AREA]");
  EXPECT_EQ(lists.warnings[1].message, "Other warnings");
  EXPECT_EQ(lists.warnings[2].message, "zero code");
  EXPECT_EQ(lists.cwarnings[0].message, "Other certification warnings [objeto]-[AREA]");
  EXPECT_EQ(lists.cwarnings[1].message, "Other certification warnings");

  // A second pass must change nothing; in particular, the suffix must not be added twice.
  const RUVOERROR once = lists;
  lists.AddEWC();
  for (std::size_t i = 0; i < lists.errors.size(); ++i)
    EXPECT_EQ(lists.errors[i].message, once.errors[i].message);
  for (std::size_t i = 0; i < lists.warnings.size(); ++i)
    EXPECT_EQ(lists.warnings[i].message, once.warnings[i].message);
  for (std::size_t i = 0; i < lists.cwarnings.size(); ++i)
    EXPECT_EQ(lists.cwarnings[i].message, once.cwarnings[i].message);
}

TEST(Findings, InitEmptiesTheLists) {
  RUVOERROR lists;
  // Each list holds one record beforehand, so a list that Init left out would show.
  lists.errors.push_back(Error(0, -1, 1));
  lists.warnings.emplace_back();
  lists.cwarnings.emplace_back();
  lists.Init();
  EXPECT_TRUE(lists.errors.empty());
  EXPECT_TRUE(lists.warnings.empty());
  EXPECT_TRUE(lists.cwarnings.empty());
}

} // namespace
