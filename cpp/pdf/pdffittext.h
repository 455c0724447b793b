#pragma once
#include <hpdf.h>

#include <string>

// A text fitted into a room of `room` points: drawn at its own size when it
// fits, else at the size that fits, but never below `least`; a text that
// still passes its room at that size is shortened, with "..." at its end, to
// what fits. A room that is not above 0 or not finite leaves the text and size.
struct PdfFittedText {
  std::string text;
  double size = 0;
};

// The least size a reader reads on a printed page, points.
inline constexpr double kPdfLeastTextSize = 5;

PdfFittedText PdfFitText(HPDF_Font font, double size, double room, const std::string &text,
                         double least = kPdfLeastTextSize);
