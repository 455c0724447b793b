/*
 * Checks an index that gives, for an exact pair of name and class, the object numbers added under
 * it in the order they were added.
 */
#include "store/objectnameindex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ObjectNameIndex, NameAndClassMatchExactlyAndKeepTheOrderAdded) {
  ObjectNameIndex index;
  index.Add("A", "BC", 0);
  // "A" with "BC", "AB" with "C" and "" with "ABC" all join to the same letters, so the index must
  // keep the border between name and class.
  index.Add("AB", "C", 1);
  index.Add("A", "BC", 4);
  index.Add("", "ABC", 5);
  struct Case {
    const char *name;
    const char *classname;
    std::vector<int> found;
  };
  const Case cases[] = {
      {"A", "BC", {0, 4}}, {"AB", "C", {1}}, {"", "ABC", {5}}, {"ABC", "", {}},
      {"A", "B", {}},      {"a", "BC", {}},  {"A", "BC ", {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(index.Find(c.name, c.classname), c.found) << c.name << "|" << c.classname;
}

TEST(ObjectNameIndex, ManyObjectsAreEachFoundAfterTheTableGrowsAndNoneAfterClear) {
  ObjectNameIndex index;
  EXPECT_TRUE(index.Find("zone 1", "ZONE").empty()) << "empty index";
  constexpr int kCount = 3000;
  // Each name is added under two classes, and the WALL numbers start at 3000, so a mix-up of
  // classes would show in the number found.
  for (int i = 0; i < kCount; ++i) {
    index.Add("zone " + std::to_string(i), "ZONE", i);
    index.Add("zone " + std::to_string(i), "WALL", kCount + i);
  }
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(index.Find("zone " + std::to_string(i), "ZONE"), std::vector<int>{i});
    ASSERT_EQ(index.Find("zone " + std::to_string(i), "WALL"), std::vector<int>{kCount + i});
  }
  EXPECT_TRUE(index.Find("zone " + std::to_string(kCount), "ZONE").empty());
  index.Clear();
  EXPECT_TRUE(index.Find("zone 7", "ZONE").empty());
  // Adding after Clear must work and give only 9, not the 7 held before.
  index.Add("zone 7", "ZONE", 9);
  EXPECT_EQ(index.Find("zone 7", "ZONE"), std::vector<int>{9});
}

} // namespace
