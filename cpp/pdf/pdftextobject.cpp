/*
 * Keeps one text object open from construction to Close and turns absolute positions into the
 * relative moves that PDF text uses. The start of the last line, the font and the leading are
 * remembered between calls, so the page's text state must not be changed from elsewhere meanwhile.
 */
#include "pdftextobject.h"

#include "pdfpaint.h"

PdfTextObject::PdfTextObject(const PdfPage &page) : page_(page) {
  if (page_.Ready("PdfTextObject", {}))
    pageLeading_ = HPDF_Page_GetTextLeading(page_.Handle());
  leading_ = pageLeading_;
  page_.BeginText();
}

PdfTextObject::~PdfTextObject() { Close(); }

void PdfTextObject::Font(HPDF_Font font, double size) {
  if (font == font_ && size == size_)
    return;
  page_.SetFontAndSize(font, size);
  font_ = font;
  size_ = size;
}

void PdfTextObject::At(double x, double y, const std::string &text) {
  // After a text at (50, 700), one at (50, 680) is a move of (0, -20).
  page_.MoveTextPos(x - lineX_, y - lineY_);
  lineX_ = x;
  lineY_ = y;
  page_.ShowText(text);
}

void PdfTextObject::Below(double step, const std::string &text) {
  if (step != leading_) {
    SetTextLeading(page_, step);
    leading_ = step;
  }
  // The library moves down by the leading itself; this keeps the next At measured from the right
  // line.
  lineY_ -= step;
  // An empty text only moves to the next line.
  if (!page_.Ready("ShowTextNextLine", {}))
    return;
  const HPDF_Page page = page_.Handle();
  HPDF_Page_ShowTextNextLine(page, text.c_str());
}

void PdfTextObject::Close() {
  if (!open_)
    return;
  open_ = false;
  // Leading outlives a text object in PDF, so the page's own value must be put back.
  if (leading_ != pageLeading_)
    SetTextLeading(page_, pageLeading_);
  page_.EndText();
}
