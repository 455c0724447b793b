/*
 * Checks that looking up a class keyword by name gives the right slot even when the text's address
 * was seen before with other characters. RecentSlots is tested alone first: it matches on address
 * and length, not on characters, so a remembered slot is no proof of the name. The later tests go
 * through KeywordSlots::Find with buffers that are rewritten, shared between two classes or
 * short-lived, and compare the answers with slot maps written by hand.
 */
#include "store/keywordslots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/definitions.h"

namespace {

// Keeps the keywords in the order given, repeats included, so that the slot numbering is left to
// KeywordSlots.
Objeto ClassOf(const std::string &name, const std::vector<std::string> &keywords) {
  Objeto definition;
  definition.name = name;
  for (const std::string &keyword : keywords) {
    Propiedad row;
    row.name = keyword;
    row.type = kTypeNUM;
    row.defval = "0";
    definition.props.push_back(row);
  }
  return definition;
}

// Slots by name: AREA 0, KIND 1, TAGS 2, WIDTH 3.
const std::map<std::string, int> kRoom = {{"AREA", 0}, {"KIND", 1}, {"TAGS", 2}, {"WIDTH", 3}};
// Slots by name: AREA 0, HEIGHT 1, TAGS 2.
const std::map<std::string, int> kWall = {{"AREA", 0}, {"HEIGHT", 1}, {"TAGS", 2}};

// The names are out of order and KIND comes twice: the repeat must take no slot of its own, which
// leaves WIDTH at 3 and not 4.
std::shared_ptr<const KeywordSlots> Room() {
  return std::make_shared<const KeywordSlots>(
      ClassOf("ROOM", {"WIDTH", "KIND", "AREA", "KIND", "TAGS"}));
}
std::shared_ptr<const KeywordSlots> Wall() {
  return std::make_shared<const KeywordSlots>(ClassOf("WALL", {"TAGS", "HEIGHT", "AREA"}));
}

// The slot a class gives a name; -1 when it lacks it.
int SlotOf(const KeywordSlots &slots, const std::string_view name) {
  const ClassKeyword *const found = slots.Find(name);
  return found == nullptr ? -1 : static_cast<int>(found->slot);
}

int Expected(const std::map<std::string, int> &slots, const std::string &name) {
  const auto found = slots.find(name);
  return found == slots.end() ? -1 : found->second;
}

TEST(RecentSlots, GivesASlotOnlyForTheSameAddressAndLength) {
  const char text[] = "WIDTHS";
  RecentSlots recent;
  EXPECT_EQ(recent.Slot(std::string_view(text, 5)), -1);
  recent.Remember(std::string_view(text, 5), 3);
  EXPECT_EQ(recent.Slot(std::string_view(text, 5)), 3);
  // Same address but shorter ("WIDT"), then same length but one character on ("IDTHS"): neither
  // may match.
  EXPECT_EQ(recent.Slot(std::string_view(text, 4)), -1);
  EXPECT_EQ(recent.Slot(std::string_view(text + 1, 5)), -1);
  recent.Remember(std::string_view(text, 4), 1);
  EXPECT_EQ(recent.Slot(std::string_view(text, 4)), 1);
  EXPECT_EQ(recent.Slot(std::string_view(text, 5)), -1) << "one place per address";
}

TEST(KeywordSlotsRecent, OneBufferRewrittenGivesTheSlotOfWhatItHolds) {
  const auto room = Room();
  const auto wall = Wall();
  // Each step writes the text into the same buffer and asks one class.
  struct Step {
    const char *text;
    bool inRoom;
  };
  // KIND then KINE keeps address and length while the name changes, so slot 1 must not be given
  // again. KIND asked of WALL right after ROOM must give -1, though WALL has a slot 1, HEIGHT.
  const Step steps[] = {
      {"AREA", true},    {"AREA", true},   {"KIND", true}, {"KIND", true},  {"KINE", true},
      {"KIND", true},    {"KIND", false},  {"TAGS", true}, {"TAGS", false}, {"AREA", false},
      {"AREA", true},    {"WIDTH", true},  {"WIDT", true}, {"WIDTH", true}, {"HEIGHT", true},
      {"HEIGHT", false}, {"HEIGHT", true}, {"", true},     {"AREAS", true}, {"AREA", true},
  };
  char buffer[16];
  for (const Step &step : steps) {
    // Wipes the previous text and leaves no terminator: WIDT after WIDTH is followed by Z, so a
    // lookup must respect the view's length.
    std::memset(buffer, 'Z', sizeof buffer);
    const std::size_t size = std::strlen(step.text);
    std::memcpy(buffer, step.text, size);
    const std::string_view name(buffer, size);
    const KeywordSlots &slots = step.inRoom ? *room : *wall;
    EXPECT_EQ(SlotOf(slots, name), Expected(step.inRoom ? kRoom : kWall, step.text))
        << step.text << (step.inRoom ? " in ROOM" : " in WALL");
  }
}

TEST(KeywordSlotsRecent, ManyAddressesSharingPlacesEachGiveTheirOwnName) {
  const auto room = Room();
  const auto wall = Wall();
  const std::vector<std::string> names = {"AREA",   "KIND",  "TAGS", "WIDTH",
                                          "HEIGHT", "DEPTH", "KIN"};
  // More addresses than places, so that several come to one place.
  constexpr std::size_t kAddresses = 3 * RecentSlots::kPlaces + 7;
  std::vector<char> buffer(kAddresses * 8);
  // The round shifts the names over the addresses: address 0 holds AREA, KIND, TAGS and then
  // WIDTH, so what was remembered in one round is stale in the next.
  for (std::size_t round = 0; round < 4; ++round) {
    for (std::size_t a = 0; a < kAddresses; ++a) {
      const std::string &name = names[(a + round) % names.size()];
      std::memcpy(&buffer[a * 8], name.data(), name.size());
    }
    // The second pass repeats the questions on unchanged text, after the first has asked about all
    // the addresses.
    for (std::size_t pass = 0; pass < 2; ++pass)
      for (std::size_t a = 0; a < kAddresses; ++a) {
        const std::string &name = names[(a + round) % names.size()];
        const std::string_view asked(&buffer[a * 8], name.size());
        ASSERT_EQ(SlotOf(*room, asked), Expected(kRoom, name)) << name << " at " << a;
        ASSERT_EQ(SlotOf(*wall, asked), Expected(kWall, name)) << name << " at " << a;
      }
  }
}

TEST(KeywordSlotsRecent, TemporaryTextsGiveTheSlotOfTheirCharacters) {
  const auto room = Room();
  for (const char *text : {"TAGS", "AREA", "KIND", "NOPE", "WIDTH", "TAGS"}) {
    const std::string temporary(text);
    EXPECT_EQ(SlotOf(*room, temporary), Expected(kRoom, text)) << text;
    // Both lookups must agree for NOPE too, where Find gives null.
    EXPECT_EQ(room->FindInTable(temporary), room->Find(temporary)) << text;
  }
}

} // namespace
