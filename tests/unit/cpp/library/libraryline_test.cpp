#include "library/libraryline.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "library/tabla.h"

namespace {

// The numbers of a line until its first field that is not one.
std::vector<double> Numbers(const std::string_view text) {
  LibraryLine line(text);
  std::vector<double> numbers;
  double value = 0;
  while (line.NextNumber(value) == LibraryField::kNumber)
    numbers.push_back(value);
  return numbers;
}

TEST(LibraryLine, AViewEndsItsLastNumberWhateverFollowsIt) {
  // Each line is cut from a text that runs on with more digits: the fields
  // read are those of the cut alone.
  const struct {
    std::string_view text;
    std::size_t cut;
    std::vector<double> expected;
  } cases[] = {
      {"3.5 1234", 5, {3.5, 1}},       {"3.5 12e4", 7, {3.5, 12}}, {"2 1e55", 5, {2, 100000}},
      {"2 1e+5", 5, {2, 1}},           {"-7.25 .5", 7, {-7.25}},   {"8 9", 1, {8}},
      {" 4 -0.125 9", 9, {4, -0.125}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Numbers(c.text.substr(0, c.cut)), c.expected) << c.text << " cut at " << c.cut;
}

TEST(LibraryLine, IntegersAndRestStayInsideTheView) {
  const std::string_view text = "12 345 tNAME 6789";
  LibraryLine line(text.substr(0, 15)); // "12 345 tNAME 67"
  int first = 0, second = 0, third = 0;
  std::string_view name;
  ASSERT_TRUE(line.NextInt(first));
  ASSERT_TRUE(line.NextInt(second));
  ASSERT_TRUE(line.NextToken(name));
  EXPECT_EQ(line.Rest(), " 67");
  ASSERT_TRUE(line.NextInt(third));
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 345);
  EXPECT_EQ(name, "tNAME");
  EXPECT_EQ(third, 67);
  EXPECT_FALSE(line.NextInt(third));
  // atoi rules on a field: the digits up to the first other character.
  LibraryLine mixed("-42x +7 99999999999");
  ASSERT_TRUE(mixed.NextInt(first));
  ASSERT_TRUE(mixed.NextInt(second));
  ASSERT_TRUE(mixed.NextInt(third));
  EXPECT_EQ(first, -42);
  EXPECT_EQ(second, 7);
  EXPECT_EQ(third, 2147483647);
}

TEST(Tabla, FillingATableAgainReplacesAllItHeldAndSparesItsCopies) {
  Tabla table;
  table.Add("tFIRST", 1, 3, " 1 2 3");
  const Tabla copy = table;
  table.Add("tSECOND", 2, 2, " 9");
  EXPECT_EQ(table.Name(), "tSECOND");
  EXPECT_EQ(table.Value(1, 1), 9);
  EXPECT_EQ(table.Value(2, 2), 9); // the fill is the new line's last number
  EXPECT_EQ(copy.Name(), "tFIRST");
  EXPECT_EQ(copy.Value(1, 3), 3);

  table.AddText("tWORDS", 1, 2, " \"a b\" \"c\"");
  EXPECT_EQ(table.TValue(1, 1), "a b");
  EXPECT_EQ(table.Value(1, 1), 0); // no number left from before
  table.Add("tAGAIN", 1, 2, " 5");
  EXPECT_EQ(table.TValue(1, 2), ""); // no text left from before
  EXPECT_EQ(table.Value(1, 2), 5);
}

} // namespace
