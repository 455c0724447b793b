// The PDF layer's reach into libharu and zlib beyond their public
// interfaces, in this one file. CMake compiles it only with
// KORVAL_LIBRARY_BINDINGS on, after checking the libraries' versions; with
// the option off the library's own functions serve (pdfoperators.cpp).
//
// Checked against libharu 2.3.0 (HPDF_VERSION_ID 20300) and zlib 1.2.13
// (ZLIB_VERNUM 0x12d0). What each part saves on the 100-zone chain (the
// engine's certificate and compliance runs, QORgen and TOLVEK), measured
// against the same build with the library's own function: instructions by
// callgrind, and milliseconds at the 5.5 million instructions a millisecond
// of the engine's run on the idle machine:
// - the fastest packing of libharu's streams (deflateInit_): 90 million
//   instructions, about 16 ms;
// - the page operators written here: 70 million, about 13 ms, of which the
//   direct append to the memory stream 6 million, about 1.1 ms;
// - the byte helpers (HPDF_MemCpy, HPDF_MemSet, HPDF_StrLen): 27 million,
//   about 5 ms.
//
// What it relies on:
// - Calls from inside libharu bind to definitions in the program (the
//   library is not linked with -Bsymbolic or hidden symbols): deflateInit_
//   (zlib's), HPDF_MemCpy, HPDF_MemSet and HPDF_StrLen (libharu's).
// - HPDF_Page_Rec::attr as HPDF_PageAttr_Rec: stream (the content stream),
//   gmode, cur_pos, str_pos, text_pos, text_matrix and gstate, and of the
//   HPDF_GState_Rec font, font_size, writing_mode, text_leading, rgb_fill,
//   rgb_stroke, cs_fill and cs_stroke; the page's error and mmgr.
// - HPDF_Font_Rec::attr as HPDF_FontAttr_Rec: type and writing_mode; the
//   font's mmgr.
// - HPDF_Stream_Rec type, size, write_fn and attr as HPDF_MemStreamAttr_Rec:
//   buf (its count), buf_siz, w_pos and w_ptr.
// - The library's internal functions HPDF_Page_CheckState,
//   HPDF_Page_GetLocalFontName, HPDF_Font_Validate, HPDF_RaiseError,
//   HPDF_Stream_Write, HPDF_Stream_WriteEscapeName,
//   HPDF_Stream_WriteEscapeText and HPDF_FToA, and its escape rule
//   HPDF_NEEDS_ESCAPE.
#include "pdfoperators.h"

#include <dlfcn.h>
#include <hpdf_font.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>
#include <hpdf_utils.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "pdfreal.h"

static_assert(HPDF_VERSION_ID == KORVAL_CHECKED_HPDF_VERSION_ID,
              "libharu's version is not the one this file was checked against");
static_assert(ZLIB_VERNUM == KORVAL_CHECKED_ZLIB_VERNUM,
              "zlib's version is not the one this file was checked against");

namespace {

// Whether the call that returns to `caller` came from libharu's own code:
// the caller lies in the object that holds the library's version text. The
// answer for the last caller is kept (the library starts its streams from
// one place), since a look-up costs more than the packing level saves on a
// small stream.
bool CalledFromPdfLibrary(const void *caller) {
  static const void *const library = [] {
    Dl_info info{};
    return dladdr(HPDF_GetVersion(), &info) != 0 ? info.dli_fbase : nullptr;
  }();
  static const void *lastCaller = nullptr;
  static bool lastFromLibrary = false;
  if (caller != lastCaller) {
    Dl_info info{};
    lastFromLibrary = library != nullptr && dladdr(caller, &info) != 0 && info.dli_fbase == library;
    lastCaller = caller;
  }
  return lastFromLibrary;
}

} // namespace

// libharu packs every stream at zlib's default level and has no setting for
// the level. Its calls to deflateInit_ bind to this definition, which gives
// them the fastest level: page contents pack about four times faster into
// files about a tenth larger. Their hash of memory level 5 (8 KiB, cleared
// at every start, where the default's is 64 KiB) suits streams of a few
// pages' text and costs a few bytes a file. A call from anywhere else starts
// as zlib's own deflateInit does (memory level 8); the program's own packing
// asks for its level through deflateInit2_ anyway.
extern "C" int deflateInit_(z_streamp stream, int level, const char *version, int streamSize) {
  int memoryLevel = 8;
  if (CalledFromPdfLibrary(__builtin_return_address(0))) {
    memoryLevel = 5;
    if (level == Z_DEFAULT_COMPRESSION)
      level = Z_BEST_SPEED;
  }
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY,
                       version, streamSize);
}

// libharu copies, fills and measures its bytes one at a time. Its calls to
// these functions of its own bind to the program's definitions, which give
// the same results faster.
extern "C" HPDF_BYTE *HPDF_MemCpy(HPDF_BYTE *out, const HPDF_BYTE *in, const HPDF_UINT n) {
  if (out > in && out < in + n) { // an overlap copied forward, as the library's own loop
    for (HPDF_UINT i = 0; i < n; ++i)
      out[i] = in[i];
  } else if (n > 0) {
    std::memmove(out, in, n); // a copy forward, overlapping or not
  }
  return out + n;
}

extern "C" void *HPDF_MemSet(void *s, const HPDF_BYTE c, const HPDF_UINT n) {
  if (n > 0)
    std::memset(s, c, n);
  return static_cast<HPDF_BYTE *>(s) + n;
}

// A negative maxlen sets no limit short of the 32-bit count.
extern "C" HPDF_UINT HPDF_StrLen(const char *s, const HPDF_INT maxlen) {
  if (s == nullptr)
    return 0;
  return static_cast<HPDF_UINT>(strnlen(s, static_cast<HPDF_UINT>(maxlen)));
}

namespace {

constexpr std::array<bool, 256> EscapeTable() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = HPDF_NEEDS_ESCAPE(c);
  return table;
}

// The library's escape rule for every byte.
constexpr std::array<bool, 256> kNeedsEscape = EscapeTable();

// The room EscapedTextInto needs for a text of `length` bytes.
constexpr std::size_t EscapedTextRoom(std::size_t length) { return 4 * length + 2; }

// Writes the text as HPDF_Stream_WriteEscapeText writes a text of `length`
// bytes: in brackets, each byte that needs it as a backslash and three octal
// digits. Returns the end of what was written.
char *EscapedTextInto(char *out, const char *text, std::size_t length) {
  *out++ = '(';
  for (std::size_t i = 0; i < length; ++i) {
    const HPDF_BYTE c = static_cast<HPDF_BYTE>(text[i]);
    if (kNeedsEscape[c]) {
      out[0] = '\\';
      out[1] = static_cast<char>('0' + (c >> 6));
      out[2] = static_cast<char>('0' + ((c >> 3) & 7));
      out[3] = static_cast<char>('0' + (c & 7));
      out += 4;
    } else {
      *out++ = static_cast<char>(c);
    }
  }
  *out++ = ')';
  return out;
}

// Appends the bytes to the stream as HPDF_Stream_Write does, with the same
// stream state after; a memory stream with room left in its last buffer
// takes them by one copy, any other write goes to the library's own.
HPDF_STATUS StreamAppend(HPDF_Stream stream, const char *bytes, HPDF_UINT size) {
  if (stream->type == HPDF_STREAM_MEMORY && stream->write_fn != nullptr) {
    const HPDF_MemStreamAttr attr = static_cast<HPDF_MemStreamAttr>(stream->attr);
    if (attr->buf->count > 0 && attr->buf_siz - attr->w_pos >= size) {
      std::memcpy(attr->w_ptr, bytes, size);
      attr->w_ptr += size;
      attr->w_pos += size;
      stream->size += size;
      return HPDF_OK;
    }
  }
  return HPDF_Stream_Write(stream, reinterpret_cast<const HPDF_BYTE *>(bytes), size);
}

// A real as HPDF_FToA writes it, not ended; a NaN by the library's own.
char *RealInto(char *out, HPDF_REAL value) {
  if (!std::isnan(value))
    return PdfRealInto(out, value);
  char text[HPDF_REAL_LEN + 2];
  const char *end = HPDF_FToA(text, value, text + sizeof text - 1);
  for (const char *c = text; c != end; ++c)
    *out++ = *c;
  return out;
}

// A real as HPDF_FToA writes it, ended by a zero; returns the end. last is
// the buffer's last byte.
char *FormatReal(char *out, HPDF_REAL value, char *last) {
  if (last - out < kPdfRealRoom)
    return HPDF_FToA(out, value, last);
  char *const end = RealInto(out, value);
  *end = 0;
  return end;
}

HPDF_PageAttr Attr(HPDF_Page page) { return static_cast<HPDF_PageAttr>(page->attr); }

// One operator line: the numbers as the library formats a real, separated by
// blanks, then the operator with its blank and line feed (" m\n"); lead is
// written first. A failed write is the library's error.
HPDF_STATUS WriteLine(HPDF_Page page, const char *lead, std::initializer_list<HPDF_REAL> values,
                      const char *op) {
  // At most six numbers of 12 characters each, a lead and an operator.
  char line[128];
  char *p = line;
  for (const char *c = lead; *c != 0; ++c)
    *p++ = *c;
  bool first = true;
  for (const HPDF_REAL value : values) {
    if (!first)
      *p++ = ' ';
    first = false;
    p = RealInto(p, value);
  }
  const std::size_t length = std::strlen(op);
  std::memcpy(p, op, length);
  p += length;
  if (StreamAppend(Attr(page)->stream, line, static_cast<HPDF_UINT>(p - line)) != HPDF_OK)
    return HPDF_CheckError(page->error);
  return HPDF_OK;
}

// The text in brackets, escaped, then the operator; a short text in one
// write, a longer one through the library's escaping.
HPDF_STATUS WriteShown(HPDF_Stream stream, const char *text, const char *op) {
  constexpr std::size_t kShortText = 200;
  const std::size_t length = std::strlen(text);
  const std::size_t opLength = std::strlen(op);
  if (length > kShortText) {
    const HPDF_STATUS ret = HPDF_Stream_WriteEscapeText(stream, text);
    if (ret != HPDF_OK)
      return ret;
    return StreamAppend(stream, op, static_cast<HPDF_UINT>(opLength));
  }
  char line[EscapedTextRoom(kShortText) + 8];
  char *p = EscapedTextInto(line, text, length);
  std::memcpy(p, op, opLength);
  p += opLength;
  return StreamAppend(stream, line, static_cast<HPDF_UINT>(p - line));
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

// The detail the library gives with a font size out of range: the size
// converted to its unsigned status type as the compiled library converts it
// (truncated; a negative size wraps round; far outside the range, the
// processor's indefinite integer or 0).
HPDF_STATUS SizeDetail(HPDF_REAL size) {
  constexpr HPDF_REAL kHalf = 9223372036854775808.0f; // 2^63
  if (size < -kHalf)
    return static_cast<HPDF_STATUS>(1) << 63;
  if (size < kHalf)
    return static_cast<HPDF_STATUS>(static_cast<std::int64_t>(size));
  if (size < 2 * kHalf)
    return static_cast<HPDF_STATUS>(size);
  return 0;
}

// A path's start: its current point and first point, in path mode.
void StartPath(HPDF_PageAttr attr, HPDF_REAL x, HPDF_REAL y) {
  attr->cur_pos.x = x;
  attr->cur_pos.y = y;
  attr->str_pos = attr->cur_pos;
  attr->gmode = HPDF_GMODE_PATH_OBJECT;
}

// The text matrix and, with it, the text position.
void SetMatrix(HPDF_PageAttr attr, const HPDF_TransMatrix &matrix) {
  attr->text_matrix = matrix;
  attr->text_pos.x = matrix.x;
  attr->text_pos.y = matrix.y;
}

// Whether the font's texts go through the library (two-byte fonts).
bool TwoByteFont(HPDF_Font font) {
  const HPDF_FontType type = static_cast<HPDF_FontAttr>(font->attr)->type;
  return type == HPDF_FONT_TYPE0_TT || type == HPDF_FONT_TYPE0_CID;
}

// Moves the text position past a text of the given width shown from it.
void AdvanceTextPos(HPDF_PageAttr attr, HPDF_REAL width) {
  const HPDF_TransMatrix &m = attr->text_matrix;
  if (attr->gstate->writing_mode == HPDF_WMODE_HORIZONTAL) {
    attr->text_pos.x += width * m.a;
    attr->text_pos.y += width * m.b;
  } else {
    attr->text_pos.x -= width * m.b;
    attr->text_pos.y -= width * m.a;
  }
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

HPDF_STATUS Rules(HPDF_Page page, const HPDF_REAL *xy, std::size_t count) {
  if (count == 0)
    return HPDF_OK;
  HPDF_STATUS ret =
      HPDF_Page_CheckState(page, HPDF_GMODE_PAGE_DESCRIPTION | HPDF_GMODE_PATH_OBJECT);
  if (ret != HPDF_OK)
    return ret;
  // Whole segments into the buffer, written when the next might not fit.
  char buffer[2048];
  constexpr std::size_t kSegment = 64;
  char *const end = buffer + sizeof buffer;
  char *p = buffer;
  for (std::size_t i = 0; i < count; ++i) {
    const HPDF_REAL *s = xy + 4 * i;
    for (int k = 0; k < 4; ++k) {
      p = FormatReal(p, s[k], end - 1);
      const char *op = k == 1 ? " m\012" : k == 3 ? " l\012" : " ";
      while (*op != 0)
        *p++ = *op++;
    }
    if (i + 1 == count || static_cast<std::size_t>(end - p) < kSegment) {
      if (StreamAppend(Attr(page)->stream, buffer, static_cast<HPDF_UINT>(p - buffer)) != HPDF_OK)
        return HPDF_CheckError(page->error);
      p = buffer;
    }
  }
  const HPDF_REAL *last = xy + 4 * (count - 1);
  StartPath(Attr(page), last[0], last[1]);
  Attr(page)->cur_pos.x = last[2];
  Attr(page)->cur_pos.y = last[3];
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
  if (size <= 0 || size > HPDF_MAX_FONTSIZE)
    return HPDF_RaiseError(page->error, HPDF_PAGE_INVALID_FONT_SIZE, SizeDetail(size));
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

HPDF_STATUS SetTextMatrix(HPDF_Page page, HPDF_REAL a, HPDF_REAL b, HPDF_REAL c, HPDF_REAL d,
                          HPDF_REAL x, HPDF_REAL y) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT);
  if (ret != HPDF_OK)
    return ret;
  if ((a == 0 || d == 0) && (b == 0 || c == 0))
    return HPDF_RaiseError(page->error, HPDF_INVALID_PARAMETER, 0);
  if ((ret = WriteLine(page, "", {a, b, c, d, x, y}, " Tm\012")) != HPDF_OK)
    return ret;
  SetMatrix(Attr(page), HPDF_TransMatrix{a, b, c, d, x, y});
  return HPDF_OK;
}

HPDF_STATUS PlaceText(HPDF_Page page, HPDF_REAL x, HPDF_REAL y) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT);
  // The library writes 1 and 0 as these digits.
  if (ret != HPDF_OK || (ret = WriteLine(page, "1 0 0 1 ", {x, y}, " Tm\012")) != HPDF_OK)
    return ret;
  SetMatrix(Attr(page), HPDF_TransMatrix{1, 0, 0, 1, x, y});
  return HPDF_OK;
}

HPDF_STATUS ShowText(HPDF_Page page, const char *text, HPDF_REAL width) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT);
  if (ret != HPDF_OK || text == nullptr || text[0] == 0)
    return ret;
  HPDF_PageAttr attr = Attr(page);
  if (attr->gstate->font == nullptr)
    return HPDF_RaiseError(page->error, HPDF_PAGE_FONT_NOT_FOUND, 0);
  if (TwoByteFont(attr->gstate->font))
    return HPDF_Page_ShowText(page, text);
  if (!width)
    return ret;
  static const char kShow[] = " Tj\012";
  if (WriteShown(attr->stream, text, kShow) != HPDF_OK)
    return HPDF_CheckError(page->error);
  AdvanceTextPos(attr, width);
  return HPDF_OK;
}

HPDF_STATUS ShowTextNextLine(HPDF_Page page, const char *text, HPDF_REAL width) {
  HPDF_STATUS ret = HPDF_Page_CheckState(page, HPDF_GMODE_TEXT_OBJECT);
  if (ret != HPDF_OK)
    return ret;
  HPDF_PageAttr attr = Attr(page);
  if (text == nullptr || text[0] == 0 || attr->gstate->font == nullptr)
    return HPDF_Page_ShowTextNextLine(page, text);
  if (TwoByteFont(attr->gstate->font))
    return HPDF_Page_ShowTextNextLine(page, text);
  if (WriteShown(attr->stream, text, " \'\012") != HPDF_OK)
    return HPDF_CheckError(page->error);
  HPDF_TransMatrix &m = attr->text_matrix;
  m.x -= attr->gstate->text_leading * m.c;
  m.y -= attr->gstate->text_leading * m.d;
  attr->text_pos.x = m.x;
  attr->text_pos.y = m.y;
  AdvanceTextPos(attr, width);
  return HPDF_OK;
}

} // namespace pdfop
