/*
 * Splits text into lines by cutting off one fitting piece at a time and feeding the rest back
 * until the end marker is returned.
 */
#include "pdflinewrap.h"

#include "pdfwrap.h"

std::string PdfWrapLine(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, std::vector<std::string> &lines) {
  const std::size_t n = PdfPieceLength(font, size, width, text);
  // An empty text also lands here, since 0 >= 0, and becomes one empty line.
  if (n >= text.size()) {
    lines.push_back(text);
    return endMarker;
  }
  // If "ab cd" breaks after its blank, n is 3: the line keeps the blank and "cd" is returned.
  lines.push_back(text.substr(0, n));
  return text.substr(n);
}

std::string PdfWrapText(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, std::vector<std::string> &lines) {
  std::string rest = text;
  while (rest != endMarker)
    rest = PdfWrapLine(width, font, size, rest, endMarker, lines);
  return rest;
}
