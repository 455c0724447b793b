/*
 * Checks the base64 codec in both directions: against known pairs, against the system's base64
 * program and by round trips. The helpers use a fresh codec for each call, with text as the
 * encoded side and bytes and length as the decoded side. Encoded output is broken into lines of 76
 * characters and ends with a newline unless it is empty. Decoding is looser and also takes text
 * with missing padding, white space or foreign characters.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qorgen_fixture.h"
#include "register_message/xml_b64.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

using qorgen::B64;

namespace {

std::string Encode(const std::string &bytes) {
  B64 codec;
  codec.b64encodeS(bytes);
  return codec.text;
}

// length is compared with the size of bytes on each call, so the tests that decode through this
// helper also cover that the two agree.
std::string Decode(const std::string &text) {
  B64 codec;
  codec.text = text;
  codec.b64decode();
  EXPECT_EQ(codec.length, static_cast<std::int32_t>(codec.bytes.size()));
  return std::string(codec.bytes.begin(), codec.bytes.end());
}

// Bytes 0, 7, 14, ... (mod 256): every value, zero bytes among them.
std::string Bytes(const std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += static_cast<char>((i * 7) & 0xff);
  return s;
}

std::string ReadAll(const std::string &path) { return ReadFileText(path); }

} // namespace

TEST(Base64Codec, RfcVectors) {
  const std::pair<const char *, const char *> vectors[] = {{"", ""},
                                                           {"f", "Zg==\n"},
                                                           {"fo", "Zm8=\n"},
                                                           {"foo", "Zm9v\n"},
                                                           {"foob", "Zm9vYg==\n"},
                                                           {"fooba", "Zm9vYmE=\n"},
                                                           {"foobar", "Zm9vYmFy\n"}};
  for (const auto &v : vectors) {
    EXPECT_EQ(Encode(v.first), v.second) << v.first;
    EXPECT_EQ(Decode(v.second), v.first) << v.second;
  }
}

TEST(Base64Codec, EqualsTheBase64Tool) {
  const std::string dir = qorgen_test::WorkDir();
  // The sizes cover empty input, the three padding cases and both sides of a full line of 57
  // bytes.
  for (const std::size_t n : {0, 1, 2, 3, 57, 58, 1000}) {
    const std::string in = dir + "in" + std::to_string(n);
    const std::string out = in + ".b64";
    WriteFileText(in, Bytes(n));
    ASSERT_EQ(std::system(("base64 -w 76 '" + in + "' > '" + out + "'").c_str()), 0);
    B64 codec;
    const std::string bytes = Bytes(n);
    codec.b64encode(reinterpret_cast<const unsigned char *>(bytes.data()),
                    static_cast<std::int32_t>(n));
    EXPECT_EQ(codec.text, ReadAll(out)) << n << " bytes";
    EXPECT_EQ(Decode(codec.text), bytes) << n << " bytes";
  }
}

TEST(Base64Codec, LineBreaks) {
  const std::string one = Encode(Bytes(57));
  EXPECT_EQ(one.size(), 77u);
  EXPECT_EQ(one.find('\n'), 76u);
  const std::string two = Encode(Bytes(58));
  // The 57 bytes fill one line: 57 / 3 * 4 = 76 characters plus the newline. Byte 58 adds a second
  // line of four characters and its newline, so 77 + 5.
  EXPECT_EQ(two.size(), 77u + 5u);
  EXPECT_EQ(two.substr(77, 2 + 2), two.substr(77, 2) + "==");
  EXPECT_EQ(two.back(), '\n');
  B64 codec;
  codec.b64encode(reinterpret_cast<const unsigned char *>("abc"), 0);
  EXPECT_EQ(codec.text, "");
  // A negative length counts as empty input. The call with length 2 then shows that the length,
  // not the end of the string, limits what is encoded.
  codec.b64encode(reinterpret_cast<const unsigned char *>("abc"), -3);
  EXPECT_EQ(codec.text, "");
  codec.b64encode(reinterpret_cast<const unsigned char *>("abcdef"), 2);
  EXPECT_EQ(codec.text, "YWI=\n");
}

TEST(Base64Codec, LenientDecoding) {
  // Characters outside the alphabet are skipped, and so is an equals sign in the middle. Leftover
  // bits below eight are dropped: Zg carries 12 bits and gives one byte, a lone Z carries six and
  // gives none.
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9v", "foo"},     {"Zm9v\n", "foo"},
      {"Zm9\r\nv", "foo"}, {" Z m\t9 v ", "foo"},
      {"Zm8=", "fo"},      {"Zm8", "fo"},
      {"Zg==", "f"},       {"Zg", "f"},
      {"Z", ""},           {"Z===", ""},
      {"Zm=9v", "foo"},    {"Zm9vYg", "foob"},
      {"-_\x80==\n", ""},  {"Zm9vYmFy\nZm9v", "foobarfoo"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Decode(c.first), c.second) << c.first;
}

TEST(Base64Codec, RoundTrip) {
  for (std::size_t n = 0; n < 300; n += 7) {
    const std::string bytes = Bytes(n);
    EXPECT_EQ(Decode(Encode(bytes)), bytes) << n;
  }
}

TEST(Base64Codec, DecodeToFile) {
  const std::string dir = qorgen_test::WorkDir();
  B64 codec;
  codec.b64encodeS(Bytes(1000));
  const std::string text = codec.text;
  ASSERT_TRUE(codec.b64decode(dir + "out.bin"));
  EXPECT_EQ(ReadAll(dir + "out.bin"), Bytes(1000));
  EXPECT_EQ(codec.text, text);

  codec.text = "";
  ASSERT_TRUE(codec.b64decode(dir + "empty.bin"));
  EXPECT_TRUE(std::filesystem::exists(dir + "empty.bin"));
  EXPECT_EQ(ReadAll(dir + "empty.bin"), "");

  // A directory that does not exist makes the call return false, and it is not created on the way.
  EXPECT_FALSE(codec.b64decode(dir + "missing/out.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir + "missing"));
}
