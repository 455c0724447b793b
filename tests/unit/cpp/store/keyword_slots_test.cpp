/*
 * Checks how per-object keyword maps sit on top of one shared table of class keywords. The table
 * is built from an object's property rows, merges rows of one name into one slot, and hands out
 * slot positions, defaults and code ids. A map takes its own values through emplace, then Fill
 * ties it to the table, after which unset keywords read the table's defaults by address until
 * something writes to them. Most tests compare pointers as well as values, since a pointer equal
 * to the table's default shows that nothing was copied. Slot reads pass the same table the map was
 * filled with.
 */
#include "store/keywordmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/definitions.h"

namespace {

// Builds one property row. Each code word sets only the name of its Codigo, so tests that depend
// on ids set the codes themselves through Code.
Propiedad Keyword(const std::string &name, const int type, const std::string &defval,
                  std::initializer_list<const char *> codes = {}) {
  Propiedad keyword;
  keyword.name = name;
  keyword.type = type;
  keyword.defval = defval;
  for (const char *word : codes) {
    Codigo code;
    code.name = word;
    keyword.codes.push_back(code);
  }
  return keyword;
}

// Rows: WIDTH, KIND (codes A B B), AREA, KIND again (codes C B), TAGS. Slots
// by name: AREA 0, KIND 1, TAGS 2, WIDTH 3.
std::shared_ptr<const KeywordSlots> RoomSlots() {
  Objeto room;
  room.name = "ROOM";
  room.props.push_back(Keyword("WIDTH", kTypeNUM, "4"));
  room.props.push_back(Keyword("KIND", kTypeCOD, "B", {"A", "B", "B"}));
  room.props.push_back(Keyword("AREA", kTypeNUM, "NC"));
  // A second row for KIND with another default and another code order: the merged slot has to keep
  // default B from the first row, yet resolve code positions over both rows.
  room.props.push_back(Keyword("KIND", kTypeCOD, "A", {"C", "B"}));
  room.props.push_back(Keyword("TAGS", kTypeLTEXT, "NC"));
  return std::make_shared<const KeywordSlots>(room);
}

// Slot numbers follow the byte order of the names, not the order of the rows above, so adding a
// keyword to RoomSlots can shift them. TAGS, slot 2, has no constant here.
constexpr std::size_t kArea = 0;
constexpr std::size_t kKind = 1;
constexpr std::size_t kWidth = 3;

// Marks the value as given, which tells an object's own value from a class default, whose Given()
// is false.
KeywordValue Number(const std::string &text) {
  KeywordValue value;
  value.Init(kTypeNUM, text);
  value.SetGiven(true);
  return value;
}

// The const reference matters: a const walk reads the shared defaults in place, while a walk over
// a non-const map copies them into the object.
std::string Walk(const KeywordMap &keys) {
  std::string walked;
  for (const auto &[keyword, value] : keys)
    walked += keyword + "=" + value.Text() + ";";
  return walked;
}

TEST(KeywordSlots, NamesInByteOrderWithTheFirstDefaultOfEachName) {
  const auto slots = RoomSlots();
  // Five rows give four slots because the two KIND rows merge. A wrong count stops the test before
  // At is called with a slot that may not exist.
  ASSERT_EQ(slots->Count(), 4u);
  const char *const names[] = {"AREA", "KIND", "TAGS", "WIDTH"};
  for (std::size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(slots->At(s).name, names[s]);
    EXPECT_EQ(slots->At(s).slot, s);
    ASSERT_EQ(slots->Find(names[s]), &slots->At(s));
  }
  // A mere prefix of KIND must not match.
  EXPECT_EQ(slots->Find("KIN"), nullptr);
  // The rows are zero-based positions in room.props: KIND stands second and fourth, hence 1 and 3.
  EXPECT_EQ(slots->At(kKind).rows, (std::vector<int>{1, 3}));
  EXPECT_EQ(slots->Default(kKind, false).Cod(), "B") << "the first definition's default";
  // Without resolving, the code position stays 0 even though the default B is one of the code
  // words.
  EXPECT_EQ(slots->Default(kKind, false).CodPos(), 0);
  // B is code 2 and 3 of row 1 and code 2 of row 3: the last match wins.
  EXPECT_EQ(slots->Default(kKind, true).CodPos(), 2);
  EXPECT_EQ(slots->Default(kArea, true).Text(), " ") << "NC is the undefined text";
  EXPECT_DOUBLE_EQ(slots->Default(kWidth, false).Num(), 4);
  EXPECT_FALSE(slots->Default(kWidth, false).Given());
}

// A filled map shows every class keyword, its own values where it has them,
// and the keywords outside the class, all in name order.
TEST(KeywordSlots, AFilledMapReadsTheSharedDefaultsAndWalksInNameOrder) {
  const auto slots = RoomSlots();
  KeywordMap keys;
  keys.emplace("WIDTH", Number("7"));
  keys.emplace("EXTRA", Number("1"));
  keys.emplace("ZZ", Number("2"));
  EXPECT_EQ(Walk(keys), "EXTRA=1;WIDTH=7;ZZ=2;");
  EXPECT_EQ(keys.FindAt(slots, kArea), nullptr) << "not filled: no defaults";
  keys.Fill(slots);
  // Four class keywords plus EXTRA and ZZ. WIDTH is in both the class and the map but counts once.
  EXPECT_EQ(keys.size(), 6u);
  EXPECT_EQ(Walk(keys), "AREA= ;EXTRA=1;KIND=B;TAGS= ;WIDTH=7;ZZ=2;");
  EXPECT_EQ(keys.FindAt(slots, kKind), &slots->Default(kKind, false)) << "not copied";
  EXPECT_EQ(keys.FindAt(slots, kWidth)->Text(), "7");
  EXPECT_TRUE(keys.FindAt(slots, kWidth)->Given());

  const KeywordMap &view = keys;
  // The starting points mix defaults, an own value and keywords outside the class, so the walk has
  // to pick up correctly in both sequences: from EXTRA, for instance, it goes on to the class
  // default KIND.
  const struct {
    const char *name;
    const char *rest; // the walk from the keyword found on
  } cases[] = {{"AREA", "AREA= ;EXTRA=1;KIND=B;TAGS= ;WIDTH=7;ZZ=2;"},
               {"EXTRA", "EXTRA=1;KIND=B;TAGS= ;WIDTH=7;ZZ=2;"},
               {"KIND", "KIND=B;TAGS= ;WIDTH=7;ZZ=2;"},
               {"WIDTH", "WIDTH=7;ZZ=2;"},
               {"ZZ", "ZZ=2;"}};
  for (const auto &c : cases) {
    std::string rest;
    for (auto at = view.find(c.name); at != view.end(); ++at)
      rest += at->first + "=" + at->second.Text() + ";";
    EXPECT_EQ(rest, c.rest) << c.name;
  }
  // AAA sorts before every keyword held, so a lookup that returned the next name instead of the
  // end would yield AREA.
  EXPECT_EQ(view.find("AAA"), view.end());
  EXPECT_EQ(view.count("TAGS"), 1u);

  KeywordMap plain; // class keywords only
  plain.emplace("KIND", Number("3"));
  plain.Fill(slots);
  EXPECT_EQ(Walk(plain), "AREA= ;KIND=3;TAGS= ;WIDTH=4;");
  const KeywordMap &plainView = plain;
  EXPECT_EQ(plainView.find("TAGS")->first, "TAGS");
  EXPECT_EQ(plainView.find("EXTRA"), plainView.end());
}

TEST(KeywordSlots, WritingADefaultCopiesItIntoThatObjectAlone) {
  const auto slots = RoomSlots();
  KeywordMap first;
  KeywordMap second;
  first.Fill(slots);
  second.Fill(slots);
  KeywordValue *own = first.WritableAt(slots, kWidth);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, &slots->Default(kWidth, false));
  own->InitNumber(9);
  // Operator [] and the non-const find are two more ways to write, and like WritableAt each must
  // give the object its own copy first.
  first["AREA"].InitNumber(12);
  first.find("KIND")->second.SetCod("A");
  // The pointer taken before the two other defaults were copied still addresses the value in use.
  EXPECT_EQ(first.FindAt(slots, kWidth), own);
  EXPECT_DOUBLE_EQ(first.FindAt(slots, kWidth)->Num(), 9);
  EXPECT_DOUBLE_EQ(first.at("AREA").Num(), 12);
  EXPECT_EQ(std::as_const(first).at("KIND").Cod(), "A");
  EXPECT_EQ(first.size(), 4u) << "a copied default is not a new keyword";
  EXPECT_DOUBLE_EQ(second.FindAt(slots, kWidth)->Num(), 4);
  EXPECT_DOUBLE_EQ(second.FindAt(slots, kArea)->Num(), 0);
  EXPECT_EQ(second.FindAt(slots, kKind)->Cod(), "B");
  EXPECT_DOUBLE_EQ(slots->Default(kWidth, false).Num(), 4);
  // A default counts as present, so emplace refuses the 5 and WIDTH keeps reading 4.
  EXPECT_FALSE(second.emplace("WIDTH", Number("5")).second) << "the default is held";
  EXPECT_DOUBLE_EQ(second.FindAt(slots, kWidth)->Num(), 4);
}

TEST(KeywordSlots, ARemovedKeywordStaysAwayUntilTheNextFill) {
  const auto slots = RoomSlots();
  KeywordMap keys;
  keys.emplace("WIDTH", Number("7"));
  keys.Fill(slots);
  // Removal works alike on a default (KIND) and an own value (WIDTH). The second removal of KIND
  // finds nothing and returns 0.
  EXPECT_EQ(keys.erase("KIND"), 1u);
  EXPECT_EQ(keys.erase("WIDTH"), 1u);
  EXPECT_EQ(keys.erase("KIND"), 0u);
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_EQ(Walk(keys), "AREA= ;TAGS= ;");
  EXPECT_EQ(keys.FindAt(slots, kKind), nullptr);
  EXPECT_EQ(keys.WritableAt(slots, kKind), nullptr);
  EXPECT_EQ(std::as_const(keys).count("KIND"), 0u);
  // The copy must carry the removals along, or KIND and WIDTH would reappear in it as defaults.
  KeywordMap copy = keys;
  EXPECT_EQ(Walk(copy), "AREA= ;TAGS= ;");
  keys.Fill(slots);
  // WIDTH returns with the class default 4; the object's earlier 7 went with the removal.
  EXPECT_EQ(Walk(keys), "AREA= ;KIND=B;TAGS= ;WIDTH=4;");
  EXPECT_EQ(keys.FindAt(slots, kKind), &slots->Default(kKind, false));
}

// Code positions come with the defaults once asked for on a filled map; a
// default filled in again after that is a copy without them.
TEST(KeywordSlots, DefaultsReadWithTheirCodePositionsOnceResolved) {
  const auto slots = RoomSlots();
  KeywordMap early;
  early.ResolveCodes(); // not filled yet: no effect
  early.Fill(slots);
  EXPECT_EQ(early.FindAt(slots, kKind)->CodPos(), 0);
  // From here the map reads the resolved defaults: KIND's position goes from 0 to 2 without any
  // write to the map.
  early.ResolveCodes();
  EXPECT_EQ(early.FindAt(slots, kKind)->CodPos(), 2);
  EXPECT_EQ(early.WritableAt(slots, kKind)->CodPos(), 2) << "a copy keeps what it read";
  early.erase("AREA");
  early.Fill(slots);
  EXPECT_EQ(early.FindAt(slots, kArea)->Text(), " ");
  // The text is the same as the shared default's, so only the address shows that the refilled AREA
  // is the object's own copy.
  EXPECT_NE(early.FindAt(slots, kArea), &slots->Default(kArea, true));
}

TEST(KeywordSlots, CopiesAndMovesKeepTheirValuesApart) {
  const auto slots = RoomSlots();
  KeywordMap keys;
  keys.emplace("WIDTH", Number("7"));
  keys.emplace("EXTRA", Number("1"));
  keys.Fill(slots);
  keys.erase("TAGS");
  KeywordMap copy = keys;
  // One write goes to a value the map already owned and one to a shared default; neither may show
  // through in keys.
  copy.WritableAt(slots, kWidth)->InitNumber(8);
  copy.WritableAt(slots, kArea)->InitNumber(3);
  EXPECT_DOUBLE_EQ(keys.FindAt(slots, kWidth)->Num(), 7);
  EXPECT_EQ(keys.FindAt(slots, kArea), &slots->Default(kArea, false));
  EXPECT_EQ(Walk(copy), "AREA=3;EXTRA=1;KIND=B;WIDTH=8;");
  EXPECT_EQ(Walk(keys), "AREA= ;EXTRA=1;KIND=B;WIDTH=7;");
  EXPECT_DOUBLE_EQ(copy.FindAt(slots, kWidth)->Num(), 8);

  KeywordMap moved = std::move(copy);
  EXPECT_DOUBLE_EQ(moved.FindAt(slots, kWidth)->Num(), 8);
  EXPECT_EQ(moved.size(), 4u);
  // Assignment replaces all that keys held: AREA becomes 3 where it read the shared default
  // before.
  keys = moved;
  EXPECT_DOUBLE_EQ(keys.FindAt(slots, kArea)->Num(), 3);
  EXPECT_EQ(keys.FindAt(slots, 2), nullptr) << "TAGS stays removed";
  // Clearing also drops the tie to the class defaults, so WIDTH reads as null rather than 4, while
  // moved keeps its 8.
  keys.clear();
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(keys.FindAt(slots, kWidth), nullptr);
  EXPECT_DOUBLE_EQ(moved.FindAt(slots, kWidth)->Num(), 8);

  // The non-const walk hands out the object's own values, defaults copied.
  for (auto &[keyword, value] : moved)
    value.InitNumber(value.Num() + 1);
  EXPECT_DOUBLE_EQ(moved.FindAt(slots, kWidth)->Num(), 9);
  // KIND's default B has number 0, so the walk makes it 1 in moved, and the shared default must
  // still read 0 afterwards.
  EXPECT_DOUBLE_EQ(moved.FindAt(slots, kKind)->Num(), 1);
  EXPECT_DOUBLE_EQ(slots->Default(kKind, false).Num(), 0);
}

} // namespace

namespace {

TEST(KeywordSlots, FindTellsApartNamesOfOneLengthAndSameEnds) {
  // Pairs of one length that share their first and last bytes, and short
  // names. Slots follow the byte order of the names.
  const std::vector<std::string> names = {"A",
                                          "AB",
                                          "ABCDE",
                                          "ABXDE",
                                          "AXB",
                                          "AYB",
                                          "HEAT-GAIN-1-OF-ZONE",
                                          "HEAT-GAIN-2-OF-ZONE",
                                          "HEAT-GAINS",
                                          "HEAT-GAINZ"};
  Objeto kinds;
  kinds.name = "KINDS";
  for (const std::string &name : names)
    kinds.props.push_back(Keyword(name, kTypeNUM, "1"));
  const KeywordSlots slots(kinds);
  ASSERT_EQ(slots.Count(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const ClassKeyword *found = slots.Find(names[i]);
    ASSERT_NE(found, nullptr) << names[i];
    EXPECT_EQ(std::string(found->name), names[i]);
    EXPECT_EQ(found->slot, i) << names[i]; // the list is in byte order
  }
  // Most of these differ from a listed name only in the middle or in the last byte, so comparing
  // length and end bytes is not enough: AZB against AXB and AYB, for example. HEAT is only a
  // prefix of listed names.
  for (const char *absent : {"B", "AZB", "ABYDE", "HEAT-GAIN-3-OF-ZONE", "HEAT-GAINY", "HEAT"})
    EXPECT_EQ(slots.Find(absent), nullptr) << absent;
}

TEST(KeywordSlots, ResolvableSlotsAreThoseWithCodeWordsOrATarget) {
  Objeto wall;
  wall.name = "WALL";
  wall.props.push_back(Keyword("PLAIN", kTypeNUM, "1"));
  Propiedad owner = Keyword("OWNER", kTypeREF, "NC");
  owner.refclass = "SITE";
  wall.props.push_back(owner);
  wall.props.push_back(Keyword("SHAPE", kTypeCOD, "NC")); // no code words
  wall.props.push_back(Keyword("KIND", kTypeCOD, "A", {"A"}));
  Propiedad near = Keyword("NEAR", kTypeLREF, "NC");
  near.refclass = "SITE";
  wall.props.push_back(near);
  wall.props.push_back(Keyword("SHAPE", kTypeCOD, "NC", {"ROUND"})); // a later row has some
  // Slots by name: KIND 0, NEAR 1, OWNER 2, PLAIN 3, SHAPE 4.
  const KeywordSlots slots(wall);
  // PLAIN, slot 3, has neither code words nor a target class. SHAPE gets in through its second row
  // alone and is listed once.
  EXPECT_EQ(slots.Resolvable(), (std::vector<std::size_t>{0, 1, 2, 4}));
  EXPECT_EQ(RoomSlots()->Resolvable(), std::vector<std::size_t>{kKind});
}

} // namespace

namespace {

Codigo Code(const char *word, const int id) {
  Codigo code;
  code.name = word;
  code.id = id;
  return code;
}

// Rows of KIND in file order: A 3, B kNoCode, B 7, then C kNoCode - 1, B 9.
TEST(KeywordSlots, CodeIdsGoByTheFirstWordOverAllRowsOfTheName) {
  Objeto room;
  room.name = "ROOM";
  room.props.push_back(Keyword("KIND", kTypeCOD, "A"));
  // Replaces the codes wholesale to give them ids. B appears twice in this row and again in the
  // later one, each time with another id.
  room.props.back().codes = {Code("A", 3), Code("B", kNoCode), Code("B", 7)};
  room.props.push_back(Keyword("WIDTH", kTypeNUM, "4"));
  room.props.push_back(Keyword("KIND", kTypeCOD, "C"));
  room.props.back().codes = {Code("C", kNoCode - 1), Code("B", 9)};
  const KeywordSlots slots(room);
  const ClassKeyword &kind = *slots.Find("KIND");
  // B yields kNoCode from its first entry, not the later 7 or 9. Since kNoCode and kNoCode - 1 are
  // taken as real ids here, an unknown word such as Z gets kNoCode - 2, which no code of the
  // keyword has.
  const struct {
    const char *word;
    int id;
  } cases[] = {
      {"A", 3}, {"B", kNoCode}, {"C", kNoCode - 1}, {"Z", kNoCode - 2}, {" ", kNoCode - 2}};
  for (const auto &c : cases)
    EXPECT_EQ(kind.CodeId(InternedText(c.word)), c.id) << c.word;
  EXPECT_EQ(slots.Find("WIDTH")->CodeId(InternedText("A")), kNoCode) << "no codes";
}

} // namespace
