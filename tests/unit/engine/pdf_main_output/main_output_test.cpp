// The main calculation output of a building whose GENERAL totals the test
// sets, read back with qpdf and pdftotext. Expected chart numbers and pie
// labels are worked by hand from the totals below.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "envelope_test_support.h"
#include "pdf_tools.h"
#include "platform/clock.h"
#include "text_search.h"

namespace {

using text_search::Count;
using text_search::Has;

using envelope_test::Installed;
using envelope_test::Twelve;
using pdf_tools::Quoted;
using pdf_tools::RunTool;
using project_test::Object;

// The text holds the line, whole.
bool HasLine(const std::string &text, const std::string &line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The line of the text that holds the part; empty when none does.
std::string LineWith(const std::string &text, const std::string &part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos)
    return std::string();
  const std::size_t begin = text.rfind('\n', at);
  const std::size_t end = text.find('\n', at);
  const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Fri Jan 02 02:03:55 2026 in UTC (the tests run with TZ=UTC).
constexpr std::time_t kFixedClock = 1767319435;

class MainOutputTest : public envelope_test::EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    // The sample definitions with a 25th building type, which has no text.
    std::string csv = project_test::ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
    const std::string last = "W,3,24,RESIDENTIAL-POST-PRIMARY-SCHOOLS,\n";
    const std::size_t at = csv.find(last);
    ASSERT_NE(at, std::string::npos);
    csv.insert(at + last.size(), "W,3,25,UNLISTED-TYPE,\n");
    definitions = TestFile(".csv");
    project_test::WriteFile(definitions, csv);
    ZULD5::flibprotect(definitions.c_str(), SealSalt());
    SetFixedClock(kFixedClock);
  }
  void TearDown() override { ClearFixedClock(); }

  // The building: 200 m2 and the totals below, set as the calculation
  // writes them; the comparison building's demands per m2 in `comparison`.
  void Building(const std::string &general = std::string()) {
    owned = std::make_unique<PROJECT>();
    PROJECT &project = *owned;
    Build(project,
          Object("Project", "GENERAL",
                 "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" + general) +
              Object("Checks", "COMPLIANCE", "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n"));
    g = project.generalIndex;
    const struct {
      const char *keyword;
      std::string value;
    } values[] = {
        {"AREA", "200"},
        // Per m2: 40, 10, 5, 15, 10 and equipment 30.
        {"KWH-HEAT", "8000"},
        {"KWH-COOL", "2000"},
        {"KWH-AUX", "1000"},
        {"KWH-DHW", "3000"},
        {"KWH-LI", "2000"},
        {"KWH-EQUP", "6000"},
        // Per m2 each month: heating 2, the others 0.5.
        {"KWH-HEAT-M", Twelve(400)},
        {"KWH-COOL-M", Twelve(100)},
        {"KWH-AUX-M", Twelve(100)},
        {"KWH-DHW-M", Twelve(100)},
        {"KWH-LI-M", Twelve(100)},
        {"KWH-EQUP-M", Twelve(100)},
        // Per m2: electricity 15, the fuels 5 + 3.
        {"KG-CO2-SUPELEC", "3000"},
        {"KG-CO2-NATGAS", "1000"},
        {"KG-CO2-OIL", "600"},
        {"KG-CO2-DISP", "-80"},
        // Per m2 each month: heating 5, cooling 1.
        {"KWH-HEAT-DEMAND-M", Twelve(1000)},
        {"KWH-COOL-DEMAND-M", Twelve(200)},
    };
    for (const auto &v : values)
      project.ruvo.ModKey(g, v.keyword, v.value);
    comparison.series0.assign(12, 6);
    comparison.series1.assign(12, 0.5);
  }

  void Set(const std::string &keyword, const std::string &value) {
    owned->ruvo.ModKey(g, keyword, value);
  }

  // Writes the report and reads its pages' text.
  void Report() {
    input = TestFile(".inp");
    pdf = TestFile("_korval.pdf");
    std::remove(pdf.c_str());
    owned->PDF_Report(input, comparison);
    ASSERT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
    page1 = RunTool("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -").output;
    page2 = RunTool("pdftotext -f 2 -l 2 " + Quoted(pdf) + " -").output;
    content1 = pdf_tools::ContentText(pdf, 1);
  }

  std::unique_ptr<PROJECT> owned;
  DATA comparison;
  int g = 0;
  std::string input, pdf, page1, page2, content1;
};

TEST_F(MainOutputTest, TwoPagesOfTextsAndCharts) {
  Building("   P-NAME = \"Twelve chars\"\n   RENEWABLE-MAIN = OTHER\n");
  const DATA before = comparison;
  Report();
  EXPECT_EQ(comparison.series0, before.series0);
  EXPECT_EQ(comparison.series1, before.series1);
  EXPECT_TRUE(Has(RunTool("pdfinfo " + Quoted(pdf)).output, "Pages:           2\n"));

  for (const char *line :
       {"KORVALIE Main Calculation Output Document",
        "Fri Jan 02 02:03:55 2026",
        "v5.6.a.0",
        "Building Energy Performance and CO2 emissions",
        "Annual Energy Consumption",
        "Building name",
        "Twelve chars",
        "Building type:",
        "Offices and Workshop businesses",
        "(Pie chart excluding Equipment end-use)",
        "(Pie chart including Equipment end-use)",
        "(*) Although energy consumption by equipment is shown in the graphs",
        "for information, this end-use has not been included in the total results",
        "of the building or the calculation of the ratings.",
        "a building design tool.",
        "Equipment*",
        "kWh/m2",
        "kgCO2/m2",
        "Building area is 200 m2",
        "-0 kgCO2/m2 displaced by the use of renewable sources.",
        "Page 1 of 2"})
    EXPECT_TRUE(Has(page1, line)) << line << "\n" << page1;
  // The red sentence goes on the paragraph's last line.
  EXPECT_TRUE(Has(LineWith(page1, "design process,"), "KORVALIE is not intended as")) << page1;
  // The note on its own line.
  EXPECT_EQ(LineWith(page1, "Displacement of CO2").rfind("Displacement of CO2", 0), 0u) << page1;
  // Annual chart: total 80, M 80. Monthly chart: largest month 4.5, M 4.5.
  // CO2: 15 and 8, M 16.
  for (const char *number :
       {"70", "60", "50", "40", "30", "20", "4.5", "2.7", "1.8", "0.9", "16", "12"})
    EXPECT_TRUE(HasLine(page1, number)) << number;
  // With equipment (110 per m2): 40, 10, 5, 15, 10, 30 of 110. Without (T 80,
  // equipment 0.08): 40, 10, 5, 15, 10 of 80.08.
  for (const char *label : {"H 36%", "C 9%", "A 5%", "HW 14%", "L 9%", "E 27%", "H 50%", "C 12%",
                            "A 6%", "HW 19%", "L 12%"})
    EXPECT_TRUE(Has(page1, label)) << label;
  EXPECT_EQ(Count(page1, "%"), 11u);

  for (const char *line :
       {"Annual Heating Demand", "Annual Cooling Demand", "Reference", "Actual", "Page 2 of 2"})
    EXPECT_TRUE(Has(page2, line)) << line;
  // Heating months: 5 and 6, M 6; cooling months 1 and 0.5, M 1. Annual heat:
  // 72 and 60, M 72; annual cool: 6 and 12, M 12.
  for (const char *number :
       {"4.8", "2.4", "1.2", "0.8", "0.6", "0.4", "0.2", "72", "54", "36", "18", "9", "3"})
    EXPECT_TRUE(HasLine(page2, number)) << number;
}

// The red sentence starts where the justified paragraph ended: right after the
// blank that ends "design process, ".
TEST_F(MainOutputTest, RedSentenceContinuesTheParagraph) {
  Building("   P-NAME = \"Twelve chars\"\n");
  Report();
  const std::string boxes = RunTool("pdftotext -bbox -f 1 -l 1 " + Quoted(pdf) + " -").output;
  struct Word {
    std::string text;
    double xMin, xMax, yMax;
  };
  std::vector<Word> words;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos;
       at = boxes.find("<word ", at + 1)) {
    double xMin, yMin, xMax, yMax;
    char word[64];
    if (std::sscanf(boxes.c_str() + at,
                    "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%63[^<]", &xMin,
                    &yMin, &xMax, &yMax, word) == 5)
      words.push_back({word, xMin, xMax, yMax});
  }
  double processEnd = 0, processY = 0, redStart = 0;
  for (const Word &w : words)
    if (w.text == "process,") {
      processEnd = w.xMax;
      processY = w.yMax;
    }
  for (const Word &w : words)
    if (w.text == "KORVALIE" && std::fabs(w.yMax - processY) < 0.5 && w.xMin > processEnd)
      redStart = w.xMin;
  // A blank of Helvetica at 10 points is 2.78 points wide.
  ASSERT_GT(processY, 0) << boxes;
  EXPECT_NEAR(redStart - processEnd, 2.78, 0.05) << boxes;
}

TEST_F(MainOutputTest, EdgeCases) {
  const std::string thirtyFive = "abcdefghijklmnopqrstuvwxyz012345678";
  const struct {
    const char *label;
    std::string general;
    std::vector<std::pair<const char *, std::string>> set;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
    std::size_t percentLabels;
    std::size_t plotGreys; // plots of page 1 (3) and grey discs
  } cases[] = {
      {"35-character name, type 25",
       "   P-NAME = \"" + thirtyFive + "\"\n",
       {{"B-TYPE", "UNLISTED-TYPE"}},
       {thirtyFive.substr(0, 30), "Building type:"},
       {thirtyFive, "Offices and Workshop businesses", "Displacement"},
       11,
       3},
      {"all end uses 0: no pies",
       "",
       {{"KWH-HEAT", "0"},
        {"KWH-COOL", "0"},
        {"KWH-AUX", "0"},
        {"KWH-DHW", "0"},
        {"KWH-LI", "0"},
        {"KWH-EQUP", "0"}},
       {"(Pie chart excluding Equipment end-use)", "(Pie chart including Equipment end-use)"},
       {},
       0,
       3},
      {"only equipment: the pie with equipment alone",
       "",
       {{"KWH-HEAT", "0"},
        {"KWH-COOL", "-5"},
        {"KWH-AUX", "0"},
        {"KWH-DHW", "0"},
        {"KWH-LI", "0"},
        {"KWH-EQUP", "6000"}},
       {"E 100%"},
       {},
       1,
       3},
      {"other renewables id 1: no note, absent name",
       "   RENEWABLE-MAIN = NONE\n",
       {{"KG-CO2-DISP", "2500"}},
       {"13 kgCO2/m2 displaced by the use of renewable sources."},
       {"Displacement"},
       11,
       3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    Building(c.general);
    for (const auto &kv : c.set)
      Set(kv.first, kv.second);
    Report();
    for (const std::string &s : c.shown)
      EXPECT_TRUE(Has(page1, s)) << s << "\n" << page1;
    for (const std::string &s : c.absent)
      EXPECT_FALSE(Has(page1, s)) << s;
    EXPECT_EQ(Count(page1, "%"), c.percentLabels);
    EXPECT_EQ(Count(content1, "0.9 0.9 0.9 rg"), c.plotGreys);
  }
}

// Small slices at the top of both pies: per m2 heating 80, cooling and
// auxiliary 5, hot water and lighting 2, equipment 0.1. Their labels, moved
// apart, would climb over the captions above the pies (the lighting label
// to about 421 points against the caption's foot at 416.9); no word of the
// page meets a caption's line.
TEST_F(MainOutputTest, PieLabelsKeepOffTheCaptions) {
  Building();
  for (const auto &kv : std::vector<std::pair<const char *, const char *>>{{"KWH-HEAT", "16000"},
                                                                           {"KWH-COOL", "1000"},
                                                                           {"KWH-AUX", "1000"},
                                                                           {"KWH-DHW", "400"},
                                                                           {"KWH-LI", "400"},
                                                                           {"KWH-EQUP", "20"}})
    Set(kv.first, kv.second);
  Report();
  const std::vector<pdf_tools::WordBox> words = pdf_tools::Words(pdf, 1);
  for (const char *which : {"including", "excluding"}) {
    SCOPED_TRACE(which);
    // The caption's line: the words on the baseline of its third word.
    const pdf_tools::WordBox *third = nullptr;
    for (const pdf_tools::WordBox &w : words)
      if (w.text == which)
        third = &w;
    ASSERT_NE(third, nullptr);
    pdf_tools::WordBox line = *third;
    std::size_t captionWords = 0;
    for (const pdf_tools::WordBox &w : words)
      if (std::fabs(w.yMax - third->yMax) < 0.01 && w.xMin < 200) {
        line.xMin = std::min(line.xMin, w.xMin);
        line.xMax = std::max(line.xMax, w.xMax);
        ++captionWords;
      }
    EXPECT_EQ(captionWords, 5u) << "(Pie chart ... Equipment end-use)";
    for (const pdf_tools::WordBox &w : words) {
      if (std::fabs(w.yMax - third->yMax) >= 0.01) {
        EXPECT_FALSE(pdf_tools::Overlap(w, line)) << w.text << " meets the caption";
      }
    }
  }
  for (const char *label : {"L 2%", "HW 2%", "A 5%", "C 5%"})
    EXPECT_EQ(Count(page1, label), 2u) << label;
}

void ReportWithConsoleOnStderr(PROJECT &project, const std::string &input, DATA &comparison) {
  project_test::ConsoleOnStderr();
  project.PDF_Report(input, comparison);
}

TEST_F(MainOutputTest, AreaZeroStopsBeforeAnythingIsDrawn) {
  Building();
  Set("AREA", "0");
  input = TestFile(".inp");
  pdf = TestFile("_korval.pdf");
  std::remove(pdf.c_str());
  EXPECT_EXIT(ReportWithConsoleOnStderr(*owned, input, comparison), testing::ExitedWithCode(1),
              "KWH-HEAT-M attempt of division by 0");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
