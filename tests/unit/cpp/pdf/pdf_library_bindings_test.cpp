// The PDF library's byte helpers, width search and cipher start, which the
// program defines itself: each gives what the library's own gives (its loops
// copy and fill forward and return the end, its length stops at the limit, its
// search takes the first entry of a character or the font's missing width, its
// cipher starts as the PDF standard's object key says).
#include <algorithm>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hpdf.h"
#include "hpdf_encrypt.h"
#include "hpdf_fontdef.h"
#include "hpdf_utils.h"
#include "library/md5.h"

namespace {

TEST(PdfLibraryBindings, BytesAreCopiedFilledAndCountedAsTheLibraryDoes) {
  HPDF_BYTE out[8] = {0};
  const HPDF_BYTE in[] = "abcdefg";
  EXPECT_EQ(HPDF_MemCpy(out, in, 5), out + 5);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 5), "abcde");
  EXPECT_EQ(HPDF_MemCpy(out, in, 0), out);

  HPDF_BYTE run[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
  HPDF_MemCpy(run + 2, run, 4); // forward over itself, byte by byte
  EXPECT_EQ(std::string(reinterpret_cast<char *>(run), 8), "12121278");
  HPDF_BYTE back[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
  HPDF_MemCpy(back, back + 2, 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(back), 8), "34565678");

  HPDF_BYTE fill[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(HPDF_MemSet(fill + 1, '-', 3), fill + 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(fill), 6), "x---xx");
  EXPECT_EQ(HPDF_MemSet(fill, 0, 0), fill);

  const struct {
    const char *text;
    HPDF_INT limit;
    HPDF_UINT length;
  } lengths[] = {{"hello", -1, 5}, {"hello", 3, 3},  {"hello", 5, 5}, {"hello", 9, 5},
                 {"hello", 0, 0},  {"", -1, 0},      {nullptr, -1, 0}, {"hi", -7, 2}};
  for (const auto &c : lengths)
    EXPECT_EQ(HPDF_StrLen(c.text, c.limit), c.length)
        << (c.text ? c.text : "(null)") << " limit " << c.limit;
}

// The library's rule, worked here apart: the first entry of the character.
HPDF_INT16 FirstEntryWidth(HPDF_FontDef fontdef, const HPDF_UNICODE unicode) {
  const auto *attr = static_cast<const HPDF_Type1FontDefAttr_Rec *>(fontdef->attr);
  for (HPDF_UINT i = 0; i < attr->widths_count; ++i)
    if (attr->widths[i].unicode == unicode)
      return attr->widths[i].width;
  return fontdef->missing_width;
}

// The characters below U+0300, those of the table and those next to them,
// and the last one.
std::vector<HPDF_UNICODE> Characters(HPDF_FontDef fontdef) {
  std::vector<HPDF_UNICODE> characters;
  for (HPDF_UNICODE u = 0; u < 0x300; ++u)
    characters.push_back(u);
  const auto *attr = static_cast<const HPDF_Type1FontDefAttr_Rec *>(fontdef->attr);
  for (HPDF_UINT i = 0; i < attr->widths_count; ++i)
    for (const int step : {-1, 0, 1})
      characters.push_back(static_cast<HPDF_UNICODE>(attr->widths[i].unicode + step));
  characters.push_back(0xFFFF);
  return characters;
}

const char *const kStandardFonts[] = {"Courier",
                                      "Courier-Bold",
                                      "Courier-Oblique",
                                      "Courier-BoldOblique",
                                      "Helvetica",
                                      "Helvetica-Bold",
                                      "Helvetica-Oblique",
                                      "Helvetica-BoldOblique",
                                      "Times-Roman",
                                      "Times-Bold",
                                      "Times-Italic",
                                      "Times-BoldItalic",
                                      "Symbol",
                                      "ZapfDingbats"};

// The characters of every standard font, in two documents that make the
// fonts in opposite orders, so that a font's table sits where another's was.
TEST(PdfLibraryBindings, StandardFontWidthsAreTheFirstEntriesOfTheirTables) {
  for (int pass = 0; pass < 2; ++pass) {
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    ASSERT_NE(doc, nullptr);
    const int count = static_cast<int>(sizeof kStandardFonts / sizeof *kStandardFonts);
    for (int k = 0; k < count; ++k) {
      const char *name = kStandardFonts[pass == 0 ? k : count - 1 - k];
      ASSERT_NE(HPDF_GetFont(doc, name, nullptr), nullptr) << name;
      HPDF_FontDef fontdef = HPDF_GetFontDef(doc, name);
      ASSERT_NE(fontdef, nullptr) << name;
      for (const HPDF_UNICODE u : Characters(fontdef))
        ASSERT_EQ(HPDF_Type1FontDef_GetWidth(fontdef, u), FirstEntryWidth(fontdef, u))
            << name << " U+" << std::hex << u;
    }
    HPDF_Free(doc);
  }
}

// Tables with a character twice: the first entry counts, for a standard font
// as for any other, and a character without an entry has the missing width.
TEST(PdfLibraryBindings, TheFirstOfTwoEntriesCounts) {
  std::vector<HPDF_CharData> widths = {
      {32, 0x0020, 250}, {65, 0x0041, 600}, {66, 0x0042, 610}, {0, 0x0041, 999},
      {0, 0x2014, 1000}, {0, 0x0152, 900},  {0, 0x2014, 111},  {0, 0x00FF, 500}};
  for (const HPDF_BOOL standard : {HPDF_FALSE, HPDF_TRUE}) {
    HPDF_Type1FontDefAttr_Rec attr{};
    attr.widths = widths.data();
    attr.widths_count = static_cast<HPDF_UINT>(widths.size());
    attr.is_base14font = standard;
    HPDF_FontDef_Rec fontdef{};
    std::strcpy(fontdef.base_font, "Test-Duplicates");
    fontdef.attr = &attr;
    fontdef.missing_width = 333;
    const struct {
      HPDF_UNICODE unicode;
      HPDF_INT16 width;
    } cases[] = {{0x0041, 600}, {0x2014, 1000}, {0x0020, 250}, {0x0152, 900},
                 {0x00FF, 500}, {0x0043, 333},  {0x2013, 333}, {0xFFFF, 333}};
    for (const auto &c : cases)
      EXPECT_EQ(HPDF_Type1FontDef_GetWidth(&fontdef, c.unicode), c.width)
          << (standard ? "standard " : "") << "U+" << std::hex << c.unicode;
  }
}

// An object's cipher start, worked here apart: the key of the document with
// the object's number and generation, its MD5, and the cipher's key schedule
// over the first 16 bytes of that, by the key byte of each place modulo the
// key's length.
TEST(PdfLibraryBindings, AnObjectsCipherStartsFromItsKeyAsTheStandardSays) {
  for (const HPDF_UINT keyLength : {5u, 16u}) {
    HPDF_Encrypt_Rec attr{};
    attr.key_len = keyLength;
    for (HPDF_UINT i = 0; i < keyLength; ++i)
      attr.encryption_key[i] = static_cast<HPDF_BYTE>(0x31 * i + 7);
    const HPDF_UINT32 object = 0x0123456;
    const HPDF_UINT16 generation = 0x0201;
    HPDF_Encrypt_InitKey(&attr, object, generation);

    std::vector<unsigned char> seed(attr.encryption_key, attr.encryption_key + keyLength);
    for (const unsigned char byte : {0x56, 0x34, 0x12, 0x01, 0x02})
      seed.push_back(byte);
    MD5 md5;
    md5.update(seed.data(), static_cast<unsigned>(seed.size()));
    md5.finalize();
    const std::vector<unsigned char> digest = md5.raw_digest();
    EXPECT_EQ(std::vector<unsigned char>(attr.md5_encryption_key, attr.md5_encryption_key + 16),
              digest);

    const std::size_t length = std::min<std::size_t>(keyLength + 5, 16);
    unsigned char state[256];
    for (int i = 0; i < 256; ++i)
      state[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
      j = (j + state[i] + digest[static_cast<std::size_t>(i) % length]) % 256;
      std::swap(state[i], state[j]);
    }
    EXPECT_EQ(std::vector<unsigned char>(attr.arc4ctx.state, attr.arc4ctx.state + 256),
              std::vector<unsigned char>(state, state + 256))
        << keyLength;
    EXPECT_EQ(attr.arc4ctx.idx1, 0);
    EXPECT_EQ(attr.arc4ctx.idx2, 0);
  }
}

} // namespace
