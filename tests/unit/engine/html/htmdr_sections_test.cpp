// The object sections of the HTML data reflection on the sections fixture of
// the CSV data reflection: each page section read back into rows equals its
// CSV twin under the same conditions, apart from the page's own labels and
// rows; then the rows only the page has, its links and its escaping.
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

const std::string kSections = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/dataref_sections/";
const std::string kDefinitions = kInstall + "csv/korvalie.csv";

// One row of a page section as its cells show it.
struct PageRow {
  // Set for a heading row inside a section. Such a row fills just label and level, so value,
  // comment and link keep their defaults.
  bool subtitle = false;
  // Number of indentation cells ahead of the label cell, counted from the row's text and not taken
  // from the caller.
  int level = 0;
  std::string label, value, comment;
  // Number behind "#ref" in the value cell's link, or -1 for a plain value. The default cannot be
  // 0, because 0 is a valid link target.
  int link = -1;
};

// Returns the text from a position up to the end mark, without the mark. A missing end mark gives
// an empty string, so a broken cell shows up as an empty field in the comparison.
std::string Between(const std::string &text, const std::size_t from, const std::string &end) {
  const std::size_t to = text.find(end, from);
  return to == std::string::npos ? std::string() : text.substr(from, to - from);
}

// The value and subtitle rows of a page section, in order; titles and spacer
// rows left out.
std::vector<PageRow> PageRows(const std::string &text) {
  // Head of a cell's text, 19 characters long. sizeof also counts the closing zero, hence the "-
  // 1" where a position has to land right behind the head.
  constexpr char kArial[] = "font-family:Arial'>";
  constexpr char kCellEnd[] = "<o:p></o:p></span></p>";
  std::vector<PageRow> rows;
  // The search text has no closing bracket, so it finds both plain rows and rows with a style. The
  // next search starts one character on, or it would find the same row again.
  for (std::size_t at = text.find("<tr"); at != std::string::npos; at = text.find("<tr", at + 1)) {
    const std::string row = Between(text, at, "</tr>");
    PageRow r;
    // An indentation cell holds a single dot as its whole text. Two such cells make level 2, the
    // same depth that the CSV writes as ".,.,".
    r.level = Count(row, "'>.<o:p></o:p></span></p>");
    // rfind with position 0 is a test for a prefix. Row number 4 in the style marks a subtitle,
    // which has no value cell and so must leave the loop before the cell parsing below.
    if (row.rfind("<tr style='mso-yfti-irow:4'>", 0) == 0) {
      r.subtitle = true;
      const std::size_t end = row.find("</span></b><b style");
      // The backward search from the label's end finds the nearest cell head, so the heads of the
      // indentation cells further left are passed over.
      const std::size_t start = row.rfind(kArial, end) + sizeof kArial - 1;
      r.label = row.substr(start, end - start);
      rows.push_back(r);
      continue;
    }
    // Value rows and the spacer both begin with "<tr>"; the two TABs and the line end behind it
    // mark the value row. Title rows begin with "<tr " and fall through to the next test.
    if (row.rfind("<tr>\t\t\n", 0) != 0 && row.rfind("<tr>", 0) == 0)
      continue; // the spacer row
    if (row.find("mso-yfti-irow:0") != std::string::npos)
      continue; // a title
    // The label cell is the one whose text starts on a new line with a space. The sum is 20 + 1 =
    // 21: the 19 characters of the head plus that line end and space.
    const std::size_t label = row.find("font-family:Arial'>\n ") + sizeof kArial + 1;
    // The colon belongs to the end mark and stays out of the label. A colon inside the label does
    // no harm, as the mark needs the cell's closing tags right after it.
    r.label = Between(row, label, ":<o:p></o:p></span></p>");
    // The search starts inside the label cell, behind its head, so the next head found is the
    // value cell's.
    const std::size_t value = row.find(kArial, label) + sizeof kArial - 1;
    // The value runs to the cell's closing tags and not to the line's end, so a line end inside
    // the cell is kept, as in "0.9\n".
    r.value = Between(row, value, kCellEnd);
    const std::string linkHead = "<a href=\"#ref";
    if (r.value.rfind(linkHead, 0) == 0) {
      // stoi stops at the quote that ends the link, so "12\">Name</a>" gives 12. The number must
      // be taken before the next line replaces the value with the link's text.
      r.link = std::stoi(r.value.substr(linkHead.size()));
      r.value = Between(r.value, r.value.find('>') + 1, "</a>");
    }
    // For a linked value r.value is by now shorter than the cell's content, so the search starts
    // inside the value cell. That cell has no further head, and the comment cell is still the next
    // one found.
    const std::size_t comment = row.find(kArial, value + r.value.size()) + sizeof kArial - 1;
    r.comment = Between(row, comment, kCellEnd);
    rows.push_back(r);
  }
  return rows;
}

std::string Unescaped(std::string text) {
  // The ampersand comes last. Were it first, "&amp;lt;" would turn into "&lt;" and then into "<",
  // though the page stands for the text "&lt;". The search goes on behind a replaced character, so
  // "&amp;amp;" becomes "&amp;" and stays so.
  const std::pair<const char *, const char *> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto &e : entities)
    for (std::size_t at = text.find(e.first); at != std::string::npos;
         at = text.find(e.first, at + 1))
      text.replace(at, std::string(e.first).size(), e.second);
  return text;
}

// The CSV lines that the page rows stand for: the page's own labels mapped
// to the CSV's, the page's own rows dropped, values unescaped and a line end
// at a value's end removed.
std::string AsCsvLines(const std::vector<PageRow> &rows,
                       const std::vector<std::pair<std::string, std::string>> &labels,
                       const std::vector<std::pair<std::string, std::string>> &values) {
  std::string out;
  // Rows keep the page's order, so a row in the wrong place makes the comparison fail just as a
  // wrong value does.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PageRow &r = rows[i];
    std::string label = r.label;
    // Labels are compared whole and as the page writes them, without unescaping. A label without a
    // pair passes unchanged.
    for (const auto &l : labels)
      if (label == l.first)
        label = l.second;
    // This is how a pair with an empty second text drops a page row that has no CSV twin.
    if (label.empty())
      continue;
    std::string line;
    // One dot cell for each level: a level 2 row starts with ".,.,".
    for (int n = 0; n < r.level; ++n)
      line += ".,";
    // A subtitle is a line with its label alone, without the commas for value and comment.
    if (r.subtitle) {
      out += line + label + "\n";
      continue;
    }
    // Unescaping comes before the value pairs are compared, so those pairs are written in plain
    // text.
    std::string value = Unescaped(r.value);
    // At most one line end is removed, which turns the page's "0.9\n" into the CSV's 0.9.
    if (!value.empty() && value.back() == '\n')
      value.pop_back();
    // The key joins label and value, so a value is replaced under its own label and nowhere else.
    // The label has been mapped by now, so the key must use the CSV's label.
    for (const auto &v : values)
      if (label + "=" + value == v.first)
        value = v.second;
    // The comment goes out as the page has it, without unescaping.
    out += line + label + "," + value + "," + r.comment + "\n";
  }
  return out;
}

// The CSV section's rows: its text without the title line.
std::string CsvRows(const std::string &text) { return text.substr(text.find('\n') + 1); }

using Changes = std::vector<std::pair<const char *, const char *>>;

// Holds one model that the tests change through Set and Generated and then reflect. A test that
// tries several conditions calls Read before each of them, because changes to the store add up.
class PageSections : public ::testing::Test {
protected:
  void SetUp() override {
    // The run log's stream outlives a single test, so text left by an earlier one is cleared
    // first.
    runlog::os.str("");
    SetFileLog(WorkDir() + TestName() + ".log");
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    // The tables are loaded once for a test. Read replaces the project but leaves the tables and
    // defaults as they are.
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
    Read();
  }

  // Builds a new project from a fresh copy of the fixture and so discards every earlier Set and
  // Generated. Object indices taken before the call belong to the old project and should be looked
  // up again.
  void Read() {
    const std::string input = WorkDir() + TestName() + ".inp";
    WriteFile(input, ReadFile(kSections + "sections.inp"));
    // The object store alone is initialised here, not the whole project. The two indices that the
    // sections rely on are therefore set by hand below.
    project = std::make_unique<PROJECT>();
    project->ruvo.Init(input, kDefinitions);
    project->generalIndex = Index("Sections test");
    project->complianceIndex = Index("Checks");
  }

  // Gives the first object with exactly this name. An unknown name marks the test as failed but
  // does not stop it; the test then goes on with object 0.
  int Index(const std::string &name) const {
    for (std::size_t i = 0; i < project->ruvo.objects.size(); ++i)
      if (project->ruvo.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  // Changes one keyword of the named object. The two keywords of the run as a whole live in
  // "Checks" and go there whatever object is passed, so a case can list them beside the keywords
  // of its zone or system.
  void Set(const std::string &object, const std::string &keyword, const std::string &value) {
    const bool run = keyword == "EPC-TYPE" || keyword == "SHELL-AND-CORE";
    project->ruvo.ModKey(Index(run ? "Checks" : object), keyword, value);
  }
  // Turns the model into the generated building. Call it after Read, which would undo it.
  void Generated() { Set("Sections test", "ACT-NOT", "NOT"); }
  bool IsGenerated() const {
    return project->ruvo.Vtext(project->generalIndex, "ACT-NOT") == "NOT";
  }

  PROJECTDefaults defaults;
  PROJECTTables tables;
  // A pointer, so that Read can replace the whole project between two cases of one test.
  std::unique_ptr<PROJECT> project;
};

// The labels the page names otherwise; an empty second drops the row.
const std::vector<std::pair<std::string, std::string>> kZoneLabels = {
    {"HWS Generator", "HWS"},
    {"Specific fan power for mechanical supply & extract [W/(l/s)]",
     "Specific fan power for supply & extract [W/(l/s)]"}};

// ------------------------------------------------- the twins, case by case

TEST_F(PageSections, ZoneEqualsItsCsvTwinUnderEveryConditionTested) {
  // Each case starts from the unchanged fixture and applies its own pairs. An empty list compares
  // the fixture as it stands.
  const struct {
    bool generated;
    Changes changes;
  } cases[] = {
      {false, {}},
      {true, {}},
      {false, {{"VENT-ZONE-HVAC", "HVAC"}}},
      {true, {{"VENT-ZONE-HVAC", "HVAC"}}},
      {true, {{"Q-V-TYPE", "Natural Supply"}}},
      {false, {{"F-CTRL-VENT-DEM", "NONE"}}},
      {false, {{"F-CTRL-VENT-DEM", "OCCUPANCY-SENSING"}}},
      {false, {{"NIGHT-COOLING", "NO"}, {"VENT-MECH-EXH", "NO"}}},
      {true, {{"SERVICE-STRATEGY", "4"}}},
      {false, {{"SHELL-AND-CORE", "NO"}}},
      {false, {{"LIGHT-CASE", "CHOSEN"}, {"LIGHT-DISPLAY-EFF", "NO"}}},
      {true, {{"LIGHT-CASE", "UNKNOWN"}}},
      {false, {{"LIGHT-CASE", "UNKNOWN"}, {"EPC-TYPE", "NONE"}}},
      {false, {{"LIGHT-CASE", "DESIGN"}, {"EPC-TYPE", "NONE"}}},
      {false, {{"LIGHT-CONTROL", "PHOTOELECTRIC"}, {"CONSTANT-ILLUM", "NO"}}},
      {false, {{"LIGHT-CONTROL", "MANUAL"}, {"LIGHT-DL-AUT-ZONE", "YES"}}},
      {false, {{"LIGHT-CONTROL", "NONE"}, {"CONSTANT-ILLUM", "NO"}, {"LIGHT-OCC-SENS-T", "NONE"}}},
      {false, {{"LIGHT-GAIN-F", "1"}}},
  };
  for (const auto &c : cases) {
    // Without a fresh read the changes of earlier cases would still be in the store, and a failure
    // could not be tied to one condition.
    Read();
    if (c.generated)
      Generated();
    // Names the case in a failure message, for example "generated Q-V-TYPE=Natural Supply".
    std::string what = c.generated ? "generated" : "actual";
    for (const auto &change : c.changes) {
      Set("Open office", change.first, change.second);
      what += std::string(" ") + change.first + "=" + change.second;
    }
    // Looked up after Read, since the index belongs to the project that has just been built.
    const int zone = Index("Open office");
    std::vector<PageRow> rows = PageRows(project->Report_HTMdr_zone(2, zone, defaults, tables));
    // Group A of the user's building: the page's demand-control row after the fan power.
    for (std::size_t i = 0; !c.generated && i + 1 < rows.size(); ++i)
      if (rows[i].label == "Specific fan power for mechanical supply & extract [W/(l/s)]") {
        // The row is checked before it is removed, so taking it out cannot hide some other row
        // that stands in its place.
        EXPECT_EQ(rows[i + 1].label, "Demand-controlled ventilation") << what;
        // Erases the row behind the fan power row; the loop's bound makes sure there is one. If no
        // fan power row is shown, nothing is erased.
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }
    // The page shows the activity's name as typed; the CSV cell quotes it
    // for its comma.
    EXPECT_EQ(AsCsvLines(rows, kZoneLabels,
                         {{"Activity=Office, open plan", "\"Office, open plan\""}}),
              CsvRows(project->Report_CSVdr_zone(2, zone, 1, 1, defaults, tables)))
        << what;
  }
}

TEST_F(PageSections, HvacEqualsItsCsvTwinUnderEveryConditionTested) {
  // The list runs twice, once for the actual and once for the generated building, so a condition
  // added here is tested in both.
  const Changes cases[] = {
      {},
      {{"TYPE", "Central heating using water: radiators"}},
      {{"TYPE", "Central heating using water: floor heating"}},
      {{"TYPE", "Central heating using water: floor heating"}, {"FANNED-CONVECTORS", "YES"}},
      {{"TYPE", "Other local room heater - unfanned"}, {"VARIABLE-SPEED-PUMP", "NO"}},
      {{"TYPE", "Flued radiant heater"}},
      {{"TYPE", "No Heating or Cooling"}},
      {{"SFP", "-6666"}},
      {{"SFP", "0"}},
      {{"EPC-TYPE", "NONE"}},
      {{"METERING", "0.05"}},
      {{"HEAT-REC-SYSTEM", "No Heat Recovery"}},
  };
  for (const bool generated : {false, true}) {
    for (const Changes &changes : cases) {
      Read();
      if (generated)
        Generated();
      // Tells the two runs of a condition apart in a failure message.
      std::string what = generated ? "generated" : "actual";
      for (const auto &change : changes) {
        Set("Fan coils", change.first, change.second);
        what += std::string(" ") + change.first + "=" + change.second;
      }
      const int system = Index("Fan coils");
      // The generated building has section functions of its own, ending in _not. Page and CSV must
      // be taken from the same pair, or the comparison would mix two buildings.
      const std::string page = generated
                                   ? project->Report_HTMdr_hvac_not(1, system, defaults, tables)
                                   : project->Report_HTMdr_hvac(1, system, defaults, tables);
      const std::string csv =
          generated ? project->Report_CSVdr_hvac_not(1, system, 1, 1, defaults, tables)
                    : project->Report_CSVdr_hvac(1, system, 1, 1, defaults, tables);
      // The type is read back from the store, so a change made by the case counts. A generated
      // system without heating or cooling gets no mappings below, which means its page has to
      // match the CSV word for word.
      const bool reference =
          generated && project->ruvo.Vtext(system, "TYPE") != "No Heating or Cooling";
      // In these rows the two reports word the same label differently. The first text is the
      // page's, the second the CSV's.
      const std::vector<std::pair<std::string, std::string>> labels =
          reference
              ? std::vector<std::pair<
                    std::string, std::string>>{{"Heat generating system seasonal efficiency",
                                                "Heating generating system seasonal efficiency"},
                                               {"Heat recovery system", "Heat recovery"}}
              : std::vector<std::pair<std::string, std::string>>{};
      // The page shows the code word NO here where the CSV writes "No". The key is label and value
      // together, so a NO in another row still has to match as it is.
      const std::vector<std::pair<std::string, std::string>> values =
          reference
              ? std::vector<std::pair<std::string, std::string>>{{"System also uses CHP=NO", "No"}}
              : std::vector<std::pair<std::string, std::string>>{};
      EXPECT_EQ(AsCsvLines(PageRows(page), labels, values), CsvRows(csv)) << what;
    }
  }
}

TEST_F(PageSections, HotWaterSolarAndCombinedHeatEqualTheirCsvTwins) {
  const struct {
    // The object's name also selects the pair of section functions in the chain below.
    const char *object;
    Changes changes;
  } cases[] = {
      {"Boiler, stored", {}},
      {"Boiler, stored", {{"HEAT-GEN-TYPE", "Using Central Heating boiler"}}},
      {"Boiler, stored", {{"STORE-SYSTEM", "NO"}}},
      {"Boiler, stored", {{"SEC-CIRCULATION", "NO"}}},
      {"Roof collectors", {}},
      {"Roof collectors", {{"COLLECTOR-PAR-KNOWN", "NO"}}},
      {"Roof collectors",
       {{"SES-PRE-HEAT-TYPE", "Combined cylinder"},
        {"HEAT-EXCH-LOSS-KNOWN", "NO"},
        {"U-LOOP-P-KNOWN", "NO"},
        {"AUX-POWER-KNOWN", "NO"}}},
      {"Roof collectors", {{"SES-CIRC-SYS", "THERMOSIPHON"}}},
      {"Engine room CHP", {}},
      {"Engine room CHP", {{"TRIGENERATION", "NO"}}},
      {"South array", {}},
      {"Mast turbine", {}},
  };
  // The pair is passed for every object, but it takes effect just where a row has that label.
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"Heat to Power ratio", "Heat to power ratio"}};
  // The boiler has separate functions for the generated building. The other sections use one
  // function for both, and there the flag changes nothing but the store.
  for (const bool generated : {false, true}) {
    for (const auto &c : cases) {
      Read();
      if (generated)
        Generated();
      std::string what = std::string(c.object) + (generated ? " generated" : " actual");
      for (const auto &change : c.changes) {
        Set(c.object, change.first, change.second);
        what += std::string(" ") + change.first + "=" + change.second;
      }
      // Taken after Read and the changes, from the project that is reflected below.
      const int o = Index(c.object);
      std::string page, csv;
      const std::string name = c.object;
      if (name == "Boiler, stored") {
        page = generated ? project->Report_HTMdr_dhw_generator_not(1, o, defaults, tables)
                         : project->Report_HTMdr_dhw_generator(1, o, defaults, tables);
        csv = generated ? project->Report_CSVdr_dhw_generator_not(1, o, 1, 1, defaults, tables)
                        : project->Report_CSVdr_dhw_generator(1, o, 1, 1, defaults, tables);
      } else if (name == "Roof collectors") {
        // The collectors are shown at level 2 and the other sections here at level 1. Page and CSV
        // get the same level, as it decides the dot cells of each line.
        page = project->Report_HTMdr_ses(2, o, defaults, tables);
        csv = project->Report_CSVdr_ses(2, o, 1, 1, defaults, tables);
      } else if (name == "Engine room CHP") {
        // The two ones are the place and the total in the title. PageRows and CsvRows both leave
        // titles out, so they do not affect the comparison.
        page = project->Report_HTMdr_chp_generator(1, o, 1, 1, defaults, tables);
        csv = project->Report_CSVdr_chp_generator(1, o, 1, 1, defaults, tables);
      } else if (name == "South array") {
        page = project->Report_HTMdr_pvs(1, o, 1, 1, defaults, tables);
        csv = project->Report_CSVdr_pvs(1, o, 1, 1, defaults, tables);
      } else {
        // A name not matched above ends up here, so a new object in the cases needs a branch of
        // its own.
        page = project->Report_HTMdr_wind_generator(1, o, 1, 1, defaults, tables);
        csv = project->Report_CSVdr_wind_generator(1, o, 1, 1, defaults, tables);
      }
      EXPECT_EQ(AsCsvLines(PageRows(page), labels, {}), CsvRows(csv)) << what;
    }
  }
}

// ------------------------------------------------------ the page's own rows

TEST_F(PageSections, ZoneGroupAShowsDemandControlAfterTheFanPower) {
  const std::vector<PageRow> rows =
      PageRows(project->Report_HTMdr_zone(2, Index("Open office"), defaults, tables));
  // Joining the rows into one text checks their order and how often they occur, beside their
  // values.
  std::string labels;
  for (const PageRow &r : rows)
    if (r.label.find("supply & extract") != std::string::npos ||
        r.label == "Demand-controlled ventilation" || r.label == "Heat recovery system")
      labels += r.label + "=" + r.value + "|";
  // Group A: fan power, demand control (code word), recovery; then group C's row.
  EXPECT_EQ(labels, "Specific fan power for mechanical supply & extract [W/(l/s)]=1.6|"
                    "Demand-controlled ventilation=GAS-SENSING|Heat recovery system=Run around "
                    "coil|Demand-controlled ventilation=GAS-SENSING|");
}

TEST_F(PageSections, ZoneLinksItsGeneratorAndKeepsLevelsAndClosingLines) {
  const std::string text = project->Report_HTMdr_zone(2, Index("Open office"), defaults, tables);
  int links = 0;
  for (const PageRow &r : PageRows(text)) {
    // Subtitles are checked too: each row must carry the level that was passed in.
    EXPECT_EQ(r.level, 2) << r.label;
    if (r.link >= 0) {
      ++links;
      EXPECT_EQ(r.label, "HWS Generator");
      // The link's number is the index of the generator in the object store.
      EXPECT_EQ(r.link, Index("Boiler, stored"));
      // The link's text keeps the quotes that the store has around the name.
      EXPECT_EQ(r.value, "\"Boiler, stored\"");
    }
  }
  EXPECT_EQ(links, 1);
  // The section ends by closing its table and leaving an empty line that holds two TABs.
  const std::string closing = "</table>\t\t\n\t\t\n";
  EXPECT_EQ(text.compare(text.size() - closing.size(), closing.size(), closing), 0);
  // The section closes a table but must not open one; opening it is left to the caller.
  EXPECT_EQ(text.find("<table"), std::string::npos);
}

TEST_F(PageSections, MeteringCorrectionKeepsItsLineEndInsideTheCell) {
  // The shown number is 1 minus the keyword's value: 0.95 gives 0.05, and 1 gives 0. The line end
  // is part of the cell's text.
  const struct {
    const char *metering, *shown;
  } cases[] = {{"0.1", "0.9\n"}, {"0.95", "0.05\n"}, {"1", "0\n"}, {"0", "1\n"}};
  const std::string label = "Controls correction for sub-metering and out-of-range alarms";
  for (const bool generated : {false, true}) {
    for (const auto &c : cases) {
      Read();
      if (generated)
        Generated();
      Set("Fan coils", "METERING", c.metering);
      const int system = Index("Fan coils");
      const std::string page = generated
                                   ? project->Report_HTMdr_hvac_not(1, system, defaults, tables)
                                   : project->Report_HTMdr_hvac(1, system, defaults, tables);
      // A missing row can so be told from a row with an empty value.
      std::string shown = "(no row)";
      for (const PageRow &r : PageRows(page))
        if (r.label == label)
          shown = r.value;
      EXPECT_EQ(shown, c.shown) << c.metering << " " << generated;
    }
  }
}

TEST_F(PageSections, GeneratedSystemRowsAsTheReferenceShowsThem) {
  Generated();
  Set("Fan coils", "TYPE", "Central heating using water: radiators");
  // Subtitles go in brackets and values as label=value|, so one comparison covers the grouping,
  // the order and the absence of further rows.
  std::string rows;
  for (const PageRow &r :
       PageRows(project->Report_HTMdr_hvac_not(1, Index("Fan coils"), defaults, tables)))
    rows += r.subtitle ? "[" + r.label + "]" : r.label + "=" + r.value + "|";
  // The line end before the last bar is the one that the metering correction carries inside its
  // cell.
  EXPECT_EQ(rows, "[General]Name=Reference|Type=Reference|[Heating]Heat source=Reference|Fuel "
                  "type=Oil|Heat generating system seasonal efficiency=Defined at zone "
                  "level|System also uses CHP=NO|Variable speed pumping=Reference|[Metering "
                  "Provision]Controls correction for sub-metering and out-of-range "
                  "alarms=0.9\n|");
}

TEST_F(PageSections, TitlesOfThePhotovoltaicWindAndChpSections) {
  const struct {
    std::string text, title;
  } cases[] = {
      {project->Report_HTMdr_pvs(1, Index("South array"), 2, 2, defaults, tables),
       "2/2 PV System\n"},
      {project->Report_HTMdr_wind_generator(1, Index("Mast turbine"), 1, 3, defaults, tables),
       "1/3 Wind Generator\n"},
      {project->Report_HTMdr_chp_generator(1, Index("Engine room CHP"), 1, 1, defaults, tables),
       "1/1 CHP Generator\n"},
  };
  for (const auto &c : cases) {
    // Position 0 means that the section begins with its title. The title row's layout is taken
    // from the title function, so this checks the text and the place, not the markup.
    EXPECT_EQ(c.text.find(project->Report_HTMdr_table_title(1, c.title) + "\n"), 0u) << c.title;
    EXPECT_EQ(Count(c.text, "mso-yfti-irow:0"), 1) << c.title;
  }
}

TEST_F(PageSections, PeakPowerIsTheCalculationsKeyword) {
  Set("South array", "KW-PK", "3.5");
  // Stays empty when the row is missing, which then fails the comparison below.
  std::string shown;
  for (const PageRow &r :
       PageRows(project->Report_HTMdr_pvs(1, Index("South array"), 1, 1, defaults, tables)))
    if (r.label == "Peak power [kWp]")
      shown = r.value;
  EXPECT_EQ(shown, "3.5");
}

TEST_F(PageSections, ValuesReachThePageEscaped) {
  // The outer quotes are part of the stored value, as they are for a text read from an input file.
  Set("Open office", "ACTIVITY-NAME", "\"Lab <B> & store\"");
  Set("Boiler, stored", "FUEL-TYPE", "Oil & <gas>");
  std::string activity, fuel;
  for (const PageRow &r :
       PageRows(project->Report_HTMdr_zone(2, Index("Open office"), defaults, tables)))
    if (r.label == "Activity")
      activity = r.value;
  for (const PageRow &r :
       PageRows(project->Report_HTMdr_dhw_generator(1, Index("Boiler, stored"), defaults, tables)))
    if (r.label == "Fuel type")
      fuel = r.value;
  // The activity's name without the store's quotes.
  EXPECT_EQ(activity, "Lab &lt;B&gt; &amp; store");
  EXPECT_EQ(fuel, "Oil &amp; &lt;gas&gt;");
}

// A keyword the class lacks stops the run where the page's row reads it.
TEST_F(PageSections, MissingKeywordOfAPageRowStopsTheRun) {
  // A reference into the project's own store, so erasing the keyword changes what the section will
  // read.
  BObject &array = project->ruvo.objects[static_cast<std::size_t>(Index("South array"))];
  array.keys.erase(array.keys.find(std::string("KW-PK")));
  // The section runs in a child process. gtest matches the message against standard error, so
  // standard output is sent there first. The exit with 0 makes the test fail if the section
  // returns instead of stopping.
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        project->Report_HTMdr_pvs(1, Index("South array"), 1, 1, defaults, tables);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "\\[South array\\] KW-PK is not a keyword of this object");
}

} // namespace
