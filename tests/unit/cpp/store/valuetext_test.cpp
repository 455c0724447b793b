/*
 * Checks the writing of numbers, number lists, text lists and references as input text, and the
 * way back through KeywordValue. The first tests compare the writers with fixed texts, for several
 * container types holding the same values. The last one feeds such texts to Init and reads the
 * typed values, which ties the format to what the store can parse.
 */
#include <array>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numtext.h"
#include "store/keywordvalue.h"
#include "store/valuetext.h"

namespace {

// Six significant digits and an exponent of at least three digits. 123456 still fits and stays
// plain, while 1234567 is rounded to 1.23457e+006; 0.0001 stays plain and 0.00001 turns into
// 1e-005.
TEST(ValueText, NumbersInDefaultStreamFormatting) {
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {0, "0"},
      {12.5, "12.5"},
      {-2.25, "-2.25"},
      {1.0 / 3, "0.333333"},
      {1234567, "1.23457e+006"},
      {0.00001, "1e-005"},
      {123456, "123456"},
      {0.0001, "0.0001"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text);
    EXPECT_EQ(NumberText(c.value), FormatNumber(c.value));
  }
}

TEST(ValueText, NumberListsFromEveryContainer) {
  const std::vector<double> two{1.5, -2};
  EXPECT_EQ(NumberListText(two), "{ 1.5, -2 }");
  EXPECT_EQ(NumberListText(std::deque<double>(two.begin(), two.end())), "{ 1.5, -2 }");
  EXPECT_EQ(NumberListText(std::vector<double>{7}), "{ 7 }");
  // The blank after the opening brace and the one before the closing brace both stay when nothing
  // is between them, hence two blanks.
  EXPECT_EQ(NumberListText(std::vector<double>{}), "{  }");

  const std::string months = "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1.23457e+006 }";
  double plain[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1234567};
  std::array<double, 12> array{};
  for (int m = 0; m < 12; ++m)
    array[static_cast<std::size_t>(m)] = plain[m];
  EXPECT_EQ(NumberListText(plain), months);
  EXPECT_EQ(NumberListText(array), months);
}

TEST(ValueText, TextListsAndReferencesAreQuoted) {
  EXPECT_EQ(ReferenceText("Zone 1"), "\"Zone 1\"");
  EXPECT_EQ(ReferenceText(""), "\"\"");
  const std::vector<std::string> names{"LTHW boiler", "Air heater"};
  EXPECT_EQ(TextListText(names), "{ \"LTHW boiler\", \"Air heater\" }");
  EXPECT_EQ(TextListText(std::deque<std::string>(names.begin(), names.end())),
            "{ \"LTHW boiler\", \"Air heater\" }");
  EXPECT_EQ(TextListText(std::vector<std::string>{"one"}), "{ \"one\" }");
}

// The store reads every text back as the values it was made from.
TEST(ValueText, StoreParsesTheTextsBackToTheirValues) {
  KeywordValue list;
  list.Init(kTypeLNUM, NumberListText(std::vector<double>{0.5, 1e-5, 1234567, -3}));
  // Writing rounds to six digits, so the way back is not exact: 1234567 is written as 1.23457e+006
  // and read as 1234570.
  EXPECT_EQ(list.Lnum(), (std::deque<double>{0.5, 1e-5, 1234570, -3}));

  KeywordValue texts;
  texts.Init(kTypeLTEXT, TextListText(std::vector<std::string>{"a b", "c"}));
  EXPECT_EQ(texts.Ltext(), (std::deque<std::string>{"a b", "c"}));

  KeywordValue references;
  references.Init(kTypeLREF, TextListText(std::vector<std::string>{"Zone 1", "Zone 2"}));
  EXPECT_EQ(references.Lref(), (std::deque<std::string>{"Zone 1", "Zone 2"}));

  KeywordValue reference;
  reference.Init(kTypeREF, ReferenceText("Zone 1"));
  EXPECT_EQ(reference.Ref(), "Zone 1");

  KeywordValue number;
  number.Init(kTypeNUM, NumberText(1.0 / 3));
  EXPECT_DOUBLE_EQ(number.Num(), 0.333333);
}

} // namespace
