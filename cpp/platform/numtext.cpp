#include "platform/numtext.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace {

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Pads the exponent of a %g text to at least three digits.
std::string PadExponent(const char *text, std::size_t length) {
  std::string out(text, length);
  const std::string::size_type e = out.find('e');
  if (e == std::string::npos)
    return out;
  const std::string::size_type digits = e + 2; // after 'e' and its sign
  const std::string::size_type count = out.size() - digits;
  if (count < 3)
    out.insert(digits, 3 - count, '0');
  return out;
}

} // namespace

std::string FormatNumber(double x) {
  char buffer[64];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
  return PadExponent(buffer, static_cast<std::size_t>(r.ptr - buffer));
}

std::size_t DecimalNumberLength(const char *text) {
  const char *p = text;
  if (*p == '+' || *p == '-')
    ++p;
  std::size_t mantissaDigits = 0;
  while (IsDigit(*p)) {
    ++p;
    ++mantissaDigits;
  }
  if (*p == '.') {
    ++p;
    while (IsDigit(*p)) {
      ++p;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0)
    return 0;
  if (*p == 'e' || *p == 'E') {
    const char *q = p + 1;
    if (*q == '+' || *q == '-')
      ++q;
    if (IsDigit(*q)) {
      while (IsDigit(*q))
        ++q;
      p = q;
    }
  }
  return static_cast<std::size_t>(p - text);
}

double ParseNumber(const char *text) {
  if (text == nullptr)
    return 0.0;
  while (IsCSpace(*text))
    ++text;
  const std::size_t length = DecimalNumberLength(text);
  if (length == 0)
    return 0.0;
  const bool negative = (*text == '-');
  const char *start = (*text == '+' || *text == '-') ? text + 1 : text;
  const char *end = text + length;
  double value = 0.0;
  const std::from_chars_result r = std::from_chars(start, end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the double range: HUGE_VAL or 0 as atof gives, through the C locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string prefix(start, end);
    value = strtod_l(prefix.c_str(), nullptr, cLocale);
  }
  return negative ? -value : value;
}

double ParseNumber(const std::string &text) { return ParseNumber(text.c_str()); }

int ParseInt(const char *text) {
  if (text == nullptr)
    return 0;
  const char *p = text;
  while (IsCSpace(*p))
    ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  long long value = 0;
  while (IsDigit(*p)) {
    if (value <= static_cast<long long>(INT_MAX) + 1)
      value = value * 10 + (*p - '0');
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

int ParseInt(const std::string &text) { return ParseInt(text.c_str()); }
