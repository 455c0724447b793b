#pragma once
#include <hpdf.h>

#include <string>
#include <vector>

// The word wrap that the reports share: texts broken into lines that fit a
// width in a font and size. The caller names the text that stands for "nothing
// left"; it is returned when a text is used up and is never a line itself.

// Appends the first line of `text` to `lines` and returns the rest, or
// `endMarker` when the whole text went into the line. Every line takes at
// least one byte (PdfPieceLength), so repeating it on the rest always ends.
std::string PdfWrapLine(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, std::vector<std::string> &lines);

// Appends every line of `text` and returns `endMarker`. A text equal to the
// marker appends nothing; an empty text appends one empty line.
std::string PdfWrapText(double width, HPDF_Font font, double size, const std::string &text,
                        const std::string &endMarker, std::vector<std::string> &lines);
