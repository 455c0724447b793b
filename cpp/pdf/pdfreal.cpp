#include "pdfreal.h"

#include <hpdf_utils.h>

#include <cmath>

char *PdfRealInto(char *out, HPDF_REAL value) {
  if (std::isnan(value)) {
    char text[HPDF_REAL_LEN + 2];
    const char *end = HPDF_FToA(text, value, text + sizeof text - 1);
    for (const char *c = text; c != end; ++c)
      *out++ = *c;
    return out;
  }
  if (value > HPDF_LIMIT_MAX_REAL)
    value = HPDF_LIMIT_MAX_REAL;
  else if (value < HPDF_LIMIT_MIN_REAL)
    value = HPDF_LIMIT_MIN_REAL;
  if (value < 0) {
    *out++ = '-';
    value = -value;
  }
  // The whole part and five decimals, rounded in the library's mixed
  // precisions; the decimals keep their last five digits.
  const HPDF_INT32 whole = static_cast<HPDF_INT32>(value + 0.000005);
  HPDF_INT32 decimals =
      static_cast<HPDF_INT32>(static_cast<HPDF_REAL>(value - whole + 0.000005) * 100000) % 100000;
  char digits[5];
  int n = 0;
  for (HPDF_INT32 rest = whole; rest > 0; rest /= 10)
    digits[n++] = static_cast<char>('0' + rest % 10);
  if (n == 0)
    *out++ = '0';
  while (n > 0)
    *out++ = digits[--n];
  int places = 5;
  for (; places > 0 && decimals % 10 == 0; --places)
    decimals /= 10;
  if (places == 0)
    return out;
  *out++ = '.';
  for (int i = places - 1; i >= 0; --i, decimals /= 10)
    out[i] = static_cast<char>('0' + decimals % 10);
  return out + places;
}
