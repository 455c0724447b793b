// The supplementary report's category of every recommendation category word
// of the certificate program's definitions, each recommendation of a fixture
// in exactly one category box, and a word that maps to none.
#include "qorgen_fixture.h"

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "definitions/definitions.h"
#include "pdf_supplementary/sadv_category.h"
#include "text_checks.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;
using pdf_tools::Quoted;
using pdf_tools::RunTool;

namespace {

// The report's ten headings in their order.
const std::vector<std::string> kHeadings = {
    "HEATING",     "COOLING",  "HOT-WATER",      "LIGHTING",  "RENEWABLES",
    "OVERHEATING", "ENVELOPE", "FUEL-SWITCHING", "AUXILIARY", "OTHER"};

// Where each word belongs: the ten names themselves, the engine's hot water
// under HOT-WATER and its ventilation (fan energy) under AUXILIARY.
const std::map<std::string, std::string> kExpected = {
    {"HEATING", "HEATING"},       {"COOLING", "COOLING"},
    {"HOT-WATER", "HOT-WATER"},   {"LIGHTING", "LIGHTING"},
    {"RENEWABLES", "RENEWABLES"}, {"OVERHEATING", "OVERHEATING"},
    {"ENVELOPE", "ENVELOPE"},     {"FUEL-SWITCHING", "FUEL-SWITCHING"},
    {"AUXILIARY", "AUXILIARY"},   {"OTHER", "OTHER"},
    {"DHW", "HOT-WATER"},         {"VENTILATION", "AUXILIARY"},
};

std::vector<Objeto> Classes(const std::string &file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  return classes;
}

// The code words of a keyword of a class, in file order.
std::vector<std::string> CodeWords(const std::vector<Objeto> &classes, const std::string &cls,
                                   const std::string &keyword) {
  std::vector<std::string> words;
  for (const Objeto &c : classes)
    if (c.name == cls)
      for (const Propiedad &k : c.props)
        if (k.name == keyword)
          for (const Codigo &code : k.codes)
            words.push_back(code.name);
  return words;
}

std::vector<std::string> CertificateWords() {
  return CodeWords(Classes(Install() + "csv/QORgen.csv"), "RECOMMENDATION", "CATEGORY");
}

std::string Box(const std::string &word, int n) {
  return "\"R" + std::to_string(n) + "\" = RECOMMENDATION\n  CATEGORY = " + word +
         "\n  CODE = USER\n  REC-TEXT = \"Measure " + std::to_string(n) + " for " + word +
         "\"\n  ..\n";
}

std::string Report(const std::string &objects, const std::string &dir) {
  SetFileLog(dir + "QORgen.log");
  Fixture f;
  f.objectsAfter = objects;
  const std::string input = WriteFixture(dir, FixtureText(f));
  PROJECT project;
  Load(project, input);
  EXPECT_TRUE(project.store.errors.errors.empty()) << "the fixture reads without findings";
  project.PDF_SADV_Report(input);
  return RunTool("pdftotext -raw " + Quoted(dir + "case_qor[sadv].pdf") + " -").output;
}

// The heading under which a text stands: the last heading before it.
std::string HeadingOf(const std::string &text, std::size_t at) {
  std::string heading;
  std::size_t best = 0;
  for (const std::string &h : kHeadings) {
    const std::size_t found = text.rfind("Recommendations for " + h + "\n", at);
    if (found != std::string::npos && found >= best) {
      best = found;
      heading = h;
    }
  }
  return heading;
}

} // namespace

// Every category word the certificate program reads has its place (the
// engine's words are among them: its own sample-data tests check that).
TEST(SadvCategory, EveryWordHasItsCategory) {
  const std::vector<std::string> words = CertificateWords();
  ASSERT_FALSE(words.empty());
  for (const std::string &word : words) {
    const auto expected = kExpected.find(word);
    ASSERT_NE(expected, kExpected.end()) << word << ": give it its category";
    const SadvCategory category = SadvCategoryOf(word);
    EXPECT_TRUE(category.known) << word;
    EXPECT_EQ(category.name, expected->second) << word;
  }
}

// One recommendation of each category word: each shown once, under the
// heading of its category, and no "no recommendations" line for those.
TEST(SadvCategory, EachRecommendationInOneBox) {
  const std::vector<std::string> words = CertificateWords();
  std::string objects = "\"Performance\" = REC-PROJECT\n  ..\n";
  for (std::size_t n = 0; n < words.size(); ++n)
    objects += Box(words[n], static_cast<int>(n));
  const std::string text = Report(objects, WorkDir());

  std::set<std::string> filled;
  for (std::size_t n = 0; n < words.size(); ++n) {
    const std::string title = "Measure " + std::to_string(n) + " for " + words[n] + "\n";
    EXPECT_EQ(Count(text, title), 1u) << title;
    const std::size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos) << title;
    const std::string heading = kExpected.at(words[n]);
    EXPECT_EQ(HeadingOf(text, at), heading) << title;
    filled.insert(heading);
  }
  EXPECT_EQ(Count(text, "Code: USER"), words.size());
  for (const std::string &h : kHeadings)
    EXPECT_EQ(Has(text, "There are no recommendations for " + h + "\n"), filled.count(h) == 0) << h;
}

// A word that maps to none of the ten (here one that a newer definitions
// file might add) goes under OTHER, and the log names it and its category
// once, however many recommendations carry it.
TEST(SadvCategory, UnknownWordUnderOther) {
  const std::string dir = WorkDir();
  const std::string definitions =
      DefinitionsWithCode(dir, "W,3,12,VENTILATION,", "W,3,13,HEAT-PUMPS,");
  ASSERT_FALSE(definitions.empty());

  SetFileLog(dir + "QORgen.log");
  Fixture f;
  f.objectsAfter = "\"Performance\" = REC-PROJECT\n  ..\n" + Box("HEAT-PUMPS", 1) +
                   Box("HEATING", 2) + Box("HEAT-PUMPS", 3);
  const std::string input = WriteFixture(dir, FixtureText(f));
  PROJECT project;
  project.Reset();
  project.Init(Install() + "LUMBALib\\QORgenlibraryDef.lib",
               Install() + "LUMBALib\\QORgenlibraryTab.lib", definitions, input, 1);
  ASSERT_TRUE(project.store.errors.errors.empty());
  const std::size_t start = runlog::os.str().size();
  project.PDF_SADV_Report(input);
  const std::string text =
      RunTool("pdftotext -raw " + Quoted(dir + "case_qor[sadv].pdf") + " -").output;

  for (const char *title : {"Measure 1 for HEAT-PUMPS\n", "Measure 3 for HEAT-PUMPS\n"}) {
    EXPECT_EQ(Count(text, title), 1u) << title;
    EXPECT_EQ(HeadingOf(text, text.find(title)), "OTHER") << title;
  }
  EXPECT_EQ(HeadingOf(text, text.find("Measure 2 for HEATING\n")), "HEATING");
  EXPECT_EQ(runlog::os.str().substr(start),
            "WARNING: recommendation category HEAT-PUMPS is not a category of the supplementary "
            "report; its recommendations are shown under OTHER\n");
}
