/*
 * Draws the grey title bands, notes boxes and overflow notes shared by the report's sections, and
 * turns values into cell texts. Sections pass in their page and coordinates; the texts gather in a
 * DATA record that a table builder then draws. Colours stay set on the page, so the helpers set
 * their own before drawing.
 */
#include "dr_pdf_report.h"

#include "common/auxiliar.h"
#include "pdf/pdfdraw.h"
#include "store/valuetext.h"

namespace {

constexpr double kBandHeight = 18;
constexpr double kRuleWidth = 0.6;

void Black(const PdfPage &page) {
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(kRuleWidth);
}

} // namespace

void DrCellStream::Text(DATA &data, const std::string &value) {
  text_.clear();
  text_ += value;
  data.texts.push_back(text_);
}

void DrCellStream::Number(DATA &data, const double value) { Text(data, NumberText(value)); }

void DrBand(const PdfPage &page, HPDF_Font bold, double x, double top, double w,
            const std::string &title) {
  page.SetRGBFill(0.8, 0.8, 0.8);
  page.Rectangle(x, top - kBandHeight, w, kBandHeight);
  page.Fill();
  // The fill is still grey here; without this reset the title would be grey on grey.
  Black(page);
  HPDF_draw_line(page, x, top, x + w, top);
  ShowTextAt(page, bold, 12, x + 2, top - 13, title);
}

void DrNotesBox(const PdfPage &page, HPDF_Font bold, double x, double top, double w, double h) {
  DrBand(page, bold, x, top, w, "Notes");
  Black(page);
  // The box hangs from the band's lower edge: top 77 and h 34 give a frame from y 59 down to 25.
  page.Rectangle(x, top - kBandHeight - h, w, h);
  page.Stroke();
}

void DrMoreNote(const PdfPage &page, HPDF_Font bold, double x, double y, int more,
                const std::string &ending) {
  page.SetRGBFill(0, 0, 0);
  ShowTextAt(page, bold, 11, x, y, "There are " + std::to_string(more) + ending);
}

bool DrIsUsed(const RUVO &ruvo, const int object, const CodeWord &used) {
  return ruvo.Vcodid(object, used.keyword) == used.id;
}

std::string DrCutName(const std::string &text, std::size_t n) {
  // Quotes go before the cut, so they use up none of the n characters; a shorter text comes back
  // whole.
  return StripQuotes(text).substr(0, n);
}
