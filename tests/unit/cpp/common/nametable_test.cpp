#include "common/nametable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Names of every length from 0 to 24 that share their leading bytes, so that
// short and long names, and names that reach past one word, meet in a table.
std::vector<std::string> Prefixes() {
  const std::string all = "HEAT-GAIN-OF-ZONE-SOUTH-X";
  std::vector<std::string> names;
  for (std::size_t size = 0; size <= 24; ++size)
    names.push_back(all.substr(0, size));
  return names;
}

TEST(NameTable, FindsEveryNameAtItsValueAndNoNameOneByteAway) {
  const std::vector<std::string> names = Prefixes();
  NameTable table;
  for (std::size_t i = 0; i < names.size(); ++i)
    ASSERT_TRUE(table.Add(names[i], static_cast<int>(100 + i)));
  EXPECT_EQ(table.Count(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(table.Find(names[i]), static_cast<int>(100 + i)) << names[i];
  // Any one byte changed, at any place of any name, is another name; the
  // changed name is none of the held names, which differ from it in length.
  for (const std::string &name : names)
    for (std::size_t at = 0; at < name.size(); ++at)
      for (const char to : {'\0', 'a', '\xFF'}) {
        std::string changed = name;
        changed[at] = changed[at] == to ? '!' : to;
        EXPECT_EQ(table.Find(changed), -1) << name << " at " << at;
      }
}

TEST(NameTable, NamesNotHeldAreNotFound) {
  NameTable table;
  for (const char *name : {"ABCDEFGHIJKLMNOP", "ABCDEFGH", "ABCD", "AB", "tVERSION"})
    table.Add(name, 1);
  const struct {
    std::string name;
    const char *what;
  } cases[] = {
      {"", "empty"},
      {"A", "a prefix of one byte"},
      {"ABC", "a prefix inside the first word"},
      {"ABCDEFG", "a prefix one byte short of a word"},
      {"ABCDEFGHIJKLMNO", "a prefix one byte short"},
      {"ABCDEFGHIJKLMNOPQ", "a name one byte longer"},
      {"ABCDEFGHIJKLMNOQ", "the last byte changed"},
      {"ABCDEFGHIXKLMNOP", "a byte past the first word changed"},
      {"XBCDEFGHIJKLMNOP", "the first byte changed"},
      {"ABCDEFGI", "the last byte of a one-word name changed"},
      {"ABCE", "the last byte of a four-byte name changed"},
      {"AC", "the last byte of a two-byte name changed"},
      {"abcd", "another case"},
      {"tVERSIO", "a library name cut short"},
      {"tVERSION ", "a library name with a blank after it"},
      {std::string("ABCD\0", 5), "a name with a null byte after it"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(table.Find(c.name), -1) << c.what;
}

TEST(NameTable, TheFirstValueOfANameStays) {
  NameTable table;
  EXPECT_EQ(table.Find("NJ"), -1); // an empty table
  EXPECT_TRUE(table.Add("NJ", 3));
  EXPECT_FALSE(table.Add("NJ", 7));
  EXPECT_FALSE(table.Add("FUEL", -1)); // a negative value adds nothing
  EXPECT_EQ(table.Find("NJ"), 3);
  EXPECT_EQ(table.Find("FUEL"), -1);
  EXPECT_TRUE(table.Add("FUEL", 0));
  EXPECT_EQ(table.Find("FUEL"), 0);
  EXPECT_EQ(table.Count(), 2u);
  table.Clear();
  EXPECT_EQ(table.Find("NJ"), -1);
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_TRUE(table.Add("NJ", 9));
  EXPECT_EQ(table.Find("NJ"), 9);
}

TEST(NameTable, GrowsWithoutLosingANameOrItsValue) {
  // Names that differ only past their first word, so that the words hashed
  // after the first one tell them apart.
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i)
    names.push_back("MONTHLY-" + std::to_string(i) + (i % 2 == 0 ? "-A" : "-BB"));
  NameTable table;
  for (std::size_t i = 0; i < names.size(); ++i)
    ASSERT_TRUE(table.Add(names[i], static_cast<int>(i)));
  for (std::size_t i = 0; i < names.size(); ++i)
    ASSERT_EQ(table.Find(names[i]), static_cast<int>(i)) << names[i];
  EXPECT_EQ(table.Find("MONTHLY-3000-A"), -1);
  EXPECT_EQ(table.Find("MONTHLY-1-A"), -1); // the odd ones end in -BB
}

TEST(NameTable, NamesThatDifferInTheirLastBytesSpreadOverThePlaces) {
  // A table of 4096 places picks by the hash's low 12 bits: 1000 names that
  // share all but their last characters should take about 880 places, as
  // random numbers would, and never gather in a few.
  for (const std::string prefix :
       {"Zone ", "tCOMPGUIDE_HEAT_2_1_", "A", "SPACE-WITH-A-LONG-NAME-"}) {
    std::set<std::uint64_t> places;
    for (int i = 0; i < 1000; ++i)
      places.insert(NameTable::Hash(prefix + std::to_string(i)) & 4095u);
    EXPECT_GT(places.size(), 800u) << prefix;
  }
}

TEST(NameTable, HashTakesEveryByteAndTheLength) {
  // Equal bytes give equal hashes; a name and the same bytes with one more,
  // or with one byte changed past the first word, hash apart here.
  const std::string name = "TRANSMISSION-LOSSES";
  EXPECT_EQ(NameTable::Hash(name), NameTable::Hash(std::string(name)));
  EXPECT_NE(NameTable::Hash(name), NameTable::Hash(name + "S"));
  EXPECT_NE(NameTable::Hash(name), NameTable::Hash("TRANSMISSION-LOSSEZ"));
  EXPECT_NE(NameTable::Hash(name), NameTable::Hash("TRANSMISSZON-LOSSES"));
  EXPECT_NE(NameTable::Hash(name), NameTable::Hash("TRANSMIZSION-LOSSES"));
  EXPECT_NE(NameTable::Hash(""), NameTable::Hash(std::string("\0", 1)));
}

} // namespace
