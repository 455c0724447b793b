// The layer's page operators against libharu's own calls: the
// content-stream bytes, the page state and the errors.
#include <hpdf.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "libharu_support.h"
#include "pdf/pdfoperators.h"
#include "pdf/pdfpage.h"

namespace {

struct Error {
  HPDF_STATUS no = 0;
  HPDF_STATUS detail = 0;
};

void RecordError(HPDF_STATUS error_no, HPDF_STATUS detail_no, void *user_data) {
  Error *error = static_cast<Error *>(user_data);
  if (error->no == 0)
    *error = Error{error_no, detail_no};
}

// A document of one page with the standard Helvetica, whose errors are
// recorded rather than printed.
class OnePage {
public:
  OnePage() {
    doc_ = HPDF_New(RecordError, &error_);
    page_ = HPDF_AddPage(doc_);
    font_ = HPDF_GetFont(doc_, "Helvetica", nullptr);
  }
  ~OnePage() { HPDF_Free(doc_); }
  OnePage(const OnePage &) = delete;
  OnePage &operator=(const OnePage &) = delete;

  HPDF_Doc Doc() const { return doc_; }
  HPDF_Page Page() const { return page_; }
  HPDF_Font Font() const { return font_; }
  const Error &LastError() const { return error_; }

  // The page's content stream as written so far, from the document saved
  // without compression.
  std::string Stream() const { return FirstStream(SavedBytes(doc_)); }

private:
  Error error_;
  HPDF_Doc doc_ = nullptr;
  HPDF_Page page_ = nullptr;
  HPDF_Font font_ = nullptr;
};

bool SameColour(const HPDF_RGBColor &a, const HPDF_RGBColor &b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The page state as the library's getters give it.
void ExpectSameState(const OnePage &library, const OnePage &layer, const std::string &where) {
  const HPDF_Page a = library.Page();
  const HPDF_Page b = layer.Page();
  SCOPED_TRACE(where);
  EXPECT_EQ(HPDF_Page_GetGMode(a), HPDF_Page_GetGMode(b));
  EXPECT_EQ(HPDF_Page_GetCurrentPos(a).x, HPDF_Page_GetCurrentPos(b).x);
  EXPECT_EQ(HPDF_Page_GetCurrentPos(a).y, HPDF_Page_GetCurrentPos(b).y);
  EXPECT_EQ(HPDF_Page_GetCurrentTextPos(a).x, HPDF_Page_GetCurrentTextPos(b).x);
  EXPECT_EQ(HPDF_Page_GetCurrentTextPos(a).y, HPDF_Page_GetCurrentTextPos(b).y);
  const HPDF_TransMatrix ma = HPDF_Page_GetTextMatrix(a);
  const HPDF_TransMatrix mb = HPDF_Page_GetTextMatrix(b);
  EXPECT_EQ(ma.a, mb.a);
  EXPECT_EQ(ma.b, mb.b);
  EXPECT_EQ(ma.c, mb.c);
  EXPECT_EQ(ma.d, mb.d);
  EXPECT_EQ(ma.x, mb.x);
  EXPECT_EQ(ma.y, mb.y);
  EXPECT_EQ(HPDF_Page_GetFillingColorSpace(a), HPDF_Page_GetFillingColorSpace(b));
  EXPECT_EQ(HPDF_Page_GetStrokingColorSpace(a), HPDF_Page_GetStrokingColorSpace(b));
  EXPECT_TRUE(SameColour(HPDF_Page_GetRGBFill(a), HPDF_Page_GetRGBFill(b)));
  EXPECT_TRUE(SameColour(HPDF_Page_GetRGBStroke(a), HPDF_Page_GetRGBStroke(b)));
  EXPECT_EQ(HPDF_Page_GetCurrentFontSize(a), HPDF_Page_GetCurrentFontSize(b));
  EXPECT_EQ(HPDF_Page_GetCurrentFont(a) != nullptr, HPDF_Page_GetCurrentFont(b) != nullptr);
  EXPECT_EQ(HPDF_Page_GetTextLeading(a), HPDF_Page_GetTextLeading(b));
}

// Numbers the library's real formatting treats unevenly: signs, rounding at
// the fifth decimal, values past its limit of 32767, tiny values.
const struct {
  float x, y, w, h;
} kNumbers[] = {
    {0, 0, 0, 0},
    {-12.345678f, 0.000001f, 1e6f, -1e6f},
    {123.456789f, -0.000004f, 0.000005f, 32766.99999f},
    {1.0f / 3, -2.0f / 3, 595.2756f, 841.8898f},
    {-0.5f, 99999.5f, 7.000049f, 7.00005f},
    {0.1f, 0.2f, 1e-7f, -1e-7f},
};
// Colour components within 0 to 1 and font sizes up to the library's 600.
const struct {
  float r, g, b, size;
} kColours[] = {
    {0, 1, 0.5f, 1},
    {0.000001f, 0.999999f, 0.123456789f, 0.000001f},
    {1.0f / 3, 0.1f, 0.9f, 7.5f},
    {0.00001f, 0.33335f, 0.666665f, 599.99999f},
};

TEST(PdfOperators, WriteTheBytesAndStateOfTheLibrarysOwn) {
  OnePage library;
  OnePage layer;
  PdfState state;
  state.doc = layer.Doc();
  const PdfPage page(layer.Page(), &state);
  for (const auto &n : kNumbers) {
    const std::string where = std::to_string(n.x) + " " + std::to_string(n.y);
    HPDF_Page_MoveTo(library.Page(), n.x, n.y);
    HPDF_Page_LineTo(library.Page(), n.w, n.h);
    HPDF_Page_LineTo(library.Page(), n.y, n.x);
    page.MoveTo(n.x, n.y);
    page.LineTo(n.w, n.h);
    page.LineTo(n.y, n.x);
    ExpectSameState(library, layer, "path " + where);
    // Closing goes back to the path's start.
    HPDF_Page_ClosePath(library.Page());
    HPDF_Page_ClosePath(layer.Page());
    ExpectSameState(library, layer, "closed path " + where);
    HPDF_Page_Stroke(library.Page());
    page.Stroke();
    HPDF_Page_Rectangle(library.Page(), n.x, n.y, n.w, n.h);
    page.Rectangle(n.x, n.y, n.w, n.h);
    ExpectSameState(library, layer, "rectangle " + where);
    HPDF_Page_Fill(library.Page());
    page.Fill();
    HPDF_Page_BeginText(library.Page());
    page.BeginText();
    HPDF_Page_MoveTextPos(library.Page(), n.x, n.y);
    HPDF_Page_MoveTextPos(library.Page(), n.w, n.h);
    page.MoveTextPos(n.x, n.y);
    page.MoveTextPos(n.w, n.h);
    ExpectSameState(library, layer, "text " + where);
    // A text placed by its matrix and shown, with brackets and a backslash.
    const char *shown = "Cell (1) \\ 2";
    HPDF_Page_SetFontAndSize(library.Page(), library.Font(), 9);
    HPDF_Page_SetTextMatrix(library.Page(), 1, 0, 0, 1, n.w, n.h);
    HPDF_Page_ShowText(library.Page(), shown);
    pdfop::SetFontAndSize(layer.Page(), layer.Font(), 9);
    pdfop::PlaceText(layer.Page(), n.w, n.h);
    pdfop::ShowText(layer.Page(), shown);
    ExpectSameState(library, layer, "placed text " + where);
    HPDF_Page_EndText(library.Page());
    page.EndText();
  }
  for (const auto &c : kColours) {
    const std::string where = std::to_string(c.r) + " " + std::to_string(c.size);
    HPDF_Page_SetRGBFill(library.Page(), c.r, c.g, c.b);
    HPDF_Page_SetRGBStroke(library.Page(), c.b, c.r, c.g);
    page.SetRGBFill(c.r, c.g, c.b);
    page.SetRGBStroke(c.b, c.r, c.g);
    HPDF_Page_BeginText(library.Page());
    page.BeginText();
    HPDF_Page_SetFontAndSize(library.Page(), library.Font(), c.size);
    page.SetFontAndSize(layer.Font(), c.size);
    ExpectSameState(library, layer, "colour and font " + where);
    HPDF_Page_EndText(library.Page());
    page.EndText();
  }
  EXPECT_EQ(library.LastError().no, 0u);
  EXPECT_EQ(layer.LastError().no, 0u);
  EXPECT_FALSE(state.Failed());
  ASSERT_FALSE(library.Stream().empty());
  EXPECT_EQ(library.Stream(), layer.Stream());
  // The font became a resource of the page under the same name.
  EXPECT_STREQ(HPDF_Page_GetLocalFontName(library.Page(), library.Font()),
               HPDF_Page_GetLocalFontName(layer.Page(), layer.Font()));
}

// The numbers of the operators as the library's HPDF_FToA writes them:
// a NaN, whole and near-whole values, signs, negative zero, the limits of 32767 and
// beyond, and every quarter from -40000 to 40000.
TEST(PdfOperators, WriteRealsAsTheLibraryDoes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> values = {nan,       -nan,      0.0f,       -0.0f,      1,
                               -1,        32767,     -32767,     32768,      -32768,
                               1e9f,      -1e9f,     32766.999f, 0.999999f,  -0.999999f,
                               1.000001f, 7.000049f, 7.00005f,   0.0000049f, 16777216.0f};
  for (int q = -160000; q <= 160000; ++q)
    values.push_back(static_cast<float>(q) / 4);
  OnePage library;
  OnePage layer;
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    HPDF_Page_MoveTo(library.Page(), values[i], values[i + 1]);
    pdfop::MoveTo(layer.Page(), values[i], values[i + 1]);
  }
  EXPECT_EQ(library.LastError().no, 0u);
  EXPECT_EQ(layer.LastError().no, 0u);
  const std::string expected = library.Stream();
  ASSERT_GT(expected.size(), values.size() * 4);
  EXPECT_TRUE(expected == layer.Stream());
}

// Every byte, alone and among letters, and a text longer than the layer's
// buffer, shown on the next line as the library shows it: the same bytes
// (escapes included) and text position; an empty text moves to the next line.
TEST(PdfOperators, ShowTextNextLineAsTheLibraryDoes) {
  OnePage library;
  OnePage layer;
  std::vector<std::string> texts = {"", "Name", std::string(700, 'x') + "(\\)", "A (b) 50%"};
  for (int c = 1; c < 256; ++c)
    texts.push_back(std::string("a") + static_cast<char>(c) + "b");
  for (const OnePage *p : {&library, &layer}) {
    HPDF_Page_BeginText(p->Page());
    HPDF_Page_SetFontAndSize(p->Page(), p->Font(), 9);
    HPDF_Page_SetTextLeading(p->Page(), 16);
    HPDF_Page_MoveTextPos(p->Page(), 27, 731);
  }
  for (const std::string &text : texts) {
    HPDF_Page_ShowTextNextLine(library.Page(), text.c_str());
    pdfop::ShowTextNextLine(layer.Page(), text.c_str());
    ExpectSameState(library, layer, "next line " + text);
  }
  EXPECT_EQ(library.LastError().no, 0u);
  EXPECT_EQ(layer.LastError().no, 0u);
  EXPECT_EQ(library.Stream(), layer.Stream());
}

// A path of many segments written at once, past the layer's buffer, gives
// the bytes and path state of the library's MoveTo and LineTo per segment.
TEST(PdfOperators, RulesAsTheLibrarysMovesAndLines) {
  OnePage library;
  OnePage layer;
  std::vector<HPDF_REAL> xy;
  for (int i = 0; i < 60; ++i)
    for (const auto &n : kNumbers)
      xy.insert(xy.end(), {n.x + i, n.y, n.w, n.h - i});
  for (std::size_t i = 0; i < xy.size(); i += 4) {
    HPDF_Page_MoveTo(library.Page(), xy[i], xy[i + 1]);
    HPDF_Page_LineTo(library.Page(), xy[i + 2], xy[i + 3]);
  }
  EXPECT_EQ(pdfop::Rules(layer.Page(), xy.data(), xy.size() / 4), HPDF_OK);
  ExpectSameState(library, layer, "rules");
  HPDF_Page_Stroke(library.Page());
  HPDF_Page_Stroke(layer.Page());
  // None at all writes nothing; in a text object the library's error.
  EXPECT_EQ(pdfop::Rules(layer.Page(), xy.data(), 0), HPDF_OK);
  EXPECT_EQ(library.Stream(), layer.Stream());
  HPDF_Page_BeginText(layer.Page());
  EXPECT_EQ(pdfop::Rules(layer.Page(), xy.data(), 1), HPDF_PAGE_INVALID_GMODE);
  EXPECT_EQ(layer.LastError().no, HPDF_PAGE_INVALID_GMODE);
}

// An operator in the wrong graphics mode, or with a value the library
// refuses, fails with the library's status and error, and writes nothing.
TEST(PdfOperators, RefuseWhatTheLibraryRefuses) {
  using Call = std::function<HPDF_STATUS(const OnePage &)>;
  const Call inText = [](const OnePage &p) { return HPDF_Page_BeginText(p.Page()); };
  const Call inPath = [](const OnePage &p) { return HPDF_Page_MoveTo(p.Page(), 1, 1); };
  const Call none = [](const OnePage &) { return HPDF_STATUS{HPDF_OK}; };
  const struct {
    const char *what;
    Call before;
    Call library;
    Call layer;
  } cases[] = {
      {"LineTo outside a path", none,
       [](const OnePage &p) { return HPDF_Page_LineTo(p.Page(), 1, 2); },
       [](const OnePage &p) { return pdfop::LineTo(p.Page(), 1, 2); }},
      {"MoveTo in a text object", inText,
       [](const OnePage &p) { return HPDF_Page_MoveTo(p.Page(), 1, 2); },
       [](const OnePage &p) { return pdfop::MoveTo(p.Page(), 1, 2); }},
      {"Rectangle in a text object", inText,
       [](const OnePage &p) { return HPDF_Page_Rectangle(p.Page(), 1, 2, 3, 4); },
       [](const OnePage &p) { return pdfop::Rectangle(p.Page(), 1, 2, 3, 4); }},
      {"MoveTextPos outside a text object", none,
       [](const OnePage &p) { return HPDF_Page_MoveTextPos(p.Page(), 1, 2); },
       [](const OnePage &p) { return pdfop::MoveTextPos(p.Page(), 1, 2); }},
      {"SetRGBFill in a path", inPath,
       [](const OnePage &p) { return HPDF_Page_SetRGBFill(p.Page(), 0, 0, 0); },
       [](const OnePage &p) { return pdfop::SetRGBFill(p.Page(), 0, 0, 0); }},
      {"SetRGBStroke above 1", none,
       [](const OnePage &p) { return HPDF_Page_SetRGBStroke(p.Page(), 0, 1.01f, 0); },
       [](const OnePage &p) { return pdfop::SetRGBStroke(p.Page(), 0, 1.01f, 0); }},
      {"SetRGBFill below 0", none,
       [](const OnePage &p) { return HPDF_Page_SetRGBFill(p.Page(), 0, 0, -0.001f); },
       [](const OnePage &p) { return pdfop::SetRGBFill(p.Page(), 0, 0, -0.001f); }},
      {"SetFontAndSize in a path", inPath,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), 10); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), 10); }},
      {"SetFontAndSize of size 0", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), 0); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), 0); }},
      {"SetFontAndSize of size 700.7", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), 700.7f); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), 700.7f); }},
      {"SetFontAndSize of size -5.5", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), -5.5f); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), -5.5f); }},
      {"SetFontAndSize of size 1e19", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), 1e19f); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), 1e19f); }},
      {"SetFontAndSize of size 1e30", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), 1e30f); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), 1e30f); }},
      {"SetFontAndSize of size -1e30", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), p.Font(), -1e30f); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), p.Font(), -1e30f); }},
      {"SetFontAndSize of no font", none,
       [](const OnePage &p) { return HPDF_Page_SetFontAndSize(p.Page(), nullptr, 10); },
       [](const OnePage &p) { return pdfop::SetFontAndSize(p.Page(), nullptr, 10); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    OnePage library;
    OnePage layer;
    OnePage untouched;
    c.before(library);
    c.before(layer);
    c.before(untouched);
    const HPDF_STATUS expected = c.library(library);
    EXPECT_NE(expected, static_cast<HPDF_STATUS>(HPDF_OK));
    EXPECT_EQ(c.layer(layer), expected);
    EXPECT_NE(layer.LastError().no, 0u);
    EXPECT_EQ(layer.LastError().no, library.LastError().no);
    EXPECT_EQ(layer.LastError().detail, library.LastError().detail);
    ExpectSameState(library, layer, c.what);
    // Saving the documents ends their text objects and paths.
    EXPECT_EQ(layer.Stream(), untouched.Stream());
    EXPECT_EQ(layer.Stream(), library.Stream());
  }
}

} // namespace
