// The certificate record filled from the store, and the certificate page
// written, checked through qpdf, pdfinfo, pdffonts, pdftotext and md5sum.
#include "qorgen_fixture.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/auxiliar.h"
#include "common/buildingtype.h"
#include "common/runlog.h"
#include "known_error_pause.h"
#include "library/settings.h"
#include "pdf_certificate/pdf_qor_page.h"
#include "pdf_certificate/pdf_qor_prepare.h"
#include "pdf_owner_check.h"
#include "pdf_shared/pdf_finish.h"
#include "pdf_shared/pdfresults.h"
#include "text_checks.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;
using pdf_tools::Quoted;
using pdf_tools::RunTool;

namespace {

// A record filled from a fixture loaded into a project, its building type
// word and its floor-area text replaced when given.
QORIR Prepared(const Fixture &f, const std::string &type = "", const std::string &area = "") {
  const std::string dir = WorkDir();
  std::string text = FixtureText(f);
  const std::string fixtureType = "B-TYPE = OFFICES-WORKSHOPS";
  if (!type.empty())
    text.replace(text.find(fixtureType), fixtureType.size(), "B-TYPE = " + type);
  const std::string fixtureArea = "BUILDING-AREA = 100";
  if (!area.empty())
    text.replace(text.find(fixtureArea), fixtureArea.size(), "BUILDING-AREA = " + area);
  PROJECT project;
  Load(project, WriteFixture(dir, text));
  project.issue_date_text = "16 Dec 2026";
  project.valid_until_text = "15 Dec 2036";
  QORIR rec;
  FillCertificateRecord(project, rec);
  return rec;
}

// A record as the entry fills it for an ordinary building.
QORIR PageRecord(bool provisional) {
  QORIR rec;
  rec.Illustration = true;
  rec.Provisional = provisional;
  rec.fSetQOR_BAND("C1");
  rec.fSetKWH_PRIM(246);
  rec.fSetQOR_RATING(1.05);
  rec.fSetKG_CO2(48);
  rec.fSetCO2_INDICATOR(0.86);
  rec.fSetRRN_QOR("voidvoidvoid");
  rec.fSetB_ADDRESS_1("a(b)\\c");
  rec.fSetB_ADDRESS_2("1 Main Street");
  rec.fSetB_ADDRESS_5("D02 X285");
  rec.fSetMAIN_FUEL_TYPE("Natural Gas");
  rec.fSetBUILDING_ENVIRONMENT("Heating and Natural Ventilation");
  rec.fSetBUILDING_TYPE(BuildingTypeText(3).c_str());
  rec.fSetBUILDING_AREA("1250");
  rec.fSetTOOL("A 2 (E 3) ");
  rec.fSetC_REG_NUMBER("012345");
  rec.fSetC_ACCRED_SCHEME("Scheme One");
  rec.fSetC_EMP_TRAD_NUMBER("000000");
  rec.fSetISSUE_DATE("16 Dec 2026");
  rec.fSetVALID_DATE("15 Dec 2036");
  return rec;
}

std::string Text(const std::string &pdf, const std::string &options = "") {
  return RunTool("pdftotext " + options + " " + Quoted(pdf) + " -").output;
}

// The page's text with all white space removed: pdftotext gives the letters
// of a rotated overlay one a line.
std::string Squeezed(const std::string &pdf) {
  std::string text;
  for (const char c : Text(pdf, "-raw"))
    if (!std::isspace(static_cast<unsigned char>(c)))
      text += c;
  return text;
}

// The digest of the key followed by the file, by md5sum.
std::string Md5sum(const std::string &key, const std::string &file) {
  const std::string keyFile = file + ".key";
  std::FILE *out = std::fopen(keyFile.c_str(), "wb");
  std::fwrite(key.data(), 1, key.size(), out);
  std::fclose(out);
  const std::string sum =
      RunTool("cat " + Quoted(keyFile) + " " + Quoted(file) + " | md5sum").output;
  std::filesystem::remove(keyFile);
  return sum.substr(0, 32);
}

} // namespace

// The entry's data preparation: roundings, number forms, texts as stored or
// without quotes, the tool text, the building type, the stage and the pause.
TEST(CertRecordTest, PreparedValues) {
  struct Case {
    const char *name;
    std::string primary, general, qor, stage;
    std::string kwh, ratingText, co2Text, tool, type, area, band;
    double rating;
    bool provisional, pause;
  };
  const std::string tool = "  INTERFACE = \"A\"\n  INTERFACE-VERSION = \"2\"\n  CENGINE = \"E\"\n"
                           "  CENGINE-VERSION = \"3\"\n";
  const std::vector<Case> cases = {
      {"half up", "245.5", "", "  QOR-RATING = 0.875\n  CO2-INDICATOR = 0.875\n", "EXISTING", "246",
       "0.88", "0.88", "    (   ) ", "Offices and Workshop businesses", "100", " ", 0.88, false,
       false},
      {"just below half", "245.49", tool + "  PAUSE-KNOWN-ERRORS = NO\n",
       "  QOR-RATING = 1.0\n  CO2-INDICATOR = 0.70499\n  QOR-BAND = \"C1\"\n", "NEW-FINAL", "245",
       "1", "0.7", "A 2 (E 3) ", "Offices and Workshop businesses", "100", "\"C1\"", 1, false,
       false},
      {"negative zero", "-0.4", "  PAUSE-KNOWN-ERRORS = YES\n", "  QOR-RATING = 0.70499\n",
       "NEW-PROVISIONAL", "-0", "0.7", "0", "    (   ) ", "Offices and Workshop businesses", "100",
       " ", 0.7, true, true},
      {"all digits", "1234567.4", "", "", "OTHER", "1234567", "0", "0", "    (   ) ",
       "Secure Residential Institutions", "100", " ", 0, false, false},
  };
  for (const Case &c : cases) {
    Fixture f;
    f.primary = c.primary;
    f.generalMore += c.general;
    f.qorMore = c.qor;
    f.stage = c.stage;
    const QORIR rec =
        Prepared(f, c.primary == "1234567.4" ? "SECURE-RESIDENTIAL-INSTITUTIONS" : "");
    EXPECT_EQ(rec.KWH_PRIM, c.kwh) << c.name;
    EXPECT_EQ(rec.QOR_RATING_TEXT, c.ratingText) << c.name;
    EXPECT_DOUBLE_EQ(rec.QOR_RATING, c.rating) << c.name;
    EXPECT_EQ(rec.CO2_INDICATOR_TEXT, c.co2Text) << c.name;
    EXPECT_EQ(rec.TOOL, c.tool) << c.name;
    EXPECT_EQ(rec.BUILDING_TYPE, c.type) << c.name;
    EXPECT_EQ(rec.BUILDING_AREA, c.area) << c.name;
    EXPECT_EQ(rec.QOR_BAND, c.band) << c.name;
    EXPECT_EQ(rec.Provisional, c.provisional) << c.name;
    EXPECT_EQ(rec.Pause, c.pause) << c.name;
    // 24.924 kg CO2 rounds to 25.
    EXPECT_EQ(rec.KG_CO2, "25") << c.name;
    EXPECT_EQ(rec.ISSUE_DATE, "16 Dec 2026") << c.name;
    EXPECT_EQ(rec.VALID_DATE, "15 Dec 2036") << c.name;
  }
  EXPECT_EQ(BuildingTypeText(0), "");
  EXPECT_EQ(BuildingTypeText(25), "");
}

// Texts without their quotes, the floor area as stored, B-ADDRESS-3 left
// out, the postcode last.
TEST(CertRecordTest, AddressAndAssessorTexts) {
  Fixture f;
  f.generalMore += "  B-ADDRESS-0 = \"\"\n  B-ADDRESS-1 = \"Unit \"\"4\"\"\"\n"
                   "  B-ADDRESS-3 = \"Hidden\"\n  B-POSTCODE = \"D02\"\n"
                   "  C-ACCRED-SCHEME = \"Scheme\"\n  RRN-QOR = \"111\"\n";
  const QORIR rec = Prepared(f, "", "\"1250\"");
  EXPECT_EQ(rec.BUILDING_AREA, "\"1250\"");
  EXPECT_EQ(rec.B_ADDRESS[0], "");
  EXPECT_EQ(rec.B_ADDRESS[3], "");
  EXPECT_EQ(rec.B_ADDRESS[5], "D02");
  EXPECT_EQ(rec.C_REG_NUMBER, "012345");
  EXPECT_EQ(rec.C_ACCRED_SCHEME, "Scheme");
  // The record takes the store's text as it stands, quotes and all: a run
  // sets the number there as the user typed it.
  EXPECT_EQ(rec.RRN_QOR, "\"111\"");
  const std::vector<std::string> lines = CertAddressLines(rec);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "D02");
}

TEST(CertRecordTest, NamesAndAddressLines) {
  const struct {
    std::string input, expected;
    ReportKind kind;
  } names[] = {
      {"dir/sub/case_qor.inp", "dir/sub/case_qor[qor].pdf", ReportKind::Certificate},
      {"C:\\work\\b.inp", "C:\\work\\b[adv].pdf", ReportKind::Advisory},
      {"x.inp", "x[sadv].pdf", ReportKind::Supplementary},
      {"abc", "[qor].pdf", ReportKind::Certificate},
      {"dir/case1.inp", "dir/case1[sadv].pdf", ReportKind::Supplementary},
      {"ab", "[sadv].pdf", ReportKind::Supplementary},
      // no cut at 255 characters
      {std::string(300, 'n') + ".inp", std::string(300, 'n') + "[sadv].pdf",
       ReportKind::Supplementary},
  };
  for (const auto &n : names)
    EXPECT_EQ(ReportFileName(n.input, n.kind), n.expected) << n.input;

  QORIR rec;
  EXPECT_TRUE(CertAddressLines(rec).empty());
  rec.fSetB_ADDRESS_0(" ");
  rec.fSetB_ADDRESS_1("second");
  rec.fSetB_ADDRESS_2("  ");
  rec.fSetB_ADDRESS_4(std::string(60, 'x').c_str());
  const std::vector<std::string> lines = CertAddressLines(rec);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "second");
  EXPECT_EQ(lines[1], std::string(45, 'x'));
}

// The ordinary page: a clean, encrypted document with its information, three
// fonts, its texts, and the digest of the key and the saved bytes.
TEST(CertPdfTest, OrdinaryPage) {
  const std::string pdf = WorkDir() + "case[qor].pdf";
  QORIR rec = PageRecord(false);
  const std::string key = "key text";
  const std::string digest = rec.PDF_QOR_Report(key, pdf.c_str());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(digest, Md5sum(key, pdf));

  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string enc = RunTool("qpdf --show-encryption " + Quoted(pdf)).output;
  EXPECT_TRUE(Has(enc, "R = 3")) << enc;
  EXPECT_TRUE(Has(enc, "P = 4")) << enc;
  const std::string &password = PdfOwnerPassword();
  EXPECT_TRUE(Has(EncryptionWithPassword(pdf, password.substr(0, 32)),
                  "Supplied password is owner password"));
  EXPECT_FALSE(Has(EncryptionWithPassword(pdf, password.substr(1, 32)),
                   "Supplied password is owner password"));

  const std::string info = RunTool("pdfinfo " + Quoted(pdf)).output;
  for (const char *line :
       {"Title:           Building Energy Performance Certificate. Asset Rating.",
        "Subject:         012345", "Keywords:        Qualified Operational Rating",
        "Author:          MORVANE", "Creator:         QORgen", "Pages:           1",
        "Encrypted:       yes"})
    EXPECT_TRUE(Has(info, line)) << line << "\n" << info;

  // Two header lines, then one line a font.
  const std::string fonts = RunTool("pdffonts " + Quoted(pdf) + " | tail -n +3").output;
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), '\n'), 3) << fonts;

  const std::string text = Text(pdf, "-raw");
  for (const char *part : {"QOR Number: voidvoidvoid", "Qualified Operational Rating (QOR)", "C1",
                           "16 Dec 2026", "15 Dec 2036", "a(b)\\c", "1 Main Street", "D02 X285",
                           "QOR for the building detailed below is:", "This QOR is calculated",
                           "A 2 (E 3)", "Offices and Workshop businesses"})
    EXPECT_TRUE(Has(text, part)) << part;
  const std::string squeezed = Squeezed(pdf);
  EXPECT_TRUE(Has(squeezed, "ONLYFOR"));
  EXPECT_TRUE(Has(squeezed, "ILLUSTRATION"));
  EXPECT_FALSE(Has(squeezed, "PROVISIONAL"));
  EXPECT_FALSE(Has(squeezed, "SUPERSEDED"));

  // Each save gets a new ID: a second copy has another digest. The ID is
  // made from the clock's seconds, so the second save waits for the next one.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  QORIR again = PageRecord(false);
  EXPECT_NE(again.PDF_QOR_Report(key, (pdf + ".2.pdf").c_str()), digest);
}

// Certificate pages of G-rated buildings at 1589 kWh/m2 with CO2 indicators
// over the whole scale, and one of the widest numbers (1000000 kWh/m2 in all
// its digits, 99999 kgCO2/m2): no two words of the energy and CO2 panels meet
// and none crosses its frame. (The illustration overlay, whose rotated
// letters cross the page, is left off.)
TEST(CertPdfTest, PanelsOfTheWholeRangeKeepTheirWordsApart) {
  const std::string dir = WorkDir();
  const struct {
    double kwh, kg, rating, indicator;
    const char *kwhText, *kgText, *ratingText;
  } cases[] = {
      {1589, 388, 5.24, 0, "1589", "388", "5.24"},
      {1589, 388, 5.24, 1.5, "1589", "388", "5.24"},
      {1589, 388, 5.24, 2.9, "1589", "388", "5.24"},
      {1589, 388, 5.24, 3, "1589", "388", "5.24"},
      {1589, 388, 5.24, 7.23, "1589", "388", "5.24"},
      {1589, 388, 5.24, 25, "1589", "388", "5.24"},
      {1589, 388, 5.24, 100, "1589", "388", "5.24"},
      {1e6, 99999, 3295.26, 1860.5, "1000000", "99999", "3295.26"},
  };
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.kwh) + " " + std::to_string(c.indicator));
    const std::string pdf = dir + "case" + std::to_string(++n) + "[qor].pdf";
    QORIR rec = PageRecord(false);
    rec.Illustration = false;
    rec.fSetQOR_BAND("G");
    rec.fSetKWH_PRIM(c.kwh);
    rec.fSetQOR_RATING(c.rating);
    rec.fSetKG_CO2(c.kg);
    rec.fSetCO2_INDICATOR(c.indicator);
    rec.PDF_QOR_Report("k", pdf.c_str());
    EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
    const Panels panels = PanelWords(pdf);
    ExpectApartAndInside(panels.energy, kEnergyFrame);
    ExpectApartAndInside(panels.co2, kCo2Frame);
    for (const char *word : {c.kwhText, "kWh/m", "/yr", c.ratingText, "LEAST"})
      EXPECT_NE(Word(panels.energy, word), nullptr);
    for (const char *word : {c.kgText, "kgCO", "/yr", "The", "global"})
      EXPECT_NE(Word(panels.co2, word), nullptr);
  }
}

// The first address line drawn is the first non-empty one, at y 227.5
// (113.75 points from the top), the next 21.5 units lower.
TEST(CertPdfTest, AddressLinePositions) {
  const std::string pdf = WorkDir() + "case[qor].pdf";
  QORIR rec = PageRecord(false);
  rec.PDF_QOR_Report(pdf.c_str());
  const std::string boxes = Text(pdf, "-bbox");
  // Baseline at 841 - 113.75 = 727.25 points up a page 841.89 high, so
  // 114.64 from its top; the box reaches Helvetica's descent 9 x 0.207 below.
  const std::size_t at = boxes.find(">a(b)\\c<");
  ASSERT_NE(at, std::string::npos) << boxes.substr(0, 2000);
  const std::size_t line = boxes.rfind("<word", at);
  const std::string word = boxes.substr(line, at - line);
  const double yMax = std::stod(word.substr(word.find("yMax=\"") + 6));
  EXPECT_NEAR(yMax, 841.89 - 727.25 + 1.863, 0.05) << word;
  const double xMin = std::stod(word.substr(word.find("xMin=\"") + 6));
  EXPECT_NEAR(xMin, 27, 0.05) << word;
}

// All three overlays: drawn in order, each in its own saved state, and the
// provisional texts and images.
TEST(CertPdfTest, ProvisionalWithAllOverlays) {
  const std::string pdf = WorkDir() + "case[qor].pdf";
  QORIR rec = PageRecord(true);
  rec.Superseded = true;
  rec.PDF_QOR_Report("k", pdf.c_str());
  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string text = Text(pdf, "-raw");
  for (const char *part :
       {"Provisional Qualified Operational Rating (QOR)", "Provisional QOR for the building",
        "detailed below is:", "This provisional QOR is calculated"})
    EXPECT_TRUE(Has(text, part)) << part;
  EXPECT_TRUE(Has(Squeezed(pdf), "QORgenVersionSUPERSEDEDPROVISIONAL"));

  const std::string content = pdf_tools::ContentText(pdf, 1);
  const std::size_t only = content.find("(ONLY   FOR) Tj");
  const std::size_t version = content.find("(QORgen Version) Tj");
  const std::size_t outline = content.find("(     PROVISIONAL) Tj");
  ASSERT_NE(only, std::string::npos);
  ASSERT_NE(version, std::string::npos);
  ASSERT_NE(outline, std::string::npos);
  EXPECT_LT(only, version);
  EXPECT_LT(version, outline);
  // Every overlay opens a state before it and closes it after; the outline
  // mode and width stay inside the last one, which the content ends with.
  for (const std::size_t at : {only, version, outline}) {
    const std::size_t open = content.rfind("\nq\n", at);
    const std::size_t close = content.find("\nQ\n", at);
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    EXPECT_NE(content.substr(open, at - open).find(" gs\n"), std::string::npos);
  }
  const std::size_t lastClose = content.rfind("\nQ");
  EXPECT_GT(lastClose, outline);
  EXPECT_EQ(content.find(" Tr\n", lastClose), std::string::npos);
  EXPECT_NE(content.substr(content.rfind("\nq\n", outline), outline).find("1 Tr"),
            std::string::npos);

  // The grey background image: one component.
  const std::string images = RunTool("pdfimages -list " + Quoted(pdf)).output;
  EXPECT_TRUE(Has(images, "gray")) << images;
  EXPECT_FALSE(Has(images, "rgb")) << images;
}

// A directory where the file should go: an empty line, the system's cause
// and the message naming the file; exit code 1; the pause only when asked.
TEST(CertPdfDeathTest, DirectoryAtOutput) {
  const std::string dir = WorkDir();
  const std::string pdf = dir + "case[qor].pdf";
  std::filesystem::create_directories(pdf);
  const std::string out = dir + "stdout.txt";
  EXPECT_EXIT(
      {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr)
          std::exit(99);
        QORIR rec = PageRecord(false);
        rec.PDF_QOR_Report("k", pdf.c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(Has(RunTool("cat " + Quoted(out)).output, "paused"));
  // With Pause set, the console pause comes after the message.
  const std::string paused = dir + "paused.txt";
  EXPECT_EXIT(
      {
        if (std::freopen(paused.c_str(), "w", stdout) == nullptr)
          std::exit(99);
        SetKnownErrorPause([] { std::fputs("paused\n", stdout); });
        QORIR rec = PageRecord(false);
        rec.Pause = true;
        rec.PDF_QOR_Report("k", pdf.c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  const std::string withPause = RunTool("cat " + Quoted(paused)).output;
  const std::string tail = "could not be written\npaused\n";
  ASSERT_GE(withPause.size(), tail.size());
  EXPECT_EQ(withPause.substr(withPause.size() - tail.size()), tail) << withPause;
  const std::string printed = RunTool("cat " + Quoted(out)).output;
  EXPECT_EQ(printed, "\nERROR: " + pdf + ": Is a directory\nERROR: The certificate " + pdf +
                         " could not be written\n");
}

// A printed number that is not finite (a number beyond the double range
// reads as infinite) stops the run naming QOR and the keyword, before any
// document exists.
TEST(CertRecordDeathTest, NonFiniteValueStops) {
  for (const char *keyword : {"KWH-PRIM-ACT/M2", "QOR-RATING", "KG-CO2-ACT/M2", "CO2-INDICATOR"})
    for (const char *value : {"1e999", "-1e999"}) {
      const std::string dir = WorkDir();
      SetFileLog(dir + "QORgen.log");
      PROJECT project;
      Load(project, WriteFixture(dir, FixtureText(Fixture())));
      // The store refuses the update itself, before any record reads it.
      EXPECT_EXIT(
          {
            project.store.ModKey(project.qors.front().object_index, keyword, value);
            QORIR rec;
            FillCertificateRecord(project, rec);
            std::exit(0);
          },
          ::testing::ExitedWithCode(1), "")
          << keyword << " " << value;
      EXPECT_TRUE(Has(RunTool("cat " + Quoted(dir + "QORgen.log")).output,
                      std::string("keyword ") + keyword +
                          " of QOR [KORVALIE] a value that is not a finite number"))
          << keyword << " " << value;
      EXPECT_FALSE(std::filesystem::exists(dir + "case_qor[qor].pdf"));
    }
}

// The entry: the name recorded in the store before the page, the file beside
// the input, and the digest of the key list's second text and the file.
TEST(CertEntryTest, WritesBesideInputAndKeepsDigest) {
  const std::string dir = WorkDir();
  PROJECT project;
  const std::string input = WriteFixture(dir, FixtureText(Fixture()));
  Load(project, input);
  project.PDF_QOR_Report_IR(input);
  const std::string pdf = dir + "case_qor[qor].pdf";
  EXPECT_EQ(StripQuotes(project.store.Vtext(project.general_index, "PATH-FILE-QORPDF")), pdf);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(project.certificate_digest, Md5sum(project.keys.keysQORgen[1], pdf));
  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
}
