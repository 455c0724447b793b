// The supplementary report's text flow on a document of its own: word wrap,
// line writer and heading bar with their page breaks, the recommendation box
// with its positions and colours; read back through qpdf.
#include "qorgen_fixture.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "pdf/pdftextstate.h"
#include "pdf_supplementary/pdf_sadv.h"
#include "unit/pdf_content.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// A document with the report's ISO8859-15 faces and the flow record as the
// report sets it up.
struct Flow {
  std::string pdf;
  PdfDoc doc;
  HPDF_Font regular = nullptr;
  HPDF_Font bold = nullptr;
  DATA data;

  Flow() : pdf(WorkDir() + "flow.pdf") {
    doc.Create(pdf, PdfLayout{HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT});
    regular = DocumentFont(doc, "Helvetica", "ISO8859-15");
    bold = DocumentFont(doc, "Helvetica-Bold", "ISO8859-15");
    data.X = 95;
    data.LabelWidth = 250;
  }
  // Saves (once) and gives page n's content stream.
  std::string Content(int n) {
    if (!saved) {
      EXPECT_TRUE(doc.SaveFile());
      saved = true;
    }
    return pdf_tools::ContentText(pdf, n);
  }
  std::vector<pdf_content::Text> Texts(int n) { return pdf_content::Parse(Content(n)).texts; }

private:
  bool saved = false;
};

struct Colour {
  double r, g, b;
};
const Colour kBlack{0, 0, 0}, kWhite{1, 1, 1}, kGrey{0.4, 0.4, 0.4}, kBlue{0, 0, 0.45},
    kGreen{0, 0.45, 0};

void ExpectColour(const double *fill, const Colour &c, const std::string &what) {
  EXPECT_NEAR(fill[0], c.r, 1e-6) << what;
  EXPECT_NEAR(fill[1], c.g, 1e-6) << what;
  EXPECT_NEAR(fill[2], c.b, 1e-6) << what;
}

void ExpectColour(const std::array<double, 3> &fill, const Colour &c, const std::string &what) {
  ExpectColour(fill.data(), c, what);
}

// The eight texts and five codes of one box, as the report fills them.
void FillBox(DATA &data, bool note, int source, std::vector<std::int32_t> codes) {
  data.Texts = {"Fit timers",
                "EPC-R1",
                "HIGH",
                "LOW",
                "GOOD",
                "Check weekly",
                note ? "This recommendation was excluded by the assessor." : "",
                "Radiators"};
  codes.insert(codes.begin(), source);
  data.Codes = codes;
}

} // namespace

// fWrap, fStrWrap and fRecWrap in Helvetica 10 ('a' 5.56 points, blank 2.78).
TEST(SadvWrap, LinesAndRest) {
  Flow f;
  struct Case {
    const char *name;
    std::string text;
    double width;
    std::string firstLine, rest;    // what fWrap appends and returns
    std::vector<std::string> lines; // what fStrWrap appends
  } cases[] = {
      // "aaa aaa " is 38.92 points, with the next 'a' 44.48
      {"the blank after the second word stays",
       "aaa aaa aaa",
       42,
       "aaa aaa ",
       "aaa",
       {"aaa aaa ", "aaa"}},
      {"a text that fits is taken whole", "aaa aaa", 42, "aaa aaa", kSadvWrapEnd, {"aaa aaa"}},
      {"an empty text is one empty line", "", 42, "", kSadvWrapEnd, {""}},
      // three 'a' are 16.68 points, four 22.24
      {"a word wider than the width is cut between characters",
       "aaaaaaaaaa",
       20,
       "aaa",
       "aaaaaaa",
       {"aaa", "aaa", "aaa", "a"}},
      {"a line feed ends a line and stays in it", "ab\ncd", 100, "ab\n", "cd", {"ab\n", "cd"}},
  };
  for (const Case &c : cases) {
    DATA one, all;
    EXPECT_EQ(fWrap(c.width, f.regular, 10, c.text, one), c.rest) << c.name;
    EXPECT_EQ(one.Texts, std::vector<std::string>{c.firstLine}) << c.name;
    EXPECT_EQ(fStrWrap(c.width, f.regular, 10, c.text, all), kSadvWrapEnd) << c.name;
    EXPECT_EQ(all.Texts, c.lines) << c.name;

    DATA source, lines;
    source.Texts = {"other", c.text};
    fRecWrap(c.width, f.regular, 10, source, 1, lines);
    EXPECT_EQ(lines.Texts, c.lines) << c.name;
    EXPECT_EQ(source.Texts, (std::vector<std::string>{"other", c.text})) << c.name;
  }

  // The end marker counts as used up: no line.
  DATA lines, source;
  EXPECT_EQ(kSadvWrapEnd, std::string("\xC2\xB7\x24\x25\x2A\x2A\x2A"));
  EXPECT_EQ(fStrWrap(42, f.regular, 10, kSadvWrapEnd, lines), kSadvWrapEnd);
  source.Texts = {kSadvWrapEnd};
  fRecWrap(42, f.regular, 10, source, 0, lines);
  EXPECT_TRUE(lines.Texts.empty());
}

// The page check of the line writer: none while the size is not above
// vY(Y) - 50 points; otherwise a new page with the baseline at 791 points.
// Each line moves Y on by 2.4 x size.
TEST(SadvFlow, LinePageBreak) {
  struct Case {
    double size, y;
    std::size_t pages;
    double baseline, yAfter;
  } cases[] = {
      {10, 1562, 1, 60, 1586},     // vY 60: 60 - 50 = 10, no break
      {10, 1562.5, 2, 791, 124},   // vY 59.75: a break; 100 + 24
      {13, 1556, 1, 63, 1587.2},   // vY 63
      {13, 1556.5, 2, 791, 131.2}, // 100 + 31.2
      {12, 580, 1, 551, 608.8},    // where the report starts
  };
  for (const Case &c : cases) {
    Flow f;
    f.data.Y = c.y;
    f.data.Text = "Line";
    f.data.TextColour = {0, 0.45, 0};
    pHPDF_WriteNext_line(f.doc, f.regular, c.size, f.data);
    EXPECT_EQ(f.doc.Pages().size(), c.pages) << c.y;
    EXPECT_NEAR(f.data.Y, c.yAfter, 1e-3) << c.y;
    const auto texts = f.Texts(static_cast<int>(c.pages));
    ASSERT_EQ(texts.size(), 1u) << c.y;
    EXPECT_EQ(texts[0].text, "Line");
    EXPECT_NEAR(texts[0].x, 47.5, 1e-3);
    EXPECT_NEAR(texts[0].y, c.baseline, 1e-3) << c.y;
    EXPECT_NEAR(texts[0].size, c.size, 1e-6);
    ExpectColour(texts[0].fill, kGreen, "text colour");
    if (c.pages == 2) {
      EXPECT_TRUE(f.Texts(1).empty()) << "nothing on the full page";
    }
  }
}

// A label in black at vX(X), its text at vX(X + LabelWidth); the label
// belongs to one line only.
TEST(SadvFlow, LabelledLine) {
  Flow f;
  f.data.Y = 300;
  f.data.TextColour = {0, 0, 0.45};
  f.data.Label = "Code: ";
  f.data.Text = "EPC-R1";
  pHPDF_WriteNext_line(f.doc, f.regular, 8, f.data);
  EXPECT_TRUE(f.data.Label.empty());
  f.data.Text = "next";
  pHPDF_WriteNext_line(f.doc, f.regular, 8, f.data);
  EXPECT_NEAR(f.data.Y, 300 + 2 * 19.2, 1e-3); // positions come back in single precision

  const auto texts = f.Texts(1);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Code: ");
  EXPECT_NEAR(texts[0].x, 47.5, 1e-3); // 95 / 2
  EXPECT_NEAR(texts[0].y, 691, 1e-3);  // (1682 - 300) / 2
  ExpectColour(texts[0].fill, kBlack, "label");
  EXPECT_EQ(texts[1].text, "EPC-R1");
  EXPECT_NEAR(texts[1].x, 172.5, 1e-3); // (95 + 250) / 2
  EXPECT_NEAR(texts[1].y, 691, 1e-3);
  ExpectColour(texts[1].fill, kBlue, "labelled text");
  EXPECT_EQ(texts[2].text, "next");
  EXPECT_NEAR(texts[2].x, 47.5, 1e-3);
  EXPECT_NEAR(texts[2].y, 681.4, 1e-3); // (1682 - 319.2) / 2
}

// The heading bar: 22 points high from Y down, its text in white 14 points
// in and 15.5 down; a new page when fewer than 94 points are left below Y.
TEST(SadvFlow, HeadingBar) {
  struct Case {
    double y;
    int page;
    const char *rectangle; // x y width height, points
    double textY, yAfter;
  } cases[] = {
      {1494, 1, "28 72 539 22 re", 78.5, 1564},    // vY 94: 94 - 50 = 44, no break
      {1494.5, 2, "28 769 539 22 re", 775.5, 170}, // as if Y were 100: 100 + 31 + 39
      {580, 1, "28 529 539 22 re", 535.5, 650},    // the report's first bar
  };
  for (const Case &c : cases) {
    Flow f;
    f.data.Y = c.y;
    f.data.Text = "Recommendations for HEATING";
    f.data.TextColour = {0, 0.45, 0};
    pHPDF_WriteNext_Cat(f.doc, f.bold, 13, f.data);
    EXPECT_EQ(f.doc.Pages().size(), static_cast<std::size_t>(c.page)) << c.y;
    EXPECT_NEAR(f.data.Y, c.yAfter, 1e-3) << c.y;
    const std::string content = f.Content(c.page);
    EXPECT_NE(content.find(c.rectangle), std::string::npos) << c.y << "\n" << content;
    const auto texts = pdf_content::Parse(content).texts;
    ASSERT_EQ(texts.size(), 1u) << c.y;
    EXPECT_EQ(texts[0].text, "Recommendations for HEATING");
    EXPECT_NEAR(texts[0].x, 42, 1e-3);
    EXPECT_NEAR(texts[0].y, c.textY, 1e-3) << c.y;
    EXPECT_NEAR(texts[0].size, 13, 1e-6);
    ExpectColour(texts[0].fill, kWhite, "bar text");
  }
}

// The box of one recommendation from Y = 300, with and without the
// exclusion note: every baseline, the rule and the Y it leaves.
TEST(SadvBox, Positions) {
  struct Line {
    const char *text;
    double x, y; // points
  };
  // With the note the note's baseline is y = 300 (691 points); the title
  // follows 24 units (12 points) lower, the five labelled lines 19.2 units
  // apart, the spacer and the comment at 24 units.
  const std::vector<Line> withNote = {
      {"This recommendation was excluded by the assessor.", 47.5, 691},
      {"Fit timers", 47.5, 679},
      {"Code: ", 47.5, 667},
      {"EPC-R1", 172.5, 667},
      {"Energy Impact: ", 47.5, 657.4},
      {"HIGH", 172.5, 657.4},
      {"CO2 Impact: ", 47.5, 647.8},
      {"LOW", 172.5, 647.8},
      {"CO2 Saved per Euro Spent: ", 47.5, 638.2},
      {"GOOD", 172.5, 638.2},
      {"Applicable to: ", 47.5, 628.6},
      {"Radiators", 172.5, 628.6},
      {" ", 47.5, 619},
      {"Comments: Check weekly", 47.5, 609.4},
  };
  struct Case {
    bool note;
    double yAfter;
  } cases[] = {{true, 300 + 235.2}, {false, 300 + 211.2}};
  for (const Case &c : cases) {
    Flow f;
    f.data.Y = 300;
    FillBox(f.data, c.note, c.note ? 3 : 1, {1, 1, 1, 1});
    pHPDF_write_recommendation(f.doc, 1, 1, f.regular, f.data);
    EXPECT_NEAR(f.data.Y, c.yAfter, 1e-3) << c.note;
    EXPECT_EQ(f.data.Texts[5], "Comments: Check weekly");
    EXPECT_TRUE(f.data.Label.empty());
    EXPECT_EQ(f.data.Text, "Comments: Check weekly");
    ExpectColour(f.data.TextColour, kBlue, "colour left by the box");

    const std::string content = f.Content(1);
    const auto parsed = pdf_content::Parse(content);
    // Without the note every line from the title on lies 12 points higher.
    const std::size_t first = c.note ? 0 : 1;
    const double shift = c.note ? 0 : 12;
    ASSERT_EQ(parsed.texts.size(), withNote.size() - first) << c.note;
    for (std::size_t i = first; i < withNote.size(); ++i) {
      const pdf_content::Text &t = parsed.texts[i - first];
      EXPECT_EQ(t.text, withNote[i].text) << c.note;
      EXPECT_NEAR(t.x, withNote[i].x, 1e-3) << t.text;
      EXPECT_NEAR(t.y, withNote[i].y + shift, 1e-3) << t.text << " note " << c.note;
      const double size = i <= 1 || i == withNote.size() - 1 ? 10 : 8;
      EXPECT_NEAR(t.size, size, 1e-6) << t.text;
    }
    // The rule at y - 24 units (703 points) in both forms, 0.6 wide.
    ASSERT_EQ(parsed.rules.size(), 1u) << c.note;
    EXPECT_NEAR(parsed.rules[0].x1, 32.5, 1e-3);
    EXPECT_NEAR(parsed.rules[0].x2, 567, 1e-3);
    EXPECT_NEAR(parsed.rules[0].y1, 703, 1e-3);
    EXPECT_NEAR(parsed.rules[0].y2, 703, 1e-3);
    EXPECT_TRUE(std::regex_search(content, std::regex("0\\.6 w\\s"))) << content;
  }
}

// Colours by source: 3 greys all but the note (black) and the comment
// (blue); 2 gives a blue title, 1 a green one; the rated lines follow their
// codes (1 blue, else green), the code line keeps the title's colour.
TEST(SadvBox, Colours) {
  struct Case {
    const char *name;
    int source;
    std::vector<std::int32_t> codes; // energy, CO2, payback, CO2 saving
    Colour title, energy, co2, saved;
  } cases[] = {
      {"excluded", 3, {1, 2, 1, 1}, kGrey, kGrey, kGrey, kGrey},
      {"by the user", 2, {1, 2, 1, 2}, kBlue, kBlue, kGreen, kGreen},
      {"by the calculation", 1, {2, 1, 2, 1}, kGreen, kGreen, kBlue, kBlue},
  };
  for (const Case &c : cases) {
    Flow f;
    f.data.Y = 300;
    FillBox(f.data, c.source == 3, c.source, c.codes);
    pHPDF_write_recommendation(f.doc, 1, 1, f.regular, f.data);
    const auto texts = f.Texts(1);
    std::size_t i = 0;
    if (c.source == 3)
      ExpectColour(texts[i++].fill, kBlack, std::string(c.name) + ": note");
    ExpectColour(texts[i++].fill, c.title, std::string(c.name) + ": title");
    const Colour values[] = {c.title, c.energy, c.co2, c.saved, c.saved};
    for (const Colour &value : values) {
      ExpectColour(texts[i].fill, kBlack, std::string(c.name) + ": " + texts[i].text);
      ++i;
      ExpectColour(texts[i].fill, value, std::string(c.name) + ": " + texts[i].text);
      ++i;
    }
    ExpectColour(texts[i++].fill, c.saved, std::string(c.name) + ": spacer");
    ExpectColour(texts[i++].fill, kBlue, std::string(c.name) + ": comment");
    EXPECT_EQ(i, texts.size()) << c.name;
  }
}

// A title that takes two lines: one rule, under the first line's pitch;
// the code line 24 units below the second title line.
TEST(SadvBox, WrappedTitle) {
  Flow f;
  f.data.Y = 300;
  FillBox(f.data, false, 1, {1, 1, 1, 1});
  f.data.Texts[0] = std::string(60, 'a') + " " + std::string(60, 'a'); // 60 bold 'a' are 333.6 pt
  pHPDF_write_recommendation(f.doc, 1, 1, f.regular, f.data);
  const auto parsed = pdf_content::Parse(f.Content(1));
  ASSERT_EQ(parsed.rules.size(), 1u);
  EXPECT_NEAR(parsed.rules[0].y1, 703, 1e-3);
  ASSERT_GE(parsed.texts.size(), 3u);
  EXPECT_EQ(parsed.texts[0].text, std::string(60, 'a') + " ");
  EXPECT_NEAR(parsed.texts[0].y, 691, 1e-3);
  EXPECT_EQ(parsed.texts[1].text, std::string(60, 'a'));
  EXPECT_NEAR(parsed.texts[1].y, 679, 1e-3);
  EXPECT_EQ(parsed.texts[2].text, "Code: ");
  EXPECT_NEAR(parsed.texts[2].y, 667, 1e-3);
  EXPECT_NEAR(f.data.Y, 300 + 24 + 211.2, 1e-3);
}

// A box whose last comment line would not fit above 50 points starts on a
// new page, whole: its last line lies 24 units per note, title and further
// comment line and 6 x 19.2 units for the labelled lines and the spacer
// below its first line, so one title and one comment line (139.2 units)
// fit from Y 1422.8 at most (vY 1562 = 60 points); with the note and a
// comment of three lines (211.2 units) from Y 1350.8. The comment of 100
// bold a's: "Comments: " (57.78 points) alone, as the a's hold no blank,
// then 91 a's (505.96 of 510 points) and 9.
TEST(SadvBox, KeptTogether) {
  struct Case {
    bool note, longComment;
    double y;
    std::size_t pages;
    double firstBaseline, yAfter;
  } cases[] = {
      {false, false, 1422, 1, 130, 1422 + 211.2},
      {false, false, 1424, 2, 791, 100 + 211.2},
      {true, true, 1350, 1, 166, 1350 + 235.2 + 48},
      {true, true, 1352, 2, 791, 100 + 235.2 + 48},
  };
  for (const Case &c : cases) {
    Flow f;
    f.data.Y = c.y;
    FillBox(f.data, c.note, c.note ? 3 : 1, {1, 1, 1, 1});
    if (c.longComment)
      f.data.Texts[5] = std::string(100, 'a');
    pHPDF_write_recommendation(f.doc, 1, 1, f.regular, f.data);
    EXPECT_EQ(f.doc.Pages().size(), c.pages) << c.y;
    EXPECT_NEAR(f.data.Y, c.yAfter, 1e-3) << c.y;
    const auto texts = f.Texts(static_cast<int>(c.pages));
    ASSERT_EQ(texts.size(), 13u + (c.note ? 1 : 0) + (c.longComment ? 2 : 0)) << c.y;
    EXPECT_NEAR(texts[0].y, c.firstBaseline, 1e-3) << c.y;
    EXPECT_EQ(texts.back().text,
              c.longComment ? std::string(9, 'a') : std::string("Comments: Check weekly"))
        << c.y;
    EXPECT_GE(texts.back().y, 60 - 1e-3) << c.y;
    if (c.pages == 2) {
      EXPECT_TRUE(f.Texts(1).empty()) << "nothing of the box on the full page";
    }
  }
}

// A record without exactly eight texts draws nothing and stays as it was.
TEST(SadvBox, NotEightTextsDrawNothing) {
  for (const std::size_t n : {7u, 9u}) {
    Flow f;
    f.data.Y = 300;
    FillBox(f.data, true, 3, {1, 1, 1, 1});
    f.data.Texts.resize(n, "extra");
    const std::vector<std::string> before = f.data.Texts;
    pHPDF_write_recommendation(f.doc, 1, 1, f.regular, f.data);
    EXPECT_EQ(f.data.Y, 300) << n;
    EXPECT_EQ(f.data.Texts, before) << n;
    EXPECT_EQ(f.doc.Pages().size(), 1u) << n;
    const auto parsed = pdf_content::Parse(f.Content(1));
    EXPECT_TRUE(parsed.texts.empty()) << n;
    EXPECT_TRUE(parsed.rules.empty()) << n;
  }
}

// pSetContentColour: grey for source 3 whatever the rating; otherwise blue
// for rating 1 and green for any other.
TEST(SadvBox, ContentColourRule) {
  struct Case {
    int source, rating;
    Colour colour;
  } cases[] = {{3, 1, kGrey},  {3, 2, kGrey},  {1, 1, kBlue},  {2, 1, kBlue},
               {2, 2, kGreen}, {1, 0, kGreen}, {0, -1, kGreen}};
  for (const Case &c : cases) {
    DATA data;
    data.TextColour = {1, 1, 1};
    pSetContentColour(c.source, c.rating, data);
    ExpectColour(data.TextColour, c.colour,
                 std::to_string(c.source) + " " + std::to_string(c.rating));
  }
}

// Enclosing double quotes are dropped only when both ends are one.
TEST(SadvTexts, EnclosingQuotes) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"\"Example office\"", "Example office"},
      {"Example office", "Example office"},
      {"\"Example office", "\"Example office"},
      {"Example office\"", "Example office\""},
      {"\"\"", ""},
      {"\"", "\""},
      {"", ""},
      {"\"a \"b\" c\"", "a \"b\" c"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(WithoutEnclosingQuotes(c.text), c.shown) << c.text;
}
