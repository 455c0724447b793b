// The user's values and schedules of an ACTIVITY object (GD-TYPE USER), with
// the worked values of the sample office (activity 1), store (2) and
// classroom (3).
#include "activity_test_support.h"

#include <utility>
#include <vector>

#include "activity/activity_fill.h"
#include "store/valuetext.h"

namespace {

using namespace activity_test;

// n values of one text, joined as a list.
std::string Repeat(const std::string &value, const int n) {
  // Repeat("5", 2) gives "{ 5, 5 }". The separator goes before each value but the first, so no
  // trailing comma makes the list look longer than n.
  std::string text = "{ ";
  for (int i = 0; i < n; ++i)
    text += (i ? ", " : "") + value;
  return text + " }";
}

// A day profile: `before` hours of 0, `occupied` of 1, the rest of the 24 at 0.
std::string Day(const int before, const int occupied) {
  std::string text = "{ ";
  // Elements are hours counted from 0: Day(8, 10) puts 1 at positions 8 to 17. An expected
  // OCC-T-END is therefore the last occupied hour, 17, and not the hour after it. Day(0, 0) holds
  // no 1 at all, and a block running past 23 is cut off by the end of the list.
  for (int h = 0; h < 24; ++h)
    text += std::string(h ? ", " : "") + (h >= before && h < before + occupied ? "1" : "0");
  return text + " }";
}

// One stored result after both steps. It is compared as text, so `text` must have the exact form
// the store or NumberText writes, with six significant digits: (21 x 242 + 12 x 502) / 744 is
// expected as "14.9274".
struct Expected {
  const char *keyword;
  // Months count from 0, so 0 is January and 6 is July, a holiday month of the classroom.
  int month; // -1: the whole value text
  std::string text;
};

// One row of the tables below. The last two members have initializers so that a row can end after
// `expected`; a row that needs `defaults` has to spell out `qualification` first, since aggregate
// members are filled in order.
struct Case {
  const char *what;
  const char *id;
  std::string lines;                                     // input lines of the activity
  // These overwrite what the library step has stored, so the user steps start from them. This
  // reaches states that the sample activities do not have, such as an OCCUPANCY-DENS of 0 or a
  // lighting period of no length.
  std::vector<std::pair<const char *, std::string>> set; // store values before the user steps
  std::vector<Expected> expected;
  // Decides whether the monthly gain lists count: with CHARTERED-ENGINEER a DHW-USER of 2 replaces
  // the library's 5.5, with ASSESSOR the 5.5 stays.
  const char *qualification = "NONE";
  const char *defaults = ""; // default-values lines of the case
};

class ActivityUserTest : public ActivityTest {
protected:
  // Calls the library step and the user step one by one, instead of Init, so that the case can
  // change the store between them.
  void Run(const Case &c) {
    // Both activity steps take `defaults`, so the case's lines must be in place before either
    // runs.
    DefaultsWith(c.defaults);
    // The top objects come first because a monthly gain list needs a GENERAL object ahead of the
    // activity. The name "Use" is the one Check and the tests look up.
    Read(TopObjects(Line("C-QUALIFICATIONS", c.qualification), Line("GD-TYPE", "USER")) +
         Object("Use", "ACTIVITY", Line("ACTIVITY", c.id) + c.lines));
    ACTIVITY record = RecordOf<ACTIVITY>("Use");
    // Fills the activity's standard values from the library; the rescaling in the next step
    // multiplies these, so the order of the two calls matters.
    record.fGET_ACTIVITY_VALUES(defaults, tables, library, store);
    for (const auto &[keyword, text] : c.set)
      store.ModKey(Index("Use"), keyword, text);
    record.fMODIFY_ACTIVITY_VALUES(defaults, tables, store);
  }
  void Check(const Case &c) {
    for (const Expected &e : c.expected) {
      // A single month is read as a number and written back with NumberText, which gives both
      // kinds of expectation the same text form.
      const std::string text =
          e.month < 0 ? Text("Use", e.keyword) : NumberText(Month("Use", e.keyword, e.month));
      // Many cases share one test, so the message has to name the case, the keyword and the month.
      EXPECT_EQ(text, e.text) << c.what << ": " << e.keyword << " " << e.month;
    }
  }
};

TEST_F(ActivityUserTest, WithoutUserValuesTheLibraryValuesStay) {
  // With no user keyword in the input the user step must leave each standard value exactly as the
  // library step wrote it.
  Run(Case{"none", "1", "", {}, {}});
  // Rows count from 1 up to and including kStandardActivityCount, hence the <= in the condition.
  for (int row = 1; row <= kStandardActivityCount; ++row)
    EXPECT_EQ(Text("Use", StandardActivityAt(row).name), LibraryActivityText(library, "1", row))
        << StandardActivityAt(row).name;
}

TEST_F(ActivityUserTest, UserValuesReplaceAndRescaleTheStandardValues) {
  // A user density or power scales the gains by user value / standard value: 1663.2 x 0.2 / 0.1 =
  // 3326.4 for PERS-HG-SEN. The standard OCCUPANCY-DENS stays at 0.1 in the store, while set
  // points and lighting values are overwritten. AE-PIG is the equipment power plus the people's
  // part, so half the power gives 6 + 0.1 x 126 x 0.6 = 13.56. The set-back average weights the
  // month's hours: in February (21 x 220 + 10 x 452) / 672 = 13.6012. Large numbers are expected
  // with a three-digit exponent.
  const Case cases[] = {
      {"cooling set points alone",
       "1",
       Line("COOL-SET-POINT-USER", Months("24")),
       {},
       {{"COOL-SET-POINT", -1, Months("24")},
        {"HEAT-SET-AVE", 0, "14.9274"},
        {"HEAT-SET-POINT", -1, Months("21")}}},
      {"set-back alone: the average from the standard heating set point",
       "1",
       Line("SB-SET-POINT-USER", Months("10")),
       {},
       {{"SB-SET-POINT", -1, Months("10")},
        {"HEAT-SET-AVE", 0, "13.578"}, // (21 x 242 + 10 x (744 - 242)) / 744
        {"HEAT-SET-AVE", 1, "13.6012"}}},
      {"a list whose January is -5555 is not given",
       "1",
       Line("HEAT-SET-POINT-USER", "{ -5555, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 }"),
       {},
       {{"HEAT-SET-POINT", -1, Months("21")}, {"HEAT-SET-AVE", 0, "14.9274"}}},
      {"a list of thirteen gives its first twelve",
       "1",
       Line("HEAT-SET-POINT-USER", "{ 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 99 }"),
       {},
       {{"HEAT-SET-POINT", -1, Months("22")}}},
      {"twice the occupancy density",
       "1",
       Line("OCCUPANCY-DENS-USER", "0.2"),
       {},
       {{"PERS-HG-SEN", 0, "3326.4"},
        {"OA-FLOW-PERS-MIN", 0, "220"},
        {"OA-FLOW-PERS-DES", 0, "440"}, // 0.2 x 220 hours x 10 l/s
        {"AE-PIG", -1, "27.12"},        // 12 + 0.2 x 126 x 0.6
        {"OCCUPANCY-DENS", -1, "0.1"}}},
      {"an occupancy density of 0",
       "1",
       Line("OCCUPANCY-DENS-USER", "0"),
       {},
       {{"PERS-HG-SEN", -1, Months("0")},
        {"OA-FLOW-PERS-MIN", -1, Months("0")},
        {"OA-FLOW-PERS-DES", -1, Months("0")},
        {"AE-PIG", -1, "12"}}},
      {"a density on the unoccupied store",
       "2",
       Line("OCCUPANCY-DENS-USER", "0.1"),
       {},
       {{"PERS-HG-SEN", -1, Months("0")},
        {"OA-FLOW-PERS-MIN", -1, Months("0")},
        {"OA-FLOW-PERS-DES", 0, "220"},
        {"AE-PIG", -1, "11.08"}}}, // 1 + 0.1 x 168 x 0.6
      {"density and fresh-air rate together",
       "1",
       Line("OCCUPANCY-DENS-USER", "0.2") + Line("FRESH-AIR-RATE-USER", "5"),
       {},
       {{"OA-FLOW-PERS-MIN", 0, "110"}, // x 2 x 0.5
        {"OA-FLOW-PERS-DES", 0, "220"},
        {"FRESH-AIR-RATE", -1, "10"}}},
      {"half the equipment power",
       "1",
       Line("EQUIPMENT-PW-USER", "6"),
       {},
       {{"EQUP-HG-SEN", 0, "1320"}, {"AE-PIG", -1, "13.56"}, {"EQUIPMENT-PW", -1, "12"}}},
      {"twice the hot water",
       "1",
       Line("HOT-WATER-USE-USER", "0.5"),
       {},
       {{"DHW", 0, "11"}, {"HOT-WATER-USE", -1, "0.25"}}},
      {"illuminance and display lighting, six significant digits",
       "1",
       Line("LIGHT-ILLUM-USER", "1234567.8") + Line("LIGHT-DISP-PW-USER", "5"),
       {},
       {{"LIGHT-ILLUM", -1, "1.23457e+006"}, {"LIGHT-DISP-PW", -1, "5"}}},
  };
  for (const Case &c : cases) {
    // Reads a new input for each case, so the expected values of a row always start from the
    // library's again.
    Run(c);
    Check(c);
  }
}

TEST_F(ActivityUserTest, SchedulesGiveTheWorkedValues) {
  // The occupied block is the first run of hours at 1; hours after a gap add to the count only, so
  // 1, 1, 0, 1 gives an end of 1 but 22 x 3 = 66 hours. Without a later hour of 0 the end is not
  // rewritten and stays 17. Gains scale with the hours, 1663.2 x 154 / 220 = 1164.24. The system
  // starts one hour earlier by default, never below 0, and runs at most 24 hours a day. Lighting
  // periods include both ends: 9 to 16 is 8 hours against the standard 8 to 17, which is 10.
  const Case cases[] = {
      {"lighting 9 to 16 in every month (standard and holiday times equal)",
       "1",
       Line("LIGHT-TIME", "{ 9, 16, 0, 0 }"),
       {},
       {{"LIGHT-T-START", -1, Months("9")},
        {"LIGHT-T-END", -1, Months("16")},
        {"LIGHT-T-HOURS", 0, "176"}}}, // 220 x 8 / 10
      {"term and holiday lighting times of the classroom",
       "3",
       Line("LIGHT-TIME", "{ 8, 16, 11, 12 }"),
       {},
       {{"LIGHT-T-START", 0, "8"},
        {"LIGHT-T-START", 6, "11"},
        {"LIGHT-T-END", 6, "12"},
        {"LIGHT-T-HOURS", 0, "198"},  // 154 x 9 / 7
        {"LIGHT-T-HOURS", 6, "44"}}}, // 88 x 2 / 4
      {"lighting times not given",
       "1",
       Line("LIGHT-TIME", "{ -5555, 16 }"),
       {},
       {{"LIGHT-T-START", -1, Months("8")}, {"LIGHT-T-HOURS", 0, "220"}}},
      {"a standard lighting period of no length keeps its hours",
       "1",
       Line("LIGHT-TIME", "{ 9, 16, 0, 0 }"),
       {{"LIGHT-T-END", Months("7")}},
       {{"LIGHT-T-HOURS", 0, "220"}, {"LIGHT-T-END", 0, "16"}}},
      {"occupied 8 to 17: ten hours",
       "1",
       Line("OCCUPANCY-SCH", Day(8, 10)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"OCC-T-START", -1, Months("8")},
        {"OCC-T-END", -1, Months("17")},
        {"OCC-T-HOURS", 0, "220"}, // 22 weekdays x 10 hours
        {"PERS-HG-SEN", 0, "1663.2"},
        {"SYS-T-START", 0, "7"},
        {"SYS-T-HOURS", 0, "242"}}},
      {"occupied 9 to 15: seven hours, gains rescaled",
       "1",
       Line("OCCUPANCY-SCH", Day(9, 7)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"OCC-T-START", 0, "9"},
        {"OCC-T-END", 0, "15"},
        {"OCC-T-HOURS", 0, "154"},
        {"PERS-HG-SEN", 0, "1164.24"}, // x 154 / 220
        {"OA-FLOW-PERS-MIN", 0, "77"},
        {"DHW", 0, "3.85"},
        {"SYS-HEAT-T-START", 0, "8"},
        {"SYS-HEAT-T-HOURS", 0, "176"}, // 22 x (1 + 7)
        {"SYS-T-END", 0, "15"},
        {"SYS-T-HOURS", 0, "176"},
        {"HEAT-SET-AVE", 0, "14.129"}}}, // (21 x 176 + 12 x 568) / 744
      {"only January follows the schedule",
       "1",
       Line("OCCUPANCY-SCH", Day(9, 7)) +
           Line("OCCUPANCY-SCH-MONTH", "{ 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"),
       {},
       {{"OCC-T-START", 0, "9"},
        {"OCC-T-START", 1, "8"},
        {"OCC-T-HOURS", 1, "200"},
        {"HEAT-SET-AVE", 1, "14.9464"}}},
      {"occupied to the last hour: the end stays",
       "1",
       Line("OCCUPANCY-SCH", Day(20, 4)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"OCC-T-START", 0, "20"},
        {"OCC-T-END", 0, "17"},
        {"OCC-T-HOURS", 0, "88"},
        {"SYS-T-START", 0, "19"}}},
      {"a gap ends the block; the hours after it still count",
       "1",
       Line("OCCUPANCY-SCH", "{ 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                             "0, 0, 0 }") +
           Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"OCC-T-START", 0, "0"},
        {"OCC-T-END", 0, "1"},
        {"OCC-T-HOURS", 0, "66"},
        {"SYS-HEAT-T-START", 0, "0"}}}, // 0 - 1, not below 0
      {"a negative hour neither starts nor ends the block",
       "1",
       Line("OCCUPANCY-SCH", "{ 0, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                             "0, 0, 0 }") +
           Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"OCC-T-START", 0, "2"}, {"OCC-T-END", 0, "3"}, {"OCC-T-HOURS", 0, "44"}}},
      {"an empty day: weekday shares only, no system times",
       "1",
       Line("OCCUPANCY-SCH", Day(0, 0)) + Line("OCCUPANCY-SCH-MONTH", Months("1")) +
           Line("OCCUPANCY-SCH-SAT", "NO") + Line("OCCUPANCY-SCH-SUN/HOL", "YES"),
       {{"OCC-VAL-WKDAY", "0.5"}, {"OCC-HOUR-WKDAY", "0.25"}},
       {{"OCC-T-START", -1, Months("8")},
        {"PERS-HG-SEN", 0, "831.6"}, // x 0.5 x 220 / 220
        {"OCC-T-HOURS", 0, "55"},    // 0.25 x 220
        {"SYS-T-HOURS", 0, "242"},
        {"HEAT-SET-AVE", 0, "14.9274"}}},
      {"an empty day with Saturdays",
       "1",
       Line("OCCUPANCY-SCH", Day(0, 0)) + Line("OCCUPANCY-SCH-MONTH", Months("1")) +
           Line("OCCUPANCY-SCH-SAT", "YES"),
       {{"OCC-VAL-WKDAY-SAT", "0.25"}, {"OCC-HOUR-WKDAY-SAT", "0.1"}},
       {{"PERS-HG-SEN", 0, "415.8"}, {"OCC-T-HOURS", 0, "22"}}},
      {"an empty day with Saturdays, Sundays and holidays",
       "1",
       Line("OCCUPANCY-SCH", Day(0, 0)) + Line("OCCUPANCY-SCH-MONTH", Months("1")) +
           Line("OCCUPANCY-SCH-SAT", "YES") + Line("OCCUPANCY-SCH-SUN/HOL", "YES"),
       {{"OCC-VAL-WKDAY-SAT", "0.25"}, {"OCC-HOUR-WKDAY-SAT", "0.1"}},
       {{"PERS-HG-SEN", 0, "0"}, {"OCC-T-HOURS", 0, "0"}}},
      {"8 to 17 on weekdays and Saturdays",
       "1",
       Line("OCCUPANCY-SCH", Day(8, 10)) + Line("OCCUPANCY-SCH-MONTH", Months("1")) +
           Line("OCCUPANCY-SCH-SAT", "YES"),
       {},
       {{"OCC-T-HOURS", 0, "260"}}}, // 22 x 10 + 4 x 10
      {"8 to 17 on every day",
       "1",
       Line("OCCUPANCY-SCH", Day(8, 10)) + Line("OCCUPANCY-SCH-MONTH", Months("1")) +
           Line("OCCUPANCY-SCH-SAT", "YES") + Line("OCCUPANCY-SCH-SUN/HOL", "YES"),
       {},
       {{"OCC-T-HOURS", 0, "310"}}}, // (22 + 4 + 5) x 10
      {"system hours at most 24",
       "1",
       Line("OCCUPANCY-SCH", Day(1, 22)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"SYS-T-HOURS", 0, "528"}, // 22 x 24, not 22 x 25
        {"SYS-T-START", 0, "0"},   // 1 - 3, not -2
        {"SYS-T-END", 0, "22"}},
       "NONE",
       "1 20 dSYS_OCC_HOUR 3\n"},
      {"classroom holiday months without system hours keep their system times",
       "3",
       Line("OCCUPANCY-SCH", Day(9, 7)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {},
       {{"SYS-HEAT-T-START", 6, "8"},
        {"SYS-HEAT-T-HOURS", 6, "0"},
        {"PERS-HG-SEN", 6, "0"},
        {"OCC-T-HOURS", 6, "154"},
        {"HEAT-SET-AVE", 6, "12"}}},
      {"no people-gain factor without occupants: gains kept, never inf or NaN",
       "1",
       Line("OCCUPANCY-SCH", Day(9, 7)) + Line("OCCUPANCY-SCH-MONTH", Months("1")),
       {{"OCCUPANCY-DENS", "0"}},
       {{"PERS-HG-SEN", 0, "1663.2"}, {"OA-FLOW-PERS-MIN", 0, "110"}, {"DHW", 0, "5.5"}}},
      {"monthly gain list of eleven values is ignored",
       "1",
       Line("PERS-HG-SEN-USER", Repeat("5", 11)),
       {},
       {{"PERS-HG-SEN", 0, "1663.2"}},
       "CHARTERED-ENGINEER"},
      {"monthly gain lists of a qualified assessor",
       "1",
       Line("PERS-HG-SEN-USER", "{ -1, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100 }") +
           Line("EQUP-HG-SEN-USER", Months("7")) + Line("DHW-USER", Months("2")),
       {},
       {{"PERS-HG-SEN", 0, "1663.2"},
        {"PERS-HG-SEN", 1, "0"},
        {"PERS-HG-SEN", 2, "100"},
        {"EQUP-HG-SEN", -1, Months("7")},
        {"DHW", -1, Months("2")}},
       "CHARTERED-ENGINEER"},
      {"monthly gain lists without the qualification",
       "1",
       Line("DHW-USER", Months("2")),
       {},
       {{"DHW", 0, "5.5"}},
       "ASSESSOR"},
  };
  // In the gain-list rows a negative element keeps that month's library value while 0 replaces it,
  // and a list counts only with at least twelve values.
  for (const Case &c : cases) {
    Run(c);
    Check(c);
  }
}

// A month of no days in NJ keeps its average heating set point instead of a
// division by zero; the other months are recomputed.
TEST_F(ActivityUserTest, MonthWithoutDaysKeepsItsAverageSetPoint) {
  // The change is made to a copy of the whole library text, written to a work file, so the
  // installed library stays as it is for other tests.
  std::string sample = ReadFile(KORVAL_SOURCE_DIR "/data/LUMBALib/LUMBAIElibraryTab.lib");
  const std::string days = "NJ 1 12 31 ";
  // Stops the test here if the row is not in the library; replace() at npos would throw
  // std::out_of_range instead of giving a readable failure.
  ASSERT_NE(sample.find(days), std::string::npos);
  sample.replace(sample.find(days), days.size(), "NJ 1 12 0 ");
  const std::string path = WorkPath("no_days_tables.lib");
  WriteFile(path, sample);
  // Starts from an empty object, so that no cell of the tables loaded before can remain beside the
  // changed ones.
  tables = PROJECTTables();
  tables.Init(path, 1);
  // January keeps the library's 14.9274 although the set-back changed. February, whose days are
  // untouched, must still be recomputed to 13.6012, which shows that the guard works month by
  // month.
  const Case c{"set-back with a January of no days",
               "1",
               Line("SB-SET-POINT-USER", Months("10")),
               {},
               {{"HEAT-SET-AVE", 0, "14.9274"}, {"HEAT-SET-AVE", 1, "13.6012"}}};
  Run(c);
  Check(c);
}

// Lists shorter than the steps index stop with the store's list message; an
// ACTIVITY before the GENERAL object stops before a gain list reads it.
TEST_F(ActivityUserTest, ShortListsAndAMissingGeneralObjectStop) {
  // The input is a whole file here, not just the activity's lines, because the order of the top
  // objects is itself part of a case.
  struct StopCase {
    const char *what;
    std::string input;
    std::string message;
  };
  // Kept apart from the GENERAL text so that the last case can put the activity between the two.
  const std::string compliance = Object("Checks", "COMPLIANCE", Line("GD-TYPE", "USER"));
  const std::string general =
      Object("Project", "GENERAL",
             Line("INTERFACE-VERSION", "\"1.0\"") + Line("B-TYPE", "OFFICES-WORKSHOPS"));
  // The number in a list message is the position asked for, counted from 0, and equals the length
  // of the short list: three set-backs fill positions 0 to 2, and the read for April asks for 3.
  // The lighting case uses the classroom because its holiday months need the third and fourth
  // times.
  const StopCase cases[] = {
      {"a set-back list of three",
       general + compliance +
           Object("Use", "ACTIVITY",
                  Line("ACTIVITY", "1") + Line("SB-SET-POINT-USER", "{ 10, 10, 10 }")),
       "[Use] SB-SET-POINT-USER has not 3 values in the list\n"},
      {"a day profile of twelve hours",
       general + compliance +
           Object("Use", "ACTIVITY",
                  Line("ACTIVITY", "1") + Line("OCCUPANCY-SCH", Months("1")) +
                      Line("OCCUPANCY-SCH-MONTH", Months("1"))),
       "[Use] OCCUPANCY-SCH has not 12 values in the list\n"},
      {"lighting times of other months missing",
       general + compliance +
           Object("Use", "ACTIVITY", Line("ACTIVITY", "3") + Line("LIGHT-TIME", "{ 8, 16 }")),
       "[Use] LIGHT-TIME has not 2 values in the list\n"},
      {"a gain list with no GENERAL object before the activity",
       compliance +
           Object("Use", "ACTIVITY", Line("ACTIVITY", "1") + Line("DHW-USER", Months("2"))) +
           general,
       "\n\nERROR: ACTIVITY [Use] comes before any GENERAL object in the input file; the GENERAL "
       "object must come first\n"},
  };
  for (const StopCase &c : cases) {
    // Reading stays outside the death-test statement, so a stop while reading the input cannot
    // pass for the expected stop of the activity.
    Read(c.input);
    // The statement runs in a child process, so the exit does not end the test program and its
    // changes to the store are lost. The pattern is matched against stderr only, which is why
    // ConsoleOnStderr must come before Init.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          ACTIVITY record = RecordOf<ACTIVITY>("Use");
          record.Init(defaults, tables, library, store);
        },
        testing::ExitedWithCode(1), StopPattern(c.message))
        << c.what;
  }
  // Eleven values never read the GENERAL object.
  Read(compliance +
       Object("Use", "ACTIVITY", Line("ACTIVITY", "1") + Line("DHW-USER", Repeat("2", 11))) +
       general);
  ACTIVITY record = RecordOf<ACTIVITY>("Use");
  // Runs in the test process itself, without a death test, as no stop is expected.
  record.Init(defaults, tables, library, store);
  // The library's hot-water value is still there: the short list was ignored and not applied to
  // its first eleven months.
  EXPECT_EQ(Month("Use", "DHW", 0), 5.5);
}

} // namespace
