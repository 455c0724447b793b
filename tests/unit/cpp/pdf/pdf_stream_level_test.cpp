#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The bytes zlib packs `text` into after the given start of a stream.
template <typename Start> std::string Packed(const std::string &text, Start start) {
  z_stream z{};
  EXPECT_EQ(start(z), Z_OK);
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef *>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string Level(const std::string &text, const int level, const int memoryLevel) {
  return Packed(text, [level, memoryLevel](z_stream &z) {
    return deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY);
  });
}

std::string Unpacked(const std::string &packed, const std::size_t size) {
  std::string text(size, '\0');
  uLongf length = static_cast<uLongf>(size);
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(&text[0]), &length,
                       reinterpret_cast<const Bytef *>(packed.data()),
                       static_cast<uLong>(packed.size())),
            Z_OK);
  text.resize(length);
  return text;
}

// The PDF library starts its streams with deflateInit at the default level:
// in a program with the PDF layer that start packs as the fastest level does
// with the small hash of memory level 5, while a start that names its level
// keeps it (with the small hash too). What is packed unpacks to the page.
TEST(PdfStreamLevel, TheLibrarysDefaultStartPacksAtTheFastestLevel) {
  std::string page; // page content of the kind the reports write
  for (int i = 0; i < 400; ++i)
    page += "BT /F1 8 Tf 1 0 0 1 " + std::to_string(42 + i % 7) + " " + std::to_string(800 - i) +
            " Tm (Zone " + std::to_string(i * 37 % 101) + " row) Tj ET\n";
  ASSERT_NE(Level(page, Z_BEST_SPEED, 5), Level(page, Z_DEFAULT_COMPRESSION, 5));
  ASSERT_NE(Level(page, Z_BEST_SPEED, 5), Level(page, Z_BEST_SPEED, 8));
  const std::string library =
      Packed(page, [](z_stream &z) { return deflateInit(&z, Z_DEFAULT_COMPRESSION); });
  EXPECT_EQ(library, Level(page, Z_BEST_SPEED, 5));
  EXPECT_EQ(Unpacked(library, page.size()), page);
  const std::string named =
      Packed(page, [](z_stream &z) { return deflateInit(&z, Z_BEST_COMPRESSION); });
  EXPECT_EQ(named, Level(page, Z_BEST_COMPRESSION, 5));
}

} // namespace
