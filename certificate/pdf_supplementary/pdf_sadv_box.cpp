// The recommendation box of the supplementary report.
#include "pdf/pdfdraw.h"
#include "pdf_sadv.h"

namespace qorgen {

namespace {
constexpr double kWrapWidth = 510; // points, for title and comment
constexpr std::size_t kTexts = 8;
constexpr std::size_t kCodes = 5;
constexpr const char *kCommentsLabel = "Comments: ";

void Line(PdfDoc &doc, HPDF_Font font, double size, const std::string &label,
          const std::string &text, DATA &data) {
  data.Label = label;
  data.Text = text;
  pHPDF_WriteNext_line(doc, font, size, data);
}

// The title and comment lines of a box, wrapped as the box draws them.
struct BoxLines {
  DATA title, comment;
  bool note = false;
};

// Reads Texts entries 0, 5 and 6 unchecked, so callers first make sure that there are eight. The
// comment is wrapped with its label in front, so the label takes up room on the first line.
BoxLines WrapBox(HPDF_Font bold, double T, const DATA &data) {
  BoxLines lines;
  fRecWrap(kWrapWidth, bold, T, data, 0, lines.title);
  lines.note = !data.Texts[6].empty();
  fStrWrap(kWrapWidth, bold, T, kCommentsLabel + data.Texts[5], lines.comment);
  return lines;
}

// Where the box's last comment line lies below its first line: the note and
// title lines, the six lines at E and the other comment lines.
double LastLineOffset(const BoxLines &lines, double T, double E) {
  const double noteAndTitle = static_cast<double>(lines.title.Texts.size()) + (lines.note ? 1 : 0);
  const double commentLines = static_cast<double>(lines.comment.Texts.size());
  // The first line lies at offset 0, hence the - 1. With scale 1, one title line, no note and two
  // comment lines this gives 24 x 2 + 6 x 19.2 = 163.2.
  return 2.4 * T * (noteAndTitle + commentLines - 1) + 6 * 2.4 * E;
}
} // namespace

double pRecommendationLastLine(PdfDoc &doc, double scale, const DATA &data) {
  if (data.Texts.size() != kTexts)
    return 0;
  return LastLineOffset(WrapBox(doc.Bold(), 10 * scale, data), 10 * scale, 8 * scale);
}

void pHPDF_write_recommendation(PdfDoc &doc, double scale, double, HPDF_Font font, DATA &data) {
  if (data.Texts.size() != kTexts || data.Codes.size() < kCodes)
    return;
  const double T = 10 * scale;
  const double E = 8 * scale;
  const HPDF_Font bold = doc.Bold();
  const int source = data.Codes[0];

  // Wrapping comes before the label is stored in Texts, because WrapBox adds the label itself; the
  // other way round it would appear twice. For the same reason Texts must be refilled before data
  // is used for another box.
  const BoxLines lines = WrapBox(bold, T, data);
  const DATA &title = lines.title;
  const DATA &comment = lines.comment;
  const bool note = lines.note;
  data.Texts[5] = kCommentsLabel + data.Texts[5];

  // The whole box on one page.
  pHPDF_keep_together(doc, font, T, LastLineOffset(lines, T, E), data);
  if (note) {
    data.TextColour = {0, 0, 0};
    Line(doc, bold, T, "", data.Texts[6], data);
  }
  for (std::size_t i = 0; i < title.Texts.size(); ++i) {
    // Source 1 gives rating 2 and so green, source 2 gives rating 1 and so blue; source 3 is grey
    // whatever the rating.
    pSetContentColour(source, 3 - source, data);
    Line(doc, bold, T, "", title.Texts[i], data);
    if (i == 0) {
      const PdfPage page = doc.LastPage();
      // Y has already moved past the first title line, so going back 4.8 T, or 7.2 T with a note
      // above, puts the rule one line advance above the box's first baseline.
      const double y = static_cast<double>(vY(data.Y - (note ? 7.2 : 4.8) * T));
      page.SetRGBStroke(0, 0, 0);
      page.SetLineWidth(0.6);
      if (page.Check("MoveTo", {32.5, y}))
        HPDF_draw_line(page, 32.5, y, 567, y);
    }
  }

  // Still in the title's colour; the lines after it set their own.
  Line(doc, font, E, "Code: ", data.Texts[1], data);
  pSetContentColour(source, data.Codes[1], data);
  Line(doc, font, E, "Energy Impact: ", data.Texts[2], data);
  pSetContentColour(source, data.Codes[2], data);
  Line(doc, font, E, "CO2 Impact: ", data.Texts[3], data);
  pSetContentColour(source, data.Codes[4], data);
  Line(doc, font, E, "CO2 Saved per Euro Spent: ", data.Texts[4], data);
  pSetContentColour(source, data.Codes[4], data);
  Line(doc, font, E, "Applicable to: ", data.Texts[7], data);
  // This blank line is the last of the six at size E that LastLineOffset counts, so adding or
  // removing one here means changing that 6 too.
  Line(doc, font, E, "", " ", data);

  data.TextColour = {0, 0, 0.45};
  for (const std::string &text : comment.Texts)
    Line(doc, font, T, "", text, data);
  data.Y += 4.8 * T;
}

} // namespace qorgen
