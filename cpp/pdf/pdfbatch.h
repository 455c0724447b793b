#pragma once
#include <hpdf.h>

#include <string>
#include <vector>

// Texts and rules of one page held back and drawn together when anything
// else is drawn (or the page ends): first the rules, as one path and one
// stroke for each run of the same stroke colour and width, then the texts in
// one text object, each placed by a text matrix at the very point it was
// given, with the font and fill colour set only where they change. The fonts,
// colours and line width set while something is held are kept here and given
// to the page after the held drawing, so that the page ends in the state it
// would have had. Numbers in PDF points, as the library takes them.
class PdfBatch {
public:
  bool Empty() const { return rules_.empty() && texts_.empty(); }
  // True when something is held for the page.
  bool Holds(HPDF_Page page) const { return page == page_ && !Empty(); }

  // The page state while something is held.
  void SetFont(HPDF_Font font, HPDF_REAL size);
  void SetFill(HPDF_RGBColor colour);
  void SetStroke(HPDF_RGBColor colour);
  void SetLineWidth(HPDF_REAL width);

  // A rule from (x1, y1) to (x2, y2) in the stroke colour and width of now.
  void Rule(HPDF_Page page, HPDF_REAL x1, HPDF_REAL y1, HPDF_REAL x2, HPDF_REAL y2);
  // A text starting at (x, y) in the font and size and the fill colour of
  // now; the font becomes the page's. Returns where the text ends, as the
  // library reckons it.
  HPDF_Point Text(HPDF_Page page, HPDF_Font font, HPDF_REAL size, HPDF_REAL x, HPDF_REAL y,
                  const std::string &text);

  // Draws what is held and sets the state of now on the page.
  void Flush();
  // Forgets what is held (the document is gone).
  void Drop();

private:
  // A colour of the page's graphics state: rgb false while the page's
  // colour is another colour space's, which nothing here changes.
  struct Colour {
    bool rgb = false;
    HPDF_RGBColor value{0, 0, 0};
  };
  struct Pen {
    Colour colour;
    HPDF_REAL width = 1;
  };
  struct Segment {
    Pen pen;
    HPDF_REAL x1, y1, x2, y2;
  };
  // A text: its characters at `at` in chars_, ended by a zero.
  struct Shown {
    HPDF_Font font;
    HPDF_REAL size;
    Colour fill;
    HPDF_REAL x, y, width;
    std::size_t at;
  };

  // Starts holding for the page: the state of now is the page's.
  void Begin(HPDF_Page page);
  void SetPen(const Pen &pen) const;
  void SetFontOf(HPDF_Font font, HPDF_REAL size) const;
  void SetFillOf(const Colour &fill) const;

  HPDF_Page page_ = nullptr;
  std::vector<Segment> rules_;
  std::vector<Shown> texts_;
  std::string chars_;
  HPDF_Font font_ = nullptr;
  HPDF_REAL size_ = 0;
  Colour fill_;
  Pen pen_;
};
