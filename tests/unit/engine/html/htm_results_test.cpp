// The HTML results report: the whole report of a fixture against a text
// worked from the layout (tests/fixtures/htm_results/expected_report.py), its
// file names, the chart descriptions as XML, number forms, the link-target
// settings, and the inputs that end the run.
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "files/textfile.h"
#include "platform/clock.h"
#include "project/PROJECT.h"
#include "result_files_support.h"
#include "settings_fixture.h"
#include "test_files.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using result_files_test::Count;
using result_files_test::kInstall;
using result_files_test::Lines;
using result_files_test::ReadFile;
using result_files_test::TestName;
using result_files_test::WorkDir;
using result_files_test::WriteFile;

const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/htm_results/";
constexpr std::time_t kFixedClock = 1767319435; // Fri Jan 02 02:03:55 2026 UTC

// Entities of a parameter value decoded once, as an HTML parser reads it.
std::string DecodeOnce(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto &[entity, c] : {std::pair<const char *, char>{"&lt;", '<'},
                                    {"&gt;", '>'},
                                    {"&quot;", '"'},
                                    {"&amp;", '&'}})
      if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
        out.push_back(c);
        i += std::char_traits<char>::length(entity);
        replaced = true;
        break;
      }
    if (!replaced)
      out.push_back(text[i++]);
  }
  return out;
}

// The chart description held by the XMLData parameter of a chart's text.
std::string ChartXml(const std::string &chart) {
  const std::string open = "<param name=\"XMLData\" value=\"";
  const std::size_t from = chart.find(open);
  const std::size_t to = chart.find("\">", from + open.size());
  if (from == std::string::npos || to == std::string::npos)
    return "no description";
  return DecodeOnce(chart.substr(from + open.size(), to - from - open.size()));
}

// The x:Value data of every series of a decoded description, in order.
std::vector<std::string> SeriesValues(const std::string &xml) {
  std::vector<std::string> values;
  for (std::size_t at = xml.find("<x:Value>"); at != std::string::npos;
       at = xml.find("<x:Value>", at + 1)) {
    const std::size_t data = xml.find("<x:Data>", at) + 8;
    values.push_back(xml.substr(data, xml.find("</x:Data>", data) - data));
  }
  return values;
}

// The contents of the table's value cells, month rows first, seven a row.
std::vector<std::string> TableValues(const std::string &table) {
  const std::vector<std::string> lines = Lines(table);
  std::vector<std::string> values;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find("x:fmla=") != std::string::npos)
      values.push_back(lines[i + 1]);
  return values;
}

class HtmResults : public result_files_test::InstalledLibrariesFixture {
protected:
  void SetUp() override {
    InstalledLibrariesFixture::SetUp();
    WriteFile(input, ReadFile(kFixtures + "office.inp"));
    project.Init(kInstall + "csv/korvalie.csv", input, 1, defaults, tables, activity, unloaded,
                 guide, "NORMAL");
    g = project.generalIndex;
    c = project.complianceIndex;
  }

  std::string Report() const { return input.substr(0, input.size() - 4) + "_output.htm"; }

  void Write(const std::string &name) {
    SetFixedClock(kFixedClock);
    project.HTMResults(name, defaults, tables, other);
    ClearFixedClock();
  }

  PROJECT project, other;
  int g = 0, c = 0;
};

TEST_F(HtmResults, ReportOfTheFixtureAsLaidOut) {
  Write(input);
  const std::string report = ReadFile(Report());
  EXPECT_EQ(report, InsertCR(ReadFile(kFixtures + "office_output.htm")));
  // Every line ends CR LF; the project name's markup characters are escaped.
  EXPECT_EQ(Count(report, "\n"), Count(report, "\r\n"));
  EXPECT_EQ(Count(report, "<A&B>"), 0);
  EXPECT_EQ(Count(report, "&quot;Small office &lt;A&amp;B&gt;&quot;") +
                Count(report, "\"Small office &lt;A&amp;B&gt;\""),
            4);
  // The notice links only to the two pages of the settings.
  EXPECT_EQ(Count(report, "href='chart-components.htm'"), 2);
  EXPECT_EQ(Count(report, "href='browser.htm'"), 2);
  EXPECT_EQ(Count(report, "codebase"), 0);
}

TEST_F(HtmResults, NameLosesItsLastFourCharactersAndAnOldReportIsReplaced) {
  const std::string dir = WorkDir() + TestName() + "/";
  std::filesystem::create_directories(dir);
  const struct {
    const char *name, *report;
  } cases[] = {{"office.inp", "office_output.htm"}, {"abc.x", "a_output.htm"}};
  for (const auto &n : cases) {
    WriteFile(dir + n.report, "an older report that is longer than nothing");
    Write(dir + n.name);
    EXPECT_EQ(ReadFile(dir + n.report).rfind("<html>\r\n\r\n<head>\r\n", 0), 0u) << n.name;
    EXPECT_EQ(ReadFile(dir + n.report).find("older"), std::string::npos) << n.name;
  }
  // A name of four characters leaves the suffix alone, in the current directory.
  char *here = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  Write("x.in");
  EXPECT_EQ(ReadFile("_output.htm").size(), ReadFile("office_output.htm").size());
  ASSERT_EQ(::chdir(here), 0);
  std::free(here);
}

TEST_F(HtmResults, ChartDescriptionsAreXmlWithTheValuesPerSquareMetre) {
  // Area 8 m2: annual values per m2 3.14159265 (heating), 1e6 (cooling),
  // 5e-5 (auxiliary), 1.5 (hot water), 12.5 (lighting), 125 (equipment).
  project.ruvo.ModKey(g, "AREA", "8");
  for (const auto &[keyword, value] :
       {std::pair<const char *, const char *>{"KWH-HEAT", "25.1327412"},
        {"KWH-COOL", "8000000"},
        {"KWH-AUX", "0.0004"},
        {"KWH-DHW", "12"},
        {"KWH-LI", "100"},
        {"KWH-EQUP", "1000"}})
    project.ruvo.ModKey(g, keyword, value);
  const std::string annual = ChartXml(project.Report_HTM_Egraph(defaults, tables));
  const std::string monthly = ChartXml(project.Report_HTM_EMgraph(defaults, tables));

  const std::string dir = WorkDir() + TestName() + "/";
  std::filesystem::create_directories(dir);
  for (const auto &[file, xml] : {std::pair{"annual.xml", annual}, {"monthly.xml", monthly}}) {
    WriteFile(dir + file, xml);
    EXPECT_EQ(std::system(("xmllint --noout '" + dir + file + "'").c_str()), 0) << file;
  }

  // TOTAL first: 3.14159265 + 1e6 + 5e-5 + 12.5 + 1.5 = 1000017.14..., no equipment.
  EXPECT_EQ(SeriesValues(annual),
            std::vector<std::string>{"{1.00002e+006,125,12.5,1.5,5e-005,1e+006,3.14159}"});
  // The fixture's months on 8 m2: heating 1000/8 ..., equipment 1200/8.
  const std::vector<std::string> months = SeriesValues(monthly);
  ASSERT_EQ(months.size(), 6u);
  EXPECT_EQ(months[0], "{125,112.5,100,87.5,62.5,37.5,12.5,12.5,37.5,75,100,125}");
  EXPECT_EQ(months[1], "{0,0,0,12.5,25,50,75,62.5,37.5,12.5,0,0}");
  EXPECT_EQ(months[2], "{18.75,18.75,18.75,18.75,18.75,18.75,18.75,18.75,18.75,18.75,18.75,18.75}");
  EXPECT_EQ(months[3], "{31.25,31.25,31.25,31.25,31.25,31.25,31.25,31.25,31.25,31.25,31.25,31.25}");
  EXPECT_EQ(months[4], "{62.5,56.25,50,43.75,37.5,31.25,31.25,37.5,43.75,50,56.25,62.5}");
  EXPECT_EQ(months[5], "{150,150,150,150,150,150,150,150,150,150,150,150}");
}

TEST_F(HtmResults, NumbersAreRoundedAsEachSectionShowsThem) {
  // Whole building: value kept to hundredths (tenths for RB), then shown.
  const struct {
    int object;
    const char *keyword, *value, *shown;
  } whole[] = {
      {1, "KG-CO2-NOT", "24.9", "    <p class=\"MsoNormal\">0.3<span"},   // 0.249 -> 0.25 -> 0.3
      {1, "RB", "0.87", "&nbsp;</span>0.9</td>"},                         // 0.9 -> 0.9
      {1, "IF", "0.875", "&nbsp;</span>0.88</td>"},                       // 87.5 -> 88
      {0, "KG-CO2", "314.159265", "    <p class=\"MsoNormal\">3.1<span"}, // 3.14 -> 3.1
      {1, "KG-CO2-TARGET", "4", "    <p class=\"MsoNormal\">0<span"},     // 0.04 -> 0
  };
  for (const auto &w : whole) {
    project.ruvo.ModKey(w.object == 0 ? g : c, w.keyword, w.value);
    EXPECT_EQ(Count(project.Report_HTM_Ewhole(defaults, tables), w.shown), 1) << w.keyword;
  }

  // Table: one decimal after the division; the year adds the divided months.
  project.ruvo.ModKey(g, "KWH-HEAT-M", "{ 314.159265, 700, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  project.ruvo.ModKey(g, "KWH-HEAT", "0");
  const std::vector<std::string> cells = TableValues(project.Report_HTM_Etable(defaults, tables));
  ASSERT_EQ(cells.size(), 13u * 7u);
  const struct {
    std::size_t cell;
    const char *line;
  } table[] = {
      {0 * 7 + 0, "    <span lang=\"EN-GB\">3.1</span></td>"},  // 3.14159265
      {1 * 7 + 0, "    <span lang=\"EN-GB\">7</span></td>"},    // 7.0
      {2 * 7 + 0, "    <span lang=\"EN-GB\">0</span></td>"},    // 0.04
      {0 * 7 + 5, "    <span lang=\"EN-GB\">12**</span></td>"}, // equipment
      {0 * 7 + 6, "    <span lang=\"EN-GB\">12.1</span></td>"}, // 3.14159265 + 0 + 1.5 + 5 + 2.5
      {12 * 7 + 0, "    10.2</td>"},                            // 3.14159265 + 7 + 0.04
      {12 * 7 + 5, "    144**</td>"},                           // 12 x 12, in no total
      {12 * 7 + 6, "    125.2</td>"},                           // 186 - 71 + 10.18159265
  };
  for (const auto &t : table)
    EXPECT_EQ(cells[t.cell], t.line) << "cell " << t.cell;
  // The chart keeps six digits of the same month.
  EXPECT_EQ(Count(project.Report_HTM_EMgraph(defaults, tables), "{3.14159,7,0.04,0,"), 1);

  project.ruvo.ModKey(g, "AREA", "1000000");
  EXPECT_EQ(Count(project.Report_HTM_bdetails(defaults, tables), "</span>1e+006 m<sup>2</p>\n"), 1);
}

TEST_F(HtmResults, AnAreaOfZeroStopsAtTheFirstDivision) {
  project.ruvo.ModKey(g, "AREA", "0");
  std::filesystem::remove(Report()); // a report of an earlier run would stay
  const char *message = "\\[Office\\] AREA attempt of division by 0";
  const auto consoleOnStderr = [] { ::dup2(STDERR_FILENO, STDOUT_FILENO); };
  EXPECT_EXIT((consoleOnStderr(), Write(input)), ::testing::ExitedWithCode(1), message);
  // The report stops before the whole-building table: no infinite value is
  // written, and the cut report takes no file name.
  EXPECT_FALSE(std::filesystem::exists(Report()));
  // Each chart and the table stop the same way on their own.
  EXPECT_EXIT((consoleOnStderr(), project.Report_HTM_Egraph(defaults, tables)),
              ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT((consoleOnStderr(), project.Report_HTM_EMgraph(defaults, tables)),
              ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT((consoleOnStderr(), project.Report_HTM_Etable(defaults, tables)),
              ::testing::ExitedWithCode(1), message);
}

TEST_F(HtmResults, AMonthlyListOfFewerThanTwelveValuesStops) {
  project.ruvo.ModKey(g, "KWH-LI-M", "{ 1, 2, 3 }");
  const char *message = "\\[Office\\] KWH-LI-M has not 11 values in the list";
  const auto consoleOnStderr = [] { ::dup2(STDERR_FILENO, STDOUT_FILENO); };
  EXPECT_EXIT((consoleOnStderr(), project.Report_HTM_EMgraph(defaults, tables)),
              ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT((consoleOnStderr(), project.Report_HTM_Etable(defaults, tables)),
              ::testing::ExitedWithCode(1), message);
}

TEST_F(HtmResults, AReportThatCannotBeCreatedOrWrittenEndsTheRun) {
  EXPECT_EXIT(Write(WorkDir() + "no such directory/office.inp"), ::testing::ExitedWithCode(1),
              "^ERROR: .*no such directory/office_output\\.htm: No such file or directory\n"
              "Could not open file .*no such directory/office_output\\.htm\n$");
  // A full device takes the file but none of its bytes.
  const std::string full = WorkDir() + TestName() + "_full.inp";
  const std::string report = full.substr(0, full.size() - 4) + "_output.htm";
  if (!test_files::MakeFullDevice(report))
    GTEST_SKIP() << "no device can be made here";
  EXPECT_EXIT(Write(full), ::testing::ExitedWithCode(1),
              "Could not write file .*_full_output\\.htm");
  ::unlink(report.c_str());
}

TEST(HtmResultsSettings, LinkTargetsAreRelativePageNames) {
  UseDevSettings();
  EXPECT_EQ(HtmComponentsInstallerPage(), "chart-components.htm");
  EXPECT_EQ(HtmBrowserPage(), "browser.htm");

  const struct {
    std::string value;
    bool accepted;
  } cases[] = {
      {"browser.htm", true},
      {"help/ie-6_0.htm", true},
      {std::string(200, 'a'), true},
      {std::string(201, 'a'), false},
      {"", false},
      {"\\\\server\\share\\ieinst.exe", false},
      {"//server/share/ieinst.exe", false},
      {"/var/www/ie.htm", false},
      {"http://example.com/ie", false},
      {"file:///c:/owc10.exe", false},
      {"../up.htm", false},
      {"help/../../up.htm", false},
      {".hidden.htm", false},
      {"a'onclick='x.htm", false},
      {"page.htm?x=1&y=2", false},
      {"two words.htm", false},
  };
  for (const auto &t : cases) {
    SettingValues values = FixtureSettingValues();
    values["HTM-BROWSER-PAGE"] = t.value;
    SettingValues read;
    std::string problem;
    EXPECT_EQ(ReadSettingsText(SettingsFileText(values), read, problem), t.accepted) << t.value;
    if (!t.accepted) {
      EXPECT_NE(problem.find("HTM-BROWSER-PAGE"), std::string::npos) << problem;
    }
  }
}

} // namespace
