#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Default stream formatting: six significant digits, %g rules, trailing zeros
// dropped, and an exponent of at least three digits (1.23457e+006, 1e-005).
std::string FormatNumber(double x);

// The same text written into a buffer, ended by a null character; its length.
// With `readBack`, also the value ParseNumber gives for that text, found
// without parsing it where the digits allow.
constexpr std::size_t kNumberTextSize = 32;
std::size_t FormatNumberInto(double x, char (&buffer)[kNumberTextSize]);
std::size_t FormatNumberInto(double x, char (&buffer)[kNumberTextSize], double &readBack);
// The same text appended to `out`.
void AppendNumber(std::string &out, double x);
// The readBack of FormatNumberInto alone: the value of the number's six-digit text.
double SixDigitValue(double x);

// The C library's atof prefix rules, decimal only (no hex, no "inf" or "nan")
// and independent of the locale: leading white space skipped, the longest
// prefix that forms a decimal number converted, 0 when there is none.
double ParseNumber(const char *text);
double ParseNumber(const std::string &text);

// Length of the decimal number at the very start of the text (sign, digits
// with an optional point, an exponent only when digits follow it); 0 when the
// text does not start with one. No white space is skipped.
std::size_t DecimalNumberLength(const char *text);
// The same within a view, which ends the number as a null character would.
std::size_t DecimalNumberLength(std::string_view text);

// The value of the decimal number of that length at the start of the text.
double ParseDecimalNumber(const char *text, std::size_t length);

// The C library's atoi prefix rules; a value outside the int range is clamped.
int ParseInt(const char *text);
int ParseInt(const std::string &text);
int ParseInt(std::string_view text);
