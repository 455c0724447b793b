// The advisory report's word wrap, page checks and table rows.
#include "qorgen_fixture.h"

#include <regex>
#include <vector>

#include "pdf_advisory/pdf_adv.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// A document of its own (not encrypted) with the record's bold face set.
struct Doc {
  PdfDoc doc;
  ADVIR record;
  std::string path;
  Doc() {
    path = WorkDir() + "rows.pdf";
    doc.Create(path, PdfLayout{HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT});
    record.BoldFont = doc.Bold();
  }
  // Page n's content after saving.
  std::string Content(int n) {
    doc.SaveFile();
    return pdf_tools::ContentText(path, n);
  }
};

std::vector<std::string> Wrap(const Doc &d, double width, const std::string &text) {
  DATArec lines;
  EXPECT_EQ(d.record.fStrWrap(width, d.doc.Regular(), 10, text, lines), kAdvWrapEnd);
  return lines.Cells;
}

} // namespace

// Helvetica at 10 pt: "a" 5.56 pt, blank 2.78 pt.
TEST(AdvRows, WordWrap) {
  Doc d;
  const struct Case {
    const char *name;
    double width;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"whole fit", 100, "aa aa", {"aa aa"}},
      {"trailing blank kept", 15, "aa aa", {"aa ", "aa"}}, // 13.9 fits, 19.46 does not
      {"long word cut", 12, "aaaaaa", {"aa", "aa", "aa"}}, // 11.12 fits, 16.68 does not
      {"line feed kept", 100, "ab\ncd", {"ab\n", "cd"}},
      {"empty text one line", 100, "", {""}},
      {"end marker nothing", 100, kAdvWrapEnd, {}},
      {"no character fits: one byte a line", 1, "abc", {"a", "b", "c"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Wrap(d, c.width, c.text), c.lines) << c.name;
  DATArec lines;
  EXPECT_EQ(d.record.fWrap(15, d.doc.Regular(), 10, "aa aa", lines), "aa");
  EXPECT_EQ(lines.Cells, std::vector<std::string>{"aa "});
}

TEST(AdvRows, PageChecks) {
  Doc d;
  EXPECT_EQ(d.record.pHPDF_check_page_h(d.doc, 134, 84), 134);
  EXPECT_EQ(d.doc.Pages().size(), 1u);
  EXPECT_EQ(d.record.pHPDF_check_page_h(d.doc, 133.9, 84), 791);
  EXPECT_EQ(d.doc.Pages().size(), 2u);
  EXPECT_EQ(d.record.pHPDF_check_page_h(d.doc, 50), 50);
  EXPECT_EQ(d.record.pHPDF_check_page_h(d.doc, 49.99), 791);
  EXPECT_EQ(d.doc.Pages().size(), 3u);
}

// Size 14: a line pitch of 17 pt and 7 pt of margins.
TEST(AdvRows, HeightsAndBreaks) {
  const struct Case {
    const char *name;
    double top;
    std::string first, second;
    double bottom;
    std::size_t pages;
  } cases[] = {
      {"one line each: 24", 515, "Issue Date:", "01 Jan 2026", 491, 1},
      {"three lines and one: 58", 515, "a\nb\nc", "x", 457, 1},
      {"bottom exactly 50 stays", 74, "a", "b", 50, 1},
      {"bottom 49.99 moves to a new page", 73.99, "a", "b", 791 - 24, 2},
  };
  for (const Case &c : cases) {
    Doc d;
    DATArec row;
    row.X = 100;
    row.Y = c.top;
    row.Widths = {415, 0.45};
    row.Cells = {c.first, c.second};
    EXPECT_DOUBLE_EQ(
        d.record.pHPDF_write_tablerow(d.doc, 1, d.doc.Regular(), 14, row, HPDF_TALIGN_LEFT),
        c.bottom)
        << c.name;
    EXPECT_EQ(d.doc.Pages().size(), c.pages) << c.name;
  }
}

// Cells 100 to 286.75 and 286.75 to 515; text boxes from 104 and 290.75.
TEST(AdvRows, CellsAndTextBoxes) {
  Doc d;
  DATArec row;
  row.X = 100;
  row.Y = 515;
  row.Widths = {415, 0.45};
  row.Cells = {"Label", "Value"};
  d.record.pHPDF_write_tablerow(d.doc, 1, d.doc.Regular(), 14, row, HPDF_TALIGN_LEFT);
  const std::string content = d.Content(1);
  EXPECT_NE(content.find("100 491 186.75 24 re"), std::string::npos) << content;
  EXPECT_NE(content.find("286.75 491 228.25 24 re"), std::string::npos) << content;
  EXPECT_TRUE(std::regex_search(content, std::regex("\\b104 [0-9.]+ Td"))) << content;
  EXPECT_TRUE(std::regex_search(content, std::regex("\\b290.75 [0-9.]+ Td"))) << content;
}

// A row higher than a page starts one new page, is cut there, and the next
// row starts another page: never a loop.
TEST(AdvRows, RowHigherThanAPage) {
  Doc d;
  DATArec row;
  row.X = 100;
  row.Y = 700;
  row.Widths = {415, 1};
  std::string tall;
  for (int i = 0; i < 50; ++i)
    tall += "line\n";
  row.Cells = {tall, " "};
  const double H = 50 * 17 + 7; // 50 lines of one line feed each
  const double bottom =
      d.record.pHPDF_write_tablerow(d.doc, 1, d.doc.Regular(), 14, row, HPDF_TALIGN_LEFT);
  EXPECT_DOUBLE_EQ(bottom, 791 - H);
  EXPECT_EQ(d.doc.Pages().size(), 2u);
  row.Y = bottom;
  row.Cells = {"next", " "};
  EXPECT_DOUBLE_EQ(
      d.record.pHPDF_write_tablerow(d.doc, 1, d.doc.Regular(), 14, row, HPDF_TALIGN_LEFT),
      791 - 24);
  EXPECT_EQ(d.doc.Pages().size(), 3u);
  EXPECT_FALSE(d.doc.Failed());
}
