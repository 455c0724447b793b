// The HTML data reflection: page frame and row primitives against texts worked
// from the layout (tests/fixtures/htmdr/expected_pages.py), the summary slots,
// the general, summary and analysis-type sections, the whole page of a small
// model, and the failures that end the run.
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "csv_reflection/dataref_totals.h"
#include "files/textfile.h"
#include "html/htmdr_escape.h"
#include "html/htmdr_totals.h"
#include "library/zuld5.h"
#include "platform/clock.h"
#include "project/PROJECT.h"
#include "result_files_support.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace {

using result_files_test::Count;
using result_files_test::kInstall;
using result_files_test::Lines;
using result_files_test::ReadFile;
using result_files_test::TestName;
using result_files_test::WorkDir;
using result_files_test::WriteFile;

const std::string kHtmdrFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/htmdr/";
constexpr std::time_t kFixedClock = 1767319435; // Fri Jan 02 02:03:55 2026 UTC

TEST(HtmlReflectionText, EscapesOnlyAmpersandAndAngleBrackets) {
  // Quotes pass unchanged. Text that is already escaped is escaped again, "&amp;" giving
  // "&amp;amp;", so a value must go through the function exactly once.
  const struct {
    const char *text, *expected;
  } cases[] = {
      {"Plain \"quoted\" text", "Plain \"quoted\" text"},
      {"<b>&amp;", "&lt;b&gt;&amp;amp;"},
      {"a > b & c < d\n", "a &gt; b &amp; c &lt; d\n"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(HtmlText(c.text), c.expected) << c.text;
}

TEST(HtmlReflectionFrame, HeadTableStartsAndEndAsLaidOut) {
  // These texts do not depend on a model, so a project without any input is enough.
  const PROJECT p;
  PROJECTDefaults defaults;
  PROJECTTables tables;
  EXPECT_EQ(p.Report_HTMdr_init(defaults, tables), ReadFile(kHtmdrFixtures + "head.txt"));
  // Level -1 is a valid argument and is pinned together with level 0. The order of the calls must
  // match the order of the texts in the fixture.
  EXPECT_EQ(p.Report_HTMdr_start_table(0) + p.Report_HTMdr_start_table(-1) +
                p.Report_HTMdr_end(defaults, tables),
            ReadFile(kHtmdrFixtures + "table_starts.txt"));
  // The spacer holds 59 single bytes 0xA0, no multi-byte form.
  const std::string start = p.Report_HTMdr_start_table(7);
  // In UTF-8 a no-break space is the pair C2 A0, which would also give 59 here. The search for C2
  // below is what tells the two encodings apart.
  EXPECT_EQ(Count(start, "\xA0"), 59);
  EXPECT_EQ(start.find("\xC2"), std::string::npos);
  EXPECT_EQ(start.find(std::string(60, '\xA0')), std::string::npos);
}

TEST(HtmlReflectionRows, PrimitivesAtLevelsZeroToFiveAsLaidOut) {
  const PROJECT p;
  // Five entries cover the deepest level used, as a title at level 5 links four enclosing levels.
  const std::vector<int> anchors = {11, 22, 33, 44, 55};
  std::string text;
  // The fixture holds the results in just this order. A change to the levels or to the calls in
  // the loop needs the expected text to be worked again.
  for (const int level : {0, 1, 2, 3, 5}) {
    // -1 gives a plain value and 0 a link to ref0.
    for (const int link : {-1, 0})
      text += p.Report_HTMdr_table_row(level, "Area [m2]", "12.5", " ", link);
    text += p.Report_HTMdr_summary_row(level, "Doors", 4, "N/A", " ");
    text += p.Report_HTMdr_table_title(level, "Project Details");
    text += p.Report_HTMdr_table_newtitle(level, anchors, "2/3 Zone\n");
    text += p.Report_HTMdr_table_subtitle(level, "Lighting");
    text += p.Report_HTMdr_summary_title(level);
  }
  EXPECT_EQ(text, ReadFile(kHtmdrFixtures + "primitives.txt"));
}

TEST(HtmlReflectionRows, LineCountsShadingAndLinks) {
  const PROJECT p;
  const std::vector<int> anchors = {11, 22, 33, 44, 55};
  // Value rows: 18 lines at level 0, four more per indentation cell; titles of
  // levels 1 and 2 are shaded, deeper ones not; a title links level - 1 cells.
  const struct {
    // Level -1 must give the same counts as level 0, so a negative level adds no indentation.
    int level;
    // Lines of a value row: 18 + 4 x level, so level 5 gives 18 + 20 = 38.
    std::size_t rowLines;
    int shadedCells;
    // The title's own level is not linked: level 3 gives two links, while levels 1 and below give
    // none.
    int titleLinks;
  } cases[] = {{-1, 18, 3, 0}, {0, 18, 3, 0}, {1, 22, 3, 0},
               {2, 26, 3, 1},  {3, 30, 0, 2}, {5, 38, 0, 4}};
  for (const auto &c : cases) {
    const std::string row = p.Report_HTMdr_table_row(c.level, "L", "V", " ", -1);
    EXPECT_EQ(Lines(row).size(), c.rowLines) << c.level;
    // A row has one cell for each level and then label, value and comment. Level 5 makes 5 + 3 = 8
    // cells.
    EXPECT_EQ(Count(row, "<td"), (c.level > 0 ? c.level : 0) + 3) << c.level;
    // A summary row has one cell more, as it shows a count and an area; that cell takes five
    // lines.
    EXPECT_EQ(Lines(p.Report_HTMdr_summary_row(c.level, "L", 1, "A", " ")).size(), c.rowLines + 5)
        << c.level;
    const std::string title = p.Report_HTMdr_table_newtitle(c.level, anchors, "T");
    EXPECT_EQ(Count(title, "background:silver"), c.shadedCells) << c.level;
    EXPECT_EQ(Count(title, "<a href=\"#ref"), c.titleLinks) << c.level;
    // The plain title is unshaded at each of these levels, unlike the title with links.
    EXPECT_EQ(Count(p.Report_HTMdr_table_title(c.level, "T"), "background:silver"), 0);
  }
  // Link 0 is a link, and its value line carries no TABs; -1 is plain.
  const std::vector<std::string> linked = Lines(p.Report_HTMdr_table_row(0, "L", "V", " ", 0));
  EXPECT_EQ(linked[10], "font-family:Arial'><a href=\"#ref0\">V</a><o:p></o:p></span></p>");
  const std::vector<std::string> plain = Lines(p.Report_HTMdr_table_row(0, "", "", " ", -1));
  // An empty label still leaves its space and colon.
  EXPECT_EQ(plain[5], " :<o:p></o:p></span></p>\t\t");
  EXPECT_EQ(plain[10], "font-family:Arial'><o:p></o:p></span></p>\t\t");
  EXPECT_EQ(plain[15], "font-family:Arial'> <o:p></o:p></span></p>\t\t");
  // Only the enclosing levels' anchors are read: a short list is enough for level 2.
  EXPECT_EQ(Count(p.Report_HTMdr_table_newtitle(2, {9}, "T"), "href=\"#ref9\""), 1);
}

// The office fixture read with the sample installation.
class HtmlReflection : public result_files_test::InstalledLibrariesFixture {
protected:
  // The base class comes first, since Read uses the input path, tables and libraries that it
  // provides.
  void SetUp() override {
    InstalledLibrariesFixture::SetUp();
    Read(kInstall + "csv/korvalie.csv");
  }

  // Writes the fixture to the test's input file and initialises the project from it. The
  // definitions are a parameter so that a file other than the installed one can be used.
  void Read(const std::string &definitions) {
    WriteFile(input, ReadFile(kHtmdrFixtures + "office.inp"));
    project.Init(definitions, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
    // Short forms of the two indices, valid until the project is initialised again.
    g = project.generalIndex;
    c = project.complianceIndex;
  }

  // Replaces the last four characters, the ".inp", with a suffix: "x.inp" and "_dr.htm" give
  // "x_dr.htm". The input's name must therefore end in an extension of that length.
  std::string Beside(const std::string &suffix) const {
    return input.substr(0, input.size() - 4) + suffix;
  }

  // The section shows the time of the run, so the clock is held still during the call. It is
  // released afterwards, or later tests in the same process would see the fixed time.
  std::string General() {
    SetFixedClock(kFixedClock);
    const std::string text = project.Report_HTMdr_general(0, g, defaults, tables);
    ClearFixedClock();
    return text;
  }

  std::string Summary() {
    // The model is counted anew on each call, so changes made to the project beforehand show in
    // the result. The section gets pointers into the slots, which is why they are kept in a
    // variable until it returns.
    const HtmdrSummarySlots slots = HtmdrSlots(CountModel(project));
    return project.Report_HTMdr_summary(0, g, slots.counts.data(), slots.areas.data(), defaults,
                                        tables);
  }

  // The value cell of the first row of that label in a section's text: the
  // line after the label line's cell head.
  static std::string ValueLine(const std::string &text, const std::string &label) {
    // A cell takes five lines, so the value is found five lines below its label. Where the value
    // itself holds a line end, just its first line is returned.
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i + 4 < lines.size(); ++i)
      if (lines[i] == " " + label + ":<o:p></o:p></span></p>\t\t")
        return lines[i + 5];
    // This text equals no expected cell, so a missing row fails the comparison and names its
    // label.
    return "no row " + label;
  }

  PROJECT project;
  int g = 0, c = 0;
};

TEST_F(HtmlReflection, SummarySlotsLeaveCountTenAndAreaTwoEmpty) {
  const HtmdrSummarySlots slots = HtmdrSlots(CountModel(project));
  // "Spare boiler" serves no zone: neither it nor a system of its own counts.
  const int counts[] = {2, 1, 1, 1, 1, 0, 1, 2, 2, 3, 0, 1, 1, 0};
  // The expected list follows the slots' order. Slot 10 is the one without a count; the other
  // zeros are results for this model.
  for (std::size_t i = 0; i < slots.counts.size(); ++i)
    EXPECT_EQ(slots.counts[i], counts[i]) << "count slot " << i;
  // SE 4.25 x 2; PV 12.5; walls 40 x 2 x 1 + 50 x 1 x 2; door 2.1 x 2; window 3 x 4 x 2.
  const double areas[] = {8.5, 12.5, 0, 180, 4.2, 24};
  // Slot 2 stays at 0. The walls come to 80 + 100 = 180, the door to 4.2 and the window to 24.
  for (std::size_t i = 0; i < slots.areas.size(); ++i)
    EXPECT_DOUBLE_EQ(slots.areas[i], areas[i]) << "area slot " << i;
}

TEST_F(HtmlReflection, BuildingAreaCheckAndAreaTexts) {
  const char warning[] = "! Building area entered by user does not match sum of zone areas";
  // A difference of exactly 5 percent is accepted: 50 of 1000 passes, 51 does not, above or below.
  // An entered -6666 means not given and gives no warning. The area is rounded to one decimal
  // first and then shown with six digits.
  const struct {
    const char *entered, *calculated, *area;
    bool warns;
  } cases[] = {
      {"1050", "1000", "1000", false},         // exactly 5 percent
      {"1051", "1000", "1000", true},          //
      {"949", "1000", "1000", true},           //
      {"-6666", "5000", "5000", false},        // not given
      {"3", "0", "0", true},                   // nothing calculated
      {"0", "0", "0", false},                  //
      {"-6666", "123456.78", "123457", false}, // 123456.8, six digits
      {"-6666", "1234567.8", "1.23457e+006", false},
      {"-6666", "1234.56", "1234.6", false},
  };
  for (const auto &k : cases) {
    // Both keywords are set in each case, so nothing carries over from the case before, although
    // the project is not read again.
    project.ruvo.ModKey(g, "BUILDING-AREA", k.entered);
    project.ruvo.ModKey(g, "BUILDING-AREA-CALC", k.calculated);
    const std::string text = Summary();
    const std::vector<std::string> lines = Lines(text);
    const std::string zones = " Zones:<o:p></o:p></span></p>\t\t";
    // The row is looked for by its label line, as the number of lines ahead of it is not what this
    // test is about.
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != zones)
      ++at;
    // Stops the test here when the label was not found, before the fixed distances below are used
    // as indices.
    ASSERT_LT(at + 16, lines.size());
    // The fixture has two zones. The count stands five lines below the label, the area ten and the
    // comment fifteen.
    EXPECT_EQ(lines[at + 5], "font-family:Arial'>2<o:p></o:p></span></p>\t\t");
    EXPECT_EQ(lines[at + 10],
              std::string("font-family:Arial'>") + k.area + "<o:p></o:p></span></p>\t\t")
        << k.calculated;
    // Without a warning the comment cell holds a single space, not an empty text.
    EXPECT_EQ(lines[at + 15], std::string("font-family:Arial'>") + (k.warns ? warning : " ") +
                                  "<o:p></o:p></span></p>\t\t")
        << k.entered << " against " << k.calculated;
  }
}

TEST_F(HtmlReflection, SummaryOfAModelWithoutRenewablesKeepsAllRows) {
  // The project's lists are emptied and the object store is left alone. The counts come from the
  // lists, so this is enough to bring them to 0.
  project.dhwGenerators.clear();
  project.pvSystems.clear();
  const std::string text = Summary();
  // Rows whose count is 0 stay in the table, so the number of rows does not depend on the model's
  // systems.
  EXPECT_EQ(Count(text, " <tr>\t\t"), 13);
  EXPECT_EQ(ValueLine(text, "HW Systems"), "font-family:Arial'>0<o:p></o:p></span></p>\t\t");
  const std::vector<std::string> lines = Lines(text);
  // The 23 no-break spaces of the spacer ahead of the table.
  EXPECT_EQ(lines[1], "font-family:Arial'><span style='mso-tab-count:2'>" +
                          std::string(23, '\xA0') + " </span><o:p></o:p></span></p>\t\t");
}

TEST_F(HtmlReflection, GeneralSectionCases) {
  // The certificate fixture shows the meter, date and complexity rows.
  std::string text = General();
  EXPECT_EQ(ValueLine(text, "MPRN"), "font-family:Arial'>10012345678<o:p></o:p></span></p>\t\t");
  EXPECT_EQ(Count(text, " Assessor number:"), 1);
  // The address keeps the quotes it is stored with, and its ampersand is escaped.
  EXPECT_EQ(ValueLine(text, "Building address"),
            "font-family:Arial'>\"1 Quay Street &amp; Lane\"<o:p></o:p></span></p>\t\t");
  // The lighting correction ends with its own line end inside the cell.
  const std::vector<std::string> lines = Lines(text);
  const std::string label = " Controls correction for lighting systems for sub-metering and "
                            "out-of-range alarms:<o:p></o:p></span></p>\t\t";
  // The label line is searched by hand here because ValueLine returns one line, while this value
  // spreads its cell over two.
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != label)
    ++at;
  ASSERT_LT(at + 6, lines.size());
  // The cell's closing tags come on the next line, pushed there by the value's own line end.
  EXPECT_EQ(lines[at + 5], "font-family:Arial'>0.95");
  EXPECT_EQ(lines[at + 6], "<o:p></o:p></span></p>\t\t");

  // A metering value of 0 gives a correction of 1, which the page shows as "1" and a line end.
  project.ruvo.ModKey(g, "LIGHT-METERING", "0");
  // -6666 stands for an area that was not given; the page then says so instead of showing the
  // number.
  project.ruvo.ModKey(g, "BUILDING-AREA", "-6666");
  // The stored text already holds an entity. It must come out as "&amp;amp;", so that a browser
  // shows what was typed.
  project.ruvo.ModKey(g, "P-NAME", "\"<b>&amp;\"");
  project.ruvo.ModKey(c, "EPC-TYPE", "NONE");
  project.ruvo.ModKey(g, "BUILD-ORIENTATION", "90");
  text = General();
  EXPECT_NE(text.find("font-family:Arial'>1\n<o:p></o:p></span></p>\t\t\n"), std::string::npos);
  EXPECT_EQ(ValueLine(text, "Building area [m2]"),
            "font-family:Arial'>Not provided<o:p></o:p></span></p>\t\t");
  EXPECT_EQ(ValueLine(text, "Name of the project"),
            "font-family:Arial'>\"&lt;b&gt;&amp;amp;\"<o:p></o:p></span></p>\t\t");
  // EPC-TYPE id 1: no meter, date, complexity or assessor-registration rows;
  // the spacer that closed their group follows the weather row.
  for (const char *row : {" MPRN:", " Construction date:", " Project complexity:",
                          " Assessor number:", " Accreditation scheme:", " Employer/Trading name:",
                          " Employer/Trading address:", " Employer/Trading number:"})
    EXPECT_EQ(Count(text, row), 0) << row;
  // The row of blank cells that separates groups. Its position is checked here because the group
  // it normally closes is missing.
  const std::string spacer = "<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td></tr>";
  const std::size_t weather = text.find(" Weather (location):");
  const std::size_t area = text.find(" Building area [m2]:");
  // Both labels are searched in the same text, and their order must hold for the length below to
  // make sense.
  ASSERT_LT(weather, area);
  const std::string between = text.substr(weather, area - weather);
  EXPECT_EQ(Count(between, spacer), 1);
  // The cut starts inside the weather row, behind that row's own start. The one row start left is
  // the area row's, so no other row of that form lies between them.
  EXPECT_EQ(Count(between, " <tr>"), 1);
  EXPECT_EQ(Count(text, "Note impact of rotation on orientations of all walls"), 1);
  EXPECT_EQ(Count(text, "Data Reflection Report - Actual building"), 1);
  EXPECT_EQ(Count(text, "district heating"), 2);
  // Unlike -6666, a zero is an entered area and is shown as a number.
  project.ruvo.ModKey(g, "BUILDING-AREA", "0");
  EXPECT_EQ(ValueLine(General(), "Building area [m2]"),
            "font-family:Arial'>0<o:p></o:p></span></p>\t\t");

  // A generated building with neither run code gets the reference title, no
  // district-heating rows and the applied-rotation comment.
  project.ruvo.ModKey(g, "ACT-NOT", "NOT");
  // EPC-TYPE is still NONE from above, so with this change neither code asks for an analysis. The
  // rotation of 90 is still set as well, which the last check needs.
  project.ruvo.ModKey(c, "BR-TYPE", "NONE");
  text = General();
  EXPECT_NE(
      text.find("<p class=MsoTitle><span class=GramE>KORVALIE</span> Data Reflection Report - "
                "Reference building <br><span"),
      std::string::npos);
  EXPECT_EQ(Count(text, "district heating"), 0);
  EXPECT_EQ(Count(text, "Any rotation already applied to orientations of walls"), 1);
}

TEST_F(HtmlReflection, BuildingTypesZeroAndTwentyFiveShowAnEmptyCell) {
  // The definitions are changed as text, to give the building type two further words with the
  // numbers 25 and 0.
  std::string csv = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::string last = "W,3,24,RESIDENTIAL-POST-PRIMARY-SCHOOLS,\n";
  // The insertion below counts from this line's position, so the test stops here if the
  // definitions no longer contain it.
  ASSERT_NE(csv.find(last), std::string::npos);
  csv.insert(csv.find(last) + last.size(), "W,3,25,FUTURE-TYPE,\nW,3,0,UNCLASSIFIED,\n");
  const std::string definitions = WorkDir() + TestName() + ".csv";
  WriteFile(definitions, csv);
  // Works on the file by its name, so the text has to be written in full before this call, and the
  // call has to come before Init reads the file.
  ZULD5::flibprotect(definitions.c_str(), SealSalt());
  for (const char *word : {"FUTURE-TYPE", "UNCLASSIFIED", "OFFICES-WORKSHOPS"}) {
    // A project of its own for each word, so the definitions are read again and no earlier
    // building type is left in the store.
    PROJECT other;
    WriteFile(input, ReadFile(kHtmdrFixtures + "office.inp"));
    other.Init(definitions, input, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
    other.ruvo.ModKey(other.generalIndex, "B-TYPE", word);
    SetFixedClock(kFixedClock);
    const std::string text = other.Report_HTMdr_general(0, other.generalIndex, defaults, tables);
    ClearFixedClock();
    // The third word is the counter-check: a type with a number inside the known range shows its
    // full name, so the empty cells are not due to the changed file.
    const std::string shown =
        std::string(word) == "OFFICES-WORKSHOPS" ? "Offices and Workshop businesses" : "";
    EXPECT_EQ(ValueLine(text, "Building type"),
              "font-family:Arial'>" + shown + "<o:p></o:p></span></p>\t\t")
        << word;
  }
}

TEST_F(HtmlReflection, AnalysisTypeForms) {
  // Counts rows by their start, which the blank separator rows do not share.
  const auto rows = [](const std::string &text) { return Count(text, " <tr>\t\t"); };
  std::string text = project.Report_HTMdr_rating_act(0, c, defaults, tables);
  // With both an asset rating and a compliance code in the fixture, the stage of the analysis has
  // a row of its own.
  EXPECT_EQ(rows(text), 3);
  EXPECT_EQ(ValueLine(text, "Stage of QOR Analysis"),
            "font-family:Arial'>NEW-FINAL<o:p></o:p></span></p>\t\t");
  // Both codes are changed in the store and the section is taken again. The text from before is
  // not affected.
  project.ruvo.ModKey(c, "EPC-TYPE", "NONE");
  project.ruvo.ModKey(c, "BR-TYPE", "NEW-BUILDING");
  text = project.Report_HTMdr_rating_act(0, c, defaults, tables);
  // Without an asset rating the stage row is gone, while the rating's own row stays and shows
  // NONE.
  EXPECT_EQ(rows(text), 2);
  EXPECT_EQ(ValueLine(text, "Analysis for Building Regulations Compliance"),
            "font-family:Arial'>NEW-BUILDING<o:p></o:p></span></p>\t\t");
  EXPECT_EQ(ValueLine(text, "Analysis for Asset Rating"),
            "font-family:Arial'>NONE<o:p></o:p></span></p>\t\t");
  // The rating is switched on again on purpose: the check that this form does not mention it would
  // prove nothing with NONE in the store.
  project.ruvo.ModKey(c, "EPC-TYPE", "CERTIFICATE");
  text = project.Report_HTMdr_rating(0, c, defaults, tables);
  EXPECT_EQ(rows(text), 1);
  // Both counts are zero or more, so a sum of 0 means that neither word occurs.
  EXPECT_EQ(Count(text, "CERTIFICATE") + Count(text, "NEW-FINAL"), 0);
  EXPECT_EQ(ValueLine(text, "Relevant Compliance"),
            "font-family:Arial'>NEW-BUILDING<o:p></o:p></span></p>\t\t");
}

TEST_F(HtmlReflection, PageOfTheActualBuilding) {
  // The expected page is worked for a calculated area of 200, so the value is put into the store
  // before the page is written.
  project.ruvo.ModKey(g, "BUILDING-AREA-CALC", "200");
  SetFixedClock(kFixedClock);
  // The page is written beside the input: the extension gives way to "_dr.htm".
  project.dataref_htm(input, defaults, tables);
  ClearFixedClock();
  // The fixture goes through InsertCR before the comparison, while the written page is compared as
  // it was read.
  EXPECT_EQ(ReadFile(Beside("_dr.htm")), InsertCR(ReadFile(kHtmdrFixtures + "office_dr.htm")));
}

TEST_F(HtmlReflection, PageOfTheGeneratedBuilding) {
  project.ruvo.ModKey(g, "BUILDING-AREA-CALC", "200");
  project.ruvo.ModKey(g, "ACT-NOT", "NOT");
  SetFixedClock(kFixedClock);
  // The name decides where the page goes: "_ref.inp" leads to "_ref_dr.htm". Its content comes
  // from the project in memory, and this test writes no input file of that name.
  project.dataref_htm(Beside("_ref.inp"), defaults, tables);
  ClearFixedClock();
  EXPECT_EQ(ReadFile(Beside("_ref_dr.htm")),
            InsertCR(ReadFile(kHtmdrFixtures + "office_ref_dr.htm")));
}

TEST_F(HtmlReflection, AMeterListWithoutATextStopsTheRun) {
  // No input text gives a list without an entry ("{ }" holds one empty text).
  auto meter = project.ruvo.objects[static_cast<std::size_t>(g)].keys.find(std::string("MPRN"));
  // The list is emptied through this iterator, so the keyword must be there.
  ASSERT_NE(meter, project.ruvo.objects[static_cast<std::size_t>(g)].keys.end());
  meter->second.MutableLtext().clear();
  // The page is made in a child process, whose exit code and error text are checked. The message
  // gives the number of entries found, here 0.
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO); // the run log's console text
        project.Report_HTMdr_general(0, g, defaults, tables);
      },
      ::testing::ExitedWithCode(1), "\\[Office\\] MPRN has not 0 values in the list");
}

TEST_F(HtmlReflection, AThermalCapacityListOfOneNumberStopsTheRunNamingTheConstruction) {
  // The reading refuses such a list; the store may still come to hold one.
  WriteFile(input, ReadFile(kHtmdrFixtures + "office.inp"));
  // A separate project keeps the faulty list out of the fixture's own.
  PROJECT one;
  one.Init(kInstall + "csv/korvalie.csv", input, 1, defaults, tables, activity, unloaded, guide,
           "NORMAL");
  // Stays at -1 when no object has the name, which the check below turns into a failure before the
  // index is used.
  int brick = -1;
  for (std::size_t i = 0; i < one.ruvo.objects.size(); ++i)
    if (one.ruvo.objects[i].name == "Brick")
      brick = static_cast<int>(i);
  ASSERT_GE(brick, 0);
  // One number where the section reads more than one. The store takes the list as it is, so the
  // stop has to come from the section.
  one.ruvo.ModKey(brick, "CM", "( 60 )");
  // The change was made before the child process starts, so an exit with the message can come from
  // nothing but the section call. The 1 in the message is the number of values found.
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO); // the run log's console text
        one.Report_HTMdr_envelope_construction(1, brick, 1, 2, defaults, tables);
      },
      ::testing::ExitedWithCode(1), "\\[Brick\\] CM has not 1 values in the list");
}

// Links of the element sections: the construction and glazing rows lead to
// the tables of the objects they name, whose anchors the driver opened.
TEST_F(HtmlReflection, ElementRowsLinkToTheirConstructionAndGlazingTables) {
  // An unknown name gives -1, which would make the expected link "#ref-1" and so fail the
  // comparison.
  const auto index = [&](const std::string &name) {
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return static_cast<int>(i);
    return -1;
  };
  const struct {
    std::string text;
    const char *label;
    // Index of the named object in the store, the same number that its anchor carries.
    int target;
    const char *value;
  } cases[] = {
      {project.Report_HTMdr_envelope(3, index("Front"), defaults, tables), "Construction",
       index("Brick"), "\"Brick\""},
      {project.Report_HTMdr_door(4, index("Front door"), defaults, tables), "Construction",
       index("Timber door"), "\"Timber door\""},
      {project.Report_HTMdr_window(4, index("Front window"), defaults, tables), "Glazing Type",
       index("Clear"), "\"Clear\""},
  };
  for (const auto &c : cases) {
    // A linked value line ends without the two TABs of a plain one, so the expected text leaves
    // them out.
    const std::string link = "font-family:Arial'><a href=\"#ref" + std::to_string(c.target) +
                             "\">" + c.value + "</a><o:p></o:p></span></p>";
    EXPECT_EQ(ValueLine(c.text, c.label), link) << c.label;
    // The link is the only one of the section.
    std::size_t links = 0;
    // The search takes in links of every form, not just those to a table.
    for (std::size_t at = c.text.find("href="); at != std::string::npos;
         at = c.text.find("href=", at + 1))
      ++links;
    EXPECT_EQ(links, 1u) << c.label;
  }
}

TEST_F(HtmlReflection, APageThatCannotBeCreatedOrWrittenEndsTheRun) {
  // The directory does not exist, so the page cannot be opened. The run must end with exit code 1
  // and name the file.
  EXPECT_EXIT(project.dataref_htm(WorkDir() + "no such directory/office.inp", defaults, tables),
              ::testing::ExitedWithCode(1), "Could not open file .*office_dr\\.htm");
  // A full device takes the file but none of its bytes.
  const std::string full = WorkDir() + TestName() + "_full.inp";
  // The page's name is worked out here in the same way as for a real run, because the device must
  // stand at that path before the page is opened.
  const std::string page = full.substr(0, full.size() - 4) + "_dr.htm";
  if (!test_files::MakeFullDevice(page))
    GTEST_SKIP() << "no device can be made here";
  // Opening succeeds this time and writing fails, which is why the message differs from the one
  // above.
  EXPECT_EXIT(project.dataref_htm(full, defaults, tables), ::testing::ExitedWithCode(1),
              "Could not write file .*_full_dr\\.htm");
  ::unlink(page.c_str());
}

} // namespace
