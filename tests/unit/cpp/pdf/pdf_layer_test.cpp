// The PDF document layer over libharu, checked on the files it saves through
// qpdf, pdfinfo and pdftotext.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/runlog.h"
#include "pdf/pdfdoc.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdfpaint.h"
#include "pdf/pdfsavefailure.h"
#include "pdf/pdftextfx.h"
#include "pdf/pdftextobject.h"
#include "pdf_tools.h"
#include "platform/clock.h"
#include "settings_fixture.h"
#include "text_search.h"

namespace {

using text_search::Has;

using pdf_tools::Quoted;
using pdf_tools::RunTool;

constexpr PdfLayout kA4 = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};
constexpr PdfLayout kA3Landscape = {HPDF_PAGE_SIZE_A3, HPDF_PAGE_LANDSCAPE};
constexpr PdfPageNumbering kNumbering = {500, 16, 8, true};
const PdfDocInfo kInfo = {"Layer title", "Layer author", "Layer creator", "Layer subject",
                          "Layer keywords"};
// Fri Jan 02 02:03:55 2026 in UTC (the tests run with TZ=UTC).
constexpr std::time_t kFixedClock = 1767319435;

class PdfLayer : public ::testing::Test {
protected:
  void SetUp() override {
    dir = TestDirectory();
    UseDevSettings();
    SetFileLog(dir + "KORVALIE.log");
    SetFixedClock(kFixedClock);
  }
  void TearDown() override { ClearFixedClock(); }

  // A password file for qpdf: the first n bytes of the owner password.
  std::string PasswordFile(std::size_t n) const {
    const std::string path = dir + "password" + std::to_string(n) + ".txt";
    WriteBytes(path, PdfOwnerPassword().substr(0, n));
    return path;
  }

  std::string dir;
};

TEST(VirtualPage, MapsOntoTheA4Page) {
  const struct {
    long double mapped;
    long double points;
  } cases[] = {{vY(1682), 0}, {vY(0), 841},     {vX(1190), 595},
               {vX(0), 0},    {vY(841), 420.5}, {vX(-10), -5}};
  for (const auto &c : cases)
    EXPECT_EQ(c.mapped, c.points);
}

TEST_F(PdfLayer, LinesAndRectanglesInVirtualUnitsAndPoints) {
  const std::string pdf = dir + "shapes.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  const PdfPage page = doc.LastPage();
  pHPDF_draw_rect(page, 100, 200, 300, 400);
  page.Stroke();
  HPDF_draw_rect(page, 10, 20, 40, 60);
  page.Fill();
  pHPDF_draw_line(page, 0, 0, 1190, 1682);
  HPDF_draw_line(page, 1, 2, 3, 4);
  ASSERT_TRUE(doc.Close(kNumbering, kInfo));
  // The document is released: the page takes no more calls.
  pHPDF_draw_line(page, 0, 0, 10, 10);

  const std::string content = pdf_tools::ContentText(pdf, 1);
  // Origin (50, 741), width 100, height -100 points.
  EXPECT_TRUE(Has(content, "50 741 100 -100 re\nS\n")) << content;
  EXPECT_TRUE(Has(content, "10 20 30 40 re\nf\n")) << content;
  EXPECT_TRUE(Has(content, "0 841 m\n595 0 l\nS\n")) << content;
  EXPECT_TRUE(Has(content, "1 2 m\n3 4 l\nS\n")) << content;
}

TEST_F(PdfLayer, SevenPagesNumberedAfterTheirContent) {
  const std::string pdf = dir + "seven.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  ShowTextAt(doc.LastPage(), doc.Bold(), 12, 72, 700, "First page");
  for (int n = 2; n <= 7; ++n)
    ShowTextAt(doc.AddPage(), doc.Regular(), 12, 72, 700, "Content " + std::to_string(n));
  ASSERT_EQ(doc.Pages().size(), 7u);
  ASSERT_TRUE(doc.Close(kNumbering, kInfo));

  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  for (int n = 1; n <= 7; ++n) {
    const std::string text = RunTool("pdftotext -f " + std::to_string(n) + " -l " +
                                     std::to_string(n) + " " + Quoted(pdf) + " -")
                                 .output;
    EXPECT_TRUE(Has(text, "Page " + std::to_string(n) + " of 7")) << text;
    EXPECT_EQ(text.find("Page "), text.rfind("Page ")) << "one page number on page " << n;
    // Every page stream is packed.
    EXPECT_TRUE(Has(pdf_tools::ContentDictionary(pdf, n), "/FlateDecode")) << n;
    // The number comes after the page's content, in the regular font: the
    // page's second font after the bold text of page 1, its first font on the
    // pages of regular text.
    const std::string content = pdf_tools::ContentText(pdf, n);
    const std::size_t number = content.find("(Page " + std::to_string(n) + " of 7) Tj");
    ASSERT_NE(number, std::string::npos) << content;
    EXPECT_LT(content.find(n == 1 ? "(First page)" : "(Content "), number);
    EXPECT_TRUE(Has(content.substr(0, number), n == 1 ? "/F2 8 Tf" : "/F1 8 Tf")) << content;
  }
  EXPECT_TRUE(Has(RunTool("pdfinfo " + Quoted(pdf)).output, "Pages:           7\n"));
}

// A report in fonts of another encoding leaves out the regular font: the
// document then holds the bold font only.
TEST_F(PdfLayer, BoldOnlyDocumentMakesNoRegularFont) {
  const struct {
    PdfDocFonts fonts;
    bool regular;
    std::size_t fontObjects;
  } cases[] = {{PdfDocFonts::kRegularAndBold, true, 2}, {PdfDocFonts::kBoldOnly, false, 1}};
  for (const auto &c : cases) {
    const std::string pdf = dir + (c.regular ? "both" : "boldonly") + std::string("fonts.pdf");
    PdfDoc doc;
    ASSERT_TRUE(doc.Create(pdf, kA4, c.fonts));
    EXPECT_EQ(doc.Regular() != nullptr, c.regular);
    ASSERT_NE(doc.Bold(), nullptr);
    ShowTextAt(doc.LastPage(), doc.Bold(), 12, 72, 700, "Bold text");
    ASSERT_TRUE(doc.SaveFile());
    const std::string bytes = ReadBytes(pdf);
    std::size_t fonts = 0;
    for (std::size_t at = bytes.find("/Type /Font"); at != std::string::npos;
         at = bytes.find("/Type /Font", at + 1))
      ++fonts;
    EXPECT_EQ(fonts, c.fontObjects) << pdf;
    EXPECT_TRUE(Has(bytes, "/BaseFont /Helvetica-Bold")) << pdf;
    EXPECT_TRUE(Has(RunTool("pdftotext " + Quoted(pdf) + " -").output, "Bold text")) << pdf;
    EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0) << pdf;
  }
}

TEST_F(PdfLayer, PageNumbersInBlackOnlyWhenAsked) {
  for (const bool black : {true, false}) {
    const std::string pdf = dir + (black ? "black.pdf" : "own.pdf");
    PdfDoc doc;
    ASSERT_TRUE(doc.Create(pdf, kA3Landscape));
    doc.LastPage().SetRGBFill(1, 0, 0);
    ASSERT_TRUE(doc.Close({1105, 14, 10, black}, kInfo));
    const std::string content = pdf_tools::ContentText(pdf, 1);
    EXPECT_EQ(Has(content, "0 0 0 rg"), black) << content;
    EXPECT_TRUE(Has(content, "/F1 10 Tf")) << content;
    EXPECT_TRUE(Has(content, "1105 14 Td")) << content;
  }
}

TEST_F(PdfLayer, InformationEncryptionAndPageSize) {
  const std::string pdf = dir + "info.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA3Landscape));
  ASSERT_TRUE(doc.Close(kNumbering, kInfo));

  const std::string info = RunTool("pdfinfo -rawdates " + Quoted(pdf)).output;
  for (const char *line : {"Title:           Layer title\n", "Author:          Layer author\n",
                           "Creator:         Layer creator\n", "Subject:         Layer subject\n",
                           "Keywords:        Layer keywords\n", "CreationDate:    D:20260102020355",
                           "Page size:       1190.55 x 841.89 pts (A3)\n",
                           "Encrypted:       yes (print:yes copy:no change:no addNotes:no"})
    EXPECT_TRUE(Has(info, line)) << line << "\n" << info;

  const std::string encryption = RunTool("qpdf --show-encryption " + Quoted(pdf)).output;
  for (const char *line :
       {"R = 3\n", "P = 4\n", "User password = \n", "print low resolution: allowed\n",
        "modify anything: not allowed\n", "extract for any purpose: not allowed\n"})
    EXPECT_TRUE(Has(encryption, line)) << line << "\n" << encryption;

  // The whole password and its first 32 bytes open it as owner; 31 bytes do not.
  const struct {
    std::size_t bytes;
    bool owner;
  } passwords[] = {{148, true}, {32, true}, {31, false}};
  for (const auto &password : passwords) {
    const std::string shown =
        RunTool("qpdf --password-file=" + Quoted(PasswordFile(password.bytes)) +
                " --show-encryption " + Quoted(pdf) + " 2>&1")
            .output;
    EXPECT_EQ(Has(shown, "Supplied password is owner password"), password.owner)
        << password.bytes << "\n"
        << shown;
  }
}

TEST_F(PdfLayer, TextObjectGivesItsEndPosition) {
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(dir + "text.pdf", kA4));
  // Helvetica widths P 667, a 556, g 556, e 556; Helvetica-Bold g 611 (per
  // 1000 units of the size).
  const HPDF_Point regular = ShowTextAt(doc.LastPage(), doc.Regular(), 10, 100, 200, "Page");
  EXPECT_NEAR(regular.x, 100 + 23.35, 1e-3);
  EXPECT_NEAR(regular.y, 200, 1e-3);
  const HPDF_Point bold = ShowTextAt(doc.LastPage(), doc.Bold(), 20, 50, 60, "Page");
  EXPECT_NEAR(bold.x, 50 + 47.8, 1e-3);
  EXPECT_NEAR(bold.y, 60, 1e-3);
  EXPECT_TRUE(doc.Close(kNumbering, kInfo));
}

// The number of times an operator stands in a page stream.
int Operators(const std::string &stream, const std::string &op) {
  std::istringstream in(stream);
  int n = 0;
  for (std::string token; in >> token;)
    n += token == op ? 1 : 0;
  return n;
}

// Many texts in one text object: each placed by a line move or a line below
// the last, as pdftotext finds them; the font set once for texts that share
// it; the page's leading set back when the object ends.
TEST_F(PdfLayer, TextObjectPlacesManyTextsByLineMoves) {
  const std::string pdf = dir + "object.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  const PdfPage page = doc.LastPage();
  {
    PdfTextObject text(page);
    text.Font(doc.Regular(), 10);
    text.At(100, 700, "Alpha");
    text.Font(doc.Regular(), 10);
    text.Below(20, "Beta");
    text.Below(20, "");
    text.Below(20, "Delta");
    text.At(300, 650, "Gamma");
    // Helvetica widths G 778, a 556, m 833 (per 1000 units of the size).
    EXPECT_NEAR(text.EndOfText().x, 300 + 35.56, 1e-3);
    EXPECT_NEAR(text.EndOfText().y, 650, 1e-3);
  }
  EXPECT_EQ(HPDF_Page_GetTextLeading(page.Handle()), 0);
  ASSERT_TRUE(doc.Close(kNumbering, kInfo));

  const std::string content = pdf_tools::ContentText(pdf, 1);
  // The texts' object and the page number's.
  EXPECT_EQ(Operators(content, "BT"), 2);
  EXPECT_EQ(Operators(content, "Tf"), 2);
  // The leading set for the lines below and set back.
  EXPECT_EQ(Operators(content, "TL"), 2);

  std::map<std::string, pdf_tools::WordBox> words;
  for (const pdf_tools::WordBox &w : pdf_tools::Words(pdf, 1))
    words[w.text] = w;
  ASSERT_EQ(
      words.count("Alpha") + words.count("Beta") + words.count("Delta") + words.count("Gamma"), 4u);
  EXPECT_NEAR(words["Beta"].xMin, 100, 0.01);
  EXPECT_NEAR(words["Delta"].xMin, 100, 0.01);
  EXPECT_NEAR(words["Gamma"].xMin, 300, 0.01);
  // Top-down distances between baselines: 20, then 40 past the empty line;
  // Gamma 50 below Alpha.
  EXPECT_NEAR(words["Beta"].yMax - words["Alpha"].yMax, 20, 0.01);
  EXPECT_NEAR(words["Delta"].yMax - words["Beta"].yMax, 40, 0.01);
  EXPECT_NEAR(words["Gamma"].yMax - words["Alpha"].yMax, 50, 0.01);
}

// A font, colour or line width the page already has is not written again;
// one that differs, or the same colour in another colour space, is. A
// restored graphics state counts as the page's.
TEST_F(PdfLayer, StateAlreadySetIsNotWrittenAgain) {
  const std::string pdf = dir + "state.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  const PdfPage page = doc.LastPage();
  page.SetRGBFill(1, 0, 0);
  page.SetRGBFill(1, 0, 0);
  page.SetRGBStroke(0, 0, 1);
  page.SetRGBStroke(0, 0, 1);
  page.SetLineWidth(0.6);
  page.SetLineWidth(0.6);
  ShowTextAt(page, doc.Bold(), 12, 72, 700, "One");
  ShowTextAt(page, doc.Bold(), 12, 72, 680, "Two");
  ShowTextAt(page, doc.Bold(), 11, 72, 660, "Three");
  SaveGraphicsState(page);
  page.SetRGBFill(0, 1, 0);
  RestoreGraphicsState(page);
  page.SetRGBFill(1, 0, 0);
  SetGrayFill(page, 0);
  page.SetRGBFill(0, 0, 0);
  ASSERT_TRUE(doc.Close({500, 16, 8, false}, kInfo));

  const std::string content = pdf_tools::ContentText(pdf, 1);
  // Red, green inside the saved state, black after the grey.
  EXPECT_EQ(Operators(content, "rg"), 3) << content;
  EXPECT_EQ(Operators(content, "g"), 1) << content;
  EXPECT_EQ(Operators(content, "RG"), 1) << content;
  EXPECT_EQ(Operators(content, "w"), 1) << content;
  // Bold 12, bold 11, then the page number's regular 8.
  EXPECT_EQ(Operators(content, "Tf"), 3) << content;
  EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string text = RunTool("pdftotext " + Quoted(pdf) + " -").output;
  EXPECT_TRUE(Has(text, "One") && Has(text, "Two") && Has(text, "Three")) << text;
}

TEST_F(PdfLayer, TextInRectanglePlacesWhatFits) {
  const std::string pdf = dir + "rect.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  const std::string fits = "Heating demand";
  EXPECT_EQ(
      TextInRect(doc.LastPage(), doc.Regular(), 10, 50, 800, 300, 780, fits, HPDF_TALIGN_LEFT),
      fits.size());
  const std::string tooLong = "one two three four five six seven eight nine ten eleven";
  const HPDF_UINT placed = TextInRect(doc.LastPage(), doc.Regular(), 10, 50, 700, 110, 688, tooLong,
                                      HPDF_TALIGN_JUSTIFY);
  EXPECT_GT(placed, 0u);
  EXPECT_LT(placed, tooLong.size());
  // Text that does not fit is no library error.
  EXPECT_FALSE(doc.Failed());
  ASSERT_TRUE(doc.Close(kNumbering, kInfo));
  EXPECT_TRUE(Has(RunTool("pdftotext " + Quoted(pdf) + " -").output, fits));
}

TEST_F(PdfLayer, FirstLibraryErrorPrintedOnceThenEverythingSkipped) {
  const std::string pdf = dir + "error.pdf";
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  testing::internal::CaptureStdout();
  doc.LastPage().SetRGBFill(2, 0, 0); // a colour outside 0..1
  doc.LastPage().SetRGBFill(3, 0, 0);
  pHPDF_draw_line(doc.AddPage(), 0, 0, 10, 10);
  const bool saved = doc.Close(kNumbering, kInfo);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(saved);
  char expected[64];
  std::snprintf(expected, sizeof expected, "ERROR: error_no=%04X, detail_no=0\n",
                HPDF_PAGE_OUT_OF_RANGE);
  EXPECT_EQ(console, expected);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PdfLayer, SaveThatCannotOpenItsFileFails) {
  const std::string pdf = dir + "held.pdf";
  std::filesystem::create_directory(pdf);
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  testing::internal::CaptureStdout();
  const bool saved = doc.Close(kNumbering, kInfo);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(saved);
  // No library line: the caller tells the system's cause.
  EXPECT_EQ(console, "");
  EXPECT_EQ(doc.ErrorNo(), static_cast<HPDF_STATUS>(HPDF_FILE_OPEN_ERROR));
  EXPECT_EQ(doc.FileError(), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(pdf));
}

// The child's console goes to its error stream, where the death test reads it.
void DrawWithConsoleOnStderr(const std::string &pdf, void (*draw)(const PdfDoc &)) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
  PdfDoc doc;
  if (!doc.Create(pdf, kA4))
    return;
  draw(doc);
  doc.Close(kNumbering, kInfo);
}

TEST_F(PdfLayer, NonFiniteValuesStopNamingReportAndDrawing) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char *drawing;
    void (*draw)(const PdfDoc &);
  } cases[] = {
      {"pHPDF_draw_line", [](const PdfDoc &d) { pHPDF_draw_line(d.LastPage(), 0, nan, 1, 1); }},
      {"pHPDF_draw_rect", [](const PdfDoc &d) { pHPDF_draw_rect(d.LastPage(), 0, 0, 1e300, 1); }},
      {"HPDF_draw_line", [](const PdfDoc &d) { HPDF_draw_line(d.LastPage(), 0, 0, -inf, 1); }},
      {"HPDF_draw_rect", [](const PdfDoc &d) { HPDF_draw_rect(d.LastPage(), nan, 0, 1, 1); }},
      {"Arc", [](const PdfDoc &d) { d.LastPage().Arc(100, 100, 50, 0, nan); }},
      {"Circle", [](const PdfDoc &d) { d.LastPage().Circle(100, inf, 50); }},
      {"SetFontAndSize", [](const PdfDoc &d) { d.LastPage().SetFontAndSize(d.Regular(), inf); }},
      {"TextRect",
       [](const PdfDoc &d) {
         TextInRect(d.LastPage(), d.Bold(), 10, 0, nan, 9, 0, "x", HPDF_TALIGN_LEFT);
       }},
  };
  for (const auto &c : cases) {
    const std::string pdf = dir + c.drawing + ".pdf";
    EXPECT_EXIT(DrawWithConsoleOnStderr(pdf, c.draw), testing::ExitedWithCode(1),
                "^ERROR: " + pdf + ": " + c.drawing +
                    " was given a coordinate, size or angle that is not a finite number; the "
                    "report is not written\n$");
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.drawing;
    EXPECT_TRUE(Has(ReadBytes(dir + "KORVALIE.log"), std::string(": ") + c.drawing + " was"))
        << c.drawing;
  }
}

void EndWithConsoleOnStderr(bool pause) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
  if (std::freopen("/dev/null", "r", stdin) == nullptr)
    return;
  EndFailedSave("Report not saved", pause);
}

TEST(PdfSaveFailure, MessageBetweenLineEndsThenExitCodeOne) {
  // Without a terminal the pause does not wait.
  for (const bool pause : {false, true})
    EXPECT_EXIT(EndWithConsoleOnStderr(pause), testing::ExitedWithCode(1),
                "^\nReport not saved\n\n\n$");
}

} // namespace
