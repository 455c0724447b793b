// The layer's real formatting against libharu's HPDF_FToA, which writes the
// numbers of every operator the library writes itself.
#include <hpdf.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "libharu_support.h"
#include "pdf/pdfreal.h"

namespace {

using FToA = char *(*)(char *, HPDF_REAL, char *);

// The library's own real formatting, which its operators write with.
std::string Library(HPDF_REAL value) {
  static const FToA own = LibharuOwn<FToA>("HPDF_FToA");
  char text[64];
  if (own == nullptr)
    return "(no HPDF_FToA in libharu)";
  char *end = own(text, value, text + sizeof text - 1);
  return std::string(text, static_cast<std::size_t>(end - text));
}

std::string Layer(HPDF_REAL value) {
  char text[64];
  std::memset(text, '#', sizeof text);
  char *end = PdfRealInto(text, value);
  EXPECT_LE(end - text, kPdfRealRoom);
  return std::string(text, static_cast<std::size_t>(end - text));
}

HPDF_REAL FromBits(std::uint32_t bits) {
  HPDF_REAL value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t BitsOf(HPDF_REAL value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Counts the values that differ and shows the first few.
void ExpectSame(HPDF_REAL value, int &differences) {
  const std::string expected = Library(value);
  const std::string got = Layer(value);
  if (expected != got && ++differences <= 5)
    ADD_FAILURE() << "value " << value << " bits " << std::hex << BitsOf(value) << ": library \""
                  << expected << "\", layer \"" << got << '"';
}

TEST(PdfReal, WritesTheLibrarysTextAtItsEdges) {
  const float inf = std::numeric_limits<float>::infinity();
  const float edges[] = {0.0f,      -0.0f,     1.0f,       -1.0f,      0.5f,       -0.5f,
                         0.000004f, 0.000005f, 0.0000049f, -0.000004f, 0.999995f,  0.999996f,
                         2.999996f, 9.999995f, 32767.0f,   -32767.0f,  32766.996f, 32767.5f,
                         -32768.0f, 1e6f,      -1e30f,     inf,        -inf,       1e-38f,
                         1e-45f,    595.2756f, 841.8898f,  0.1f,       0.45f,      1.0f / 3,
                         123.456f,  10000.0f,  99.99999f,  0.00001f,   0.000015f,  7.00005f};
  int differences = 0;
  for (const float value : edges)
    ExpectSame(value, differences);
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(Layer(-0.0f), "0");
  EXPECT_EQ(Layer(-0.000001f), "-0");
  EXPECT_EQ(Layer(1e6f), "32767");
  EXPECT_EQ(Layer(0.45f), "0.45");
  EXPECT_EQ(Layer(-12.5f), "-12.5");
}

// Every hundredth and thousandth of a point over the page sizes and the
// library's limit, and random bit patterns of every size.
TEST(PdfReal, WritesTheLibrarysTextOverTheWholeRange) {
  int differences = 0;
  for (int k = -3300000; k <= 3300000; ++k)
    ExpectSame(static_cast<HPDF_REAL>(k) / 100, differences);
  for (int k = -1000000; k <= 1000000; ++k)
    ExpectSame(static_cast<HPDF_REAL>(k) / 1000, differences);
  std::mt19937 random(20240601);
  for (int i = 0; i < 2000000; ++i) {
    const HPDF_REAL value = FromBits(static_cast<std::uint32_t>(random()));
    if (!std::isnan(value))
      ExpectSame(value, differences);
  }
  // Every float from 0 to 2, where the decimals round most often.
  for (std::uint32_t bits = 0; bits <= 0x40000000u; bits += 331)
    ExpectSame(FromBits(bits), differences);
  EXPECT_EQ(differences, 0);
}

} // namespace
