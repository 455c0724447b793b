#pragma once
#include <hpdf.h>

// The width of the text in the font and size with the page's character and
// word spacing, as HPDF_Page_TextWidth reckons it in single precision; 0 for
// an empty text or no font.
HPDF_REAL PdfPageTextWidth(HPDF_Page page, HPDF_Font font, HPDF_REAL size, const char *text);
