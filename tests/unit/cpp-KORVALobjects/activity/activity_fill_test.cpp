// The standard activity keywords of an ACTIVITY object from the activity
// library: layout rules, word rules, number texts, the mode test and the
// development mode.
#include "activity_test_support.h"

#include "activity/activity_fill.h"

namespace {

using namespace activity_test;

// A layout table whose rows are all "1 1" but the one given.
std::string Layout(const int row, const int first, const int count) {
  std::string text = "1 0 CONF 54 2";
  for (int k = 1; k <= kStandardActivityCount; ++k)
    text += k == row ? " " + std::to_string(first) + " " + std::to_string(count) : " 1 1";
  return text + "\n";
}

std::string Table(const std::string &name, const std::string &cells, const int columns) {
  return "1 1 " + name + " 1 " + std::to_string(columns) + " " + cells + "\n";
}

class ActivityFillTest : public ActivityTest {
protected:
  void ReadOffice(const std::string &lines = std::string(),
                  const std::string &gdType = "STANDARD") {
    Read(TopObjects("", Line("GD-TYPE", gdType)) +
         Object("Office", "ACTIVITY", Line("ACTIVITY", "1") + lines));
  }
  void Init() {
    ACTIVITY record = RecordOf<ACTIVITY>("Office");
    record.Init(defaults, tables, library, store);
  }
};

TEST_F(ActivityFillTest, LayoutAndWordRulesOfOneKeyword) {
  struct Case {
    const char *what;
    int row, first, count;
    const char *cells;
    int columns;
    const char *text;
  };
  const Case cases[] = {
      {"list of count 1: the value of its first column", 8, 2, 1, "9 25", 2, "{ 25 }"},
      {"list of count 3", 8, 1, 3, "1 2 3", 3, "{ 1, 2, 3 }"},
      {"list of count 0: the one value at first + count - 1", 8, 2, 0, "9 25", 2, "{ 9 }"},
      {"number of count 3: the last column of its range", 1, 1, 3, "500 600 700", 3, "700"},
      {"number of six significant digits", 1, 1, 1, "1234567", 1, "1.23457e+006"},
      {"small number", 1, 1, 1, "0.00001", 1, "1e-005"},
      {"SERVICE-TYPE 1", 30, 1, 1, "1", 1, "CONDITIONED"},
      {"SERVICE-TYPE 2", 30, 1, 1, "2", 1, "UNCONDITIONED"},
      {"SERVICE-TYPE 0", 30, 1, 1, "0", 1, "EITHER"},
      {"SERVICE-TYPE 3", 30, 1, 1, "3", 1, "EITHER"},
      {"SERVICE-TYPE 1.5", 30, 1, 1, "1.5", 1, "EITHER"},
      {"SOLAR-GAIN-CHECK 1", 33, 1, 1, "1", 1, "YES"},
      {"SOLAR-GAIN-CHECK -1", 33, 1, 1, "-1", 1, "NO"},
      {"DIMMING-NOT -1", 35, 1, 1, "-1", 1, "YES"},
      {"DIMMING-NOT 1", 35, 1, 1, "1", 1, "NO"},
      {"TERMINAL-REHEAT-NOT -1", 54, 1, 1, "-1", 1, "YES"},
      {"TERMINAL-REHEAT-NOT 0", 54, 1, 1, "0", 1, "NO"},
  };
  for (const Case &c : cases) {
    LibraryOf(Layout(c.row, c.first, c.count) + Table("A1", c.cells, c.columns));
    EXPECT_EQ(LibraryActivityText(library, "1", c.row), c.text) << c.what;
  }
}

// The id text names the table: 7 and 007 are two activities; an id without a
// table gives -5555 in every form.
TEST_F(ActivityFillTest, ActivityIdTextNamesTheTable) {
  LibraryOf(Layout(9, 2, 12) + Table("A7", "300 1 2 3 4 5 6 7 8 9 10 11 12", 13) +
            "1 2 A007 1 13 700 " + std::string(48, ' ') + "\n");
  EXPECT_EQ(LibraryActivityText(library, "7", 1), "300");
  EXPECT_EQ(LibraryActivityText(library, "007", 1), "700");
  EXPECT_EQ(LibraryActivityText(library, "7", 9), "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }");
  EXPECT_EQ(LibraryActivityText(library, "99", 1), "-5555");
  EXPECT_EQ(LibraryActivityText(library, "99", 9), Months("-5555"));
  EXPECT_EQ(LibraryActivityText(library, "99", 30), "EITHER");
  for (const int yesNo : {33, 35, 54})
    EXPECT_EQ(LibraryActivityText(library, "99", yesNo), "NO") << yesNo;
  // No layout table: one value, -5555.
  library = PROJECTTables();
  EXPECT_EQ(LibraryActivityText(library, "7", 9), "{ -5555 }");
}

// Normal mode: all 54 from the library, a value given in the input overwritten,
// and a second fill the same as the first.
TEST_F(ActivityFillTest, NormalModeWritesAllFiftyFourFromTheLibrary) {
  ReadOffice(Line("LIGHT-ILLUM", "300") + Line("HEAT-SET-POINT", "{ 1, 2 }"));
  Init();
  for (int row = 1; row <= kStandardActivityCount; ++row)
    EXPECT_EQ(Text("Office", StandardActivityAt(row).name), LibraryActivityText(library, "1", row))
        << StandardActivityAt(row).name;
  EXPECT_EQ(Text("Office", "LIGHT-ILLUM"), "500");
  EXPECT_EQ(Text("Office", "HEAT-SET-POINT"), Months("21"));
  EXPECT_EQ(Text("Office", "SERVICE-TYPE"), "CONDITIONED");
  EXPECT_EQ(Text("Office", "DIMMING-NOT"), "NO");
  EXPECT_EQ(Text("Office", "OCCUPANCY-DENS"), "0.1");
  EXPECT_TRUE(store.errors.errors.empty());

  store.ModKey(Index("Office"), "AE-PIG", "1");
  const BObject before = store.ObjectAt(Index("Office"));
  Init();
  EXPECT_EQ(Text("Office", "AE-PIG"), "19.56");
  for (const auto &[keyword, value] : before.keys) {
    if (keyword != "AE-PIG") {
      EXPECT_EQ(Text("Office", keyword), value.Text()) << keyword;
    }
  }
}

// dDevelopment_Mode truncated to 1 keeps a value given in the input; any other
// value, and an absent default, fills from the library.
TEST_F(ActivityFillTest, ModeTestTruncatesTheDefault) {
  struct Case {
    const char *line;
    const char *illuminance;
  };
  const Case cases[] = {{"1 30 dDevelopment_Mode 1.7\n", "300"},
                        {"1 30 dDevelopment_Mode 0.9\n", "500"},
                        {"1 30 dDevelopment_Mode 2\n", "500"},
                        {"1 30 dDevelopment_Mode -1\n", "500"},
                        {"", "500"}};
  for (const Case &c : cases) {
    // The sample library holds dDevelopment_Mode 0; a later line of the same name replaces it.
    DefaultsWith(c.line);
    if (c.line[0] == '\0')
      defaults = PROJECTDefaults();
    ReadOffice(Line("LIGHT-ILLUM", "300"));
    Init();
    EXPECT_EQ(Text("Office", "LIGHT-ILLUM"), c.illuminance) << c.line;
    EXPECT_EQ(Text("Office", "HEAT-SET-POINT"), Months("21")) << c.line;
  }
}

// Every standard keyword given, as its form asks.
std::string AllKeywords(const std::string &leftOut) {
  std::string lines;
  for (const StandardActivityKeyword &keyword : StandardActivityKeywords()) {
    if (leftOut.find(std::string(" ") + keyword.name + " ") != std::string::npos)
      continue;
    const std::string value = keyword.form == ActivityForm::kList   ? Months("1")
                              : keyword.form == ActivityForm::kWord ? keyword.rule->otherWord
                                                                    : "1";
    lines += Line(keyword.name, value);
  }
  return lines;
}

TEST_F(ActivityFillTest, DevelopmentModeOfAnActivityIdKeepsWhatTheInputGives) {
  DefaultsWith("1 30 dDevelopment_Mode 1\n");
  Read(TopObjects("", "") +
       Object("Store", "ACTIVITY",
              Line("ACTIVITY", "2") + AllKeywords(" SERVICE-TYPE HEAT-SET-POINT ") +
                  Line("HEAT-SET-POINT", "{ 5, 6, 7 }")));
  ACTIVITY record = RecordOf<ACTIVITY>("Store");
  record.Init(defaults, tables, library, store);
  EXPECT_EQ(Text("Store", "SERVICE-TYPE"), "UNCONDITIONED"); // the library's value 2
  EXPECT_EQ(Text("Store", "HEAT-SET-POINT"), "{ 5, 6, 7 }");
  EXPECT_EQ(Text("Store", "LIGHT-ILLUM"), "1");
  EXPECT_EQ(Text("Store", "DIMMING-NOT"), "NO");

  // With all 54 given nothing changes and the library is not needed.
  library = PROJECTTables();
  const BObject before = store.ObjectAt(Index("Store"));
  record.Init(defaults, tables, library, store);
  for (const auto &[keyword, value] : before.keys)
    EXPECT_EQ(Text("Store", keyword), value.Text()) << keyword;
}

// Activity id 0 in the development mode: every keyword must be given; the
// first undefined one in the fixed test order stops the run.
TEST_F(ActivityFillTest, DevelopmentModeOfIdZeroNamesTheFirstUndefinedKeyword) {
  DefaultsWith("1 30 dDevelopment_Mode 1\n");
  struct Case {
    const char *leftOut;
    const char *named;
  };
  const Case cases[] = {
      {" LIGHT-ILLUM BR-LIGHT-CHECK ", "BR-LIGHT-CHECK"}, {" LIGHT-ILLUM ", "LIGHT-ILLUM"},
      {" COOL-SET-POINT SB-SET-POINT ", "SB-SET-POINT"},  {" DHW TERMINAL-REHEAT-NOT ", "DHW"},
      {" TERMINAL-REHEAT-NOT ", "TERMINAL-REHEAT-NOT"},
  };
  for (const Case &c : cases) {
    Read(TopObjects("", "") +
         Object("Office", "ACTIVITY", Line("ACTIVITY", "0") + AllKeywords(c.leftOut)));
    const std::string message = std::string("\n\nERROR: Keyword ") + c.named +
                                " has not been defined in ACTIVITY [Office]\n";
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          Init();
        },
        testing::ExitedWithCode(1), Literal(message) + "$")
        << c.named;
  }
  Read(TopObjects("", "") + Object("Office", "ACTIVITY", Line("ACTIVITY", "0") + AllKeywords("")));
  const BObject before = store.ObjectAt(Index("Office"));
  library = PROJECTTables();
  runlog::os.str("");
  Init();
  for (const auto &[keyword, value] : before.keys)
    EXPECT_EQ(Text("Office", keyword), value.Text()) << keyword;
  EXPECT_EQ(Log(), "");
}

// GD-TYPE USER applies the user's values after the fill; STANDARD keeps the library's.
TEST_F(ActivityFillTest, UserValuesOnlyWithGdTypeUser) {
  for (const char *gdType : {"STANDARD", "USER"}) {
    ReadOffice(Line("LIGHT-ILLUM-USER", "350"), gdType);
    Init();
    EXPECT_EQ(Text("Office", "LIGHT-ILLUM"), std::string(gdType) == "USER" ? "350" : "500");
  }
}

// An ACTIVITY object before the COMPLIANCE object has no GD-TYPE to read.
TEST_F(ActivityFillTest, ActivityBeforeTheComplianceObjectStops) {
  Read(Object("Project", "GENERAL",
              Line("INTERFACE-VERSION", "\"1.0\"") + Line("B-TYPE", "OFFICES-WORKSHOPS")) +
       Object("Office", "ACTIVITY", Line("ACTIVITY", "1")) + Object("Checks", "COMPLIANCE"));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Init();
      },
      testing::ExitedWithCode(1),
      Literal("\n\nERROR: ACTIVITY [Office] comes before any COMPLIANCE object in the input file; "
              "the COMPLIANCE object must come first\n") +
          "$");
}

} // namespace
