/*
 * Checks an MD5 context and the ZULD5::hash overloads against known digests, feeding the same
 * bytes in as one buffer, byte by byte, from a file, from a stream and as a text followed by a
 * buffer. A context takes update calls, then one finalize, and then gives its digest as hex text,
 * raw bytes or stream output; a context built directly from a FILE or a stream needs neither call.
 * The last test fixes what happens when that order is not kept.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "library/md5.h"
#include "library/zuld5.h"
#include "settings_fixture.h"

namespace {

std::string DigestInOnePiece(const std::string &text) {
  MD5 context;
  context.update(reinterpret_cast<const unsigned char *>(text.data()),
                 static_cast<unsigned>(text.size()));
  context.finalize();
  return context.hex_digest();
}

std::string DigestByteByByte(const std::string &text) {
  MD5 context;
  // One-byte updates make the context carry a partly filled 64-byte block from call to call, which
  // a single large update hardly exercises.
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    context.update(&byte, 1);
  }
  context.finalize();
  return context.hex_digest();
}

TEST(MD5, Rfc1321TestSuite) {
  const struct {
    const char *message;
    const char *digest;
  } suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto &c : suite) {
    EXPECT_EQ(DigestInOnePiece(c.message), c.digest) << '"' << c.message << '"';
    EXPECT_EQ(DigestByteByByte(c.message), c.digest) << '"' << c.message << '"';
    // The std::string wrapper selects the overload that digests the text itself; a bare char
    // pointer is taken as a file path, as in the file test below.
    EXPECT_EQ(ZULD5::hash(std::string(c.message)), c.digest) << '"' << c.message << '"';
  }
}

// Bytes (i * 37 + 11) mod 256; the digests are md5sum's of the same files.
std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // Index 0 gives 11, index 6 gives 233 and index 7 gives 270, which the mask cuts to 14. As 37 is
  // odd, the pattern repeats only after 256 bytes, so a misplaced 64-byte block changes the
  // digest.
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 37 + 11) & 0xff);
  return bytes;
}

TEST(MD5, AgreesWithMd5sumOnFilesAroundBlockSizes) {
  const std::string dir = TestDirectory();
  // MD5 appends a marker byte and an 8-byte length, so 63 and 64 bytes both need a second block,
  // and 1023 to 1025 do the same around sixteen blocks.
  const struct {
    std::size_t size;
    const char *md5sum;
  } files[] = {
      {0, "d41d8cd98f00b204e9800998ecf8427e"},    {1, "13c8ffd977013703a701cf8e11deac65"},
      {63, "4775b66278a8fc132ff80923378216cd"},   {64, "71e123b70c7aa64826fcfe472694cd1c"},
      {1023, "42e91c12dd263dd33adaceb1291aff31"}, {1024, "d4883a545d61557ce12ff4e95350e997"},
      {1025, "326475c1f30313d86a51a72ac8064d36"}, {2048, "e62a67c5b476dacf6149e487ccc3b42f"},
  };
  for (const auto &f : files) {
    const std::string bytes = PatternBytes(f.size);
    const std::string path = dir + "pattern" + std::to_string(f.size);
    WriteBytes(path, bytes);
    SCOPED_TRACE(f.size);

    EXPECT_EQ(ZULD5::hash(path.c_str()), f.md5sum);
    EXPECT_EQ(ZULD5::hash(bytes), f.md5sum);
    EXPECT_EQ(ZULD5::hash(bytes.data(), static_cast<int>(bytes.size())), f.md5sum);
    EXPECT_EQ(DigestByteByByte(bytes), f.md5sum);

    // No finalize is called here: the constructor must have done it, since hex_digest gives an
    // empty text before that.
    EXPECT_EQ(MD5(std::fopen(path.c_str(), "rb")).hex_digest(), f.md5sum);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(MD5(file).hex_digest(), f.md5sum);
    EXPECT_FALSE(file.is_open());
    // Half the text is skipped first, 511 of 1023 bytes for instance, so the constructor has to
    // rewind the stream to reach the expected digest.
    std::istringstream stream(bytes);
    stream.ignore(static_cast<std::streamsize>(f.size / 2)); // read from the start regardless
    EXPECT_EQ(MD5(stream).hex_digest(), f.md5sum);

    // A text and a buffer split at any point give the digest of the whole.
    for (const std::size_t split : {std::size_t(0), f.size / 3, f.size}) {
      // For 1024 bytes the splits are 0, 341 and 1024, so the text or the buffer is empty at the
      // two ends.
      const std::string head = bytes.substr(0, split);
      EXPECT_EQ(ZULD5::hash(head, bytes.data() + split, static_cast<int>(f.size - split)), f.md5sum)
          << "split " << split;
    }
  }
}

TEST(MD5, BufferThenFileIsOneMessage) {
  const std::string dir = TestDirectory();
  WriteBytes(dir + "tail", "def");
  MD5 context;
  context.update(reinterpret_cast<const unsigned char *>("abc"), 3,
                 std::fopen((dir + "tail").c_str(), "rb"));
  context.finalize();
  EXPECT_EQ(context.hex_digest(), ZULD5::hash(std::string("abcdef")));
}

TEST(MD5, RawDigestAndStreamOutputMatchTheHexDigest) {
  MD5 context;
  context.update(reinterpret_cast<const unsigned char *>("abc"), 3);
  context.finalize();
  const std::vector<unsigned char> raw = context.raw_digest();
  // ASSERT leaves the test on failure, so the indexes 0 and 15 below stay within the vector.
  ASSERT_EQ(raw.size(), 16u);
  EXPECT_EQ(raw[0], 0x90);
  EXPECT_EQ(raw[15], 0x72);
  std::ostringstream out;
  out << context;
  EXPECT_EQ(out.str(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, MisuseIsReportedAndChangesNothing) {
  MD5 context;
  testing::internal::CaptureStderr();
  EXPECT_EQ(context.hex_digest(), "");
  EXPECT_TRUE(context.raw_digest().empty());
  std::ostringstream out;
  out << context;
  EXPECT_EQ(out.str(), "");
  // Exactly 32 characters, with no room for a terminating null; that is why the texts below are
  // built with an explicit length.
  char hex[32] = {'k', 'e', 'p', 't'};
  EXPECT_FALSE(context.hex_digest(hex));
  EXPECT_EQ(std::string(hex, 4), "kept");
  context.update(reinterpret_cast<const unsigned char *>("abc"), 3);
  context.finalize();
  context.finalize();
  context.update(reinterpret_cast<const unsigned char *>("x"), 1);
  // The messages stand in call order. The third comes from the stream output, which reports itself
  // as hex_digest because it goes through that method.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::raw_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::finalize:  Already finalized this digest!\n"
            "MD5::update:  Can't update a finalized digest!\n");
  EXPECT_EQ(context.hex_digest(), "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_TRUE(context.hex_digest(hex));
  EXPECT_EQ(std::string(hex, 32), "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321 "abc"
}

} // namespace
