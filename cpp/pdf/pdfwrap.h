#pragma once
#include <hpdf.h>

#include <cstddef>
#include <string>

// The length in bytes of the leading piece of `text` that fits `width` PDF
// points in the font at `size`, with no character or word spacing: with word
// wrap a piece ends just after a white-space byte (blank, tab, line feed,
// form feed, carriage return or NUL), and a line feed always ends it; when no
// white space falls within the width, the bytes that fit. A text that is not
// empty always gives at least one byte, so a wrap loop always ends; an empty
// text gives 0. A width or size that is not finite gives the whole text.
std::size_t PdfPieceLength(HPDF_Font font, double size, double width, const std::string &text);
