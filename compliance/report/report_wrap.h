#pragma once
#include <hpdf.h>

#include <string>

#include "DATA.h"

namespace tolvek {

// What the wrap steps return once the whole text is placed: the WinAnsi
// middle dot followed by "$%***".
inline const std::string kWrapEnd = "\xB7$%***";

// One wrap step: appends to lines.texts the longest leading piece of `text`
// that fits `width` PDF points in the font at `size` (a piece ends just after
// a blank or a line feed, or between characters when a word alone is too
// wide, and holds at least one byte), and returns the rest, or kWrapEnd when
// the whole text fitted. An empty text is appended as one empty line.
std::string fWrap(double width, HPDF_Font font, double size, const std::string &text, DATA &lines);

// Every line of the wrapped text appended to lines.texts in order; returns
// kWrapEnd (at once, appending nothing, when `text` is kWrapEnd).
std::string fStrWrap(double width, HPDF_Font font, double size, const std::string &text,
                     DATA &lines);

} // namespace tolvek
