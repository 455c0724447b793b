/*
 * Checks that a KeywordValue holds only the part that belongs to its current type, and gives
 * blanks, zeros or empty lists for the parts of other types. One table of cases drives most of the
 * work: SetAndComplete applies a row to a value and ExpectHolds compares the accessors with that
 * row. The in-place test and the copy test walk the whole table, so a new row is covered by both
 * without further code. The last two tests look at lists and code words reached through the wrong
 * type, and at values that were never set.
 */
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/keywordvalue.h"

namespace {

// A value set one way, and what every accessor then gives. The checks'
// parts are completed with SetRefId(5), SetCodPos(6) and AddRefId(7), which
// only the value's own type keeps.
struct TypeCase {
  const char *name;
  std::function<void(KeywordValue &)> set;
  int type;
  std::string text;
  double num;
  const char *ref;
  const char *cod;
  // Expected after SetAndComplete: 5 in the REF row and 0 in the others, because SetRefId must
  // have no effect on a value of another type. codPos and lrefId follow the same pattern with 6
  // and 7.
  int refId;
  int codPos;
  std::deque<double> lnum;
  std::deque<std::string> lref;
  std::deque<std::string> ltext;
  std::deque<int> lrefId;
};

// The lambda captures the text by value because the static table keeps it long after the temporary
// argument is gone.
std::function<void(KeywordValue &)> InitAs(const int type, const std::string &text) {
  return [type, text](KeywordValue &value) { value.Init(type, text); };
}

// Built at the first call and then shared by reference. The row order matters:
// ListsOfAnotherTypeChangeNothing takes the NUM row by its index 1.
const std::vector<TypeCase> &Cases() {
  // Static, so the InitNumbers lambda can use it without a capture and the array is still there
  // whenever the lambda runs.
  static const double pair[2] = {1, 2};
  static const std::vector<TypeCase> cases = {
      {"Reset", [](KeywordValue &v) { v.Reset(); }, 0, " ", 0, " ", " ", 0, 0, {}, {}, {}, {}},
      {"NUM", InitAs(kTypeNUM, "2.5"), kTypeNUM, "2.5", 2.5, " ", " ", 0, 0, {}, {}, {}, {}},
      {"InitNumber",
       [](KeywordValue &v) { v.InitNumber(3); },
       kTypeNUM,
       "3",
       3,
       " ",
       " ",
       0,
       0,
       {},
       {},
       {},
       {}},
      {"TEXT",
       InitAs(kTypeTEXT, "\"Office\""),
       kTypeTEXT,
       "\"Office\"",
       0,
       " ",
       " ",
       0,
       0,
       {},
       {},
       {},
       {}},
      {"REF",
       InitAs(kTypeREF, "\"Zone 1\""),
       kTypeREF,
       "\"Zone 1\"",
       0,
       "Zone 1",
       " ",
       5,
       0,
       {},
       {},
       {},
       {}},
      {"COD", InitAs(kTypeCOD, "YES"), kTypeCOD, "YES", 0, " ", "YES", 0, 6, {}, {}, {}, {}},
      {"LNUM",
       InitAs(kTypeLNUM, "{ 4, 5.5 }"),
       kTypeLNUM,
       "{ 4, 5.5 }",
       0,
       " ",
       " ",
       0,
       0,
       {4, 5.5},
       {},
       {},
       {}},
      {"InitNumbers",
       [](KeywordValue &v) { v.InitNumbers(pair, 2); },
       kTypeLNUM,
       "{ 1, 2 }",
       0,
       " ",
       " ",
       0,
       0,
       {1, 2},
       {},
       {},
       {}},
      {"LREF",
       InitAs(kTypeLREF, "( \"A\", \"B\" )"),
       kTypeLREF,
       "( \"A\", \"B\" )",
       0,
       " ",
       " ",
       0,
       0,
       {},
       {"A", "B"},
       {},
       {7}},
      {"LTEXT",
       InitAs(kTypeLTEXT, "( \"x\" )"),
       kTypeLTEXT,
       "( \"x\" )",
       0,
       " ",
       " ",
       0,
       0,
       {},
       {},
       {"x"},
       {}},
      {"unknown type", InitAs(99, "free"), 99, "free", 0, " ", " ", 0, 0, {}, {}, {}, {}},
  };
  return cases;
}

// Calls all three setters whatever the type is, so each row also proves that the setters of other
// types are ignored. They come after c.set, which must drop what an earlier call left: changing
// from LREF to LREF still expects {7}, not {7, 7}.
void SetAndComplete(KeywordValue &value, const TypeCase &c) {
  c.set(value);
  value.SetRefId(5);
  value.SetCodPos(6);
  value.AddRefId(7);
}

void ExpectHolds(const KeywordValue &value, const TypeCase &c, const std::string &where) {
  SCOPED_TRACE(where + ": " + c.name);
  EXPECT_EQ(value.Type(), c.type);
  EXPECT_EQ(value.Text(), c.text);
  // Exact comparison works here because 0, 2.5 and 3 have exact double forms; a row with a number
  // such as 0.1 would need the same literal parsed the same way.
  EXPECT_EQ(value.Num(), c.num);
  EXPECT_EQ(value.Ref(), c.ref);
  EXPECT_EQ(value.Cod(), c.cod);
  EXPECT_EQ(value.RefId(), c.refId);
  EXPECT_EQ(value.CodPos(), c.codPos);
  EXPECT_EQ(value.Lnum(), c.lnum);
  EXPECT_EQ(value.Lref(), c.lref);
  EXPECT_EQ(value.Ltext(), c.ltext);
  EXPECT_EQ(value.LrefId(), c.lrefId);
}

// Every type gives its own part and the other types' empties; so does a value
// changed in place from any type to any other, and a copy taken before the
// change keeps what it had.
TEST(KeywordValueTypes, EveryTypeChangedInPlaceToEveryOther) {
  // Both loops use the full table, so the pairs include a type changed to itself and to or from
  // the Reset state.
  for (const TypeCase &from : Cases()) {
    KeywordValue alone;
    // The id is set before the value's content, to show that setting the content leaves it alone.
    alone.SetId(12);
    SetAndComplete(alone, from);
    ExpectHolds(alone, from, "set");
    EXPECT_EQ(alone.Id(), 12);
    for (const TypeCase &to : Cases()) {
      KeywordValue value;
      SetAndComplete(value, from);
      // Taken before the second SetAndComplete: if the copy shared its part with the value, the
      // change to the other type would show in it.
      const KeywordValue copy = value;
      SetAndComplete(value, to);
      ExpectHolds(value, to, std::string("changed from ") + from.name);
      ExpectHolds(copy, from, std::string("copy before the change to ") + to.name);
    }
  }
}

// Copies and moves, constructed and assigned, over a value of every type.
TEST(KeywordValueTypes, CopiedAndMovedValuesKeepTheirParts) {
  for (const TypeCase &c : Cases()) {
    KeywordValue value;
    value.SetGiven(true);
    SetAndComplete(value, c);
    KeywordValue assigned;
    // Starts with a list of another kind, so the assignment has to replace an existing part and
    // not just fill an empty value.
    assigned.Init(kTypeLREF, "( \"old\" )");
    assigned = value;
    ExpectHolds(assigned, c, "copy-assigned");
    EXPECT_TRUE(assigned.Given());
    // std::as_const makes this a copy assignment from itself; an implementation that frees its
    // part before copying would lose it here.
    assigned = std::as_const(assigned);
    ExpectHolds(assigned, c, "assigned itself");

    // From here on assigned is not read again, nor is moved after the next move, since nothing is
    // checked about moved-from values.
    KeywordValue moved(std::move(assigned));
    ExpectHolds(moved, c, "moved");
    KeywordValue moveAssigned;
    moveAssigned.Init(kTypeLNUM, "{ 9 }");
    moveAssigned = std::move(moved);
    ExpectHolds(moveAssigned, c, "move-assigned");
    ExpectHolds(value, c, "original");
  }
}

// The lists of other types handed out to change are none of the value's.
TEST(KeywordValueTypes, ListsOfAnotherTypeChangeNothing) {
  const TypeCase &number = Cases()[1];
  KeywordValue value;
  SetAndComplete(value, number);
  // Each call for a type the value does not have must hand out an empty list, so the 1 pushed here
  // is gone when MutableLnum is called again below.
  value.MutableLnum().push_back(1);
  value.MutableLref().push_back("r");
  value.MutableLtext().push_back("t");
  EXPECT_TRUE(value.MutableLnum().empty()) << "emptied at each call";
  value.SetCod("NO");
  ExpectHolds(value, number, "after changes of other types' parts");

  KeywordValue code;
  code.Init(kTypeCOD, "YES");
  code.SetCodPos(2);
  // Replaces only the code word: position 2 and the text "YES" stay as they were, so a caller
  // changing the word has to set the position itself.
  code.SetCod("NO");
  EXPECT_EQ(code.Cod(), "NO");
  EXPECT_EQ(code.CodPos(), 2);
  EXPECT_EQ(code.Text(), "YES");
}

// A value never set gives the empty text and word; Reset gives the blank.
TEST(KeywordValueTypes, NeverSetAndReset) {
  KeywordValue value;
  EXPECT_EQ(value.Type(), 0);
  EXPECT_EQ(value.Text(), "");
  EXPECT_TRUE(value.TextEmpty());
  EXPECT_EQ(value.Ref(), "");
  EXPECT_EQ(value.Cod(), "");
  EXPECT_EQ(value.Num(), 0.0);
  EXPECT_TRUE(value.Lnum().empty());
  // Copying must keep the never-set state, whose words are empty, apart from the Reset state,
  // whose words are one blank. Type 0 is the same in both, so it cannot tell them apart.
  const KeywordValue copy = value;
  EXPECT_EQ(copy.Ref(), "");
  value.Reset();
  EXPECT_EQ(value.Ref(), " ");
  EXPECT_EQ(value.Cod(), " ");
  EXPECT_EQ(value.Text(), " ");
}

} // namespace
