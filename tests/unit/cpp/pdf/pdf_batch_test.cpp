// Texts and rules held by the document's batch: drawn before anything else
// reaches the page, and the page left in the state it would have had.
#include <string>

#include <gtest/gtest.h>

#include "pdf/pdfdoc.h"
#include "pdf/pdfdraw.h"
#include "pdf_content.h"
#include "pdf_tools.h"
#include "settings_fixture.h"

namespace {

constexpr PdfLayout kA4 = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};

// Two texts and a rule, then a font, colours and a line width set while they
// are held, then a filled rectangle; returns where the texts ended.
HPDF_Point Draw(PdfDoc &doc) {
  const PdfPage page = doc.LastPage();
  page.SetRGBFill(1, 0, 0);
  const HPDF_Point a = ShowTextAt(page, doc.Regular(), 10, 100.123456, 700.5, "Alpha");
  page.SetRGBStroke(0, 0, 1);
  page.SetLineWidth(0.6);
  HPDF_draw_line(page, 50, 600, 300, 600);
  page.SetRGBFill(0, 0.5, 0);
  const HPDF_Point b = ShowTextAt(page, doc.Bold(), 12, 300, 650, "Beta Gamma");
  page.SetFontAndSize(doc.Regular(), 8);
  page.SetRGBFill(0.25, 0.25, 0.25);
  page.SetLineWidth(2);
  page.Rectangle(10, 10, 20, 20);
  page.Fill();
  return HPDF_Point{a.x + b.x, a.y + b.y};
}

TEST(PdfBatch, HeldDrawingComesFirstAndLeavesThePageAsItWouldBe) {
  const std::string dir = TestDirectory();
  UseDevSettings();
  HPDF_Point ends[2];
  for (int batching = 0; batching < 2; ++batching) {
    PdfDoc doc;
    ASSERT_TRUE(doc.Create(dir + "batch" + std::to_string(batching) + ".pdf", kA4));
    if (batching == 1)
      doc.BatchDrawing();
    ends[batching] = Draw(doc);
    // The state set while held is the page's, the library's own record of it.
    const HPDF_Page page = doc.LastPage().Handle();
    EXPECT_EQ(HPDF_Page_GetCurrentFont(page), doc.Regular());
    EXPECT_EQ(HPDF_Page_GetCurrentFontSize(page), 8);
    EXPECT_EQ(HPDF_Page_GetRGBFill(page).r, 0.25f);
    EXPECT_EQ(HPDF_Page_GetRGBStroke(page).b, 1);
    EXPECT_EQ(HPDF_Page_GetLineWidth(page), 2);
    ASSERT_TRUE(doc.SaveFile());
    doc.Discard();
  }
  // Per 1000 of the size: Helvetica A 667, l 222, p 556, h 556, a 556 (2557);
  // Helvetica-Bold B 722, e 556, t 333, a 556, space 278, G 778, m 889 (6113).
  EXPECT_NEAR(ends[0].x, 100.123456 + 25.57 + 300 + 73.356, 1e-3);
  EXPECT_NEAR(ends[0].y, 700.5 + 650, 1e-3);
  EXPECT_EQ(ends[1].x, ends[0].x);
  EXPECT_EQ(ends[1].y, ends[0].y);

  const std::string held = pdf_tools::ContentText(dir + "batch1.pdf", 1);
  // One text object, the rule stroked once, and all of it before the rectangle,
  // which is filled in the grey set last and not in a text's colour.
  EXPECT_EQ(held.find("BT"), held.rfind("BT"));
  const std::size_t rectangle = held.find(" re\n");
  ASSERT_NE(rectangle, std::string::npos);
  EXPECT_LT(held.find("ET"), rectangle);
  EXPECT_LT(held.find("\nS\n"), rectangle);
  EXPECT_NE(held.substr(held.find("ET"), rectangle - held.find("ET")).find("0.25 0.25 0.25 rg"),
            std::string::npos);
  EXPECT_NE(held.find("2 w"), std::string::npos);

  // The same texts, colours and rule as drawn one by one.
  const pdf_content::Content one =
      pdf_content::Parse(pdf_tools::ContentText(dir + "batch0.pdf", 1));
  const pdf_content::Content all = pdf_content::Parse(held);
  ASSERT_EQ(one.texts.size(), 2u);
  ASSERT_EQ(all.texts.size(), 2u);
  for (std::size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(all.texts[t].text, one.texts[t].text);
    EXPECT_EQ(all.texts[t].x, one.texts[t].x);
    EXPECT_EQ(all.texts[t].y, one.texts[t].y);
    EXPECT_EQ(all.texts[t].size, one.texts[t].size);
    EXPECT_EQ(all.texts[t].font, one.texts[t].font);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(all.texts[t].fill[k], one.texts[t].fill[k]);
  }
  ASSERT_EQ(all.rules.size(), 1u);
  EXPECT_EQ(all.rules[0].x2, 300);
}

} // namespace
