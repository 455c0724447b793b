#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "common/base64text.h"
#include "settings_fixture.h"

namespace {

// Bytes (i * 37 + 11) mod 256: every value, zero bytes among them.
std::string PatternBytes(const std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 37 + 11) & 0xff);
  return bytes;
}

// What the base64 tool writes for the bytes with lines of `width`
// characters (0: one line without an end).
std::string Base64Tool(const std::string &dir, const std::string &bytes, const int width) {
  WriteBytes(dir + "in", bytes);
  const std::string command =
      "base64 -w " + std::to_string(width) + " '" + dir + "in' > '" + dir + "out'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadBytes(dir + "out");
}

// The text with every LF made CR LF (the tool writes LF lines).
std::string WithCrLf(const std::string &text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

} // namespace

// Sizes around one line and around the 1536-character chunks the encoder
// appends by; 2000 is a line longer than a chunk.
TEST(Base64Lines, AgreeWithTheBase64ToolAfterWhatOutHolds) {
  const std::string dir = TestDirectory();
  for (const int width : {4, 8, 76, 2000})
    for (const std::size_t size : {0, 1, 2, 3, 56, 57, 58, 1083, 1140, 1500, 5000}) {
      const std::string bytes = PatternBytes(size);
      std::string out = "held\n";
      AppendBase64Lines(out, bytes.data(), bytes.size(), static_cast<std::size_t>(width));
      EXPECT_EQ(out, "held\n" + Base64Tool(dir, bytes, width)) << width << " " << size;
      std::string crlf = "held\r\n";
      AppendBase64Lines(crlf, bytes.data(), bytes.size(), static_cast<std::size_t>(width), "\r\n");
      EXPECT_EQ(crlf, "held\r\n" + WithCrLf(Base64Tool(dir, bytes, width))) << width << " " << size;
    }
}

// Encodings appended one after the other to one text, as the message's blobs.
TEST(Base64Lines, SuccessiveAppendsKeepWhatCameBefore) {
  const std::string dir = TestDirectory();
  std::string out, expected;
  for (const std::size_t size : {57, 5000, 1, 100000, 3}) {
    const std::string bytes = PatternBytes(size);
    AppendBase64Lines(out, bytes.data(), bytes.size(), 76);
    out += "--\n";
    expected += Base64Tool(dir, bytes, 76) + "--\n";
  }
  EXPECT_EQ(out, expected);
}

// Line ends and blanks fall inside groups when the tool's lines are not a
// whole number of groups long; the lenient decoder skips them wherever they
// stand, the strict one takes the unbroken text.
TEST(Base64Decoding, ReadsWhatTheBase64ToolWrites) {
  const std::string dir = TestDirectory();
  for (const std::size_t size : {1, 2, 3, 4, 100, 3001}) {
    const std::string bytes = PatternBytes(size);
    for (const int width : {1, 5, 7, 76})
      EXPECT_EQ(DecodeBase64Lenient(Base64Tool(dir, bytes, width)), bytes) << width << " " << size;
    std::string blanks;
    for (const char c : Base64Tool(dir, bytes, 0))
      blanks += std::string(1, c) + (c == 'A' ? " \t" : "");
    EXPECT_EQ(DecodeBase64Lenient(blanks), bytes) << size;
    std::string strict;
    EXPECT_TRUE(DecodeBase64Text(Base64Tool(dir, bytes, 0), strict)) << size;
    EXPECT_EQ(strict, bytes) << size;
  }
}

// Any character outside the alphabet, at any place of a whole group or of
// the padded last one, makes the strict decoding fail and leaves the text.
TEST(Base64Decoding, StrictRejectsAnOutsiderAtEveryPlace) {
  const std::string good = "Zm9vYmFyYmE="; // "foobarba"
  std::string text;
  ASSERT_TRUE(DecodeBase64Text(good, text));
  EXPECT_EQ(text, "foobarba");
  for (std::size_t at = 0; at + 1 < good.size(); ++at)
    for (const char outsider : {'*', '=', '\n', '\0', '\x80'}) {
      std::string bad = good;
      bad[at] = outsider;
      text = "kept";
      EXPECT_FALSE(DecodeBase64Text(bad, text)) << at << " " << static_cast<int>(outsider);
      EXPECT_EQ(text, "kept");
    }
}
