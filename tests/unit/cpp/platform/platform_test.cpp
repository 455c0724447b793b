#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/numtext.h"

namespace {

// %.6g with the exponent padded to three digits: the reference the formatter
// must agree with.
std::string PrintfReference(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", x);
  std::string s = buffer;
  const auto e = s.find('e');
  if (e != std::string::npos && s.size() - (e + 2) < 3)
    s.insert(e + 2, 3 - (s.size() - (e + 2)), '0');
  return s;
}

TEST(FormatNumber, AgreesWithPrintfOnHardCases) {
  const struct {
    double x;
    const char *expected;
  } cases[] = {
      {999999.5, "1e+006"},
      {1234567.891, "1.23457e+006"},
      {0.0001, "0.0001"},
      {9.99999e-05, "9.99999e-005"},
      {1e-05, "1e-005"},
      {123456, "123456"},
      {-0.0, "-0"},
      {1e+100, "1e+100"},
      {0.1 + 0.2, "0.3"},
      {2.5, "2.5"},
      {-1234.5678, "-1234.57"},
      {100, "100"},
      {1e6, "1e+006"},
      {999999, "999999"},
      {0.000123456789, "0.000123457"},
      {123456.5, "123456"},      // a tie to six digits goes to the even digit
      {1234575, "1.23458e+006"}, // and so does this one
      {999999.4, "999999"},
      {4.9406564584124654e-324, "4.94066e-324"}, // the smallest subnormal
      {-2.5e-7, "-2.5e-007"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FormatNumber(c.x), c.expected) << c.x;
    EXPECT_EQ(FormatNumber(c.x), PrintfReference(c.x)) << c.x;
  }
}

// A sweep over raw bit patterns, whole numbers, halves, scaled values and
// ties to six digits with their neighbours: the text agrees with printf and the read-back value is,
// bit for bit, what the parser gives for that text, and so is SixDigitValue.
TEST(FormatNumber, TextAgreesWithPrintfAndReadsBackAsParsed) {
  std::uint64_t state = 88172645463325252u; // xorshift: the same sweep every run
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int checked = 0;
  const auto check = [&checked](const double x) {
    char buffer[kNumberTextSize];
    double readBack = 1;
    const std::size_t length = FormatNumberInto(x, buffer, readBack);
    const std::string reference = PrintfReference(x);
    ASSERT_EQ(std::string(buffer, length), reference) << x;
    const double parsed = ParseNumber(reference);
    ASSERT_EQ(std::memcmp(&readBack, &parsed, sizeof parsed), 0) << reference;
    const double value = SixDigitValue(x);
    ASSERT_EQ(std::memcmp(&value, &parsed, sizeof parsed), 0) << reference;
    ++checked;
  };
  for (int i = 0; i < 40000; ++i) {
    const std::uint64_t bits = next();
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x))
      check(x);
    const double m = static_cast<double>(next() % 20000000) - 1e7;
    check(m);
    check(m + 0.5);
    check(m / 7);
    check(m * 1e-9);
    check(std::ldexp(m, static_cast<int>(next() % 120) - 60));
    // Six digits and a half, scaled, and their neighbours: ties and near ties.
    const double half = (static_cast<double>(next() % 900000) + 100000.5) *
                        std::pow(10.0, static_cast<int>(next() % 44) - 22);
    check(half);
    check(std::nextafter(half, 0.0));
    check(std::nextafter(half, 1e300));
    check(std::ldexp(1.0 + static_cast<double>(next() % 1000) / 1000,
                     -60 + static_cast<int>(i % 20)));
  }
  EXPECT_GT(checked, 300000);
}

// Two to seven significant digits at every place of the point, with each
// digit from 0 to 9 at the ends, signed and not: the point, the leading and the
// trailing zeros land where printf puts them, and the text appended after
// other text is the same text.
TEST(FormatNumber, EveryDigitCountAtEveryPlaceAgreesWithPrintf) {
  // Seven digits round to six, a run of nines carrying into the first digit.
  const char *const middles[] = {"",    "0",    "00",   "000",   "0000",
                                 "123", "9999", "5050", "23456", "99999"};
  int checked = 0;
  for (int exponent = -7; exponent <= 8; ++exponent)
    for (const char *middle : middles)
      for (int first = 1; first <= 9; ++first)
        for (int last = 0; last <= 9; ++last) {
          const std::string digits = std::to_string(first) + middle + std::to_string(last);
          const std::string text =
              digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
          for (const double x :
               {std::strtod(text.c_str(), nullptr), -std::strtod(text.c_str(), nullptr)}) {
            const std::string reference = PrintfReference(x);
            ASSERT_EQ(FormatNumber(x), reference) << text;
            std::string appended = "a,";
            AppendNumber(appended, x);
            ASSERT_EQ(appended, "a," + reference) << text;
            ++checked;
          }
        }
  EXPECT_EQ(checked, 16 * 10 * 9 * 10 * 2);
}

// Whole numbers up to six digits and their neighbours, whose text is their
// digits: the text agrees with printf, and the six-digit value is, bit for
// bit, what the C library reads from printf's text.
TEST(SixDigitValue, WholeNumbersReadBackAsPrintfText) {
  std::vector<double> cases = {0.0,     -0.0,         999999.0,      -999999.0,    1e6,  -1e6,
                               1e6 + 1, 999999.5,     -999999.5,     0.5,          -0.5, 1e-300,
                               -1e-300, 2147483648.0, -2147483649.0, 4294967296.0, 1e15, -1e15};
  for (double x = -1000000; x <= 1000000; x += x > -2000 && x < 2000 ? 1 : 997)
    cases.push_back(x);
  for (const double whole : {999999.0, -999999.0, 1.0, -1.0, 123456.0}) {
    cases.push_back(std::nextafter(whole, 0.0));
    cases.push_back(std::nextafter(whole, 2e6));
    cases.push_back(std::nextafter(whole, -2e6));
  }
  for (const double x : cases) {
    const std::string reference = PrintfReference(x);
    ASSERT_EQ(FormatNumber(x), reference) << x;
    const double expected = std::strtod(reference.c_str(), nullptr);
    const double value = SixDigitValue(x);
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << reference;
  }
}

TEST(ParseNumber, DecimalPrefixOnlyWhateverTheLocale) {
  const struct {
    const char *text;
    double expected;
  } cases[] = {
      {"0x10", 0},       {"inf", 0},       {"nan", 0},      {" 12.5e3x", 12500}, {"-.5", -0.5},
      {"12.5abc", 12.5}, {"abc", 0},       {" -3e2", -300}, {"+7", 7},           {"1e", 1},
      {"1e+", 1},        {".", 0},         {"", 0},         {"\t5", 5},          {"3.", 3},
      {"1,5", 1},        {"-6666", -6666}, {"1e-400", 0},
  };
  const char *saved = std::setlocale(LC_ALL, nullptr);
  const std::string savedLocale = saved ? saved : "C";
  for (const char *locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const auto &c : cases)
      EXPECT_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << "\" in " << locale;
  }
  std::setlocale(LC_ALL, savedLocale.c_str());
  EXPECT_TRUE(ParseNumber("1e400") > 1e308);
  EXPECT_TRUE(std::isinf(ParseNumber("-1e400")));
}

// Short decimals (the library cells and limits) against the C library's
// conversion, bit for bit: digit counts on both sides of the 2^53 and 10^22
// edges, points anywhere, signs and zeros kept.
TEST(ParseNumber, ShortDecimalsRoundAsTheCLibraryDoes) {
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-0.0",
                                    "0.1",
                                    "0.3",
                                    "1.15",
                                    "2.675",
                                    "9007199254740992",
                                    "9007199254740993",
                                    "900719925474099.3",
                                    "0.0000000000000000000001",
                                    "0.00000000000000000000001",
                                    "1.0000000000000000000000",
                                    "123456789012345678901234567890",
                                    "4.35",
                                    "-17.2",
                                    "+0.30000000000000004"};
  std::uint64_t state = 88172645463325252u;
  for (int n = 0; n < 20000; ++n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const int length = 1 + static_cast<int>(state % 19);
    std::string digits;
    for (int i = 0; i < length; ++i)
      digits += static_cast<char>('0' + (state >> (5 + 3 * i)) % 10);
    const std::size_t point = (state >> 60) % (digits.size() + 1);
    digits.insert(point, ".");
    texts.push_back(((state >> 4) & 1) ? "-" + digits : digits);
  }
  for (const std::string &text : texts) {
    const double expected = std::strtod(text.c_str(), nullptr);
    const double value = ParseNumber(text);
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
}

TEST(SixDigitValue, RoundsToTheValueOfTheSixDigitText) {
  // Worked by hand: the six significant digits, rounded half to even on the
  // exact binary value, read as a decimal number.
  const struct {
    double x;
    double expected;
  } cases[] = {
      {0.1 + 0.2, 0.3},
      {2.0 / 3.0, 0.666667},
      {1048576.4, 1048580}, // 2^20 and a bit: the exponent estimate's edge
      {999999.5, 1000000},  // an exact tie below an odd digit rounds up to 1e6
      {123456.75, 123457},
      {-0.000123456789, -0.000123457},
      {1.0 / 3072.0, 0.000325521},
      {0.5 + 1.0 / 4096.0, 0.500244},
      {6.02214076e23, 6.02214e23}, // above the scaled range
  };
  for (const auto &c : cases)
    EXPECT_EQ(SixDigitValue(c.x), c.expected) << c.x;
}

TEST(SixDigitValue, TheLargestDoublesStayFinite) {
  // 1.7976931348623157e308 has the six digits 1.79769: below the largest double.
  for (const double x : {1.7976931348623157e308, -1.7976931348623157e308, 1.79769e308}) {
    EXPECT_TRUE(std::isfinite(SixDigitValue(x))) << x;
    EXPECT_EQ(FormatNumber(SixDigitValue(x)), FormatNumber(x)) << x;
  }
  EXPECT_EQ(SixDigitValue(-1.7976931348623157e308), -1.79769e308);
}

TEST(ParseInt, AtoiPrefixRules) {
  EXPECT_EQ(ParseInt(" 2,"), 2);
  EXPECT_EQ(ParseInt("002"), 2);
  EXPECT_EQ(ParseInt("-6666"), -6666);
  EXPECT_EQ(ParseInt("x1"), 0);
  EXPECT_EQ(ParseInt("3.9"), 3);
  EXPECT_EQ(ParseInt("99999999999"), 2147483647);
  EXPECT_EQ(ParseInt("-99999999999"), -2147483647 - 1);
}

TEST(Clock, AsctimeLayoutWithZeroPaddedDay) {
  // 2026-01-02 02:03:55 UTC; the tests run with TZ=UTC.
  EXPECT_EQ(AsctimeText(1767319435), "Fri Jan 02 02:03:55 2026\n");
  SetFixedClock(1767319435);
  EXPECT_EQ(ClockNow(), 1767319435);
  ClearFixedClock();
}

} // namespace
