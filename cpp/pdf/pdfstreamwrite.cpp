/*
 * Appends bytes to a libharu stream, by direct copy where the current buffer has room, and writes
 * escaped PDF strings into a buffer the caller provides. The direct copy changes the library's own
 * stream fields, so the write pointer, write position and stream size must advance together.
 */
#include "pdfstreamwrite.h"

#include <hpdf_streams.h>
#include <hpdf_utils.h>

#include <array>
#include <cstring>

namespace {

constexpr std::array<bool, 256> EscapeTable() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = HPDF_NEEDS_ESCAPE(c);
  return table;
}

// The library's rule for every byte.
constexpr std::array<bool, 256> kNeedsEscape = EscapeTable();

} // namespace

HPDF_STATUS PdfStreamAppend(HPDF_Stream stream, const char *bytes, HPDF_UINT size) {
  if (stream->type == HPDF_STREAM_MEMORY && stream->write_fn != nullptr) {
    const HPDF_MemStreamAttr attr = static_cast<HPDF_MemStreamAttr>(stream->attr);
    // With no buffer yet, or too little room, the library's write takes over. At position 4000 of
    // 4096, 96 bytes are copied here but 97 are not.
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

char *PdfEscapedTextInto(char *out, const char *text, std::size_t length) {
  *out++ = '(';
  for (std::size_t i = 0; i < length; ++i) {
    // The unsigned type keeps bytes above 127 from becoming negative table indexes.
    const HPDF_BYTE c = static_cast<HPDF_BYTE>(text[i]);
    if (kNeedsEscape[c]) {
      out[0] = '\\';
      // The top two, middle three and low three bits give the octal digits, so byte 40 becomes
      // \050. These four bytes are the worst case that PdfEscapedTextRoom counts.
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
