#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace {

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

namespace {

// The text of the library's formatter with six significant digits, the
// exponent padded to at least three digits.
std::size_t LibraryFormat(const double x, char (&buffer)[kNumberTextSize]) {
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer - 1, x, std::chars_format::general, 6);
  std::size_t length = static_cast<std::size_t>(r.ptr - buffer);
  const char *const e = static_cast<const char *>(std::memchr(buffer, 'e', length));
  if (e != nullptr) {
    const std::size_t digits = static_cast<std::size_t>(e - buffer) + 2; // after 'e' and its sign
    const std::size_t count = length - digits;
    if (count < 3) {
      const std::size_t pad = 3 - count;
      std::memmove(buffer + digits + pad, buffer + digits, count);
      std::memset(buffer + digits, '0', pad);
      length += pad;
    }
  }
  buffer[length] = '\0';
  return length;
}

// Six significant digits of a normal number, rounded from its
// shortest round-trip digits: that rounding agrees with the rounding of the
// exact value unless the shortest digits end in a 5 right after the sixth.
struct SixDigits {
  bool negative = false;
  // The digits, then zeros: the fixed-size copies of WriteSixDigits read
  // up to eleven of them.
  char digits[16] = {'0', '0', '0', '0', '0', '0', '0', '0',
                     '0', '0', '0', '0', '0', '0', '0', '0'};
  int count = 0;      // 1 to 6, no trailing zeros
  int exponent = 0;   // decimal exponent of the first digit
  bool exact = false; // the digits are the number's shortest ones
  unsigned whole = 0; // QuickSixDigits: the six digits as a whole number
};

bool RoundToSixDigits(const double x, SixDigits &six) {
  char text[40];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
  const char *p = text;
  six.negative = *p == '-';
  if (six.negative)
    ++p;
  char digits[20];
  int count = 0;
  for (; *p != 'e' && p < r.ptr; ++p)
    if (*p != '.' && count < 20)
      digits[count++] = *p;
  int exponent = 0;
  const bool negativeExponent = p[1] == '-';
  for (const char *q = p + 2; q < r.ptr; ++q)
    exponent = exponent * 10 + (*q - '0');
  six.exponent = negativeExponent ? -exponent : exponent;
  six.exact = count <= 6;
  if (count > 6) {
    const bool tail = std::any_of(digits + 7, digits + count, [](char c) { return c != '0'; });
    if (digits[6] == '5' && !tail)
      return false;
    count = 6;
    if (digits[6] >= '5') { // round up, the carry running to the left
      int i = 5;
      for (; i >= 0 && digits[i] == '9'; --i)
        digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits[0] = '1';
        ++six.exponent;
      }
    }
  }
  while (count > 1 && digits[count - 1] == '0')
    --count;
  std::memcpy(six.digits, digits, static_cast<std::size_t>(count));
  six.count = count;
  return true;
}

// The powers of ten a double holds exactly.
const double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// |x| / 10^(e - 5) for an exponent e from -17 to 22: one rounding of an
// exact power of ten, so within 2^-53 of the exact quotient.
double ScaledToSixDigits(const double ax, const int e) {
  const int k = 5 - e; // from -17 to 22
  return k >= 0 ? ax * kPowersOfTen[k] : ax / kPowersOfTen[-k];
}

// The binary exponent frexp gives for a normal number: |x| = m * 2^e, m in [0.5, 1).
int BinaryExponent(const double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return static_cast<int>((bits >> 52) & 0x7ff) - 1022;
}

// The six significant digits of numbers from 1e-15 to 1e22 in magnitude, as
// a whole number from 100000 to 999999 and the decimal exponent of its first
// digit, by scaling in floating point; false when the scaled value lies too
// near a half for its rounding to be certain, or outside that range.
bool QuickSixDigitWhole(const double x, unsigned &whole, int &exponent) {
  const double ax = std::fabs(x);
  if (!(ax >= 1e-15 && ax < 1e22)) // the first estimate of e then lies from -16 to 21
    return false;
  // floor(log10(2) * (e2 - 1)) within one, by 78913 / 2^18 (the shift floors negatives
  // too); the scaling below mends an estimate one off.
  int e = ((BinaryExponent(ax) - 1) * 78913) >> 18;
  double scaled = ScaledToSixDigits(ax, e);
  if (scaled < 1e5) {
    --e;
    scaled = ScaledToSixDigits(ax, e);
  } else if (scaled >= 1e6) {
    ++e;
    scaled = ScaledToSixDigits(ax, e);
  }
  if (e < -17 || e > 22 || scaled < 1e5 || scaled >= 1e6)
    return false;
  const double floored = static_cast<double>(static_cast<unsigned>(scaled)); // scaled > 0
  if (std::fabs(scaled - floored - 0.5) < 1e-6)
    return false;
  unsigned m = static_cast<unsigned>(floored) + (scaled - floored > 0.5 ? 1u : 0u);
  if (m == 1000000) {
    m = 100000;
    ++e;
  }
  whole = m;
  exponent = e;
  return true;
}

// The three digits of each number below 1000, and a zero after them.
struct DigitTriples {
  char text[1000][4];
};

constexpr DigitTriples MakeDigitTriples() {
  DigitTriples triples{};
  for (int i = 0; i < 1000; ++i) {
    triples.text[i][0] = static_cast<char>('0' + i / 100);
    triples.text[i][1] = static_cast<char>('0' + i / 10 % 10);
    triples.text[i][2] = static_cast<char>('0' + i % 10);
    triples.text[i][3] = '0';
  }
  return triples;
}

constexpr DigitTriples kDigitTriples = MakeDigitTriples();

// QuickSixDigitWhole with the digits written out.
bool QuickSixDigits(const double x, SixDigits &six) {
  unsigned m = 0;
  int e = 0;
  if (!QuickSixDigitWhole(x, m, e))
    return false;
  six.whole = m;
  const unsigned high = m / 1000;
  std::memcpy(six.digits, kDigitTriples.text[high], 4);
  std::memcpy(six.digits + 3, kDigitTriples.text[m - 1000 * high], 4);
  int count = 6;
  while (count > 1 && six.digits[count - 1] == '0')
    --count;
  six.count = count;
  six.exponent = e;
  six.negative = x < 0;
  six.exact = false;
  return true;
}

// %g text of the six digits: fixed for exponents -4 to 5, otherwise
// scientific with a three-digit exponent; no trailing zeros.
std::size_t WriteSixDigits(const SixDigits &six, char (&buffer)[kNumberTextSize]) {
  char *p = buffer;
  if (six.negative)
    *p++ = '-';
  const char *const d = six.digits;
  const int n = six.count;
  const int x = six.exponent;
  if (x < -4 || x >= 6) {
    *p++ = d[0];
    if (n > 1) {
      *p++ = '.';
      for (int i = 1; i < n; ++i)
        *p++ = d[i];
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    const int a = x < 0 ? -x : x;
    *p++ = static_cast<char>('0' + a / 100);
    *p++ = static_cast<char>('0' + a / 10 % 10);
    *p++ = static_cast<char>('0' + a % 10);
  } else if (x >= 0) {
    // The whole part is digits 0 to x (zeros past the count); the fraction
    // moves one place right to make room for the point.
    std::memcpy(p, d, 6);
    p[x + 1] = '.';
    std::memcpy(p + x + 2, d + x + 1, 5);
    p += n > x + 1 ? n + 1 : x + 1;
  } else {
    std::memcpy(p, "0.000", 5);
    std::memcpy(p - x + 1, d, 8); // after -x - 1 zeros
    p += 1 - x + n;
  }
  *p = '\0';
  return static_cast<std::size_t>(p - buffer);
}

// The value of the six digits: an integer of up to six digits times an
// exact power of ten is rounded once, so it is the nearest double.
bool SixDigitsValue(const SixDigits &six, double &value) {
  double m = 0;
  for (int i = 0; i < six.count; ++i)
    m = m * 10 + (six.digits[i] - '0');
  const int k = six.exponent - (six.count - 1);
  if (k > 22 || k < -22)
    return false;
  value = k >= 0 ? m * kPowersOfTen[k] : m / kPowersOfTen[-k];
  if (six.negative)
    value = -value;
  return true;
}

// A whole number of up to six digits, or -0: its text is its digits, which
// read back as the number itself. The conversion to int truncates exactly
// in that range.
bool IsSixDigitWhole(const double x) {
  return x > -1e6 && x < 1e6 && static_cast<double>(static_cast<int>(x)) == x;
}

// The digits of a whole number below 1e6 in magnitude, "-0" for -0.
std::size_t WriteWholeNumber(const double x, char (&buffer)[kNumberTextSize]) {
  char *p = buffer;
  if (std::signbit(x))
    *p++ = '-';
  unsigned n = static_cast<unsigned>(std::fabs(x));
  char digits[8];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (count > 0)
    *p++ = digits[--count];
  *p = '\0';
  return static_cast<std::size_t>(p - buffer);
}

} // namespace

namespace {

// The text into the buffer, its length the result; with `readBack`, also the
// value ParseNumber gives for that text.
std::size_t FormatInto(const double x, char (&buffer)[kNumberTextSize], double *const readBack) {
  if (IsSixDigitWhole(x)) {
    if (readBack != nullptr)
      *readBack = x;
    return WriteWholeNumber(x, buffer);
  }
  SixDigits six;
  if (!QuickSixDigits(x, six) &&
      (!std::isnormal(x) || !RoundToSixDigits(x, six))) { // zero, subnormal, not finite, a tie
    const std::size_t length = LibraryFormat(x, buffer);
    if (readBack != nullptr)
      *readBack = x == 0 ? x : ParseNumber(buffer);
    return length;
  }
  const std::size_t length = WriteSixDigits(six, buffer);
  if (readBack == nullptr)
    return length;
  if (six.exact)
    *readBack = x;
  else if (!SixDigitsValue(six, *readBack))
    *readBack = ParseNumber(buffer);
  return length;
}

} // namespace

std::size_t FormatNumberInto(const double x, char (&buffer)[kNumberTextSize], double &readBack) {
  return FormatInto(x, buffer, &readBack);
}

double SixDigitValue(const double x) {
  if (IsSixDigitWhole(x))
    return x;
  unsigned whole = 0;
  int exponent = 0;
  if (QuickSixDigitWhole(x, whole, exponent)) {
    // The six digits times an exact power of ten (exponent -22 to 17), rounded
    // once: the value of their text, trailing zeros or not.
    const int k = exponent - 5;
    const double m = static_cast<double>(whole);
    const double value = k >= 0 ? m * kPowersOfTen[k] : m / kPowersOfTen[-k];
    return x < 0 ? -value : value;
  }
  char buffer[kNumberTextSize];
  double readBack = 0;
  FormatNumberInto(x, buffer, readBack);
  return readBack;
}

std::size_t FormatNumberInto(const double x, char (&buffer)[kNumberTextSize]) {
  return FormatInto(x, buffer, nullptr);
}

void AppendNumber(std::string &out, const double x) {
  char buffer[kNumberTextSize];
  out.append(buffer, FormatInto(x, buffer, nullptr));
}

std::string FormatNumber(const double x) {
  char buffer[kNumberTextSize];
  const std::size_t length = FormatNumberInto(x, buffer);
  return std::string(buffer, length);
}

namespace {

// The characters of a text ended by a null character, or of a view; past the
// end of a view reads as a null character.
struct NullEnded {
  const char *text;
  char operator[](const std::size_t i) const { return text[i]; }
};
struct Bounded {
  std::string_view text;
  char operator[](const std::size_t i) const { return i < text.size() ? text[i] : '\0'; }
};

template <typename Text> std::size_t NumberLength(const Text text) {
  std::size_t p = 0;
  if (text[p] == '+' || text[p] == '-')
    ++p;
  std::size_t mantissaDigits = 0;
  while (IsDigit(text[p])) {
    ++p;
    ++mantissaDigits;
  }
  if (text[p] == '.') {
    ++p;
    while (IsDigit(text[p])) {
      ++p;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0)
    return 0;
  if (text[p] == 'e' || text[p] == 'E') {
    std::size_t q = p + 1;
    if (text[q] == '+' || text[q] == '-')
      ++q;
    if (IsDigit(text[q])) {
      while (IsDigit(text[q]))
        ++q;
      p = q;
    }
  }
  return p;
}

template <typename Text> int IntPrefix(const Text text) {
  std::size_t p = 0;
  while (IsCSpace(text[p]))
    ++p;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') {
    negative = (text[p] == '-');
    ++p;
  }
  long long value = 0;
  while (IsDigit(text[p])) {
    if (value <= static_cast<long long>(INT_MAX) + 1)
      value = value * 10 + (text[p] - '0');
    ++p;
  }
  if (negative)
    value = -value;
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

// The value of unsigned digits with an optional point and no exponent, when
// the digits and the power of ten are both exact doubles: one division then
// rounds as a full conversion does. False for any other text.
bool ParseShortDecimal(const char *at, const char *const end, double &value) {
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  std::uint64_t digits = 0;
  std::size_t places = 0;
  bool point = false;
  for (; at < end; ++at) {
    if (*at == '.') {
      point = true;
      continue;
    }
    if (!IsDigit(*at))
      return false;
    digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    if (digits > kExactLimit)
      return false;
    if (point && ++places >= sizeof kPowersOfTen / sizeof kPowersOfTen[0])
      return false;
  }
  value = static_cast<double>(digits) / kPowersOfTen[places];
  return true;
}

} // namespace

std::size_t DecimalNumberLength(const char *text) { return NumberLength(NullEnded{text}); }

std::size_t DecimalNumberLength(const std::string_view text) { return NumberLength(Bounded{text}); }

double ParseDecimalNumber(const char *const text, const std::size_t length) {
  if (length == 0)
    return 0.0;
  const bool negative = (*text == '-');
  const char *start = (*text == '+' || *text == '-') ? text + 1 : text;
  const char *end = text + length;
  double value = 0.0;
  if (ParseShortDecimal(start, end, value))
    return negative ? -value : value;
  const std::from_chars_result r = std::from_chars(start, end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the double range: HUGE_VAL or 0 as atof gives, through the C locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string prefix(start, end);
    value = strtod_l(prefix.c_str(), nullptr, cLocale);
  }
  return negative ? -value : value;
}

double ParseNumber(const char *text) {
  if (text == nullptr)
    return 0.0;
  while (IsCSpace(*text))
    ++text;
  return ParseDecimalNumber(text, DecimalNumberLength(text));
}

double ParseNumber(const std::string &text) { return ParseNumber(text.c_str()); }

int ParseInt(const char *text) { return text == nullptr ? 0 : IntPrefix(NullEnded{text}); }

int ParseInt(const std::string &text) { return ParseInt(text.c_str()); }

int ParseInt(const std::string_view text) { return IntPrefix(Bounded{text}); }
