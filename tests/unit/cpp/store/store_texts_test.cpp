// Interned names and shared lists: what the store's values keep once.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "definitions/definitions.h"
#include "store/BObject.h"
#include "store/internedtext.h"
#include "store/keywordvalue.h"
#include "store/nodepool.h"
#include "store/valuelist.h"

#include <gtest/gtest.h>

namespace {

// Each name comes in by another route: a literal, a string built at run time, and a view into a
// longer text. The addresses of str() are compared because equal characters alone would also hold
// for separate copies.
TEST(InternedText, EqualTextsShareOneCopyAndCompareByCharacters) {
  const std::string built = std::string("HEAT-") + "SOURCE";
  const InternedText a("HEAT-SOURCE");
  const InternedText b(built);
  // The view covers the 11 characters of HEAT-SOURCE, with "-2" and not a terminator behind them.
  // The name has to be taken by the view's length; reading on to the terminator would intern
  // HEAT-SOURCE-2 and the addresses would differ.
  const InternedText c(std::string_view("HEAT-SOURCE-2").substr(0, 11));
  EXPECT_EQ(&a.str(), &b.str());
  EXPECT_EQ(&a.str(), &c.str());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, "HEAT-SOURCE");
  EXPECT_EQ(built, a);
  EXPECT_NE(a, "HEAT-SOURCE-2");
  EXPECT_EQ(InternedText(), "");
  EXPECT_EQ(InternedText(""), InternedText());
}

TEST(InternedText, OrdersByBytesLikeTheNamesItHolds) {
  // Byte order: '-' (0x2D) before digits before upper case; a prefix first.
  const char *const sorted[] = {"A", "A-B", "A1", "AB", "B", "a"};
  // Neighbours are enough, since the order is transitive. Each pair is tried both ways, so an
  // operator that always answers true fails too, and then with a plain string on the right and a
  // view on the left, because mixed comparisons must agree with those between two names.
  for (std::size_t i = 0; i + 1 < std::size(sorted); ++i) {
    EXPECT_TRUE(InternedText(sorted[i]) < InternedText(sorted[i + 1])) << sorted[i];
    EXPECT_FALSE(InternedText(sorted[i + 1]) < InternedText(sorted[i])) << sorted[i];
    EXPECT_TRUE(InternedText(sorted[i]) < std::string(sorted[i + 1])) << sorted[i];
    EXPECT_TRUE(std::string_view(sorted[i]) < InternedText(sorted[i + 1])) << sorted[i];
  }
  // A name is not less than itself; ordered containers rely on this to recognise equal keys.
  EXPECT_FALSE(InternedText("A") < InternedText("A"));
}

// Entries are made by operator[] and by emplace, then looked up by string, view and literal.
// AREA-3 differs from a stored key in its last character alone and must not be found.
TEST(InternedText, KeywordMapFindsByAnyTextAndWalksInNameOrder) {
  KeywordMap keys;
  keys["ZONE-TYPE"].Init(kTypeTEXT, "1");
  keys.emplace(std::string("AREA"), KeywordValue());
  keys["AREA-2"].Init(kTypeTEXT, "2");
  const std::string name = "ZONE-TYPE";
  ASSERT_NE(keys.find(name), keys.end());
  ASSERT_NE(keys.find(std::string_view("AREA-2")), keys.end());
  EXPECT_EQ(keys.find("AREA-3"), keys.end());
  EXPECT_EQ(keys.at("ZONE-TYPE").Text(), "1");
  std::string walked;
  // The keys went in as ZONE-TYPE, AREA, AREA-2, so the expected text can only come from ordering
  // by name, not from insertion order.
  for (const auto &[keyword, value] : keys)
    walked += keyword + ";";
  EXPECT_EQ(walked, "AREA;AREA-2;ZONE-TYPE;");
}

// Makes a new slot table for a class of two keywords at every call, so two results have equal
// contents but are different objects. HEIGHT is defined before AREA, yet the tests below find AREA
// at slot 0 and HEIGHT at slot 1: slots are numbered by name, not by definition order.
std::shared_ptr<const KeywordSlots> AreaAndHeight() {
  Objeto room;
  room.name = "ROOM";
  for (const char *name : {"HEIGHT", "AREA"}) {
    Propiedad keyword;
    keyword.name = name;
    keyword.type = kTypeNUM;
    keyword.defval = "NC";
    room.props.push_back(keyword);
  }
  return std::make_shared<const KeywordSlots>(room);
}

// Values found by slot stay right through every change of the map: a removal
// forgets them, slots of another reading of the class find by name, a copy
// finds its own values.
TEST(InternedText, KeywordMapFindsBySlotThroughChanges) {
  const auto slots = AreaAndHeight();
  const auto again = AreaAndHeight();
  KeywordMap keys;
  keys["AREA"].Init(kTypeTEXT, "1");
  keys["HEIGHT"].Init(kTypeTEXT, "2");
  // The lookups through slots come first on purpose: they give the map the chance to remember
  // where the values are, which the changes below must then not leave out of date. The second
  // table has the same numbering but is another object.
  ASSERT_NE(keys.FindAt(slots, 0), nullptr);
  EXPECT_EQ(keys.FindAt(slots, 0)->Text(), "1");
  EXPECT_EQ(keys.FindAt(slots, 1)->Text(), "2");
  EXPECT_EQ(keys.FindAt(again, 1)->Text(), "2") << "by name";

  // Both tables must miss now, as a remembered position would lead to a removed node. The value
  // added again under the same name has to be found through the same slot.
  keys.erase("HEIGHT");
  EXPECT_EQ(keys.FindAt(slots, 1), nullptr);
  EXPECT_EQ(keys.FindAt(again, 1), nullptr);
  keys["HEIGHT"].Init(kTypeTEXT, "3");
  EXPECT_EQ(keys.FindAt(slots, 1)->Text(), "3");

  // The source has already been searched by slot when it is copied. Positions carried over into
  // the copy would point at the source's values, and the copy would answer 3 instead of 4.
  KeywordMap copy = keys;
  copy["HEIGHT"].Init(kTypeTEXT, "4");
  EXPECT_EQ(keys.FindAt(slots, 1)->Text(), "3");
  EXPECT_EQ(copy.FindAt(slots, 1)->Text(), "4");
  KeywordMap moved = std::move(copy);
  EXPECT_EQ(moved.FindAt(slots, 1)->Text(), "4");
  // Assigning over a map that was searched before must also drop its old positions: slot 1 changes
  // from 3 to 4.
  keys = moved;
  EXPECT_EQ(keys.FindAt(slots, 1)->Text(), "4");
  keys.clear();
  EXPECT_EQ(keys.FindAt(slots, 0), nullptr);
}

TEST(ValueList, ACopySharesUntilEitherChanges) {
  ValueList<double> original;
  original.push_back(1);
  original.push_back(2);
  ValueList<double> copy = original;
  // as_const keeps both calls to reading access, so taking the addresses cannot itself separate
  // the lists. Equal addresses show that no entry was copied yet.
  EXPECT_EQ(std::as_const(copy).begin(), std::as_const(original).begin())
      << "a copy shares the entries";

  copy[0] = 10; // the copy changes alone
  EXPECT_EQ(original, (std::deque<double>{1, 2}));
  EXPECT_EQ(copy, (std::deque<double>{10, 2}));

  ValueList<double> second = original;
  original.push_back(3); // and so does the original
  EXPECT_EQ(second, (std::deque<double>{1, 2}));
  EXPECT_EQ(original, (std::deque<double>{1, 2, 3}));

  ValueList<double> third = second;
  third.clear();
  EXPECT_TRUE(third.empty());
  EXPECT_EQ(second, (std::deque<double>{1, 2}));
}

TEST(ValueList, CopiedValuesKeepTheirListsApart) {
  KeywordValue fallback;
  fallback.Init(kTypeLNUM, "( 1, 2, 3 )");
  KeywordValue given = fallback;
  KeywordValue other = fallback;
  // Writing through the mutable list and a new Init are two ways to change a value whose list is
  // shared; neither may reach the fallback's entries.
  given.MutableLnum()[1] = 20;
  other.Init(kTypeLNUM, "( 4 )");
  EXPECT_EQ(fallback.Lnum(), (std::deque<double>{1, 2, 3}));
  EXPECT_EQ(given.Lnum(), (std::deque<double>{1, 20, 3}));
  EXPECT_EQ(other.Lnum(), (std::deque<double>{4}));
  for (double &v : given.MutableLnum())
    v = 0;
  EXPECT_EQ(fallback.Lnum(), (std::deque<double>{1, 2, 3}));

  ValueList<std::string> names;
  names.push_back("Zone 1");
  ValueList<std::string> moved = std::move(names);
  ValueList<std::string> kept = moved;
  // Both lists share one set of entries here, so the assignment gives up an owner of the very
  // entries it takes over. They must survive that step.
  kept = std::move(moved);
  EXPECT_EQ(kept, (std::deque<std::string>{"Zone 1"}));
}

// Entries appended past the room keep their order, an entry of the list
// itself included; clearing an unshared list keeps its room, clearing a
// shared one leaves the other owner its entries.
TEST(ValueList, GrowsKeepsItsEntriesAndItsRoom) {
  ValueList<std::string> names;
  EXPECT_EQ(names.capacity(), 0u);
  std::deque<std::string> expected;
  for (int i = 0; i < 9; ++i) {
    // The text is too long to be stored inside the string object, so each entry owns heap memory
    // and a mistake in moving entries to a larger room shows up.
    const std::string name = "a name longer than any short-string room " + std::to_string(i);
    names.push_back(name);
    expected.push_back(name);
  }
  EXPECT_EQ(names, expected);
  // The argument refers into the list's own room. Growth that released the old room before copying
  // the new entry would read a dead string; the six appends, from 9 entries to 15, give growth a
  // chance to happen in between.
  for (int i = 0; i < 6; ++i) { // its own first entry, while it grows
    names.push_back(std::as_const(names)[0]);
    expected.push_back(expected[0]);
  }
  EXPECT_EQ(names, expected);

  ValueList<double> numbers;
  numbers.reserve(12);
  const std::size_t room = numbers.capacity();
  EXPECT_GE(room, 12u);
  for (int i = 0; i < 12; ++i)
    numbers.push_back(i);
  // The address is kept along with the capacity, because a new room of equal size would pass the
  // capacity check alone.
  const double *const place = std::as_const(numbers).begin();
  numbers.clear();
  EXPECT_TRUE(numbers.empty());
  numbers.push_back(5);
  EXPECT_EQ(numbers.capacity(), room) << "an unshared list reuses its room";
  EXPECT_EQ(std::as_const(numbers).begin(), place);

  // With a second owner, clear has to let go of the room instead of emptying it: the capacity
  // falls to 0 and the other list still holds its 5.
  ValueList<double> shared = numbers;
  numbers.clear();
  EXPECT_EQ(numbers.capacity(), 0u);
  EXPECT_EQ(shared, (std::deque<double>{5}));
}

TEST(BlockPool, GivesBackBlocksForTheNextNodesAndGrowsBySlabs) {
  BlockPool pool(24);
  void *first = pool.Take();
  void *second = pool.Take();
  EXPECT_NE(first, second);
  EXPECT_EQ(static_cast<char *>(second) - static_cast<char *>(first), 24) << "address order";
  pool.Give(first);
  EXPECT_EQ(pool.Take(), first) << "the block given back is taken next";
  // Both blocks are in use again at this point, so the set starts with them. The loop takes 10000
  // blocks of 24 bytes, 240000 bytes in all, and a failed insert means that a block still in use
  // was handed out again.
  std::set<void *> taken{first, second};
  for (int i = 0; i < 10000; ++i) // past one slab
    EXPECT_TRUE(taken.insert(pool.Take()).second) << "no block handed out twice";
  // Asking twice for one size yields the same pool, so blocks given back by one user can serve
  // another.
  EXPECT_EQ(&PoolOfSize(40), &PoolOfSize(40));
}

TEST(BlockPool, MapsOfPooledNodesCopyAndOutliveEachOther) {
  KeywordMap copy;
  {
    KeywordMap keys;
    for (int i = 0; i < 3000; ++i)
      keys["K" + std::to_string(i)].Init(kTypeTEXT, std::to_string(i));
    // The copy needs nodes of its own: the source then removes one, clears the rest and is
    // destroyed at the end of the block. Nodes shared by mistake would be back in the pool while
    // the copy still reads them.
    copy = keys;
    keys.erase("K7");
    keys.clear();
  }
  ASSERT_EQ(copy.size(), 3000u);
  EXPECT_EQ(copy.at("K7").Text(), "7");
  EXPECT_EQ(copy.at("K2999").Text(), "2999");
}

} // namespace
