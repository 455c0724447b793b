#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/keywordtext.h"
#include "store/keywordvalue.h"

namespace {

ValueList<double> Numbers(const std::vector<double> &values) {
  ValueList<double> list;
  for (const double value : values)
    list.push_back(value);
  return list;
}

// A text set without its text: appended without keeping it, then read and
// kept; a copy taken before the read reads the same.
void ExpectFormedWhenRead(KeywordText &text, const std::string &expected) {
  EXPECT_TRUE(text.Unformed());
  EXPECT_FALSE(text.empty());
  std::string out = "= ";
  text.AppendTo(out);
  EXPECT_EQ(out, "= " + expected);
  EXPECT_TRUE(text.Unformed()) << "appending keeps no text";
  const KeywordText copy = text;
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(text.Unformed()) << "a read text is kept";
  EXPECT_EQ(text.size(), expected.size());
  EXPECT_EQ(text.str(), expected);
  EXPECT_EQ(copy, expected);
}

// The text of numbers set without a text, read the ways the store's readers
// read it; the expected texts are the six-digit forms worked by hand.
TEST(KeywordText, NumbersGiveTheirListTextWhenRead) {
  struct Case {
    std::vector<double> numbers;
    const char *text;
  } const cases[] = {
      {{0}, "{ 0 }"},
      {{-0.0, 12}, "{ -0, 12 }"},
      {{0.25, 1234570, 0.000125}, "{ 0.25, 1.23457e+006, 0.000125 }"},
      {{1e-5, 123456, -2.5}, "{ 1e-005, 123456, -2.5 }"},
  };
  for (const Case &c : cases) {
    KeywordText text;
    text.SetNumbers(Numbers(c.numbers));
    ExpectFormedWhenRead(text, c.text);
  }
}

// The text of one number set without a text: the number in default stream
// formatting, formed when read (the texts worked by hand: six significant
// digits, no trailing zeros, a three-digit exponent below 1e-4 and from 1e6).
TEST(KeywordText, OneNumberGivesItsTextWhenRead) {
  struct Case {
    double number;
    const char *text;
  } const cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333"},
      {0.000125, "0.000125"},
      {1e-5, "1e-005"},
      {123456, "123456"},
      {1234570, "1.23457e+006"},
      {999999.5, "1e+006"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const Case &c : cases) {
    KeywordText text;
    text.SetNumber(c.number);
    ExpectFormedWhenRead(text, c.text);
  }
  // Any NaN, signalling or quiet, is a number like the others.
  for (const double nan :
       {std::numeric_limits<double>::signaling_NaN(), std::numeric_limits<double>::quiet_NaN()}) {
    KeywordText text;
    text.SetNumber(nan);
    ExpectFormedWhenRead(text, "nan");
  }

  // A text or a list set afterwards replaces the number.
  KeywordText text;
  text.SetNumber(4);
  text = "seven";
  EXPECT_EQ(text, "seven");
  text.SetNumber(4);
  text.SetNumbers(Numbers({1, 2}));
  EXPECT_EQ(text, "{ 1, 2 }");
}

// A text set afterwards replaces the numbers; a copy gives the same text; a
// number list changed after it was set leaves the text as it was.
TEST(KeywordText, LaterChangesAndCopies) {
  ValueList<double> list = Numbers({1.5, 2});
  KeywordText text;
  text.SetNumbers(list);
  const KeywordText copy = text;
  list.push_back(3);
  EXPECT_EQ(text, "{ 1.5, 2 }");
  EXPECT_EQ(copy, "{ 1.5, 2 }");

  text.SetNumbers(list);
  text = "{ 7 }";
  EXPECT_FALSE(text.Unformed());
  EXPECT_EQ(text, "{ 7 }");
  text.SetNumbers(list);
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text, "");
}

// Texts of 15 characters and fewer are kept in place, each copy its own;
// from 16 characters one heap block holds the characters and copies share it.
// A text replaced or cleared leaves its copies as they were.
TEST(KeywordText, ShortTextsInPlaceLongOnesSharedByCopies) {
  struct Case {
    std::size_t length;
    bool shared;
  } const cases[] = {{0, false}, {1, false}, {15, false}, {16, true}, {17, true}, {300, true}};
  for (const Case &c : cases) {
    std::string characters;
    for (std::size_t i = 0; i < c.length; ++i)
      characters += static_cast<char>('a' + i % 26);
    KeywordText text(characters);
    EXPECT_EQ(text, characters);
    EXPECT_EQ(text.size(), c.length);
    EXPECT_EQ(text.empty(), c.length == 0);
    EXPECT_FALSE(text.Unformed());

    KeywordText copy = text;
    KeywordText assigned;
    assigned = text;
    EXPECT_EQ(copy, characters);
    EXPECT_EQ(assigned, characters);
    if (c.length > 0) {
      EXPECT_EQ(copy.view().data() == text.view().data(), c.shared) << c.length;
      EXPECT_EQ(assigned.view().data() == text.view().data(), c.shared) << c.length;
    }

    text = "other";
    EXPECT_EQ(text, "other");
    EXPECT_EQ(copy, characters);
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(assigned, characters) << "the last owner keeps the block";

    KeywordText moved(std::move(assigned));
    EXPECT_EQ(moved, characters);
    EXPECT_TRUE(assigned.empty()); // NOLINT: a moved-from text is empty
    std::string out = "> ";
    moved.AppendTo(out);
    EXPECT_EQ(out, "> " + characters);
  }
}

// A text may be set from its own characters or a part of them, short or long.
TEST(KeywordText, SetFromItsOwnCharacters) {
  const std::string longText = "a text of thirty characters...";
  KeywordText text(longText);
  text = text.view();
  EXPECT_EQ(text, longText);
  text = text.view().substr(2, 20);
  EXPECT_EQ(text, "text of thirty chara");
  text = text.view().substr(5, 9);
  EXPECT_EQ(text, "of thirty");
  text = text.view().substr(3);
  EXPECT_EQ(text, "thirty");
  text.assign(text.view());
  EXPECT_EQ(text, "thirty");
}

// An unformed text copied, moved and assigned carries its numbers along; a
// number list formed into a text of 15 characters or fewer is kept in place.
TEST(KeywordText, UnformedTextsCopiedAndMoved) {
  KeywordText list;
  list.SetNumbers(Numbers({1, 2, 3}));
  KeywordText copy = list;
  KeywordText moved(std::move(list));
  EXPECT_TRUE(list.empty()); // NOLINT: a moved-from text is empty
  EXPECT_TRUE(copy.Unformed());
  EXPECT_TRUE(moved.Unformed());
  EXPECT_EQ(moved, "{ 1, 2, 3 }"); // 11 characters
  EXPECT_EQ(copy, "{ 1, 2, 3 }");

  KeywordText number;
  number.SetNumber(-1234567); // the longest six-digit form: 13 characters
  KeywordText assigned;
  assigned = number;
  number = std::move(copy);
  EXPECT_EQ(number, "{ 1, 2, 3 }");
  EXPECT_TRUE(assigned.Unformed());
  EXPECT_EQ(assigned, "-1.23457e+006");

  KeywordText none;
  none.SetNumbers(ValueList<double>());
  EXPECT_FALSE(none.Unformed());
  EXPECT_TRUE(none.empty());
}

// A keyword value set from finite numbers keeps no text until it is read; the
// text of a value that held an infinite number is formed at once.
TEST(KeywordText, ValueFromNumbers) {
  KeywordValue value;
  const double months[3] = {1.0 / 3, 2, 999999.5};
  value.InitNumbers(months, 3);
  EXPECT_TRUE(value.TextUnformed());
  EXPECT_EQ(value.Text(), "{ 0.333333, 2, 1e+006 }");
  // Init may be handed the value's own text.
  value.Init(kTypeLNUM, value.Text());
  EXPECT_EQ(value.Text(), "{ 0.333333, 2, 1e+006 }");
  ASSERT_EQ(value.Lnum().size(), 3u);
  EXPECT_EQ(value.Lnum()[2], 1e6);

  const double infinite[2] = {1, std::numeric_limits<double>::infinity()};
  value.InitNumbers(infinite, 2);
  EXPECT_FALSE(value.TextUnformed());
  EXPECT_EQ(value.Text(), "{ 1, inf }");
}

} // namespace
