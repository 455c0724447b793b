// The supplementary recommendations report of a fixture, read back with
// qpdf, pdfinfo and pdftotext; the rating object's report keywords; a file
// that cannot be written.
#include "qorgen_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "adv_fixture.h"
#include "common/runlog.h"
#include "library/settings.h"
#include "pdf_owner_check.h"
#include "text_checks.h"
#include "unit/pdf_content.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;
using pdf_tools::Quoted;
using pdf_tools::RunTool;

namespace {

const char *const kCategories[] = {"HEATING",    "COOLING",     "HOT-WATER", "LIGHTING",
                                   "RENEWABLES", "OVERHEATING", "ENVELOPE",  "FUEL-SWITCHING",
                                   "AUXILIARY",  "OTHER"};

const char *const kNote1 = "(If hot water is provided by the HVAC system, then the % of CO2 "
                           "emissions includes hot water provision)";
const char *const kNote2 = "(If hot water is provided by the HVAC system, then hot water "
                           "provision is included in the % of CO2 emissions due to HEATING)";

// The engine's whole-building figures with the six shares given.
std::string Performance(const std::string &heat, const std::string &dhw, const std::string &chp) {
  return "\"Performance\" = REC-PROJECT\n  HEAT-PERCENT-CO2 = " + heat +
         "\n  COOL-PERCENT-CO2 = 20\n  DHW-PERCENT-CO2 = " + dhw +
         "\n  LIGHT-PERCENT-CO2 = 12\n  AUX-PERCENT-CO2 = 3.04\n  CHP-PERCENT-CO2 = " + chp +
         "\n  PERF-HEAT-SYSTEM-ENERGY = POOR\n  PERF-HEAT-CO2 = FAIR\n"
         "  PERF-LIGHT-SYSTEM-CO2 = GOOD\n  ..\n";
}

// Four recommendations: an excluded one of the assessor's own under
// HEATING, one of the library under LIGHTING, one on a system under HEATING
// after it, and an own one under ENVELOPE whose text has no quotes.
std::string Recommendations() {
  const std::string rec = "\" = RECOMMENDATION\n";
  return "\"Own" + rec +
         "  CATEGORY = HEATING\n  CODE = USER\n  REC-SOURCE = USER-OUT\n"
         "  REC-TEXT = \"Fit timers now\"\n  REC-COMMENT = \"Check weekly\"\n"
         "  ENERGY-IMPACT = HIGH\n  CO2-IMPACT = MEDIUM\n  CO2-SAVE-POUND = FAIR\n  ..\n"
         "\"Library" +
         rec +
         "  CATEGORY = LIGHTING\n  CODE = EPC-R2\n  REC-SOURCE = USER-IN\n"
         "  REC-COMMENT = No quotes\n  ..\n"
         "\"System" +
         rec +
         "  CATEGORY = HEATING\n  CODE = EPC-R1\n  REC-SOURCE = CALC-IN\n"
         "  REF-OBJECT-TYPE = HVAC-SYSTEM\n  REF-OBJECT = \"Radiators\"\n  ..\n"
         "\"Unquoted" +
         rec + "  CATEGORY = ENVELOPE\n  CODE = USER\n  REC-TEXT = Seal the loft hatch\n  ..\n";
}

struct Report {
  std::string dir, input, pdf;
  PROJECT project;
};

// Loads the fixture and writes its report as the driver does without a
// report reference number.
void Write(Report &r, const std::string &objects, const std::string &general = "") {
  r.dir = WorkDir();
  SetFileLog(r.dir + "QORgen.log");
  Fixture f;
  f.performance = false;
  f.objectsAfter = objects;
  f.generalMore += general;
  r.input = WriteFixture(r.dir, FixtureText(f));
  r.pdf = r.dir + "case_qor[sadv].pdf";
  Load(r.project, r.input);
  r.project.PDF_SADV_Report(r.input);
}

std::string RawText(const std::string &pdf) {
  return RunTool("pdftotext -raw " + Quoted(pdf) + " -").output;
}

int Pages(const std::string &pdf) {
  const std::string info = RunTool("pdfinfo " + Quoted(pdf)).output;
  std::smatch m;
  if (!std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)\n")))
    return 0;
  return std::stoi(m[1]);
}

// Every text the content streams show, page after page.
std::vector<std::string> ShownTexts(const std::string &pdf) {
  std::vector<std::string> shown;
  for (int n = 1, pages = Pages(pdf); n <= pages; ++n)
    for (const pdf_content::Text &t : pdf_content::Parse(pdf_tools::ContentText(pdf, n)).texts)
      shown.push_back(t.text);
  return shown;
}

bool Shows(const std::vector<std::string> &shown, const std::string &text) {
  for (const std::string &s : shown)
    if (s == text)
      return true;
  return false;
}

// The document checks every run shares: sound, encrypted, its information,
// the ten headings in order and "Page n of N" on each of its N pages.
void ExpectDocument(const std::string &pdf) {
  ASSERT_TRUE(std::filesystem::is_regular_file(pdf)) << pdf;
  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string enc = RunTool("qpdf --show-encryption " + Quoted(pdf)).output;
  EXPECT_TRUE(Has(enc, "R = 3\n") && Has(enc, "P = 4\n")) << enc;
  EXPECT_TRUE(
      Has(EncryptionWithPassword(pdf, PdfOwnerPassword()), "Supplied password is owner password"));
  const std::string info = RunTool("pdfinfo " + Quoted(pdf)).output;
  for (const char *line :
       {"Title:           Building Advisory Report.\n", "Subject:         \"012345\"\n",
        "Author:          MORVANE\n", "Creator:         QORgen v5.6.a.0\n",
        "Keywords:        Advisory Report Energy Performance Certificate\n"})
    EXPECT_TRUE(Has(info, line)) << line << info;

  const std::string text = RawText(pdf);
  std::size_t at = 0;
  for (const char *c : kCategories) {
    const std::size_t found = text.find(std::string("Recommendations for ") + c + "\n", at);
    ASSERT_NE(found, std::string::npos) << c << " after " << at;
    at = found + 1;
  }
  const int pages = Pages(pdf);
  ASSERT_GE(pages, 1);
  for (int n = 1; n <= pages; ++n) {
    const std::string page = RunTool("pdftotext -raw -f " + std::to_string(n) + " -l " +
                                     std::to_string(n) + " " + Quoted(pdf) + " -")
                                 .output;
    EXPECT_TRUE(Has(page, "Page " + std::to_string(n) + " of " + std::to_string(pages)))
        << n << page;
    const std::string content = pdf_tools::ContentText(pdf, n);
    EXPECT_TRUE(Has(content, "(ONLY   FOR) Tj") && Has(content, "(ILLUSTRATION) Tj")) << n;
  }
}

} // namespace

// Shares 45.25, 0 and 12.34: the rounded share lines, both notes and the
// CHP line; the boxes under their categories in input order.
TEST(SadvReport, FixtureDocument) {
  Report r;
  Write(r, Performance("45.25", "0", "12.34") + Recommendations(),
        "  P-NAME = \"" + std::string(40, 'N') + "\"\n");
  ExpectDocument(r.pdf);

  const std::string text = RawText(r.pdf);
  for (const char *line :
       {"Supplementary Report",
        "Not for Official Submission",
        "Key to colour codes used in this report",
        "Included by the calculation",
        "Included by the user",
        "Excluded by the user",
        "Building type:",
        "This report lists recommendations for energy-efficiency improvements to the building.",
        "HEATING accounts for 45.3% of the CO2 emissions",
        "COOLING accounts for 20% of the CO2 emissions",
        "HOT-WATER accounts for 0% of the CO2 emissions",
        "LIGHTING accounts for 12% of the CO2 emissions",
        "AUXILIARY accounts for 3% of the CO2 emissions",
        "The overall energy performance of HEATING provision is POOR",
        "The average CO2 efficiency of HEATING provision is FAIR",
        "The overall CO2 performance of LIGHTING provision is GOOD",
        "The average energy efficiency of HOT-WATER provision is NOT APPLICABLE",
        "There are no recommendations for COOLING",
        "There are no recommendations for OVERHEATING",
        "There are no recommendations for OTHER",
        kNote1,
        kNote2})
    EXPECT_TRUE(Has(text, line)) << line;
  for (const char *category : {"HEATING", "LIGHTING", "ENVELOPE"})
    EXPECT_FALSE(Has(text, std::string("There are no recommendations for ") + category));

  const std::vector<std::string> shown = ShownTexts(r.pdf);
  EXPECT_TRUE(Shows(shown, " CHP plant accounts for 12.3% of the CO2 emissions"));
  EXPECT_TRUE(Shows(shown, std::string(30, 'N'))) << "the name cut to 30 characters";
  EXPECT_TRUE(Shows(shown, "Offices and Workshop businesses"));

  // Under HEATING the excluded own one, then the system's; then LIGHTING's.
  const std::size_t heating = text.find("Recommendations for HEATING");
  const std::size_t excluded = text.find("This recommendation was excluded by the assessor.");
  const std::size_t own = text.find("Fit timers now");
  const std::size_t system = text.find("Sample recommendation 1: see the advisory report");
  const std::size_t cooling = text.find("Recommendations for COOLING");
  const std::size_t library = text.find("Sample recommendation 2: see the advisory report");
  const std::size_t lighting = text.find("Recommendations for LIGHTING");
  ASSERT_NE(excluded, std::string::npos);
  EXPECT_TRUE(heating < excluded && excluded < own && own < system && system < cooling) << text;
  EXPECT_TRUE(lighting < library) << text;
  EXPECT_EQ(text.find("This recommendation was excluded", excluded + 1), std::string::npos);
  EXPECT_TRUE(Shows(shown, "Comments: Check weekly"));
  EXPECT_TRUE(Shows(shown, "Comments: No quotes")) << "a comment without quotes keeps its ends";
  EXPECT_TRUE(Shows(shown, "Seal the loft hatch")) << "so does a text";
  EXPECT_TRUE(Shows(shown, "\"Radiators\"")) << "REF-OBJECT as stored";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("Whole building")), 3);
  EXPECT_TRUE(Shows(shown, "USER") && Shows(shown, "EPC-R1") && Shows(shown, "EPC-R2"));
}

// Shares 50, 0.04 and 0: 50%, 0% without either note, no CHP line.
TEST(SadvReport, SharesWithoutNotes) {
  Report r;
  Write(r, Performance("50", "0.04", "0"));
  ExpectDocument(r.pdf);
  const std::string text = RawText(r.pdf);
  EXPECT_TRUE(Has(text, "HEATING accounts for 50% of the CO2 emissions"));
  EXPECT_TRUE(Has(text, "HOT-WATER accounts for 0% of the CO2 emissions"));
  EXPECT_FALSE(Has(text, "If hot water is provided"));
  EXPECT_FALSE(Has(text, "CHP plant"));
  for (const char *c : kCategories)
    EXPECT_TRUE(Has(text, std::string("There are no recommendations for ") + c + "\n")) << c;
}

// The advisory report's fixture: its recommendations all fall under OTHER
// (the category's default) and run over several pages; the rating object's
// three keywords.
TEST(SadvReport, AdvisoryFixture) {
  Report r;
  Write(r, "\"Performance\" = REC-PROJECT\n  ..\n" + AdvFixtureRecommendations());
  ExpectDocument(r.pdf);
  EXPECT_GT(Pages(r.pdf), 2);
  const std::string text = RawText(r.pdf);
  EXPECT_TRUE(Has(text, "There are no recommendations for HEATING"));
  EXPECT_FALSE(Has(text, "There are no recommendations for OTHER"));
  EXPECT_TRUE(Has(text, "Fit timers now"));
  // CODE USER shows REC-TEXT, any other code its row of "sRec" (EPC-R5 is row 6).
  EXPECT_TRUE(Has(text, "not read"));
  EXPECT_FALSE(Has(text, "Recommendation added by the energy assessor"));
  EXPECT_TRUE(Has(text, "Sample recommendation 5: see the advisory report"));

  const RUVO &store = r.project.store;
  EXPECT_TRUE(store.errors.errors.empty()) << "the three keywords are declared for QOR";
  const int q = r.project.qors.front().object_index;
  EXPECT_EQ(store.Vtext(q, "REC-REP-TITLE"), "Building Advisory Report");
  EXPECT_EQ(store.Vtext(q, "REC-REP-REFERENCE"), "Insert Unique Reference here");
  EXPECT_TRUE(std::regex_match(
      store.Vtext(q, "REC-REP-DATE"),
      std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n")))
      << store.Vtext(q, "REC-REP-DATE");
}

// A building name without quotes is shown whole; with 29 characters between
// its quotes, all 29.
TEST(SadvReport, BuildingNames) {
  struct Case {
    std::string stored, shown;
  } cases[] = {
      {"\"" + std::string(29, 'M') + "\"", std::string(29, 'M')},
      {"Office", "Office"},
  };
  for (const Case &c : cases) {
    Report r;
    Write(r, "\"Performance\" = REC-PROJECT\n  ..\n", "  P-NAME = " + c.stored + "\n");
    EXPECT_TRUE(Shows(ShownTexts(r.pdf), c.shown)) << c.stored;
  }
}

// A directory where the file goes: the library's error line, then the
// program's own message naming the file, on the console and in the log, and
// exit code 1 with nothing written after it; the directory stays.
TEST(SadvReport, DirectoryAtTheOutputPathEndsTheRun) {
  const std::string dir = WorkDir();
  const std::string log = dir + "QORgen.log";
  std::filesystem::remove(log);
  SetFileLog(log);
  // By the reports the run has written its log.
  WriteLog();
  Fixture f;
  const std::string input = WriteFixture(dir, FixtureText(f));
  const std::string pdf = dir + "case_qor[sadv].pdf";
  std::filesystem::create_directories(pdf);
  PROJECT project;
  Load(project, input);
  const std::string message = "ERROR: The supplementary report " + pdf + " could not be written";
  EXPECT_EXIT(project.PDF_SADV_Report(input), testing::ExitedWithCode(1), "");
  std::ifstream in(log, std::ios::binary);
  std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("\r\n" + message + "\r\n"), std::string::npos) << logged;
  EXPECT_TRUE(std::filesystem::is_directory(pdf));
}
