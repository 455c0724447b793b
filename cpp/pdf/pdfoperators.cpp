#include "pdfoperators.h"

#include <hpdf_font.h>
#include <hpdf_pages.h>
#include <hpdf_utils.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

HPDF_PageAttr Attr(HPDF_Page page) { return static_cast<HPDF_PageAttr>(page->attr); }

// One operator line: the numbers as the library formats a real, separated by
// blanks, then the operator with its blank and line feed (" m\n"); lead is
// written first. A failed write is the library's error.
HPDF_STATUS WriteLine(HPDF_Page page, const char *lead, std::initializer_list<HPDF_REAL> values,
                      const char *op) {
  // At most six numbers of 12 characters each, a lead and an operator.
  char line[128];
  char *const last = line + sizeof line - 1;
  char *p = line;
  for (const char *c = lead; *c != 0; ++c)
    *p++ = *c;
  bool first = true;
  for (const HPDF_REAL value : values) {
    if (!first)
      *p++ = ' ';
    first = false;
    p = HPDF_FToA(p, value, last);
  }
  const std::size_t length = std::strlen(op);
  std::memcpy(p, op, length);
  p += length;
  if (HPDF_Stream_Write(Attr(page)->stream, reinterpret_cast<HPDF_BYTE *>(line),
                        static_cast<HPDF_UINT>(p - line)) != HPDF_OK)
    return HPDF_CheckError(page->error);
  return HPDF_OK;
}

// The fill (rg) or stroke (RG) colour in DeviceRGB.
HPDF_STATUS SetRGB(HPDF_Page page, bool fill, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
  HPDF_STATUS ret =
      HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT | HPDF_GMODE_PAGE_DESCRIPTION);
  if (ret != HPDF_OK)
    return ret;
  if (r < 0 || r > 1 || g < 0 || g > 1 || b < 0 || b > 1)
    return HPDF_RaiseError(page->error, HPDF_PAGE_OUT_OF_RANGE, 0);
  if ((ret = WriteLine(page, "", {r, g, b}, fill ? " rg\012" : " RG\012")) != HPDF_OK)
    return ret;
  HPDF_GState state = Attr(page)->gstate;
  (fill ? state->rgb_fill : state->rgb_stroke) = HPDF_RGBColor{r, g, b};
  (fill ? state->cs_fill : state->cs_stroke) = HPDF_CS_DEVICE_RGB;
  return HPDF_OK;
}

// A path's start: its current point and first point, in path mode.
void StartPath(HPDF_PageAttr attr, HPDF_REAL x, HPDF_REAL y) {
  attr->cur_pos.x = x;
  attr->cur_pos.y = y;
  attr->str_pos = attr->cur_pos;
  attr->gmode = HPDF_GMODE_PATH_OBJECT;
}

} // namespace

namespace pdfop {

HPDF_STATUS MoveTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  HPDF_STATUS ret =
      HPDF_Page_CheckState(page, HPDF_GMODE_PAGE_DESCRIPTION | HPDF_GMODE_PATH_OBJECT);
  if (ret != HPDF_OK || (ret = WriteLine(page, "", {x, y}, " m\012")) != HPDF_OK)
    return ret;
  StartPath(Attr(page), x, y);
  return HPDF_OK;
}

HPDF_STATUS LineTo(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_PATH_OBJECT);
  if (ret != HPDF_OK || (ret = WriteLine(page, "", {x, y}, " l\012")) != HPDF_OK)
    return ret;
  Attr(page)->cur_pos.x = x;
  Attr(page)->cur_pos.y = y;
  return HPDF_OK;
}

HPDF_STATUS Rectangle(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, HPDF_REAL width, HPDF_REAL height) {
  HPDF_STATUS ret =
      HPDF_Page_CheckState(page, HPDF_GMODE_PAGE_DESCRIPTION | HPDF_GMODE_PATH_OBJECT);
  if (ret != HPDF_OK || (ret = WriteLine(page, "", {x, y, width, height}, " re\012")) != HPDF_OK)
    return ret;
  StartPath(Attr(page), x, y);
  return HPDF_OK;
}

HPDF_STATUS MoveTextPos(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT);
  if (ret != HPDF_OK || (ret = WriteLine(page, "", {x, y}, " Td\012")) != HPDF_OK)
    return ret;
  // The line matrix moves by (x, y) in text space, in single precision.
  HPDF_TransMatrix &m = Attr(page)->text_matrix;
  m.x += x * m.a + y * m.c;
  m.y += y * m.d + x * m.b;
  Attr(page)->text_pos.x = m.x;
  Attr(page)->text_pos.y = m.y;
  return HPDF_OK;
}

HPDF_STATUS SetRGBFill(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
  return SetRGB(page, true, r, g, b);
}

HPDF_STATUS SetRGBStroke(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b) {
  return SetRGB(page, false, r, g, b);
}

HPDF_STATUS SetFontAndSize(HPDF_Page page, HPDF_Font font, HPDF_REAL size) {
  HPDF_STATUS ret =
      HPDF_Page_CheckState(page, HPDF_GMODE_PAGE_DESCRIPTION | HPDF_GMODE_TEXT_OBJECT);
  if (ret != HPDF_OK)
    return ret;
  if (!HPDF_Font_Validate(font))
    return HPDF_RaiseError(page->error, HPDF_PAGE_INVALID_FONT, 0);
  // The library passes the size as the detail, truncated to an integer.
  if (size <= 0 || size > HPDF_MAX_FONTSIZE)
    return HPDF_RaiseError(page->error, HPDF_PAGE_INVALID_FONT_SIZE,
                           static_cast<HPDF_STATUS>(static_cast<std::int64_t>(size)));
  if (page->mmgr != font->mmgr)
    return HPDF_RaiseError(page->error, HPDF_PAGE_INVALID_FONT, 0);
  // Registers the font among the page's resources.
  const char *local_name = HPDF_Page_GetLocalFontName(page, font);
  if (local_name == nullptr)
    return HPDF_RaiseError(page->error, HPDF_PAGE_INVALID_FONT, 0);
  if (HPDF_Stream_WriteEscapeName(Attr(page)->stream, local_name) != HPDF_OK)
    return HPDF_CheckError(page->error);
  if ((ret = WriteLine(page, " ", {size}, " Tf\012")) != HPDF_OK)
    return ret;
  HPDF_GState state = Attr(page)->gstate;
  state->font = font;
  state->font_size = size;
  state->writing_mode = static_cast<HPDF_FontAttr>(font->attr)->writing_mode;
  return HPDF_OK;
}

} // namespace pdfop
