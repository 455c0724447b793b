// The certificate's four raster images: sizes of their texts and bytes, and
// the pixels at the reference places.
#include <cstdlib>
#include <string>

#include "pdf_shared/pdf_images.h"
#include "register_message/xml_b64.h"
#include "gtest/gtest.h"

using namespace qorgen;

namespace {

struct Rgb8 {
  int r, g, b;
};

B64 Decoded(std::string (*image)()) {
  B64 decoder;
  decoder.text = image();
  decoder.b64decode();
  return decoder;
}

int At(const B64 &d, std::size_t i) { return d.bytes.at(i); }

} // namespace

TEST(CertImages, TextsAndDecodedSizes) {
  const struct {
    const char *name;
    std::string (*image)();
    std::size_t bytes, characters, lastPart;
  } cases[] = {
      {"QOR0364", QOR0364, 30001, 40004, 28}, // 100 x 100 x 3 + 1
      {"QOR0464", QOR0464, 10001, 13336, 36}, // 100 x 100 + 1
      {"QOR0264", QOR0264, 5473, 7300, 4},    // 4 x 456 x 3 + 1
      {"QOR0564", QOR0564, 1825, 2436, 4},    // 4 x 456 + 1
  };
  for (const auto &c : cases) {
    const std::string text = c.image();
    EXPECT_EQ(text, c.image()) << c.name; // the same on every call
    EXPECT_EQ(text.size(), c.characters) << c.name;
    EXPECT_EQ(text.size() % 76, c.lastPart) << c.name;
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos) << c.name;
    const B64 d = Decoded(c.image);
    EXPECT_EQ(d.bytes.size(), c.bytes) << c.name;
    EXPECT_EQ(d.bytes.back(), 0) << c.name;
  }
}

TEST(CertImages, ReferencePixelsWithinOneLevel) {
  const B64 rgb = Decoded(QOR0364);
  const B64 grey = Decoded(QOR0464);
  const struct {
    int sum; // x + y
    Rgb8 colour;
    int luma;
  } sheen[] = {{0, {234, 236, 249}, 237},  {25, {198, 203, 225}, 204},  {50, {167, 173, 203}, 174},
               {75, {195, 200, 223}, 201}, {100, {232, 235, 248}, 235}, {150, {167, 173, 203}, 174},
               {198, {232, 235, 248}, 236}};
  for (const auto &c : sheen) {
    // Two pixels on the diagonal x + y = sum.
    const int xs[] = {c.sum > 99 ? c.sum - 99 : 0, c.sum > 99 ? 99 : c.sum};
    for (const int x : xs) {
      const std::size_t p = static_cast<std::size_t>((c.sum - x) * 100 + x);
      EXPECT_LE(std::abs(At(rgb, 3 * p) - c.colour.r), 1) << c.sum;
      EXPECT_LE(std::abs(At(rgb, 3 * p + 1) - c.colour.g), 1) << c.sum;
      EXPECT_LE(std::abs(At(rgb, 3 * p + 2) - c.colour.b), 1) << c.sum;
      EXPECT_LE(std::abs(At(grey, p) - c.luma), 1) << c.sum;
    }
  }

  const B64 strip = Decoded(QOR0264);
  const B64 stripGrey = Decoded(QOR0564);
  const struct {
    int row;
    Rgb8 colour;
    int luma;
  } rows[] = {{0, {210, 212, 224}, 213},
              {114, {186, 190, 208}, 190},
              {228, {163, 168, 194}, 169},
              {342, {143, 150, 180}, 151},
              {455, {130, 137, 171}, 138}};
  for (const auto &c : rows)
    for (std::size_t column = 0; column < 4; ++column) {
      const std::size_t p = static_cast<std::size_t>(c.row) * 4 + column;
      EXPECT_LE(std::abs(At(strip, 3 * p) - c.colour.r), 1) << c.row;
      EXPECT_LE(std::abs(At(strip, 3 * p + 1) - c.colour.g), 1) << c.row;
      EXPECT_LE(std::abs(At(strip, 3 * p + 2) - c.colour.b), 1) << c.row;
      EXPECT_LE(std::abs(At(stripGrey, p) - c.luma), 1) << c.row;
    }
}

TEST(CertImages, GreyIsTheLumaOfTheColour) {
  const struct {
    std::string (*colour)();
    std::string (*grey)();
  } pairs[] = {{QOR0364, QOR0464}, {QOR0264, QOR0564}};
  for (const auto &pair : pairs) {
    const B64 rgb = Decoded(pair.colour);
    const B64 grey = Decoded(pair.grey);
    ASSERT_EQ(rgb.bytes.size() - 1, 3 * (grey.bytes.size() - 1));
    for (std::size_t p = 0; p + 1 < grey.bytes.size(); ++p) {
      // BT.601 in integers: (299 r + 587 g + 114 b) / 1000, halves up.
      const long weighted =
          299L * At(rgb, 3 * p) + 587L * At(rgb, 3 * p + 1) + 114L * At(rgb, 3 * p + 2);
      ASSERT_EQ(At(grey, p), (weighted + 500) / 1000) << p;
    }
  }
}
