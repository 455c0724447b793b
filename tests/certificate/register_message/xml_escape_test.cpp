/*
 * Checks StripXMLQuotes byte by byte and on whole texts. Double quotes are removed, the four other
 * XML special characters become entities, and control bytes below 0x20 other than tab, newline and
 * carriage return become question marks. High bytes are read as Windows-1252 and mostly written as
 * decimal character references, with the expected code points taken from iconv instead of a table
 * in the test.
 */
#include <iconv.h>

#include <string>

#include "register_message/xml_escape.h"
#include "gtest/gtest.h"

using qorgen::StripXMLQuotes;

namespace {

// The Unicode code point of one Windows-1252 byte by the C library's own
// code-page tables; -1 when the code page leaves the byte undefined.
long Cp1252CodePoint(const unsigned char byte) {
  // UTF-32LE fixes the byte order, so no byte order mark is added and one character fills the four
  // bytes. Byte 0x80 gives AC 20 00 00, joined below to 0x20AC, or 8364.
  iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
  if (cd == reinterpret_cast<iconv_t>(-1))
    return -2;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {0, 0, 0, 0};
  char *inp = in;
  char *outp = reinterpret_cast<char *>(out);
  std::size_t inLeft = 1, outLeft = 4;
  const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || outLeft != 0)
    return -1;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<long>(out[3]) << 24);
}

} // namespace

TEST(XmlEscape, EveryByteAgainstTheCodePage) {
  int questionMarksFromHighBytes = 0;
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    std::string expected;
    if (b == '"')
      expected = "";
    else if (b == '&')
      expected = "&amp;";
    else if (b == '\'')
      expected = "&apos;";
    else if (b == '<')
      expected = "&lt;";
    else if (b == '>')
      expected = "&gt;";
    else if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
      expected = "?";
    else if (b < 0x80)
      expected = std::string(1, static_cast<char>(b));
    else {
      const long cp = Cp1252CodePoint(byte);
      ASSERT_NE(cp, -2) << "no Windows-1252 converter";
      // Z/z with caron, the no-break space and the soft hyphen are written as "?" too.
      if (cp < 0 || b == 0x8E || b == 0x9E || b == 0xA0 || b == 0xAD) {
        expected = "?";
        ++questionMarksFromHighBytes;
      } else {
        expected = "&#" + std::to_string(cp) + ";";
      }
    }
    EXPECT_EQ(StripXMLQuotes(std::string(1, static_cast<char>(byte))), expected) << "byte " << b;
  }
  // Windows-1252 leaves five bytes undefined, and the four named in the condition above make nine.
  EXPECT_EQ(questionMarksFromHighBytes, 9);
}

TEST(XmlEscape, Texts) {
  // UTF-8 is not recognised: the two bytes of an accented e give two references. The text with a
  // zero byte is built with its length of 9, or it would end after the first letter.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\"Smith & Jones\"", "Smith &amp; Jones"},
      {"a<b>c", "a&lt;b&gt;c"},
      {"", ""},
      {"\"\"\"", ""},
      {"\"O\"Brien\"", "OBrien"},
      {"it's", "it&apos;s"},
      {"\x80\xBB\xA0\xAD\x8E", "&#8364;&#187;???"},
      {"caf\xC3\xA9", "caf&#195;&#169;"},
      {"a\tb\nc\rd", "a\tb\nc\rd"},
      {std::string("a\0b\x01\x08\x0B\x0C\x0E\x1F", 9), "a?b??????"},
      {"\x7F", "\x7F"},
      {"&amp;", "&amp;amp;"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(StripXMLQuotes(c.in), c.out) << c.in;
}

TEST(XmlEscape, TwiceEscapesTwice) {
  // A second pass escapes the ampersand that the first one wrote, so a text must go through only
  // once.
  EXPECT_EQ(StripXMLQuotes(StripXMLQuotes("R&D")), "R&amp;amp;D");
  const std::string input = "\"x\"";
  StripXMLQuotes(input);
  EXPECT_EQ(input, "\"x\"");
}
