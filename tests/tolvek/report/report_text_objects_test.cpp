// The report's tables drawn with the document's batching, as the report
// draws them: each table one text object and its rules one stroked path,
// with the very texts, fonts, colours and rules of the table drawn cell by
// cell.
#include "tolvek_test_support.h"

#include "report/report_c3.h"
#include "report/report_pdf.h"
#include "report_criterion2/report_c2_services.h"
#include "report_criterion2/report_c2_zone_tables.h"
#include "unit/pdf_content.h"
#include "unit/pdf_tools.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>

namespace {

using tolvek::DATA;

// Counts whole tokens between blanks, so that "S" is not found inside a longer operator such as
// "SCN".
std::size_t Count(const std::string &stream, const std::string &op) {
  std::istringstream in(stream);
  std::size_t n = 0;
  for (std::string token; in >> token;)
    n += token == op ? 1 : 0;
  return n;
}

// Texts and rules in an order of their own, not the drawing's.
void Sort(pdf_content::Content &content) {
  // Batching may write the same items in another sequence. Sorting both sides by position lets
  // them be compared entry by entry.
  std::sort(content.texts.begin(), content.texts.end(),
            [](const pdf_content::Text &a, const pdf_content::Text &b) {
              return std::tie(a.y, a.x, a.text) < std::tie(b.y, b.x, b.text);
            });
  std::sort(content.rules.begin(), content.rules.end(),
            [](const pdf_content::Segment &a, const pdf_content::Segment &b) {
              return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
            });
}

// The draw functions find their cells by position in these lists, so the records here and below
// must keep the order and the lengths that the drawing reads.
void HvacRecord(DATA &r) {
  r.texts = {"AHU 1", "YES", "", "", ""};
  r.values = {0.93, 2.5, -1, 1.6, 0.65};
  r.values2 = {0.91, 4.1, 0, 1.8, 0.5};
  r.texts2 = {"PASS", "FAIL", "PASS", "PASS", "FAIL"};
}

void LightingRecord(DATA &r) {
  r.texts = {"Office (zone 1)"};
  r.values = {65.5, 22.25, 14, 1200};
  r.values2 = {65, 22, 22};
  r.texts2 = {"PASS", "FAIL", "FAIL"};
}

void SfpRecord(DATA &r) {
  r.texts = {"Office (zone 1)"};
  // Entries 0, 3, 6 and 9 are -1, the others 0.5 + k. The verdicts simply alternate and do not
  // follow from the figures, since the drawing alone is under test.
  for (int k = 0; k < 10; ++k) {
    r.values.push_back(k % 3 == 0 ? -1 : 0.5 + k);
    r.values2.push_back(k == 9 ? 0.5 : 1.2 + k);
    r.texts2.push_back(k % 2 == 0 ? "PASS" : "FAIL");
  }
}

void SolarRecord(DATA &r) {
  r.texts = {"Office (zone 1)", "YES", "Yes"};
  r.values = {12.5};
}

void RiskRecord(DATA &r) { r.texts = {"Office (zone 1)", "High risk"}; }

class ReportTextObjectsTest : public TolvekStoreTest {};

// Each table is drawn twice from the same record, once cell by cell and once batched. The first
// drawing gives the reference: it must hold the listed number of text objects and strokes, and the
// second must show the same content with one of each.
TEST_F(ReportTextObjectsTest, EveryTableIsOneTextObjectAndOnePath) {
  using Draw = std::function<void(const PdfPage &, HPDF_Font, HPDF_Font)>;
  const struct {
    const char *table;
    // Both counts apply to the drawing without batching, where a text has its own BT and a rule
    // its own S. A cell or rule added to a table changes them.
    std::size_t texts; // counted from the drawing code
    std::size_t rules;
    Draw draw;
  } cases[] = {
      {"HVAC system", 20, 14,
       [](const PdfPage &p, HPDF_Font b, HPDF_Font r) {
         // The record is made anew for each drawing, so neither pass can see changes from the
         // other.
         DATA d;
         HvacRecord(d);
         tolvek::pHPDF_table_C2H(p, 94, 302, 1, 1, b, r, 10, d, 3);
       }},
      {"zone lighting with its header", 16, 11,
       [](const PdfPage &p, HPDF_Font b, HPDF_Font r) {
         DATA d;
         LightingRecord(d);
         tolvek::pHPDF_table_C2L(p, 94, 400, 1, 1, b, r, 10, d, true);
       }},
      {"zone SFP with its header", 37, 18,
       [](const PdfPage &p, HPDF_Font b, HPDF_Font r) {
         DATA d;
         SfpRecord(d);
         tolvek::pHPDF_table_C2Z(p, 94, 500, 1, 1, b, r, 10, d, true);
       }},
      {"solar gain with its header", 6, 7,
       [](const PdfPage &p, HPDF_Font b, HPDF_Font r) {
         DATA d;
         SolarRecord(d);
         tolvek::pHPDF_table_C3(p, 94, 600, 1, 1, b, r, 10, d, true);
       }},
      {"overheating row", 2, 4,
       [](const PdfPage &p, HPDF_Font b, HPDF_Font r) {
         DATA d;
         RiskRecord(d);
         tolvek::pHPDF_table_C3_OH(p, 94, 700, 1, 1, b, r, 10, d, false);
       }},
  };
  // The same tables drawn cell by cell and with batching, a page each.
  const auto write = [&](const std::string &pdf, bool batching) {
    // ASSERT needs a function without a result, which is why the lambda returns nothing. A failed
    // one leaves the lambda only, not the test.
    PdfDoc doc;
    ASSERT_TRUE(doc.Create(pdf, tolvek::kReportLayout));
    if (batching)
      doc.BatchDrawing();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      // A created document already has its first page, so case i lands on page i + 1 of both
      // files.
      if (i > 0)
        doc.AddPage();
      cases[i].draw(doc.LastPage(), doc.Bold(), doc.Regular());
    }
    ASSERT_TRUE(doc.SaveFile());
    doc.Discard();
  };
  write(dir + "cells.pdf", false);
  write(dir + "tables.pdf", true);
  // qpdf ends with 0 only when it has neither errors nor warnings. The batched file must pass
  // before its content is compared.
  ASSERT_TRUE(pdf_tools::RunTool("qpdf --check " + pdf_tools::Quoted(dir + "tables.pdf")).status ==
              0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].table);
    // The tool counts pages from 1.
    const int n = static_cast<int>(i) + 1;
    const std::string before = pdf_tools::ContentText(dir + "cells.pdf", n);
    const std::string after = pdf_tools::ContentText(dir + "tables.pdf", n);
    EXPECT_EQ(Count(before, "BT"), cases[i].texts);
    EXPECT_EQ(Count(before, "S"), cases[i].rules);
    EXPECT_EQ(Count(after, "BT"), 1u);
    EXPECT_EQ(Count(after, "S"), 1u);
    pdf_content::Content cells = pdf_content::Parse(before);
    pdf_content::Content table = pdf_content::Parse(after);
    // The parser must find as many items as the raw operators showed; otherwise two equally
    // incomplete lists could agree.
    ASSERT_EQ(cells.texts.size(), cases[i].texts);
    ASSERT_EQ(cells.rules.size(), cases[i].rules);
    Sort(cells);
    Sort(table);
    // Equal sizes are asserted because the loop indexes both lists with one counter.
    ASSERT_EQ(table.texts.size(), cells.texts.size());
    for (std::size_t t = 0; t < cells.texts.size(); ++t) {
      const pdf_content::Text &a = cells.texts[t];
      const pdf_content::Text &b = table.texts[t];
      EXPECT_EQ(b.text, a.text);
      // Positions must match exactly: batching may regroup the operators but not move a text, not
      // even by a rounding step.
      EXPECT_EQ(b.x, a.x) << a.text;
      EXPECT_EQ(b.y, a.y) << a.text;
      EXPECT_EQ(b.size, a.size) << a.text;
      EXPECT_EQ(b.font, a.font) << a.text;
      // The fill has three components. Comparing them per text shows that a colour change inside
      // the one text object still reaches the right cells.
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b.fill[k], a.fill[k]) << a.text;
    }
    ASSERT_EQ(table.rules.size(), cells.rules.size());
    // Both ends are compared in drawing direction, so a rule drawn from its other end would count
    // as different.
    for (std::size_t r = 0; r < cells.rules.size(); ++r) {
      EXPECT_EQ(table.rules[r].x1, cells.rules[r].x1);
      EXPECT_EQ(table.rules[r].y1, cells.rules[r].y1);
      EXPECT_EQ(table.rules[r].x2, cells.rules[r].x2);
      EXPECT_EQ(table.rules[r].y2, cells.rules[r].y2);
    }
  }
}

} // namespace
