#include "pdfbatch.h"

#include <hpdf_pages.h>

#include "pdfoperators.h"

namespace {

HPDF_GState StateOf(HPDF_Page page) { return static_cast<HPDF_PageAttr>(page->attr)->gstate; }

bool Same(const HPDF_RGBColor &a, const HPDF_RGBColor &b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

void PdfBatch::Begin(HPDF_Page page) {
  if (page != page_)
    Flush();
  page_ = page;
  if (!Empty())
    return;
  const HPDF_GState state = StateOf(page);
  font_ = state->font;
  size_ = state->font_size;
  fill_ = Colour{state->cs_fill == HPDF_CS_DEVICE_RGB, state->rgb_fill};
  pen_ = Pen{Colour{state->cs_stroke == HPDF_CS_DEVICE_RGB, state->rgb_stroke}, state->line_width};
}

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
  const HPDF_REAL width = pdfop::TextWidth(page, font, size, text.c_str());
  texts_.push_back(Shown{font, size, fill_, x, y, width, chars_.size()});
  chars_.append(text.c_str());
  chars_.push_back('\0');
  return HPDF_Point{x + width, y};
}

void PdfBatch::SetPen(const Pen &pen) const {
  const HPDF_GState state = StateOf(page_);
  if (pen.colour.rgb &&
      (state->cs_stroke != HPDF_CS_DEVICE_RGB || !Same(state->rgb_stroke, pen.colour.value)))
    pdfop::SetRGBStroke(page_, pen.colour.value.r, pen.colour.value.g, pen.colour.value.b);
  if (state->line_width != pen.width)
    HPDF_Page_SetLineWidth(page_, pen.width);
}

void PdfBatch::SetFontOf(HPDF_Font font, HPDF_REAL size) const {
  const HPDF_GState state = StateOf(page_);
  if (font != nullptr && (state->font != font || state->font_size != size))
    pdfop::SetFontAndSize(page_, font, size);
}

void PdfBatch::SetFillOf(const Colour &fill) const {
  const HPDF_GState state = StateOf(page_);
  if (fill.rgb && (state->cs_fill != HPDF_CS_DEVICE_RGB || !Same(state->rgb_fill, fill.value)))
    pdfop::SetRGBFill(page_, fill.value.r, fill.value.g, fill.value.b);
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
    for (; i < rules.size() && rules[i].pen.colour.rgb == pen.colour.rgb &&
           Same(rules[i].pen.colour.value, pen.colour.value) && rules[i].pen.width == pen.width;
         ++i) {
      pdfop::MoveTo(page_, rules[i].x1, rules[i].y1);
      pdfop::LineTo(page_, rules[i].x2, rules[i].y2);
    }
    HPDF_Page_Stroke(page_);
  }
  if (!texts.empty()) {
    HPDF_Page_BeginText(page_);
    for (const Shown &shown : texts) {
      SetFontOf(shown.font, shown.size);
      SetFillOf(shown.fill);
      pdfop::PlaceText(page_, shown.x, shown.y);
      pdfop::ShowText(page_, chars_.c_str() + shown.at, shown.width);
    }
    HPDF_Page_EndText(page_);
  }
  rules_.clear();
  texts_.clear();
  chars_.clear();
  SetPen(pen_);
  SetFontOf(font_, size_);
  SetFillOf(fill_);
}

void PdfBatch::Drop() {
  rules_.clear();
  texts_.clear();
  chars_.clear();
  page_ = nullptr;
}
