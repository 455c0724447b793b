/*
 * Adds word spacing, glyph widths and character spacing for one text, with the spacings read from
 * the page but the font and size given by the caller.
 */
#include "pdftextwidth.h"

#include <cstring>

HPDF_REAL PdfPageTextWidth(HPDF_Page page, HPDF_Font font, HPDF_REAL size, const char *text) {
  const HPDF_UINT length = static_cast<HPDF_UINT>(std::strlen(text));
  if (length == 0 || font == nullptr)
    return 0;
  const HPDF_TextWidth tw =
      HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE *>(text), length);
  HPDF_REAL width = 0;
  width += HPDF_Page_GetWordSpace(page) * tw.numspace;
  // Glyph widths are in thousandths of the size: 2500 at size 12 is 30 points.
  width += tw.width * size / 1000;
  width += HPDF_Page_GetCharSpace(page) * tw.numchars;
  return width;
}
