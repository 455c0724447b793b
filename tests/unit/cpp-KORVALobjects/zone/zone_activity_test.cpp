// The activity values of a zone: copied from the ACTIVITY object it
// references or filled by its activity id, and capped in the first pass of
// the renewable energy ratio.
#include "activity_test_support.h"

#include <vector>

#include "activity/activity_fill.h"
#include "store/valuetext.h"

namespace {

using namespace activity_test;

class ZoneActivityTest : public ActivityTest {
protected:
  // GENERAL, COMPLIANCE, the ACTIVITY "Office use" (id 1), then the zone "Z".
  void ReadZone(const std::string &zoneLines, const std::string &general = std::string(),
                const std::string &compliance = Line("RER-RUN", "NUMERATOR")) {
    Read(TopObjects(general, compliance) +
         Object("Office use", "ACTIVITY",
                Line("ACTIVITY", "1") + Line("ACTIVITY-NAME", "\"Office\"")) +
         Object("Z", "ZONE", Line("AREA", "100") + zoneLines));
    ACTIVITY activity = RecordOf<ACTIVITY>("Office use");
    activity.Init(defaults, tables, library, store);
  }
  void InitZone() {
    ZONE zone = RecordOf<ZONE>("Z");
    zone.InitActivity(defaults, tables, library, store);
  }
};

TEST_F(ZoneActivityTest, ReferenceCopiesTheActivityObjectWithTwelveMonths) {
  for (const char *id : {"3", "0"}) {
    ReadZone(Line("ACTIVITY-REF", "\"Office use\"") + Line("ACTIVITY", id) +
             Line("ACTIVITY-NAME", "\"Mine\"") + Line("LIGHT-ILLUM", "999"));
    store.ModKey(Index("Office use"), "HEAT-SET-POINT",
                 "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
                 "23, 24 }");
    store.ModKey(Index("Office use"), "SERVICE-TYPE", "EITHER");
    const PROJECTTables sample = library;
    library = PROJECTTables(); // not read
    InitZone();
    EXPECT_EQ(Text("Z", "ACTIVITY"), "1") << id;
    EXPECT_EQ(Text("Z", "ACTIVITY-NAME"), "\"Office\"") << id;
    EXPECT_EQ(Text("Z", "HEAT-SET-POINT"), "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }") << id;
    EXPECT_EQ(Text("Z", "SERVICE-TYPE"), "EITHER") << id;
    for (const StandardActivityKeyword &keyword : StandardActivityKeywords()) {
      const std::string name = keyword.name;
      if (name != "HEAT-SET-POINT" && name != "SERVICE-TYPE") {
        EXPECT_EQ(Text("Z", name), Text("Office use", name)) << name;
      }
    }
    library = sample;
  }
}

// By id: the zone keeps its own ACTIVITY and ACTIVITY-NAME and takes the 54
// from the library, whatever it gave, in the development mode too.
TEST_F(ZoneActivityTest, IdFillsFromTheLibrary) {
  for (const char *mode : {"0", "1"}) {
    DefaultsWith(std::string("1 1 dDevelopment_Mode ") + mode + "\n");
    ReadZone(Line("ACTIVITY", "2") + Line("ACTIVITY-NAME", "\"Shelves\"") +
             Line("LIGHT-ILLUM", "999"));
    InitZone();
    EXPECT_EQ(Text("Z", "ACTIVITY"), "2") << mode;
    EXPECT_EQ(Text("Z", "ACTIVITY-NAME"), "\"Shelves\"") << mode;
    for (int row = 1; row <= kStandardActivityCount; ++row)
      EXPECT_EQ(Text("Z", StandardActivityAt(row).name), LibraryActivityText(library, "2", row))
          << StandardActivityAt(row).name;
    EXPECT_EQ(Text("Z", "LIGHT-ILLUM"), "100") << mode;
    EXPECT_EQ(Text("Z", "SERVICE-TYPE"), "UNCONDITIONED") << mode;
  }
  // The table name takes the id's text: 1.0 names no table, and the zone
  // would take no activity value at all.
  ReadZone(Line("ACTIVITY", "1.0"));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        InitZone();
      },
      testing::ExitedWithCode(1),
      Literal("ERROR: Keyword ACTIVITY of ZONE [Z] is 1.0: the activity library holds no "
              "activity of that id"));
}

TEST_F(ZoneActivityTest, ZoneWithoutActivityOrShortReferencedListStops) {
  struct Case {
    const char *what;
    std::string zoneLines;
    const char *shortList; // HEAT-SET-POINT of the ACTIVITY object when given
    std::string message;
  };
  const Case cases[] = {
      {"neither reference nor id", "", nullptr,
       "\n\nERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been "
       "defined in ZONE [Z]\n"},
      {"a referenced list of eleven", Line("ACTIVITY-REF", "\"Office use\""),
       "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }",
       "[Office use] HEAT-SET-POINT has not 11 values in the list\n"},
  };
  for (const Case &c : cases) {
    ReadZone(c.zoneLines);
    if (c.shortList != nullptr)
      store.ModKey(Index("Office use"), "HEAT-SET-POINT", c.shortList);
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          InitZone();
        },
        testing::ExitedWithCode(1), StopPattern(c.message))
        << c.what;
  }
  // A zone before the GENERAL object has no run kind to read.
  Read(Object("Z", "ZONE", Line("AREA", "100") + Line("ACTIVITY", "1")) + TopObjects("", ""));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        InitZone();
      },
      testing::ExitedWithCode(1),
      Literal("\n\nERROR: ZONE [Z] comes before any GENERAL object in the input file; the GENERAL "
              "object must come first\n") +
          "$");
}

struct Expected {
  const char *keyword;
  int month; // -1: the whole value text
  std::string text;
};

// The caps of the office zone (fresh air 10, illuminance 500, equipment 12,
// AE-PIG 19.56) in the first pass of the renewable energy ratio.
TEST_F(ZoneActivityTest, RenewableEnergyRatioCaps) {
  struct Case {
    const char *what;
    const char *caps; // fresh air, illuminance, equipment
    std::string general;
    std::string zone;
    const char *rerRun;
    std::vector<Expected> expected;
    const char *equipmentLatent = nullptr; // EQUP-PER-LAT of the referenced ACTIVITY object
  };
  const std::vector<Expected> uncapped = {
      {"FRESH-AIR-RATE", -1, "10"}, {"OA-FLOW-PERS-MIN", 0, "110"}, {"OA-FLOW-PERS-DES", 0, "220"},
      {"LIGHT-ILLUM", -1, "500"},   {"EQUIPMENT-PW", -1, "12"},     {"EQUP-HG-SEN", 0, "2640"},
      {"AE-PIG", -1, "19.56"}};
  const std::string office = Line("ACTIVITY", "1");
  const Case cases[] = {
      {"values equal to the caps", "10 500 12", "", office, "DENOMINATOR", uncapped},
      {"fresh air twice its cap",
       "5 500 12",
       "",
       office,
       "DENOMINATOR",
       {{"FRESH-AIR-RATE", -1, "5"},
        {"OA-FLOW-PERS-MIN", 0, "55"},
        {"OA-FLOW-PERS-DES", 0, "110"},
        {"LIGHT-ILLUM", -1, "500"},
        {"EQUIPMENT-PW", -1, "12"}}},
      {"illuminance above its cap",
       "10 400 12",
       "",
       office,
       "DENOMINATOR",
       {{"LIGHT-ILLUM", -1, "400"}, {"FRESH-AIR-RATE", -1, "10"}, {"AE-PIG", -1, "19.56"}}},
      {"equipment above its cap, no latent share",
       "10 500 10",
       "",
       office,
       "DENOMINATOR",
       {{"EQUIPMENT-PW", -1, "10"},
        {"EQUP-HG-SEN", 0, "2200"}, // 2640 x 10 / 12
        {"AE-PIG", -1, "17.56"}}},  // lower by V - D
      {"equipment above its cap, all latent",
       "10 500 10",
       "",
       Line("ACTIVITY-REF", "\"Office use\""),
       "DENOMINATOR",
       {{"EQUIPMENT-PW", -1, "10"}, {"EQUP-HG-SEN", 0, "2200"}, {"AE-PIG", -1, "19.56"}},
       "100"},
      {"rating reference building (NOT, case 4)", "5 400 10", Line("ACT-NOT", "NOT"),
       office + Line("NOT-CASE", "4"), "DENOMINATOR", uncapped},
      {"2017 reference building (NOT, case 5)",
       "5 400 10",
       Line("ACT-NOT", "NOT"),
       office + Line("NOT-CASE", "5"),
       "DENOMINATOR",
       {{"FRESH-AIR-RATE", -1, "5"}, {"LIGHT-ILLUM", -1, "400"}, {"EQUIPMENT-PW", -1, "10"}}},
      {"second pass of the ratio", "5 400 10", "", office, "NUMERATOR", uncapped},
  };
  for (const Case &c : cases) {
    std::istringstream caps(c.caps);
    std::string fresh, light, equipment;
    caps >> fresh >> light >> equipment;
    DefaultsWith("1 21 dFRESH_AIR_RER " + fresh + "\n1 22 dLIGHT_ILLUM_RER " + light +
                 "\n1 23 dEQUIP_PW_RER " + equipment + "\n");
    ReadZone(c.zone, c.general, Line("RER-RUN", c.rerRun));
    if (c.equipmentLatent != nullptr)
      store.ModKey(Index("Office use"), "EQUP-PER-LAT", c.equipmentLatent);
    // A second set-up starts again from the standard values.
    for (int pass = 0; pass < 2; ++pass) {
      InitZone();
      for (const Expected &e : c.expected) {
        const std::string text =
            e.month < 0 ? Text("Z", e.keyword) : NumberText(Month("Z", e.keyword, e.month));
        EXPECT_EQ(text, e.text) << c.what << ": " << e.keyword << " pass " << pass;
      }
    }
    EXPECT_EQ(Text("Office use", "LIGHT-ILLUM"), "500") << c.what; // never capped
  }
}

// A cap missing from the library reads -5555: every value above it is
// replaced; a zone value of 0 leaves its lists as they are instead of inf.
TEST_F(ZoneActivityTest, MissingCapsReplaceTheValuesAndLeaveZeroDivisors) {
  ReadZone(Line("ACTIVITY-REF", "\"Office use\""), "", Line("RER-RUN", "DENOMINATOR"));
  store.ModKey(Index("Office use"), "EQUIPMENT-PW", "0");
  defaults = PROJECTDefaults();
  InitZone();
  EXPECT_EQ(Text("Z", "FRESH-AIR-RATE"), "-5555");
  EXPECT_EQ(NumberText(Month("Z", "OA-FLOW-PERS-MIN", 0)), "-61105"); // 110 x -5555 / 10
  EXPECT_EQ(Text("Z", "LIGHT-ILLUM"), "-5555");
  EXPECT_EQ(Text("Z", "EQUIPMENT-PW"), "-5555");
  EXPECT_EQ(NumberText(Month("Z", "EQUP-HG-SEN", 0)), "2640");
}

} // namespace
