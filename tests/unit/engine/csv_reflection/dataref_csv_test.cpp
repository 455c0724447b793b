// The CSV data reflection: row primitives, the first pass, the object summary's
// area check, the walk's titles and the file's cell layout.
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "csv_reflection/dataref_rows.h"
#include "csv_reflection/dataref_totals.h"
#include "platform/clock.h"
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

// Splits at plain commas and knows no quoting. getline reports no cell after a final comma, so
// that one is added by hand: "Name,," gives "Name" and "" from the loop and a third, empty cell
// from the check below. An empty line gives no cells at all.
std::vector<std::string> Cells(const std::string &line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ','))
    cells.push_back(cell);
  if (!line.empty() && line.back() == ',')
    cells.emplace_back();
  return cells;
}

// Splits at '\n' alone, so the '\r' of a CRLF file stays at the end of each line for the caller to
// check and remove. A final newline adds no empty last line.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

// The level is the number of one-character indent cells before the text: ">" on titles, "." on
// subtitles and rows. Level 0 and the negative level -1 both give no indent.
TEST(DataReflectionRows, IndentsAndCells) {
  const PROJECT p;
  const struct {
    std::string line, expected;
  } cases[] = {
      {p.Report_CSVdr_summary_title(0),
       "Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings"},
      {p.Report_CSVdr_table_title(2, "1/3 Zone"),
       ">,>,1/3 Zone,Parameter Value,Comments / Warnings"},
      {p.Report_CSVdr_table_title(-1, "T"), "T,Parameter Value,Comments / Warnings"},
      {p.Report_CSVdr_table_subtitle(1, "Heating"), ".,Heating"},
      {p.Report_CSVdr_table_row(3, "Area [m2]", "12.50", " "), ".,.,.,Area [m2],12.50, "},
      {p.Report_CSVdr_table_row(0, "Name", "", ""), "Name,,"},
      // Deep levels: eight cells and more.
      {p.Report_CSVdr_table_row(9, "L", "v", "c"), ".,.,.,.,.,.,.,.,.,L,v,c"},
      {p.Report_CSVdr_table_title(8, "T"), ">,>,>,>,>,>,>,>,T,Parameter Value,Comments / Warnings"},
      {p.Report_CSVdr_table_subtitle(17, "S"), ".,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,S"},
      {p.Report_CSVdr_summary_row(1, "Doors", 12, "N/A", " "), ".,Doors,12,N/A, "},
      {DataReflectionTitle(3, 4, " Window - Additional Thermal Bridge - Thermal Bridge"),
       "3/4 Window - Additional Thermal Bridge - Thermal Bridge"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.line, c.expected);
}

class DataReflection : public ResultFilesFixture {};

TEST_F(DataReflection, FirstPassCountsAndAreas) {
  // The wall products are 300 + 90 + 50 = 440, the door 12 and the windows 48, which are the last
  // three expected areas.
  const ModelTotals t = CountModel(project);
  // "Neither" serves no zone and is not active; the party wall takes no bridge.
  // Walls: 50 x 2 x 3 + 30 x 1 x 3 + 50 x 1 x 1; door 2 x 1 x 2 x 3; windows 4 x 2 x 2 x 3 + 0.
  const int counts[] = {1, 1, 3, 0, 0, 0, 2, 3, 3, 3, 1, 2, 0};
  // The bound comes from ModelTotals, not from the array here: an entry added there needs an
  // expected value here too, or the loop reads past the end. The same holds for the areas.
  for (int i = 0; i < ModelTotals::kCountEntries; ++i)
    EXPECT_EQ(t.counts[static_cast<std::size_t>(i)], counts[i]) << "entry " << i;
  const double areas[] = {0, 0, 440, 12, 48};
  for (int i = 0; i < ModelTotals::kAreaEntries; ++i)
    EXPECT_DOUBLE_EQ(t.areas[static_cast<std::size_t>(i)], areas[i]) << "entry " << i;
}

// The allowed difference is taken from the calculated area, not the entered one, and reaching it
// exactly still passes: 1050 against 1000 differs by 50, just 5% of 1000. With 1000 against 1060
// the difference of 60 exceeds 53 and the warning appears.
TEST_F(DataReflection, BuildingAreaCheckAgainstFivePercentOfTheCalculatedArea) {
  const char warning[] = "! Building area entered by user does not match sum of zone areas";
  const struct {
    const char *entered, *calculated, *zonesRow;
  } cases[] = {
      {"1000", "1050", ".,Zones,3,1050, "},      // 50 < 52.5
      {"1000", "1060", nullptr},                 // 60 > 53
      {"1050", "1000", ".,Zones,3,1000, "},      // 50 = 50
      {"-6666", "1060", ".,Zones,3,1060, "},     // not given
      {"-6666", "123.456", ".,Zones,3,123.5, "}, // one decimal
  };
  const int g = project.generalIndex;
  // Counted once, before the keywords change: the zones row follows BUILDING-AREA-CALC from case
  // to case, while the envelopes row keeps its 440.
  const ModelTotals t = CountModel(project);
  for (const auto &c : cases) {
    project.ruvo.ModKey(g, "BUILDING-AREA", c.entered);
    project.ruvo.ModKey(g, "BUILDING-AREA-CALC", c.calculated);
    const std::vector<std::string> lines = Lines(
        project.Report_CSVdr_summary(1, g, t.counts.data(), t.areas.data(), defaults, tables));
    ASSERT_EQ(lines.size(), 14u);
    // A null row means the warning is expected. Its text has the area 1060 written in, so another
    // warning case must calculate 1060 as well or bring its own text.
    const std::string expected = c.zonesRow ? c.zonesRow : std::string(".,Zones,3,1060,") + warning;
    EXPECT_EQ(lines[9], expected) << c.entered << " " << c.calculated;
    EXPECT_EQ(lines[10], ".,Envelopes,3,440, ");
  }
}

TEST_F(DataReflection, FileLayoutTitlesAndEmptyLines) {
  // The date line is written from the clock. This value is 2 January 2026, 02:03:55 UTC, the time
  // expected in the first line; the clock is released straight after writing.
  SetFixedClock(1767319435);
  project.dataref_csv(input, defaults, tables);
  ClearFixedClock();
  const std::string text = ReadFile(Beside("_dr.csv"));
  // The first '\n' must directly follow a '\r'. A text with no line end fails too, since npos + 1
  // wraps to 0 and does not equal npos.
  ASSERT_EQ(text.find('\n'), text.find("\r\n") + 1);
  std::vector<std::string> lines;
  for (std::string line : Lines(text)) {
    // Even a blank line still holds its '\r' here, so an empty string means a bare '\n'. The check
    // must come before back(), which is undefined on an empty string.
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    lines.push_back(line);
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Date,Fri Jan 02 02:03:55 2026, ");
  EXPECT_TRUE(lines.back().empty());
  // Cells per line at level n: titles and rows n + 3, subtitles n + 1, the
  // summary's lines n + 4, a blank line one; indent cells hold only ">" or ".".
  const std::set<std::string> subtitles = {
      "General",
      "Heating",
      "Cooling",
      "Ventilation",
      "System Adjustments",
      "Metering Provision",
      "System Controls",
      "HVAC and HWS",
      "Ventilation and Exhaust",
      "Lighting (General)",
      "Lighting (Controls)",
      "Global Psi Values [W/mK] for Junctions Involving Metal Cladding",
      "Global Psi Values [W/mK] for Junctions Not Involving Metal Cladding"};
  std::vector<std::string> titles;
  // Starting as if after a blank line makes a blank first line fail like a doubled one.
  bool afterEmpty = true, inSummary = false;
  for (const std::string &line : lines) {
    if (line.empty()) {
      EXPECT_FALSE(afterEmpty) << "two empty lines in a row";
      afterEmpty = true;
      inSummary = false;
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    // A title at level 0 has no ">" to show it, so its column heading identifies it. The "Object
    // Summary" line has neither mark, so it is checked as a summary line and stays out of the
    // titles list.
    const bool title = line[0] == '>' || line.find(",Parameter Value,") != std::string::npos;
    const std::string indent = title ? ">" : ".";
    std::size_t n = 0;
    // The increment inside the check is evaluated once per cell. The loop leaves n at the first
    // cell that is not an indent: ".,.,Area [m2],12.50, " ends with n = 2 and must have 2 + 3 = 5
    // cells.
    while (n < cells.size() && cells[n].size() == 1 && (cells[n] == ">" || cells[n] == "."))
      EXPECT_EQ(cells[n++], indent) << line;
    // Set before the cell count is checked, because the summary's own heading already has four
    // cells. The next blank line ends the summary.
    if (line.rfind("Object Summary,", 0) == 0)
      inSummary = true;
    // A line of a single space would otherwise fall into the subtitle branch and fail there, as "
    // " is no known subtitle.
    if (line == " ")
      EXPECT_EQ(cells.size(), 1u);
    else if (!title && cells.size() == n + 1)
      EXPECT_EQ(subtitles.count(cells[n]), 1u) << line;
    else
      EXPECT_EQ(cells.size(), n + (inSummary ? 4 : 3)) << line;
    if (title)
      titles.push_back(cells[n]);
    afterEmpty = false;
  }
  // The order is that of the walk: each object is followed by its own children before its next
  // sibling, and numbering restarts under each parent. The inactive generator still counts in the
  // total of 4, though no "4/4 HWS" is written.
  const std::vector<std::string> expected = {
      "Project Details",
      "Client Details",
      "Energy Assessor Details",
      "KORVALIE Information",
      "1/1 Envelope/Door Construction",
      "1/1 Window/Rooflight Construction",
      "1/4 HWS", // the fourth generator is not active
      "2/4 HWS",
      "3/4 HWS",
      "1/2 HVAC System",
      "1/2 Zone",
      "1/2 Envelope",
      "1/1 Envelope - Additional Thermal Bridge - Thermal Bridge",
      "1/1 Door",
      "1/1 Door - Additional Thermal Bridge - Thermal Bridge",
      "1/2 Window",
      "1/1 Window - Additional Thermal Bridge - Thermal Bridge",
      "2/2 Window",
      "2/2 Envelope",
      "2/2 Zone",
      "1/1 Envelope", // the first wall of the second zone
      "2/2 HVAC System",
      "1/1 Zone", // the third zone has no walls
      "BR Compliance / EPC Generation / GD Assessment",
  };
  EXPECT_EQ(titles, expected);
}

} // namespace

namespace {

using namespace result_files_test;

// Window frame factors not given take the library default for a wall window, 0.3.
class DataReflectionGolden : public ResultFilesFixture {
protected:
  // Fixes the two inputs that would otherwise vary or be missing, the calculated area and the
  // date, so the output can be compared with a stored file. The output name follows the argument,
  // with "_dr.csv" in place of ".inp".
  void WriteAs(const std::string &file) {
    project.ruvo.ModKey(project.generalIndex, "BUILDING-AREA-CALC", "360");
    SetFixedClock(1767319435);
    project.dataref_csv(file, defaults, tables);
    ClearFixedClock();
  }
};

TEST_F(DataReflectionGolden, ActualBuilding) {
  WriteAs(input);
  ExpectGolden(Beside("_dr.csv"), "fabric_dr.csv");
}

TEST_F(DataReflectionGolden, GeneratedBuildingTakesTheNoteAndItsRating) {
  // Must be set before writing, as the writer reads the keyword from the project.
  project.ruvo.ModKey(project.generalIndex, "ACT-NOT", "NOT");
  WriteAs(Beside("_ref.inp"));
  ExpectGolden(Beside("_ref_dr.csv"), "fabric_ref_dr.csv");
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test program; the
// pattern is matched against the child's stderr. gtest runs suites whose names end in DeathTest
// ahead of the others.
TEST(DataReflectionDeathTest, AFileThatCannotBeCreatedEndsTheRun) {
  PROJECT project;
  PROJECTDefaults defaults;
  PROJECTTables tables;
  EXPECT_EXIT(project.dataref_csv(WorkDir() + "no such directory/office.inp", defaults, tables),
              ::testing::ExitedWithCode(1), "Could not open file .*office_dr\\.csv");
}

} // namespace

namespace {

using namespace result_files_test;

class DataReflectionRowCases : public ResultFilesFixture {
protected:
  // The line of the section text that begins with the label.
  static std::string LineOf(const std::string &text, const std::string &label) {
    // The label must start the line, so this finds rows of sections written at level 0 only; an
    // indent cell would come before the label. The first match wins, and "(none)" lets a case
    // expect that a row is absent.
    for (const std::string &line : Lines(text))
      if (line.rfind(label, 0) == 0)
        return line;
    return "(none)";
  }
};

TEST_F(DataReflectionRowCases, GeneralSectionRules) {
  const int g = project.generalIndex;
  const struct {
    const char *keyword, *value, *actNot, *label, *line;
  } cases[] = {
      {"B-TYPE", "ASSEMBLY-LEISURE-THEATRES", "ACT", "Building type",
       "Building type,General Assembly and Leisure, Night Clubs, and Theatres, "},
      {"LIGHT-METERING", "0.05", "ACT", "Controls correction",
       "Controls correction for lighting systems for sub-metering and out-of-range alarms,0.95, "},
      {"BUILDING-AREA", "250.50", "ACT", "Building area", "Building area [m2],250.50, "},
      {"BUILD-ORIENTATION", "0", "ACT", "Building (clockwise)",
       "Building (clockwise) rotation [degrees],0, "},
      {"BUILD-ORIENTATION", "45", "ACT", "Building (clockwise)",
       "Building (clockwise) rotation [degrees],45,Note impact of rotation on orientations of all "
       "walls"},
      {"BUILD-ORIENTATION", "45", "NOT", "Building (clockwise)",
       "Building (clockwise) rotation [degrees],45,Any rotation already applied to orientations "
       "of walls"},
      {"BUILD-ORIENTATION", "45", "NOT", "CO2 emission factor", "(none)"},
  };
  // Keywords set by earlier cases stay in the project, so each case looks only at the line its own
  // keywords decide. The metering case expects 1 - 0.05 = 0.95.
  for (const auto &c : cases) {
    project.ruvo.ModKey(g, c.keyword, c.value);
    project.ruvo.ModKey(g, "ACT-NOT", c.actNot);
    EXPECT_EQ(LineOf(project.Report_CSVdr_general(0, g, defaults, tables), c.label), c.line)
        << c.keyword << " " << c.value;
  }
}

TEST_F(DataReflectionRowCases, ThermalMassAndShadingDevice) {
  const int brick = ObjectNamed("Brick");
  // Of the two values in the list, the second, 45.5, is the one the Km row must show.
  project.ruvo.ModKey(brick, "CM", "( 120, 45.5 )");
  EXPECT_EQ(
      LineOf(project.Report_CSVdr_envelope_construction(0, brick, 1, 1, defaults, tables), "Km"),
      "Km [kJ/m2K],45.5, ");
  const int window = ObjectNamed("South window");
  // Only the position is set here; the colour and translucency rows are still expected, with LIGHT
  // and OPAQUE.
  project.ruvo.ModKey(window, "SHADING-POSITION", "OUTSIDE");
  const std::string text = project.Report_CSVdr_window(0, window, 1, 1, defaults, tables);
  EXPECT_EQ(Lines(text).size(), 14u); // title and thirteen rows
  EXPECT_EQ(LineOf(text, "Shading colour"), "Shading colour,LIGHT, ");
  EXPECT_EQ(LineOf(text, "Shading translucency"), "Shading translucency,OPAQUE, ");
}

} // namespace
