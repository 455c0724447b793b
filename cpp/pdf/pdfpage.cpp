/*
 * Guards the library's page calls: values must be finite, and nothing is drawn once the document
 * has failed or been released. Calls that write to the page at once pass through Ready, which
 * first draws what the shared batch holds, so the drawing order is kept. Setters of font, colour
 * and line width use Check instead and put the new value into the batch while it holds something
 * for this page. The library reports errors to PdfErrorHandler, whose record in the shared state
 * makes later calls do nothing.
 */
#include "pdfpage.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "common/fatal.h"

namespace {

// A double that the library, which takes single precision, receives intact
// enough: finite before and after the conversion.
bool FiniteForLibrary(double value) {
  // The second test catches values beyond single precision: 1e39 is a finite double but becomes
  // infinite as a float.
  return std::isfinite(value) && std::isfinite(static_cast<float>(value));
}

[[noreturn]] void StopOnValue(PdfState &state, const char *drawing) {
  // The document is freed before the run stops, and the cleared pointer makes a later
  // PdfDoc::Release skip it, so it is freed only once.
  if (state.doc != nullptr)
    HPDF_Free(state.doc);
  state.doc = nullptr;
  FatalStop("ERROR: " + state.report + ": " + drawing +
                " was given a coordinate, size or angle that is not a finite number; the "
                "report is not written\n",
            true);
}

float F(double value) { return static_cast<float>(value); }

// Narrows the new values first, since the page keeps floats: 0.1 as a double would never equal the
// stored 0.1 as a float.
bool SameColour(const HPDF_RGBColor &now, double r, double g, double b) {
  return now.r == F(r) && now.g == F(g) && now.b == F(b);
}

} // namespace

// Records and prints the first error only; later ones return silently, so the stored numbers stay
// those of the cause. Without a state the line is still printed. The handler returns to the
// library, so callers learn of the failure from Failed.
void PdfErrorHandler(HPDF_STATUS error_no, HPDF_STATUS detail_no, void *user_data) {
  PdfState *state = static_cast<PdfState *>(user_data);
  if (state != nullptr) {
    if (state->Failed())
      return;
    state->failed = true;
    state->errorNo = error_no;
    state->detailNo = detail_no;
  }
  char line[64];
  std::snprintf(line, sizeof line, "ERROR: error_no=%04X, detail_no=%u\n",
                static_cast<unsigned>(error_no), static_cast<unsigned>(detail_no));
  std::cout << line << std::flush;
}

namespace {

// The values finite and the document open and not failed.
[[gnu::always_inline]] inline bool Usable(PdfState &state, const char *drawing,
                                          std::initializer_list<double> values) {
  // The values are tested before the state, so a number that is not finite stops the run even
  // after the document has failed or been released.
  for (const double value : values)
    if (!FiniteForLibrary(value))
      StopOnValue(state, drawing);
  // A released document (after closing) takes no more calls either.
  return !state.Failed() && state.doc != nullptr;
}

} // namespace

bool PdfPage::Check(const char *drawing, std::initializer_list<double> values) const {
  return Usable(*state_, drawing, values);
}

// Needed before anything written to the page directly; a setter whose value the batch can keep
// uses Check, which draws nothing.
bool PdfPage::Ready(const char *drawing, std::initializer_list<double> values) const {
  if (!Usable(*state_, drawing, values))
    return false;
  // Asks Empty and not Holds because all pages share one batch: what is held for another page is
  // drawn now too.
  if (!state_->batch.Empty())
    state_->batch.Flush();
  // Drawing the held items may itself have failed, so the state is asked again.
  return !state_->Failed();
}

// Null when nothing is held for this page; a setter then writes to the page itself, even while
// another page's drawing is held.
PdfBatch *PdfPage::Holding() const {
  return state_->batch.Holds(handle_) ? &state_->batch : nullptr;
}

// The font, colours and line width are part of the page's graphics state,
// which the library keeps (across text objects and saved states alike): the
// same value again is not written.
void PdfPage::SetFontAndSize(HPDF_Font font, double size) const {
  if (!Check("SetFontAndSize", {size}))
    return;
  // Without a font the library's error comes in order, after what is held.
  if (PdfBatch *batch = Holding()) {
    if (font != nullptr) {
      batch->SetFont(font, F(size));
      return;
    }
    batch->Flush();
  }
  // A null font skips this shortcut: a page with no font yet also reports null, and the match
  // would hide the error the library should raise.
  if (font != nullptr && HPDF_Page_GetCurrentFont(handle_) == font &&
      HPDF_Page_GetCurrentFontSize(handle_) == F(size))
    return;
  HPDF_Page_SetFontAndSize(handle_, font, F(size));
}

void PdfPage::BeginText() const {
  // Held rules must be out before the text object opens, because a path cannot be built inside
  // one.
  if (Ready("BeginText", {}))
    HPDF_Page_BeginText(handle_);
}

void PdfPage::EndText() const {
  if (Ready("EndText", {}))
    HPDF_Page_EndText(handle_);
}

void PdfPage::MoveTextPos(double x, double y) const {
  // The move is relative to the start of the current line; right after BeginText that is the page
  // origin, so (x, y) is then the point itself.
  if (Ready("MoveTextPos", {x, y}))
    HPDF_Page_MoveTextPos(handle_, F(x), F(y));
}

void PdfPage::ShowText(const std::string &text) const {
  if (Ready("ShowText", {}))
    HPDF_Page_ShowText(handle_, text.c_str());
}

HPDF_Point PdfPage::CurrentTextPos() const {
  if (!Ready("CurrentTextPos", {}))
    return HPDF_Point{0, 0};
  return HPDF_Page_GetCurrentTextPos(handle_);
}

HPDF_UINT PdfPage::TextRect(double left, double top, double right, double bottom,
                            const std::string &text, HPDF_TextAlignment align) const {
  // Stays 0 when the call is skipped, so a failed document reports no characters placed.
  HPDF_UINT placed = 0;
  if (Ready("TextRect", {left, top, right, bottom}))
    HPDF_Page_TextRect(handle_, F(left), F(top), F(right), F(bottom), text.c_str(), align, &placed);
  return placed;
}

void PdfPage::SetWordSpace(double space) const {
  if (Ready("SetWordSpace", {space}))
    HPDF_Page_SetWordSpace(handle_, F(space));
}

void PdfPage::SetRGBFill(double r, double g, double b) const {
  if (!Check("SetRGBFill", {r, g, b}))
    return;
  if (PdfBatch *batch = Holding()) {
    batch->SetFill(HPDF_RGBColor{F(r), F(g), F(b)});
    return;
  }
  // The colour space is compared first: a page starts in grey, where the RGB value says nothing,
  // and black could wrongly pass as already set.
  if (HPDF_Page_GetFillingColorSpace(handle_) == HPDF_CS_DEVICE_RGB &&
      SameColour(HPDF_Page_GetRGBFill(handle_), r, g, b))
    return;
  HPDF_Page_SetRGBFill(handle_, F(r), F(g), F(b));
}

void PdfPage::SetRGBStroke(double r, double g, double b) const {
  if (!Check("SetRGBStroke", {r, g, b}))
    return;
  if (PdfBatch *batch = Holding()) {
    batch->SetStroke(HPDF_RGBColor{F(r), F(g), F(b)});
    return;
  }
  if (HPDF_Page_GetStrokingColorSpace(handle_) == HPDF_CS_DEVICE_RGB &&
      SameColour(HPDF_Page_GetRGBStroke(handle_), r, g, b))
    return;
  HPDF_Page_SetRGBStroke(handle_, F(r), F(g), F(b));
}

void PdfPage::SetLineWidth(double width) const {
  if (!Check("SetLineWidth", {width}))
    return;
  // Rules already held keep the width they were given; the new one applies to those that follow.
  if (PdfBatch *batch = Holding()) {
    batch->SetLineWidth(F(width));
    return;
  }
  if (HPDF_Page_GetLineWidth(handle_) == F(width))
    return;
  HPDF_Page_SetLineWidth(handle_, F(width));
}

void PdfPage::SetLineJoin(HPDF_LineJoin join) const {
  // The batch keeps no line join, so held rules are drawn under the old one before it changes.
  if (Ready("SetLineJoin", {}))
    HPDF_Page_SetLineJoin(handle_, join);
}

void PdfPage::MoveTo(double x, double y) const {
  if (Ready("MoveTo", {x, y}))
    HPDF_Page_MoveTo(handle_, F(x), F(y));
}

void PdfPage::LineTo(double x, double y) const {
  if (Ready("LineTo", {x, y}))
    HPDF_Page_LineTo(handle_, F(x), F(y));
}

void PdfPage::Rules(const std::vector<double> &xy) const {
  // The values come in a vector, which Check cannot take as its list, so they are tested here
  // before any part of the path is written.
  for (const double value : xy)
    if (!FiniteForLibrary(value))
      StopOnValue(*state_, "Rules");
  if (!Ready("Rules", {}))
    return;
  // Takes four numbers for each segment and leaves an incomplete last group out: 10 values give
  // two segments. The path is not stroked here.
  for (std::size_t i = 0; i + 4 <= xy.size(); i += 4)
    if (HPDF_Page_MoveTo(handle_, F(xy[i]), F(xy[i + 1])) != HPDF_OK ||
        HPDF_Page_LineTo(handle_, F(xy[i + 2]), F(xy[i + 3])) != HPDF_OK)
      return;
}

void PdfPage::Rectangle(double x, double y, double width, double height) const {
  if (Ready("Rectangle", {x, y, width, height}))
    HPDF_Page_Rectangle(handle_, F(x), F(y), F(width), F(height));
}

void PdfPage::Arc(double x, double y, double radius, double angle1, double angle2) const {
  // Angles are in degrees.
  if (Ready("Arc", {x, y, radius, angle1, angle2}))
    HPDF_Page_Arc(handle_, F(x), F(y), F(radius), F(angle1), F(angle2));
}

void PdfPage::Circle(double x, double y, double radius) const {
  if (Ready("Circle", {x, y, radius}))
    HPDF_Page_Circle(handle_, F(x), F(y), F(radius));
}

HPDF_Point PdfPage::CurrentPos() const {
  if (!Ready("CurrentPos", {}))
    return HPDF_Point{0, 0};
  return HPDF_Page_GetCurrentPos(handle_);
}

void PdfPage::Stroke() const {
  // Paints the whole path with the colour and width in force now, not those set when its parts
  // were added.
  if (Ready("Stroke", {}))
    HPDF_Page_Stroke(handle_);
}

void PdfPage::Fill() const {
  if (Ready("Fill", {}))
    HPDF_Page_Fill(handle_);
}

void PdfPage::EndPath() const {
  // Drops the path without painting it, which returns the page to a state where text and new
  // settings are accepted.
  if (Ready("EndPath", {}))
    HPDF_Page_EndPath(handle_);
}
