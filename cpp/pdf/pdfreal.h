#pragma once
#include <hpdf.h>

// The longest text PdfRealInto writes: a sign, five digits, a point and five
// decimals.
constexpr int kPdfRealRoom = 12;

// Writes the real at `out` as libharu's HPDF_FToA writes it (held within
// -32767 to 32767, five decimals, no trailing zeros, "0" for nothing left;
// not for a NaN) and returns the end of what was written. Nothing ends the
// text.
char *PdfRealInto(char *out, HPDF_REAL value);
