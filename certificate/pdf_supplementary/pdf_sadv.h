#pragma once
#include <hpdf.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/auxiliar.h"
#include "pdf/pdfdoc.h"

namespace qorgen {

// What the supplementary report's word wrap returns when nothing of a text is
// left; it is never drawn.
inline const std::string kSadvWrapEnd = "\xC2\xB7$%***";

// The supplementary report's flow record (the certificate program's own).
// X and Y in virtual-page units; Y is the baseline of the next line.
struct DATA {
  std::vector<std::string> Texts;
  std::vector<double> Values1, Values2, Values3, Values4, Values5;
  std::vector<std::int32_t> Codes;
  double X = 0;
  double Y = 0;
  std::string Label;
  std::string Text;
  double LabelWidth = 0;
  std::array<double, 3> TextColour{};
};

// TextColour: grey for source 3, else blue for rating 1 and green otherwise.
void pSetContentColour(int source, int rating, DATA &data);

std::string fWrap(double width, HPDF_Font font, double size, std::string text, DATA &lines);
std::string fStrWrap(double width, HPDF_Font font, double size, std::string text, DATA &lines);
void fRecWrap(double width, HPDF_Font font, double size, const DATA &source, int index,
              DATA &lines);

// One line at Y (label in black at X, text at X + LabelWidth), a new page
// first when it does not fit above 50 points; advances Y, empties Label.
void pHPDF_WriteNext_line(PdfDoc &doc, HPDF_Font font, double size, DATA &data);
// A block whose last line (of `size`) lies `lastLine` virtual units below Y
// starts on a new page when that line would not fit above 50 points and Y is
// not already at the top of a page: so the block is never split.
void pHPDF_keep_together(PdfDoc &doc, HPDF_Font font, double size, double lastLine, DATA &data);
// How far a line of `size` moves Y down, virtual units.
inline double SadvLineAdvance(double size) { return 2.4 * size; }
// How far the heading bar of `size` moves Y down, virtual units.
inline double SadvBarAdvance(double size) { return 31 + 3 * size; }
// The black heading bar with Text in white at Y; advances Y.
void pHPDF_WriteNext_Cat(PdfDoc &doc, HPDF_Font font, double size, DATA &data);
// The box of one recommendation (eight Texts, five Codes); the bold face is
// the document's WinAnsi one. Prefixes Texts entry 5 with "Comments: ".
void pHPDF_write_recommendation(PdfDoc &doc, double scale, double unused, HPDF_Font font,
                                DATA &data);
// Where the last line of that box lies below its first, virtual units, as
// pHPDF_write_recommendation draws it (at size 10 x scale).
double pRecommendationLastLine(PdfDoc &doc, double scale, const DATA &data);

} // namespace qorgen
