#pragma once
#include <hpdf.h>

#include <cstddef>

// Appends the bytes to the stream as HPDF_Stream_Write does, with the same
// stream state after; a memory stream with room left in its last buffer
// takes them by one copy, any other write goes to the library's own.
HPDF_STATUS PdfStreamAppend(HPDF_Stream stream, const char *bytes, HPDF_UINT size);

// The room PdfEscapedTextInto needs for a text of `length` bytes.
constexpr std::size_t PdfEscapedTextRoom(std::size_t length) { return 4 * length + 2; }

// Writes the text as libharu's HPDF_Stream_WriteEscapeText writes a text of
// `length` bytes: in brackets, each byte that needs it as a backslash and
// three octal digits. Returns the end of what was written.
char *PdfEscapedTextInto(char *out, const char *text, std::size_t length);
