/*
 * Checks the lookup of keywords by class position and name. Build takes the grouped classes; Find
 * then gives a keyword's entry, and KeywordRows just its rows. Rows are positions in the class's
 * own keyword list, while slots number its distinct names in byte order, so the two orders must
 * not be mixed up.
 */
#include "definitions/definitionindex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Propiedad Keyword(const std::string &name) {
  Propiedad keyword;
  keyword.name = name;
  return keyword;
}

// Class 0 "WALL": K39 .. K00 in that file order (so K00 is row 39), then a
// second K07 at row 40. Class 1 "EMPTY" has no keywords. Class 2 "WALL" again.
std::vector<Objeto> Classes() {
  std::vector<Objeto> classes(3);
  classes[0].name = "WALL";
  // Two digits make byte order agree with number order, so name k belongs in slot k; unpadded,
  // "K10" would sort before "K2".
  for (int k = 39; k >= 0; --k)
    classes[0].props.push_back(Keyword((k < 10 ? "K0" : "K") + std::to_string(k)));
  classes[0].props.push_back(Keyword("K07"));
  classes[1].name = "EMPTY";
  classes[2].name = "WALL";
  classes[2].props.push_back(Keyword("OTHER"));
  return classes;
}

// The 41 rows hold 40 names, so K07 takes one slot with two rows: 39 - 7 = 32, and the repeat at
// 40.
TEST(DefinitionIndex, FindsEveryKeywordWithItsRowsAndByteOrderSlot) {
  DefinitionIndex index;
  index.Build(Classes());
  ASSERT_EQ(index.ClassCount(), 3u);
  EXPECT_EQ(index.SlotCount(0), 40u);
  for (int k = 0; k < 40; ++k) {
    const std::string name = (k < 10 ? "K0" : "K") + std::to_string(k);
    const DefinitionIndex::Keyword *found = index.Find(0, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->name.str(), name);
    EXPECT_EQ(found->slot, static_cast<std::size_t>(k)) << name;
    const std::vector<int> expected = k == 7 ? std::vector<int>{32, 40} : std::vector<int>{39 - k};
    EXPECT_EQ(found->rows, expected) << name;
    EXPECT_EQ(index.KeywordRows(0, name), expected) << name;
  }
}

// Names match whole and by case, within the given class only; positions -1 and 3 lie outside the
// three classes and find nothing.
TEST(DefinitionIndex, MissingNamesAndClassesFindNothing) {
  DefinitionIndex index;
  index.Build(Classes());
  const struct {
    int classPosition;
    std::string name;
  } cases[] = {{0, "K40"}, {0, "K0"},  {0, "K000"}, {0, ""},      {0, "k00"},
               {1, "K00"}, {2, "K00"}, {-1, "K00"}, {3, "OTHER"}, {0, "OTHER"}};
  for (const auto &c : cases) {
    EXPECT_EQ(index.Find(c.classPosition, c.name), nullptr) << c.classPosition << " " << c.name;
    EXPECT_TRUE(index.KeywordRows(c.classPosition, c.name).empty());
  }
  EXPECT_EQ(index.SlotCount(1), 0u);
  ASSERT_NE(index.Find(2, "OTHER"), nullptr);
  EXPECT_EQ(index.Find(2, "OTHER")->slot, 0u);
}

// The second WALL is reached only by its position, 2. An unknown word gives -1, which Find answers
// with null.
TEST(DefinitionIndex, FirstClassOfAWordWins) {
  DefinitionIndex index;
  index.Build(Classes());
  EXPECT_EQ(index.ClassPosition("WALL"), 0);
  EXPECT_EQ(index.ClassPosition("EMPTY"), 1);
  EXPECT_EQ(index.ClassPosition("ROOF"), -1);
}

} // namespace
