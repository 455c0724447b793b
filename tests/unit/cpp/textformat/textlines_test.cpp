/*
 * Checks how text is split into lines and how whole files are read and written. InMemory and
 * FromStream collect the lines of the same text through the two readers, and the stream reader
 * serves as the measure for the one in memory. The file tests write bytes, read them back and
 * compare, and the last one runs the failures in a child process because they end the program.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/textfile.h"
#include "textformat/filetext.h"
#include "textformat/textlines.h"

namespace {

std::vector<std::string> InMemory(const std::string &text) {
  std::vector<std::string> lines;
  TextLines reader(text);
  std::string line;
  while (reader.Next(line))
    lines.push_back(line);
  return lines;
}

std::vector<std::string> FromStream(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (ReadLineDropCR(in, line))
    lines.push_back(line);
  return lines;
}

// The lines of a text in memory follow the rule of the stream readers.
TEST(TextLines, SameLinesAsTheStreamReader) {
  const char *const texts[] = {
      "",       "\n",         "a",        "a\n",    "a\r\n", "a\r",      "a\r\r\n",
      "a\n\nb", "a\r\nb\r\n", "\r\n\r\n", "a\rb\n", "a\n\n", "x y\tz\r", "\n\n\nlast",
  };
  for (const char *text : texts)
    EXPECT_EQ(InMemory(text), FromStream(text)) << "text: " << ::testing::PrintToString(text);
}

TEST(TextLines, BytesAfterANulAreKept) {
  // The length is given because a string made from the literal alone would end at the NUL, after
  // one character.
  const std::string text("a\0b\nc", 5);
  EXPECT_EQ(InMemory(text), (std::vector<std::string>{std::string("a\0b", 3), "c"}));
}

TEST(FileText, WritesAndReadsTheBytesAsTheyAre) {
  const std::string path = std::string(KORVAL_BINARY_DIR) + "/filetext_test.txt";
  // 17 counts the bytes up to and including the x behind the NUL. Line ends of both kinds must
  // come back unconverted.
  const std::string bytes = std::string("one\r\ntwo\nno end\0x", 17);
  WriteFileText(path, bytes);
  EXPECT_EQ(ReadFileText(path), bytes);
}

// Texts around and past the reader's 16384-byte blocks come back whole, in
// room about the file's size (a text grown block by block may take twice).
TEST(FileText, ReadsLongTextsWholeInRoomOfTheirSize) {
  const std::string path = std::string(KORVAL_BINARY_DIR) + "/filetext_long_test.txt";
  for (const std::size_t size : {std::size_t{0}, std::size_t{16383}, std::size_t{16384},
                                 std::size_t{16385}, std::size_t{100000}}) {
    std::string bytes(size, 'x');
    // The pattern repeats every 6 bytes, which puts a line feed at index 16383, the last byte of
    // the first block, and a NUL at 16384, the first of the next.
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>("ab\r\n\0z"[i % 6]);
    WriteFileText(path, bytes);
    const std::string read = ReadFileText(path);
    EXPECT_EQ(read, bytes) << size;
    // An empty string has some capacity of its own, so size 0 is left out. For 100000 bytes the
    // limit is 125000.
    if (size > 100) {
      EXPECT_LE(read.capacity(), size + size / 4) << size;
    }
  }
}

TEST(FileTextDeathTest, MissingFileOrFailedWriteEndsTheProgram) {
  EXPECT_EXIT(ReadFileText("no\\such\\file.txt"), testing::ExitedWithCode(1),
              "^Could not open file no\\\\such\\\\file.txt\n$");
  // On Linux /dev/full can be opened but refuses every write for lack of space, so this reaches
  // the failure after a successful opening.
  EXPECT_EXIT(WriteFileText("/dev/full", "text"), testing::ExitedWithCode(1),
              "^ERROR: /dev/full: No space left on device\nCould not write file /dev/full\n$");
}

} // namespace
