/*
 * Turns a single-precision real into the text of a PDF number using integer digits only. The value
 * is clamped, its sign is written, and the rest is split into a whole part and five decimals, both
 * written mostly in pairs from a table built at compile time. No terminator is written, so the
 * caller must use the returned end.
 */
#include "pdfreal.h"

#include <array>

namespace {

constexpr std::array<char, 200> DigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    // The digits of i lie at 2 * i and 2 * i + 1, so 47 is found at 94 and 95.
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = DigitPairs();

// The two digits of 0 to 99.
inline void PairInto(char *out, HPDF_INT32 value) {
  out[0] = kDigitPairs[static_cast<std::size_t>(2 * value)];
  out[1] = kDigitPairs[static_cast<std::size_t>(2 * value + 1)];
}

// The digits of 0 to 99999 without leading zeros, "0" for 0.
char *WholeInto(char *out, HPDF_INT32 value) {
  if (value < 10) {
    *out = static_cast<char>('0' + value);
    return out + 1;
  }
  if (value < 100) {
    PairInto(out, value);
    return out + 2;
  }
  if (value < 1000) {
    *out = static_cast<char>('0' + value / 100);
    PairInto(out + 1, value % 100);
    return out + 3;
  }
  if (value < 10000) {
    PairInto(out, value / 100);
    PairInto(out + 2, value % 100);
    return out + 4;
  }
  *out = static_cast<char>('0' + value / 10000);
  // 32767 gives 3, then 327 % 100 = 27, then 67.
  PairInto(out + 1, value / 100 % 100);
  PairInto(out + 3, value % 100);
  return out + 5;
}

} // namespace

char *PdfRealInto(char *out, HPDF_REAL value) {
  // The clamp keeps the whole part within the five digits that WholeInto can write.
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
  // For 12.5 the whole part is 12 and the remaining 0.500005 * 100000 is cut to 50000.
  const HPDF_INT32 decimals =
      static_cast<HPDF_INT32>(static_cast<HPDF_REAL>(value - whole + 0.000005) * 100000) % 100000;
  out = WholeInto(out, whole);
  char places[5];
  PairInto(places, decimals / 1000);
  PairInto(places + 2, decimals / 10 % 100);
  places[4] = static_cast<char>('0' + decimals % 10);
  int n = 5;
  // Decimals of 50000 shrink to the single digit 5, so 12.5 is written without padding; with no
  // digit left the point is omitted too.
  while (n > 0 && places[n - 1] == '0')
    --n;
  if (n == 0)
    return out;
  *out++ = '.';
  for (int i = 0; i < n; ++i)
    out[i] = places[i];
  return out + n;
}
