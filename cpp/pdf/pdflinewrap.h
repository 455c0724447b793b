#pragma once
#include <hpdf.h>

#include <string>

#include "pdfwrap.h"

// The word wrap that the reports share: texts broken into lines that fit a
// width in a font and size. The caller names the text that stands for "nothing
// left"; it is returned when a text is used up and is never a line itself.
// Lines go to any sequence of strings with push_back.

// Appends the first line of `text` to `lines` and returns the rest, or
// `endMarker` when the whole text went into the line. Every line takes at
// least one byte (PdfPieceLength), so repeating it on the rest always ends.
template <class Lines>
std::string PdfWrapLine(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, Lines &lines) {
  const std::size_t n = PdfPieceLength(font, size, width, text);
  if (n >= text.size()) {
    lines.push_back(text);
    return endMarker;
  }
  lines.push_back(text.substr(0, n));
  return text.substr(n);
}

// Appends every line of `text` and returns `endMarker`. A text equal to the
// marker appends nothing; an empty text appends one empty line.
template <class Lines>
std::string PdfWrapText(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, Lines &lines) {
  std::string rest = text;
  while (rest != endMarker)
    rest = PdfWrapLine(width, font, size, rest, endMarker, lines);
  return rest;
}
