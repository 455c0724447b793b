// The advisory report PDF of the fixture, read back with qpdf, pdfinfo and
// pdftotext; its digest; a file that cannot be written.
#include "qorgen_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "adv_fixture.h"
#include "common/runlog.h"
#include "library/settings.h"
#include "library/zuld5.h"
#include "pdf_advisory/pdf_adv_prepare.h"
#include "text_checks.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;
using pdf_tools::Quoted;
using pdf_tools::RunTool;

namespace {

std::string PageText(const std::string &pdf, int n) {
  return RunTool("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " " +
                 Quoted(pdf) + " -")
      .output;
}

struct Report {
  std::string dir, pdf, digest, key = "fixture key text";
};

// The fixture's record as the preparation fills it, with the report
// reference the driver gives a run without one.
void Fill(ADVIR &record, const std::string &recommendations, Report &r,
          const std::string &address = "  B-ADDRESS-0 = \"1 Main Street\"\n"
                                       "  B-POSTCODE = \"D01 X2Y3\"\n") {
  r.dir = WorkDir();
  SetFileLog(r.dir + "QORgen.log");
  Fixture f;
  f.objectsAfter = recommendations;
  f.generalMore += address;
  PROJECT project;
  Load(project, WriteFixture(r.dir, FixtureText(f)));
  project.store.ModKey(project.general_index, "RRN-ADV", "voidvoidvoid");
  project.fDates();
  project.fADV_Report();
  FillAdvRecord(project, record);
  r.pdf = r.dir + "case_qor[adv].pdf";
}

std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(AdvReport, FixtureDocument) {
  ADVIR record;
  Report r;
  Fill(record, AdvFixtureRecommendations(), r);
  record.Illustration = true;
  r.digest = record.PDF_ADV_Report(r.key, r.pdf.c_str());

  EXPECT_EQ(RunTool("qpdf --check " + Quoted(r.pdf) + " >/dev/null 2>&1; echo $?").output, "0\n");
  const std::string encryption = RunTool("qpdf --show-encryption " + Quoted(r.pdf)).output;
  EXPECT_TRUE(Has(encryption, "R = 3\n") && Has(encryption, "P = 4\n")) << encryption;
  const std::string info = RunTool("pdfinfo " + Quoted(r.pdf)).output;
  for (const char *line : {"Title:           Advisory Report\n", "Subject:         012345\n",
                           "Author:          MORVANE\n", "Creator:         QORgen \n"})
    EXPECT_TRUE(Has(info, line)) << line << info;

  // Pages: first, contents, sections 1 and 2, section 3 over two pages (15
  // short rows push the long table over), then sections 4 and 5.
  const int pages = 7;
  EXPECT_TRUE(Has(info, "Pages:           7\n")) << info;
  for (int n = 1; n <= pages; ++n) {
    const std::string text = PageText(r.pdf, n);
    EXPECT_TRUE(Has(text, "Page " + std::to_string(n) + " of 7")) << n << text;
    EXPECT_TRUE(Has(text, "QOR: voidvoidvoid")) << n;
  }
  const std::string contents = PageText(r.pdf, 2);
  for (const char *entry :
       {"1. Background", "2. Introduction", "3. Recommendations", "4. Next Steps", "5. Glossary"})
    EXPECT_TRUE(Has(contents, entry)) << entry;
  // The numbers on the contents page: sections 1 and 2 on page 3, 3 on 4, 4
  // and 5 after the page the tables ran onto.
  EXPECT_TRUE(std::regex_search(contents, std::regex("1\\. Background\\.+\\s+3\\b")));
  EXPECT_TRUE(std::regex_search(contents, std::regex("2\\. Introduction\\.+\\s+3\\b")));
  EXPECT_TRUE(std::regex_search(contents, std::regex("3\\. Recommendations\\.+\\s+4\\b")));
  EXPECT_TRUE(std::regex_search(contents, std::regex("4\\. Next Steps\\.+\\s+6\\b")));
  EXPECT_TRUE(std::regex_search(contents, std::regex("5\\. Glossary\\.+\\s+7\\b")));
  EXPECT_TRUE(Has(PageText(r.pdf, 6), "4. Next steps"));
  EXPECT_TRUE(Has(PageText(r.pdf, 7), "5. Glossary"));

  const std::string tables = PageText(r.pdf, 4) + PageText(r.pdf, 5);
  EXPECT_EQ(Count(tables, "Recommendation added by the energy assessor"), 1u);
  for (int i = 5; i <= 18; ++i)
    EXPECT_TRUE(Has(tables, "Sample recommendation " + std::to_string(i + 1) + ":")) << i;
  EXPECT_FALSE(Has(tables, "Sample recommendation 5:") &&
               Count(tables, "Sample recommendation 5:") > 1);
  EXPECT_TRUE(Has(tables, "Fit timers now"));
  EXPECT_FALSE(Has(tables, "No recommendations of"));
  for (int n = 1; n <= pages; ++n)
    EXPECT_TRUE(Has(pdf_tools::ContentText(r.pdf, n), "(ILLUSTRATION) Tj")) << n;

  const std::string first = PageText(r.pdf, 1);
  for (const char *text : {"Advisory Report", "QOR Number: voidvoidvoid", "1 Main Street",
                           "D01 X2Y3", "MPRN: 12345678901", "ADMINISTRATIVE INFORMATION"})
    EXPECT_TRUE(Has(first, text)) << text;
  // The scheme is named in the certificate's words, on every page.
  const std::string raw = RunTool("pdftotext -raw " + Quoted(r.pdf) + " -").output;
  EXPECT_FALSE(Has(raw, "Quality of Operation"));
  EXPECT_TRUE(Has(raw, "Qualified Operational Rating:")) << "the rating label";
  EXPECT_TRUE(Has(raw, "A Qualified Operational Rating (QOR) and advisory report"));
  EXPECT_TRUE(Has(raw, "Produced by a registered Qualified Operational Rating Assessor"));

  // The register link's target is the settings' address.
  const std::string links = RunTool("qpdf --qdf --object-streams=disable " + Quoted(r.pdf) +
                                    " - 2>/dev/null | grep -a '/URI'")
                                .output;
  EXPECT_TRUE(Has(links, "(" + AdvRegisterAddress() + ")")) << links;

  EXPECT_EQ(r.digest, ZULD5::hash(r.key + FileBytes(r.pdf)));
  EXPECT_EQ(r.digest.size(), 32u);
}

// No whole-building recommendation: four empty-class sentences; sections 4
// and 5 on the next two pages.
TEST(AdvReport, EmptyClasses) {
  ADVIR record;
  Report r;
  Fill(record, "", r);
  r.digest = record.PDF_ADV_Report(r.key, r.pdf.c_str());
  EXPECT_TRUE(Has(RunTool("pdfinfo " + Quoted(r.pdf)).output, "Pages:           6\n"));
  const std::string section3 = PageText(r.pdf, 4);
  for (const char *text :
       {"No recommendations of short term payback have been identified",
        "No recommendations of medium term payback have been identified",
        "No recommendations of long term payback have been identified",
        "No recommendations defined by the energy assessor have been identified"})
    EXPECT_TRUE(Has(section3, text)) << text;
  EXPECT_FALSE(Has(section3, "Potential impact"));
  EXPECT_TRUE(Has(PageText(r.pdf, 5), "4. Next steps"));
  EXPECT_TRUE(Has(PageText(r.pdf, 6), "5. Glossary"));
}

// Tables that go on over a page: fifteen short-payback rows of five lines
// (82 points each) fill more than the section's page; the rows go on with
// the table's heading and header row at the top of the next page, and the
// medium-payback table, opened below them, is whole with its first row.
TEST(AdvReport, ContinuedTableRepeatsItsHeader) {
  ADVIR record;
  Report r;
  Fill(record, "", r);
  const std::string text = "Measure: review the controls, the timing and the set points of the "
                           "plant serving the rooms of this part of the building with the "
                           "facilities manager, and record the changes agreed in the log book "
                           "kept in the plant room so that the next assessor can see it all";
  for (int i = 0; i < 15; ++i)
    record.fAddShortRec(text.c_str(), "LOW");
  for (int i = 0; i < 4; ++i)
    record.fAddMediumRec(text.c_str(), "HIGH");
  record.PDF_ADV_Report(r.key, r.pdf.c_str());
  int continued = 0;
  for (int n = 5;; ++n) {
    const std::string page = RunTool("pdftotext -raw -f " + std::to_string(n) + " -l " +
                                     std::to_string(n) + " " + Quoted(r.pdf) + " -")
                                 .output;
    if (Has(page, "4. Next steps"))
      break;
    ASSERT_LT(n, 12) << "no section 4";
    // Every page of the tables begins with a heading; a page that goes on
    // with a table has its header row right below.
    const bool shortTable = page.rfind("a) Recommendations with a short payback\n", 0) == 0;
    const bool heading = shortTable || page.rfind("b) Recommendations with a medium", 0) == 0 ||
                         page.rfind("c) Recommendations with a long", 0) == 0 ||
                         page.rfind("d) Other recommendations", 0) == 0;
    EXPECT_TRUE(heading) << "page " << n << ":\n" << page.substr(0, 200);
    if (shortTable) {
      ++continued;
      EXPECT_TRUE(Has(page, "payback\nRecommendation Potential\nimpact\nMeasure:")) << n;
    }
  }
  EXPECT_GE(continued, 1);
}

// Address lines left out (the store's one blank) or given as a blank leave
// no gap: the lines given stand at 288, 329, 370 and 411 virtual units
// from the top, whatever was left out between them, and the MPRN at 534.
TEST(AdvReport, AddressWithoutGaps) {
  ADVIR record;
  Report r;
  Fill(record, "", r,
       "  B-ADDRESS-0 = \"Quay\"\n  B-ADDRESS-2 = \"Hill\"\n  B-ADDRESS-3 = \" \"\n"
       "  B-ADDRESS-4 = \"Cork\"\n  B-POSTCODE = \"T12\"\n");
  record.PDF_ADV_Report(r.key, r.pdf.c_str());
  const std::string boxes = RunTool("pdftotext -bbox -f 1 -l 1 " + Quoted(r.pdf) + " -").output;
  // A baseline at virtual y is (1682 - y) / 2 points up a page 841.89 high;
  // the box reaches Helvetica's descent, 16 x 0.207, below it.
  const auto boxBottom = [](double y) { return 841.89 - (1682 - y) / 2 + 16 * 0.207; };
  const struct Line {
    const char *word;
    double y;
  } lines[] = {{"Quay", 288}, {"Hill", 329}, {"Cork", 370}, {"T12", 411}, {"MPRN:", 534}};
  for (const Line &line : lines) {
    const WordBox box = FindWordBox(boxes, line.word);
    ASSERT_TRUE(box.found) << line.word << boxes.substr(0, 3000);
    EXPECT_NEAR(box.yMax, boxBottom(line.y), 0.05) << line.word;
    EXPECT_NEAR(box.xMin, 189 / 2.0, 0.05) << line.word;
  }
  // Nothing else drawn between the report number and the MPRN line.
  const double top = FindWordBox(boxes, "Number:").yMax, mprn = FindWordBox(boxes, "MPRN:").yMax;
  int between = 0;
  for (std::size_t at = boxes.find("<word"); at != std::string::npos;
       at = boxes.find("<word", at + 1)) {
    const std::size_t end = boxes.find("</word>", at);
    const std::size_t open = boxes.find('>', at);
    const WordBox box = FindWordBox(boxes, boxes.substr(open + 1, end - open - 1), at);
    if (box.yMax > top + 1 && box.yMax < mprn - 1 && box.xMin < 300)
      ++between;
  }
  EXPECT_EQ(between, 4) << "the four address lines alone";
}

// A directory where the file should go: the system's cause and the message
// naming the file, on the console and in the run log; exit code 1.
TEST(AdvReportDeathTest, DirectoryAtTheOutputPath) {
  ADVIR record;
  Report r;
  Fill(record, "", r);
  std::filesystem::create_directories(r.pdf);
  const std::string out = r.dir + "stdout.txt";
  const std::string log = r.dir + "QORgen.log";
  EXPECT_EXIT(
      {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr)
          std::exit(99);
        runlog::os.str("");
        SetFileLog(log);
        SendLog("run\n");
        WriteLog();
        record.PDF_ADV_Report(r.key, r.pdf.c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  const std::string message = "\nERROR: " + r.pdf +
                              ": Is a directory\nERROR: The advisory report " + r.pdf +
                              " could not be written\n";
  EXPECT_EQ(FileBytes(out), "run\n" + message);
  std::string logged = message;
  for (std::size_t at = 0; (at = logged.find('\n', at)) != std::string::npos; at += 2)
    logged.insert(at, "\r");
  EXPECT_EQ(FileBytes(log), "run\r\n" + logged);
  EXPECT_TRUE(std::filesystem::is_directory(r.pdf));
}
