#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/keywordvalue.h"
#include "store/valuetext.h"

namespace {

TEST(KeywordValue, ConstructionAndReset) {
  KeywordValue v;
  EXPECT_EQ(v.Id(), -1111);
  EXPECT_FALSE(v.Given());
  EXPECT_EQ(v.Text(), "");

  v.SetId(7);
  v.SetGiven(true);
  v.Init(kTypeLREF, "( \"Z1\" )");
  v.AddRefId(3);
  v.SetRefId(4);
  v.SetCodPos(2);
  EXPECT_EQ(v.Id(), 7);
  EXPECT_TRUE(v.Given()); // Init leaves given as the caller set it

  v.Reset();
  EXPECT_EQ(v.Id(), 7);
  EXPECT_TRUE(v.Given());
  EXPECT_EQ(v.Type(), 0);
  EXPECT_EQ(v.Num(), 0.0);
  EXPECT_EQ(v.Text(), " ");
  EXPECT_EQ(v.Ref(), " ");
  EXPECT_EQ(v.Cod(), " ");
  EXPECT_EQ(v.RefId(), 0);
  EXPECT_EQ(v.CodPos(), 0);
  EXPECT_TRUE(v.Lnum().empty());
  EXPECT_TRUE(v.Lref().empty());
  EXPECT_TRUE(v.Ltext().empty());
  EXPECT_TRUE(v.LrefId().empty());
}

TEST(KeywordValue, NumberTakesTheLongestNumericPrefix) {
  const struct {
    const char *text;
    double expected;
  } cases[] = {
      {"12.5abc", 12.5}, {"abc", 0.0}, {" -3e2", -300.0}, {"", 0.0},
      {"1e", 1.0},       {".5", 0.5},  {"0x10", 0.0},     {"1.23457e+006", 1234570.0},
  };
  for (const auto &c : cases) {
    KeywordValue v;
    v.Init(kTypeNUM, c.text);
    EXPECT_EQ(v.Num(), c.expected) << c.text;
    EXPECT_EQ(v.Text(), c.text);
    EXPECT_EQ(v.Type(), kTypeNUM);
  }
}

TEST(KeywordValue, TextReferenceAndCode) {
  KeywordValue v;
  v.Init(kTypeTEXT, "\"Office 1\"");
  EXPECT_EQ(v.Text(), "\"Office 1\"");
  EXPECT_EQ(v.Ref(), " ");
  EXPECT_EQ(v.Cod(), " ");

  v.Init(kTypeCOD, "YES");
  EXPECT_EQ(v.Cod(), "YES");

  const struct {
    const char *text;
    const char *ref;
  } refs[] = {
      {"\"Zone 1\"", "Zone 1"},
      {"\"A\" ", "A\""}, // the last two characters are dropped whatever they are
      {"x", ""},
      {"", ""},
  };
  for (const auto &c : refs) {
    v.Init(kTypeREF, c.text);
    EXPECT_EQ(v.Ref(), c.ref) << c.text;
  }

  v.Init(99, "free");
  EXPECT_EQ(v.Type(), 99);
  EXPECT_EQ(v.Text(), "free");
}

TEST(KeywordValue, NumberLists) {
  const struct {
    const char *text;
    std::deque<double> expected;
  } cases[] = {
      {"(5)", {5}},
      {"5", {0}}, // its single character is both brackets
      {"( )", {0}},
      {"(1,2,)", {1, 2, 0}},
      {"( 1, 2, 3 )", {1, 2, 3}},
      {"( 1 , 2 )", {1, 2}},
      {"{ 1.5, -2e-1 }", {1.5, -0.2}},
      {"(a, 4)", {0, 4}},
      {"", {0}},
      {"(", {0}},
      // The last character is dropped as the closing bracket even where it
      // would carry on the last number.
      {"(1,23", {1, 2}},
      {"(7, 2e5", {7, 2}},
      {"(7, 2.", {7, 2}},
  };
  for (const auto &c : cases) {
    KeywordValue v;
    v.Init(kTypeLNUM, c.text);
    EXPECT_EQ(v.Lnum(), c.expected) << c.text;
  }
}

TEST(KeywordValue, OnlyTheLastListItemIsCutTo100Characters) {
  const std::string a(150, 'a');
  const std::string b(150, 'b');
  KeywordValue v;
  v.Init(kTypeLTEXT, "(" + a + "," + b + ")");
  ASSERT_EQ(v.Ltext().size(), 2u);
  EXPECT_EQ(v.Ltext()[0], a);
  EXPECT_EQ(v.Ltext()[1], std::string(100, 'b'));

  // 99 blanks and "23" are 101 characters: the cut leaves " ... 2".
  v.Init(kTypeLNUM, "(1," + std::string(99, ' ') + "23)");
  EXPECT_EQ(v.Lnum(), (std::deque<double>{1, 2}));
}

TEST(KeywordValue, TextAndReferenceListQuotes) {
  const struct {
    const char *text;
    std::deque<std::string> ltext;
    std::deque<std::string> lref;
  } cases[] = {
      {"( \"a\", \"b c\" )", {"a", "b c"}, {"a", "b c"}},
      {"( a, b )", {" a", " b "}, {" a", " b "}},
      // the comma inside the quotes splits; an unclosed quote gives the rest
      {"( \"a,b\" )", {"a", " "}, {" \"a", "b\" "}},
      // an entry without a quote ends the visit: both stay raw
      {"( x, \"y\" )", {" x", " \"y\" "}, {" x", " \"y\" "}},
      // an unclosed first entry ends the reference visit at once
      {"( \"a, \"b\" )", {"a", "b"}, {" \"a", " \"b\" "}},
      {"( \"Z1\", \"Z2\" )", {"Z1", "Z2"}, {"Z1", "Z2"}},
      {"( \"Z1\", Z2 )", {"Z1", " Z2 "}, {"Z1", " Z2 "}},
      {"", {""}, {""}},
  };
  for (const auto &c : cases) {
    KeywordValue t;
    t.Init(kTypeLTEXT, c.text);
    EXPECT_EQ(t.Ltext(), c.ltext) << c.text;
    KeywordValue r;
    r.Init(kTypeLREF, c.text);
    EXPECT_EQ(r.Lref(), c.lref) << c.text;
    EXPECT_TRUE(r.LrefId().empty());
  }
}

TEST(KeywordValue, InitReplacesAListAndTheParsersAppend) {
  KeywordValue v;
  v.Init(kTypeLNUM, "(1, 2)");
  v.Init(kTypeLNUM, "(3)");
  EXPECT_EQ(v.Lnum(), (std::deque<double>{3}));
  v.pLNUM("(4, 5)");
  EXPECT_EQ(v.Lnum(), (std::deque<double>{3, 4, 5}));
  // The list of another type is none of the value's.
  v.pLTEXT("(\"t\")");
  v.pLREF("(\"r\")");
  EXPECT_TRUE(v.Ltext().empty());
  EXPECT_TRUE(v.Lref().empty());
  EXPECT_EQ(v.Lnum(), (std::deque<double>{3, 4, 5}));

  KeywordValue t;
  t.Init(kTypeLTEXT, "(\"a\")");
  t.pLTEXT("(\"t\")");
  EXPECT_EQ(t.Ltext(), (std::deque<std::string>{"a", "t"}));
  KeywordValue r;
  r.Init(kTypeLREF, "(\"b\")");
  r.pLREF("(\"r\", \"s\")");
  EXPECT_EQ(r.Lref(), (std::deque<std::string>{"b", "r", "s"}));
}

TEST(KeywordValue, TestDumpsToStandardOutput) {
  KeywordValue v;
  v.Init(kTypeLNUM, "(1234567, 1e-5)");
  KeywordValue r;
  r.Init(kTypeLREF, "(\"r\")");
  r.MutableLref().push_back("s");
  testing::internal::CaptureStdout();
  (v.TEST)(); // the test framework owns the TEST macro
  (r.TEST)();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "TYPE = 5\n"
                                                    "NUM = 0\n"
                                                    "TEXT = (1234567, 1e-5)\n"
                                                    "REF =  \n"
                                                    "COD =  \n"
                                                    "LNUM[0]1.23457e+006\n"
                                                    "LNUM[1]1e-005\n"
                                                    "TYPE = 6\n"
                                                    "NUM = 0\n"
                                                    "TEXT = (\"r\")\n"
                                                    "REF =  \n"
                                                    "COD =  \n"
                                                    "LREF[0]r\n"
                                                    "LREF[1]s\n");
}

// A number list set from its numbers is the value its list text gives: the
// same text, and numbers equal bit for bit (a text that is not a number,
// such as the one of a NaN, reads back as 0).
TEST(KeywordValue, NumbersSetAsTheirListTextReadsBack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> long_list; // a text longer than one buffer of the builder
  for (int i = 0; i < 300; ++i)
    long_list.push_back(-1234.5678 / (i + 1));
  const std::vector<std::vector<double>> cases = {
      long_list,
      {0},
      {-0.0, 1, 12},
      {1.5, 2.25e-5, 123456.7, 999999.5, -1234.5678},
      {1.0 / 3, 2.0 / 3, 1e300, 5e-324, 7e22, 7e-23},
      {nan, inf, -inf, 0.1 + 0.2},
      // Repeated months: equal numbers with other bits (-0 and 0) keep their
      // own texts, a repeated NaN or infinity its text.
      {-0.0, 0.0, 0.0, -0.0, -0.0},
      {nan, nan, 1, 1, inf, inf},
      {2.5, 2.5, 2.5, 1.0 / 3, 1.0 / 3, 999999.5, 999999.5, 7, 7, 7, 7, 7},
  };
  for (const std::vector<double> &values : cases) {
    KeywordValue fromText;
    fromText.Init(kTypeLNUM, NumberListText(values));
    KeywordValue fromNumbers;
    fromNumbers.Init(kTypeNUM, "7"); // what was held before goes
    fromNumbers.InitNumbers(values.data(), values.size());
    EXPECT_EQ(fromNumbers.Type(), kTypeLNUM);
    EXPECT_EQ(fromNumbers.Num(), 0.0);
    EXPECT_EQ(fromNumbers.Text(), fromText.Text());
    ASSERT_EQ(fromNumbers.Lnum().size(), values.size()) << fromText.Text();
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_EQ(std::memcmp(&fromNumbers.Lnum()[i], &fromText.Lnum()[i], sizeof(double)), 0)
          << fromText.Text() << " item " << i;
  }
  KeywordValue months;
  const double twelve[12] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 1234567};
  months.InitNumbers(twelve, 12);
  EXPECT_EQ(months.Text(), "{ 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 1.23457e+006 }");
  EXPECT_EQ(months.Lnum()[11], 1234570.0);
}

// Numbers set again in place leave a copy taken before with its own numbers
// and text, whether or not the text was read in between.
TEST(KeywordValue, NumbersSetAgainLeaveEarlierCopiesAlone) {
  const double first[3] = {1.5, 1.5, 2};
  const double second[3] = {7, 8.25, 8.25};
  for (const bool read : {false, true}) {
    KeywordValue value;
    value.InitNumbers(first, 3);
    if (read) {
      EXPECT_EQ(value.Text(), "{ 1.5, 1.5, 2 }");
    }
    const KeywordValue copy = value;
    value.InitNumbers(second, 3);
    value.InitNumbers(second, 3); // the room of a list that shares none is used again
    EXPECT_EQ(value.Text(), "{ 7, 8.25, 8.25 }");
    EXPECT_EQ(value.Lnum(), std::deque<double>({7, 8.25, 8.25}));
    EXPECT_EQ(copy.Text(), "{ 1.5, 1.5, 2 }");
    EXPECT_EQ(copy.Lnum(), std::deque<double>({1.5, 1.5, 2}));
    value.InitNumber(3);
    EXPECT_TRUE(value.Lnum().empty());
    EXPECT_EQ(value.Text(), "3");
    EXPECT_EQ(copy.Text(), "{ 1.5, 1.5, 2 }");
  }
}

// Values set from the same numbers share one list and read as if each had
// rounded them itself; a change to one leaves the others and later values
// alone; numbers that differ only in their bits (-0 and 0) do not share.
TEST(KeywordValue, ValuesSetFromTheSameNumbersShareOneList) {
  const double months[12] = {1.0 / 3, 2, 2, 1234567, -0.0, 5e-5, 7, 7, 7, 7, 7, 0.1 + 0.2};
  const char *const text = "{ 0.333333, 2, 2, 1.23457e+006, -0, 5e-005, 7, 7, 7, 7, 7, 0.3 }";
  KeywordValue first;
  first.InitNumbers(months, 12);
  KeywordValue second;
  second.Init(kTypeNUM, "4");
  second.InitNumbers(months, 12);
  EXPECT_EQ(second.Type(), kTypeLNUM);
  EXPECT_EQ(second.Num(), 0.0);
  EXPECT_EQ(&first.Lnum()[0], &second.Lnum()[0]);
  EXPECT_EQ(second.Text(), text);
  EXPECT_EQ(second.Lnum()[0], 0.333333);
  EXPECT_EQ(second.Lnum()[3], 1234570.0);

  second.MutableLnum()[0] = 9;
  EXPECT_EQ(first.Lnum()[0], 0.333333);
  EXPECT_EQ(first.Text(), text);
  KeywordValue third;
  third.InitNumbers(months, 12);
  EXPECT_EQ(third.Lnum()[0], 0.333333);
  EXPECT_EQ(third.Text(), text);

  double signs[12];
  std::memcpy(signs, months, sizeof signs);
  signs[4] = 0.0;
  KeywordValue unsigned_zero;
  unsigned_zero.InitNumbers(signs, 12);
  EXPECT_EQ(unsigned_zero.Text(),
            "{ 0.333333, 2, 2, 1.23457e+006, 0, 5e-005, 7, 7, 7, 7, 7, 0.3 }");
  EXPECT_FALSE(std::signbit(unsigned_zero.Lnum()[4]));
  EXPECT_TRUE(std::signbit(third.Lnum()[4]));
}

// A number set from its double is the value its number text gives: the same
// text, a number equal bit for bit (a text that is not a number, such as the
// one of a NaN, reads back as 0), nothing else held; the text is formed only
// when read.
TEST(KeywordValue, NumberSetAsItsTextReadsBack) {
  const double cases[] = {0,
                          -0.0,
                          12,
                          -1234.5678,
                          999999.5,
                          1.0 / 3,
                          0.1 + 0.2,
                          2.25e-5,
                          1e300,
                          5e-324,
                          7e22,
                          7e-23,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (const double x : cases) {
    KeywordValue fromText;
    fromText.Init(kTypeNUM, NumberText(x));
    KeywordValue fromNumber;
    fromNumber.Init(kTypeLNUM, "{ 7, 8 }"); // what was held before goes
    fromNumber.InitNumber(x);
    EXPECT_TRUE(fromNumber.TextUnformed());
    EXPECT_EQ(fromNumber.Type(), kTypeNUM);
    const double set = fromNumber.Num();
    const double read = fromText.Num();
    EXPECT_EQ(std::memcmp(&set, &read, sizeof(double)), 0) << fromText.Text();
    EXPECT_TRUE(fromNumber.Lnum().empty());
    EXPECT_EQ(fromNumber.Ref(), " ");
    EXPECT_EQ(fromNumber.Cod(), " ");
    EXPECT_EQ(fromNumber.Text(), fromText.Text());
  }
  KeywordValue value;
  value.InitNumber(1234567);
  EXPECT_EQ(value.Num(), 1234570.0);
  EXPECT_EQ(value.Text(), "1.23457e+006");
}

} // namespace
