// The recommendation box of the supplementary report.
#include "pdf/pdfdraw.h"
#include "pdf_sadv.h"

namespace qorgen {

namespace {
constexpr double kWrapWidth = 510; // points, for title and comment
constexpr std::size_t kTexts = 8;
constexpr std::size_t kCodes = 5;

void Line(PdfDoc &doc, HPDF_Font font, double size, const std::string &label,
          const std::string &text, DATA &data) {
  data.Label = label;
  data.Text = text;
  pHPDF_WriteNext_line(doc, font, size, data);
}
} // namespace

void pHPDF_write_recommendation(PdfDoc &doc, double scale, double, HPDF_Font font, DATA &data) {
  if (data.Texts.size() != kTexts || data.Codes.size() < kCodes)
    return;
  const double T = 10 * scale;
  const double E = 8 * scale;
  const HPDF_Font bold = doc.Bold();
  const int source = data.Codes[0];

  DATA title;
  fRecWrap(kWrapWidth, bold, T, data, 0, title);
  const bool note = !data.Texts[6].empty();
  data.Texts[5] = "Comments: " + data.Texts[5];
  DATA comment;
  fRecWrap(kWrapWidth, bold, T, data, 5, comment);

  // The whole box on one page: its last comment line lies below Y by the
  // note and title lines, the six lines at E and the other comment lines.
  const double noteAndTitle = static_cast<double>(title.Texts.size()) + (note ? 1 : 0);
  const double commentLines = static_cast<double>(comment.Texts.size());
  pHPDF_keep_together(doc, font, T, 2.4 * T * (noteAndTitle + commentLines - 1) + 6 * 2.4 * E,
                      data);
  if (note) {
    data.TextColour = {0, 0, 0};
    Line(doc, bold, T, "", data.Texts[6], data);
  }
  for (std::size_t i = 0; i < title.Texts.size(); ++i) {
    pSetContentColour(source, 3 - source, data);
    Line(doc, bold, T, "", title.Texts[i], data);
    if (i == 0) {
      const PdfPage page = doc.LastPage();
      const double y = static_cast<double>(vY(data.Y - (note ? 7.2 : 4.8) * T));
      page.SetRGBStroke(0, 0, 0);
      page.SetLineWidth(0.6);
      if (page.Check("MoveTo", {32.5, y}))
        HPDF_draw_line(page, 32.5, y, 567, y);
    }
  }

  Line(doc, font, E, "Code: ", data.Texts[1], data);
  pSetContentColour(source, data.Codes[1], data);
  Line(doc, font, E, "Energy Impact: ", data.Texts[2], data);
  pSetContentColour(source, data.Codes[2], data);
  Line(doc, font, E, "CO2 Impact: ", data.Texts[3], data);
  pSetContentColour(source, data.Codes[4], data);
  Line(doc, font, E, "CO2 Saved per Euro Spent: ", data.Texts[4], data);
  pSetContentColour(source, data.Codes[4], data);
  Line(doc, font, E, "Applicable to: ", data.Texts[7], data);
  Line(doc, font, E, "", " ", data);

  data.TextColour = {0, 0, 0.45};
  for (const std::string &text : comment.Texts)
    Line(doc, font, T, "", text, data);
  data.Y += 4.8 * T;
}

} // namespace qorgen
