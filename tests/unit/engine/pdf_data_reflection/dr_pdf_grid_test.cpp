// The table grid of the data-reflection report: rules and text starts read
// back from the decompressed content streams of a test document.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "pdf/pdfdoc.h"
#include "pdf_content.h"
#include "pdf_data_reflection/dr_pdf_tables.h"
#include "pdf_main_output/DATA.h"
#include "pdf_tools.h"
#include "platform/clock.h"
#include "settings_fixture.h"

#include <gtest/gtest.h>

namespace {

using pdf_content::Content;
using pdf_content::Segment;

// Allowed difference, in page units and in text size, between a number read back from the content
// stream and the expected one.
constexpr double kTolerance = 0.01;

// Fills only the texts. The counts stay empty, which the headed table test without counts relies
// on.
DATA Texts(std::vector<std::string> texts) {
  DATA data;
  data.texts = std::move(texts);
  return data;
}

// One rule for each y, running from x1 to x2. Pass the left edge first, because Same compares the
// ends in order.
std::vector<Segment> Horizontal(double x1, double x2, std::initializer_list<double> ys) {
  std::vector<Segment> rules;
  for (const double y : ys)
    rules.push_back({x1, y, x2, y});
  return rules;
}

// One rule for each x, from top to bottom. PDF y grows upwards, so top is the larger number.
std::vector<Segment> Vertical(double top, double bottom, std::initializer_list<double> xs) {
  std::vector<Segment> rules;
  for (const double x : xs)
    rules.push_back({x, top, x, bottom});
  return rules;
}

// Takes the first list by value, so the caller's list is left alone and a temporary can be
// extended in place.
std::vector<Segment> Join(std::vector<Segment> a, const std::vector<Segment> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool Near(double a, double b) { return std::abs(a - b) <= kTolerance; }
// Compares start with start and end with end, so the same line drawn in the opposite direction
// does not match.
bool Same(const Segment &a, const Segment &b) {
  return Near(a.x1, b.x1) && Near(a.y1, b.y1) && Near(a.x2, b.x2) && Near(a.y2, b.y2);
}

// Every expected rule drawn once, and no other.
void ExpectRules(const std::vector<Segment> &drawn, const std::vector<Segment> &expected,
                 const std::string &what) {
  // The equal sizes and the exactly-one count below work together: with distinct expected rules, a
  // missing, doubled or extra rule fails at least one of them. The size check alone would let a
  // doubled rule hide a missing one.
  EXPECT_EQ(drawn.size(), expected.size()) << what;
  for (const Segment &e : expected)
    EXPECT_EQ(
        std::count_if(drawn.begin(), drawn.end(), [&](const Segment &d) { return Same(d, e); }), 1)
        << what << ": rule " << e.x1 << " " << e.y1 << " " << e.x2 << " " << e.y2;
}

struct ExpectedText {
  double x, y;
  std::string text;
};

// The texts in drawing order, at their starts. The library writes nothing
// for an empty text.
void ExpectTexts(const Content &content, std::vector<ExpectedText> expected, double size,
                 const std::string &what) {
  // The list is a by-value copy so that empty entries can be dropped here. Tests can therefore
  // list a cell for each row and leave the blank ones in.
  expected.erase(std::remove_if(expected.begin(), expected.end(),
                                [](const ExpectedText &t) { return t.text.empty(); }),
                 expected.end());
  // Fatal, because the loop indexes both lists by the same i. It ends only this function; the
  // calling test carries on.
  ASSERT_EQ(content.texts.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto &t = content.texts[i];
    EXPECT_EQ(t.text, expected[i].text) << what << " text " << i;
    EXPECT_NEAR(t.x, expected[i].x, kTolerance) << what << " text " << i;
    EXPECT_NEAR(t.y, expected[i].y, kTolerance) << what << " text " << i;
    EXPECT_NEAR(t.size, size, kTolerance) << what << " text " << i;
  }
}

// Gives each test a fresh one-document setup. A test draws on doc first and then reads the result
// through Page, which closes the document.
class DrGrid : public ::testing::Test {
protected:
  // The directory comes first because both the log path and the PDF path are built from it. If
  // creating the document fails, the fatal assertion keeps the test body from running.
  void SetUp() override {
    dir = TestDirectory();
    UseDevSettings();
    SetFileLog(dir + "KORVALIE.log");
    pdf = dir + "grid.pdf";
    ASSERT_TRUE(doc.Create(pdf, {HPDF_PAGE_SIZE_A3, HPDF_PAGE_LANDSCAPE}));
  }

  // Saves the document and reads page n's content stream.
  Content Page(int n) {
    // The file can be read only once the document is closed, and that happens on the first call.
    // All drawing and AddPage calls must therefore come before the first Page call; later calls
    // just read another page. The flag is set even when closing fails, so closing is not tried
    // twice.
    if (!closed) {
      EXPECT_TRUE(doc.Close({1105, 14, 10, false}, {"t", "a", "c", "s", "k"}));
      closed = true;
    }
    Content content = pdf_content::Parse(pdf_tools::ContentText(pdf, n));
    // The page number that closing adds is not part of the table.
    auto &texts = content.texts;
    // Drops any text that starts with "Page ", so a table cell in a test must not start that way
    // or it would vanish from the result.
    texts.erase(
        std::remove_if(texts.begin(), texts.end(),
                       [](const pdf_content::Text &t) { return t.text.rfind("Page ", 0) == 0; }),
        texts.end());
    return content;
  }

  std::string dir, pdf;
  PdfDoc doc;
  // Set by the first Page call; from then on doc must not be drawn on.
  bool closed = false;
};

TEST_F(DrGrid, LabelValueTableLeavesOutTheRulesOfItsMergedBlock) {
  // Client table at (100, 700): label column 80, width 376, rows 2 to 4 merged.
  HPDF_table_Owner(doc.LastPage(), 100, 700, 1, 1, doc.Regular(), 9,
                   Texts({"N", "T", "A1", "A2", "A3"}));
  const Content c = Page(1);
  // Rows are 16 high, so five rows span 700 to 620. The rules at 652 and 636 would cut through the
  // merged rows and must be absent. The vertical rules stand at 100, 100 + 80 and 100 + 376, and
  // run the full height.
  ExpectRules(c.rules,
              Join(Horizontal(100, 476, {700, 684, 668, 620}), Vertical(700, 620, {100, 180, 476})),
              "client");
  // A text starts 2 right of its cell's left edge and 11 below the row's top: 100 + 2 = 102 and
  // 700 - 11 = 689. All labels come before the values. The two blank labels belong to the merged
  // rows, so eight texts remain to compare.
  ExpectTexts(c,
              {{102, 689, "Name"},
               {102, 673, "Telephone number"},
               {102, 657, "Address"},
               {102, 641, ""},
               {102, 625, ""},
               {182, 689, "N"},
               {182, 673, "T"},
               {182, 657, "A1"},
               {182, 641, "A2"},
               {182, 625, "A3"}},
              9, "client");
}

TEST_F(DrGrid, HeadedTableShowsCountsAndTextsUnderBoldHeadings) {
  DATA data;
  for (int r = 0; r < 12; ++r) {
    // Row 0 gets 27, so its count differs from its row number and from every other count.
    data.counts.push_back(r == 0 ? 27 : r);
    data.texts.push_back("t" + std::to_string(r));
  }
  HPDF_table_Summary(doc.LastPage(), 25, 406, 1, 1, doc.Regular(), doc.Bold(), 9, data);
  const Content c = Page(1);
  // A heading and 12 rows make 13 rows of 16, from 406 down to 406 - 208 = 198, hence 14
  // horizontal rules.
  ExpectRules(
      c.rules,
      Join(Horizontal(25, 325,
                      {406, 390, 374, 358, 342, 326, 310, 294, 278, 262, 246, 230, 214, 198}),
           Vertical(406, 198, {25, 157, 222, 325})),
      "summary");
  // Three columns of 13 texts, drawn column by column: headings sit at 0, 13 and 26, each followed
  // by its 12 cells. Fatal, since the cases below index up to 38.
  ASSERT_EQ(c.texts.size(), 39u);
  // Font names are taken from the page itself: the first heading and the first label serve as
  // references. They must differ, or the font checks below would prove nothing.
  const std::string bold = c.texts[0].font;
  const std::string regular = c.texts[1].font;
  EXPECT_NE(bold, regular);
  const struct {
    std::size_t i;
    double x, y;
    const char *text;
    bool bold;
  } cases[] = {
      {0, 27, 395, "Object type", true},
      {1, 27, 379, "Envelope/Door constructions", false},
      {12, 27, 203, "Windows/Rooflights", false},
      {13, 159, 395, "Total number", true},
      {14, 159, 379, "27", false},
      {25, 159, 203, "11", false},
      {26, 224, 395, "Total related area [m2]", true},
      {27, 224, 379, "t0", false},
      {38, 224, 203, "t11", false},
  };
  for (const auto &e : cases) {
    EXPECT_EQ(c.texts[e.i].text, e.text) << e.i;
    EXPECT_NEAR(c.texts[e.i].x, e.x, kTolerance) << e.i;
    EXPECT_NEAR(c.texts[e.i].y, e.y, kTolerance) << e.i;
    EXPECT_EQ(c.texts[e.i].font, e.bold ? bold : regular) << e.i;
  }
}

TEST_F(DrGrid, HeadedTableWithoutCountsFillsItsColumnsFromTheTexts) {
  std::vector<std::string> texts;
  // Seven texts for the second column, then seven for the third. With no counts given, the first
  // seven must land under "Metal clad" and the rest under "Not metal clad".
  for (const char *column : {"m", "n"})
    for (int r = 0; r < 7; ++r)
      texts.push_back(column + std::to_string(r));
  HPDF_table_Zone_ThermalBridges(doc.LastPage(), 936, 662, 1, 1, doc.Regular(), doc.Bold(), 9,
                                 Texts(texts));
  const Content c = Page(1);
  ExpectRules(c.rules,
              Join(Horizontal(936, 1167, {662, 646, 630, 614, 598, 582, 566, 550, 534}),
                   Vertical(662, 534, {936, 1024, 1095, 1167})),
              "thermal bridges");
  // Heading and labels 0 to 7, "Metal clad" and its cells 8 to 15, the rest 16 to 23.
  ASSERT_EQ(c.texts.size(), 24u);
  // Samples the heading and both ends of the columns, enough to show a shift by one row or a cell
  // in the wrong column.
  const struct {
    std::size_t i;
    double x, y;
    const char *text;
  } cases[] = {{0, 938, 651, "Junction type"}, {7, 938, 539, "Jamb (window/door)"},
               {8, 1026, 651, "Metal clad"},   {9, 1026, 635, "m0"},
               {15, 1026, 539, "m6"},          {16, 1097, 651, "Not metal clad"},
               {17, 1097, 635, "n0"},          {23, 1097, 539, "n6"}};
  for (const auto &e : cases) {
    EXPECT_EQ(c.texts[e.i].text, e.text) << e.i;
    EXPECT_NEAR(c.texts[e.i].x, e.x, kTolerance) << e.i;
    EXPECT_NEAR(c.texts[e.i].y, e.y, kTolerance) << e.i;
  }
}

// The last two arguments are the column's index, from 0, and the number of columns. The call for
// column 0 draws labels and rules for all columns; a later call adds just its own cells.
TEST_F(DrGrid, ColumnTablesDrawTheirGridOnlyForTheFirstColumn) {
  // Photovoltaic table alone (count 1): no rule between value columns.
  HPDF_table_PVS(doc.LastPage(), 25, 341, 1, 1, doc.Regular(), 9,
                 Texts({"a", "b", "c", "d", "e", "f"}), 0, 1);
  // Wind generators, three columns.
  doc.AddPage();
  // Only column 0 is drawn, yet rules for all three are expected: 554 + 97 = 651, then steps of
  // 172 up to 1167.
  HPDF_table_WindGens(doc.LastPage(), 554, 176, 1, 1, doc.Regular(), 9,
                      Texts({"w0", "w1", "w2", "w3", "w4"}), 0, 3);
  // Hot water column 2 of 5: its cells only.
  doc.AddPage();
  HPDF_table_HWS(doc.LastPage(), 25, 799, 1, 1, doc.Regular(), 9,
                 Texts({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}), 2, 5);

  const Content pv = Page(1);
  ExpectRules(pv.rules,
              Join(Horizontal(25, 316, {341, 325, 309, 293, 277, 261, 245}),
                   Vertical(341, 245, {25, 99, 316})),
              "photovoltaic");
  // Six labels, then six cells. Text 5 is the last label, at 341 - 11 - 5 * 16 = 250; text 6 is
  // the first cell, back at the top row.
  ASSERT_EQ(pv.texts.size(), 12u);
  EXPECT_EQ(pv.texts[0].text, "(Multiplier) Name");
  EXPECT_NEAR(pv.texts[5].y, 250, kTolerance);
  EXPECT_NEAR(pv.texts[6].x, 101, kTolerance);
  EXPECT_NEAR(pv.texts[6].y, 330, kTolerance);

  const Content wind = Page(2);
  ExpectRules(wind.rules,
              Join(Horizontal(554, 1167, {176, 160, 144, 128, 112, 96}),
                   Vertical(176, 96, {554, 651, 823, 995, 1167})),
              "wind");

  const Content hws = Page(3);
  EXPECT_TRUE(hws.rules.empty());
  std::vector<ExpectedText> cells;
  // Column 2 starts at 25 + 112 + 2 * 206 = 549, so its texts start at 551. The first row's text
  // is at 799 - 11 = 788.
  for (int r = 0; r < 12; ++r)
    cells.push_back({551, 788 - 16.0 * r, std::to_string(r)});
  ExpectTexts(hws, cells, 9, "hot water column 2");
}

TEST_F(DrGrid, RowTableDrawsAllRowsWithItsFirstRow) {
  // Here the last two arguments are a row number and a row count that includes the heading, which
  // takes row 0. Four rows of 16 give the rules from 491 to 427.
  HPDF_table_Glazings(doc.LastPage(), 753, 491, 1, 1, doc.Regular(), 9,
                      Texts({"G1", "1.4", "0.45", "0.71"}), 1, 4);
  doc.AddPage();
  HPDF_table_Glazings(doc.LastPage(), 753, 491, 1, 1, doc.Regular(), 9,
                      Texts({"G3", "2", "0.5", "0.6"}), 3, 4);

  const Content first = Page(1);
  ExpectRules(first.rules,
              Join(Horizontal(753, 1167, {491, 475, 459, 443, 427}),
                   Vertical(491, 427, {753, 923, 997, 1082, 1167})),
              "glazings row 1");
  ExpectTexts(first,
              {{755, 480, "Name"},
               {925, 480, "U-value [W/m2K]"},
               {999, 480, "Solar transmittance"},
               {1084, 480, "Light transmittance "},
               {755, 464, "G1"},
               {925, 464, "1.4"},
               {999, 464, "0.45"},
               {1084, 464, "0.71"}},
              9, "glazings row 1");

  const Content third = Page(2);
  EXPECT_TRUE(third.rules.empty());
  // Row 3 lies at 491 - 3 * 16 - 11 = 432, placed by its number although rows 0 to 2 are not drawn
  // on this page.
  ExpectTexts(third, {{755, 432, "G3"}, {925, 432, "2"}, {999, 432, "0.5"}, {1084, 432, "0.6"}}, 9,
              "glazings row 3");
}

// A cell whose stored value holds only a marker shows "-" in every layout;
// labels and other values show as they are.
TEST_F(DrGrid, MarkerValuesShowAsDashes) {
  // Covers a decimal form and a braced list made up of markers, which become dashes, and a list
  // with one real value, which is kept whole.
  HPDF_table_Owner(doc.LastPage(), 100, 700, 1, 1, doc.Regular(), 9,
                   Texts({"-6666", "-5555.0", "{ -5555, -5555 }", "-1111", "{ 3, -5555 }"}));
  doc.AddPage();
  // "-9999" and "-66660" must stay: the whole number has to match, not just its beginning. Spaces
  // around a marker do not protect it.
  HPDF_table_WindGens(doc.LastPage(), 554, 176, 1, 1, doc.Regular(), 9,
                      Texts({"w0", "-6666", "-9999", "-66660", " -6666 "}), 0, 1);
  doc.AddPage();
  HPDF_table_Glazings(doc.LastPage(), 753, 491, 1, 1, doc.Regular(), 9,
                      Texts({"G1", "-5555", "0.45", "{ -1111 }"}), 1, 2);

  // Collects the texts from index from onwards, skipping the labels or headings. On a page with
  // too few texts it returns an empty list, so the comparison fails without reading past the end.
  const auto cells = [](const Content &c, std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < c.texts.size(); ++i)
      texts.push_back(c.texts[i].text);
    return texts;
  };
  // The client table's three labels of its own (the address block has one).
  EXPECT_EQ(cells(Page(1), 3), (std::vector<std::string>{"-", "-", "-", "-", "{ 3, -5555 }"}));
  // Five labels, then the cells.
  EXPECT_EQ(cells(Page(2), 5), (std::vector<std::string>{"w0", "-", "-9999", "-66660", "-"}));
  // Four headings, then the row.
  EXPECT_EQ(cells(Page(3), 4), (std::vector<std::string>{"G1", "-", "0.45", "-"}));
}

TEST_F(DrGrid, HorizontalScaleDoublesWidthsAndTextSizeButNotRows) {
  // Software table (label column 113, width 270) with sx 2.
  HPDF_table_Software(doc.LastPage(), 10, 500, 2, 1, doc.Regular(), 9, Texts({"v", "", "x"}));
  const Content c = Page(1);
  // With sx 2 the label column ends at 10 + 2 * 113 = 236 and the table at 10 + 2 * 270 = 550,
  // while rows stay 16 high.
  ExpectRules(c.rules,
              Join(Horizontal(10, 550, {500, 484, 468, 452}), Vertical(500, 452, {10, 236, 550})),
              "software sx 2");
  // The inset doubles to 4 and the size to 18, but the drop from the row's top stays 11: 500 - 11
  // = 489.
  ExpectTexts(c,
              {{14, 489, "KORVALIE version"},
               {14, 473, "Interface to KORVALIE"},
               {14, 457, "Interface version"},
               {240, 489, "v"},
               {240, 473, ""},
               {240, 457, "x"}},
              18, "software sx 2");
}

// Every table's rows, widths and labels: one label per row (and, in the
// headed and row tables, one heading per column).
TEST(DrLayouts, RowsWidthsAndLabelsOfEveryTable) {
  // Labels exceed rows in the headed tables: the summary has 12 row labels and 3 headings for 13
  // rows. A row table has only its headings.
  const struct {
    DrTable table;
    int rows;      // 0 for a row table
    double width;  // right edge of a fixed-width table; 0 for a column table
    double label;  // label column width
    double column; // value column width of a column table
    std::size_t labels;
  } cases[] = {
      {DrTable::kGeneral, 11, 376, 113, 0, 11},
      {DrTable::kAssessor, 10, 376, 90, 0, 10},
      {DrTable::kOwner, 5, 376, 80, 0, 5},
      {DrTable::kAnalysis, 4, 376, 107, 0, 4},
      {DrTable::kSoftware, 3, 270, 113, 0, 3},
      {DrTable::kSummary, 13, 300, 132, 0, 15},
      {DrTable::kServices, 4, 300, 209, 0, 4},
      {DrTable::kConstructions, 0, 414, 160, 0, 5},
      {DrTable::kGlazings, 0, 414, 170, 0, 4},
      {DrTable::kHws, 12, 0, 112, 206, 12},
      {DrTable::kSes, 8, 0, 98, 167, 8},
      {DrTable::kPvs, 6, 0, 74, 217, 6},
      {DrTable::kChp, 8, 335, 146, 0, 8},
      {DrTable::kWindGens, 5, 0, 97, 172, 5},
      {DrTable::kHvac, 23, 0, 167, 325, 23},
      {DrTable::kZoneVent, 17, 391, 203, 0, 17},
      {DrTable::kZoneLight, 13, 507, 179, 0, 13},
      {DrTable::kZoneDispLight, 3, 231, 113, 0, 3},
      {DrTable::kZoneHws, 2, 322, 131, 0, 2},
      {DrTable::kZoneShell, 1, 231, 113, 0, 1},
      {DrTable::kZoneThermalBridges, 8, 231, 88, 0, 10},
      {DrTable::kEnvelopes, 6, 0, 92, 105, 6},
      {DrTable::kWindows, 9, 0, 92, 105, 9},
      {DrTable::kDoors, 5, 0, 92, 105, 5},
  };
  // Fails when a table is added to the enum ahead of kCount without a case here.
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(DrTable::kCount));
  for (const auto &c : cases) {
    const DrTableLayout &layout = DrLayout(c.table);
    const int id = static_cast<int>(c.table);
    EXPECT_EQ(layout.rows, c.rows) << id;
    EXPECT_EQ(layout.labels.size(), c.labels) << id;
    // Column tables store their widths directly. The others store the offsets of their vertical
    // rules from the left edge, so the first is the label width and the last the whole width: 170
    // and 414 for glazings, seen above as 923 and 1167 from 753.
    if (layout.kind == DrTableKind::kColumns) {
      EXPECT_EQ(layout.labelWidth, c.label) << id;
      EXPECT_EQ(layout.columnWidth, c.column) << id;
    } else {
      EXPECT_EQ(layout.rules.front(), c.label) << id;
      EXPECT_EQ(layout.rules.back(), c.width) << id;
    }
  }
}

} // namespace
