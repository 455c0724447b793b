/*
 * Queues lines and texts for one page and writes them together, so that drawing settings change as
 * seldom as possible. Rule and Text go through Begin, which flushes the queue when the page
 * changes and reads the page's settings when the queue is empty. Flush draws the rules first and
 * the texts over them, then leaves the page with the settings last asked for.
 */
#include "pdfbatch.h"

#include "pdftextwidth.h"

namespace {

bool Same(const HPDF_RGBColor &a, const HPDF_RGBColor &b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

void PdfBatch::Begin(HPDF_Page page) {
  // Flush draws on page_, so it must run before page_ is replaced.
  if (page != page_)
    Flush();
  page_ = page;
  // With items queued, the fields are newer than the page's own settings; reading the page now
  // would lose them.
  if (!Empty())
    return;
  font_ = HPDF_Page_GetCurrentFont(page);
  size_ = HPDF_Page_GetCurrentFontSize(page);
  // The flag records whether the colour is RGB; any other colour space is left as the page has it.
  fill_ = Colour{HPDF_Page_GetFillingColorSpace(page) == HPDF_CS_DEVICE_RGB,
                 HPDF_Page_GetRGBFill(page)};
  pen_ = Pen{Colour{HPDF_Page_GetStrokingColorSpace(page) == HPDF_CS_DEVICE_RGB,
                    HPDF_Page_GetRGBStroke(page)},
             HPDF_Page_GetLineWidth(page)};
}

// Kept in the fields until Flush. On an empty queue the next Begin replaces it with the page's own
// font.
void PdfBatch::SetFont(HPDF_Font font, HPDF_REAL size) {
  font_ = font;
  size_ = size;
}

void PdfBatch::SetFill(HPDF_RGBColor colour) { fill_ = Colour{true, colour}; }

void PdfBatch::SetStroke(HPDF_RGBColor colour) { pen_.colour = Colour{true, colour}; }

void PdfBatch::SetLineWidth(HPDF_REAL width) { pen_.width = width; }

void PdfBatch::Rule(HPDF_Page page, HPDF_REAL x1, HPDF_REAL y1, HPDF_REAL x2, HPDF_REAL y2) {
  Begin(page);
  rules_.push_back(Segment{pen_, x1, y1, x2, y2});
}

HPDF_Point PdfBatch::Text(HPDF_Page page, HPDF_Font font, HPDF_REAL size, HPDF_REAL x, HPDF_REAL y,
                          const std::string &text) {
  Begin(page);
  font_ = font;
  size_ = size;
  const HPDF_REAL width = PdfPageTextWidth(page, font, size, text.c_str());
  // An offset, since chars_ may move as it grows: after "ab" at 0, the next text starts at 3.
  texts_.push_back(Shown{font, size, fill_, x, y, width, chars_.size()});
  chars_.append(text.c_str());
  chars_.push_back('\0');
  return HPDF_Point{x + width, y};
}

// Compares with the page first, so an unchanged colour or width adds no operator.
void PdfBatch::SetPen(const Pen &pen) const {
  if (pen.colour.rgb && (HPDF_Page_GetStrokingColorSpace(page_) != HPDF_CS_DEVICE_RGB ||
                         !Same(HPDF_Page_GetRGBStroke(page_), pen.colour.value)))
    HPDF_Page_SetRGBStroke(page_, pen.colour.value.r, pen.colour.value.g, pen.colour.value.b);
  if (HPDF_Page_GetLineWidth(page_) != pen.width)
    HPDF_Page_SetLineWidth(page_, pen.width);
}

void PdfBatch::SetFontOf(HPDF_Font font, HPDF_REAL size) const {
  // The font is null when the page had none set; there is then nothing to restore.
  if (font != nullptr &&
      (HPDF_Page_GetCurrentFont(page_) != font || HPDF_Page_GetCurrentFontSize(page_) != size))
    HPDF_Page_SetFontAndSize(page_, font, size);
}

void PdfBatch::SetFillOf(const Colour &fill) const {
  if (fill.rgb && (HPDF_Page_GetFillingColorSpace(page_) != HPDF_CS_DEVICE_RGB ||
                   !Same(HPDF_Page_GetRGBFill(page_), fill.value)))
    HPDF_Page_SetRGBFill(page_, fill.value.r, fill.value.g, fill.value.b);
}

void PdfBatch::Flush() {
  if (Empty())
    return;
  // Drawn through the operators alone, so nothing comes back here meanwhile;
  // the lists keep their room for the next batch.
  const std::vector<Segment> &rules = rules_;
  const std::vector<Shown> &texts = texts_;
  for (std::size_t i = 0; i < rules.size();) {
    const Pen &pen = rules[i].pen;
    SetPen(pen);
    // Neighbouring rules with equal pens share one path and one stroke: pens A, A, B, A give three
    // strokes. The pen is set before MoveTo because the library does not accept a colour change
    // inside an open path.
    for (; i < rules.size() && rules[i].pen.colour.rgb == pen.colour.rgb &&
           Same(rules[i].pen.colour.value, pen.colour.value) && rules[i].pen.width == pen.width;
         ++i) {
      HPDF_Page_MoveTo(page_, rules[i].x1, rules[i].y1);
      HPDF_Page_LineTo(page_, rules[i].x2, rules[i].y2);
    }
    HPDF_Page_Stroke(page_);
  }
  if (!texts.empty()) {
    HPDF_Page_BeginText(page_);
    for (const Shown &shown : texts) {
      SetFontOf(shown.font, shown.size);
      SetFillOf(shown.fill);
      HPDF_Page_SetTextMatrix(page_, 1, 0, 0, 1, shown.x, shown.y);
      HPDF_Page_ShowText(page_, chars_.c_str() + shown.at);
    }
    HPDF_Page_EndText(page_);
  }
  rules_.clear();
  texts_.clear();
  chars_.clear();
  // Drawing left the page with the last item's settings; these calls bring it to the current ones.
  SetPen(pen_);
  SetFontOf(font_, size_);
  SetFillOf(fill_);
}

// Discards the queue without any call on the page; the next Begin reads its settings afresh.
void PdfBatch::Drop() {
  rules_.clear();
  texts_.clear();
  chars_.clear();
  page_ = nullptr;
}
