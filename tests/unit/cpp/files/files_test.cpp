/*
 * Checks the path and text helpers on small literal inputs and on scratch files. The path and
 * line-ending cases run in memory, while the whole-stream and directory cases create entries named
 * platform_* in the working directory and remove them at the end, so two runs sharing that
 * directory can disturb each other.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/filekind.h"
#include "files/nativepath.h"
#include "files/textfile.h"

namespace {

TEST(NativePath, BackslashesBecomeSlashes) {
  EXPECT_EQ(NativePath("C:\\a\\LUMBALib\\x.lib"), "C:/a/LUMBALib/x.lib");
  EXPECT_EQ(NativePath("plain"), "plain");
  EXPECT_EQ(FileNameOfPath("dir\\sub\\file.lib"), "file.lib");
  EXPECT_EQ(FileNameOfPath("dir/sub/file.lib"), "file.lib");
  EXPECT_EQ(FileNameOfPath("a/b\\c.csv"), "c.csv");
  EXPECT_EQ(FileNameOfPath("file"), "file");
}

TEST(TextFile, ReaderDropsOneCrAndWriterInsertsCr) {
  // The third line holds two CRs before its LF and loses just one, giving "\r"; "last" has no LF
  // and still counts as a line.
  std::istringstream in("a\r\nb\n\r\r\nlast");
  std::string line;
  std::vector<std::string> lines;
  while (ReadLineDropCR(in, line))
    lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "\r", "last"}));
  EXPECT_EQ(InsertCR("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(InsertCR(""), "");
  EXPECT_EQ(InsertCR("\n\nno end"), "\r\n\r\nno end");
  EXPECT_EQ(InsertCR("x\r\ny"), "x\r\r\ny"); // a CR already there stays
  // The explicit lengths keep the NUL inside the strings; without them both would end after "a".
  EXPECT_EQ(InsertCR(std::string("a\0\nb", 4)), std::string("a\0\r\nb", 5));
}

TEST(TextFile, AppendingInsertsCrOnlyInTheTextAppended) {
  std::string out = "kept\n"; // an LF already in out stays alone
  AppendInsertingCR(out, "a\nb");
  AppendInsertingCR(out, "");
  // The leading LF gets its CR although the text before it came from an earlier call.
  AppendInsertingCR(out, "\nc\n\n");
  EXPECT_EQ(out, "kept\na\r\nb\r\nc\r\n\r\n");
  // a text of many lines, as unix2dos would write it: one more byte per line
  std::string lines, expected;
  for (int i = 0; i < 5000; ++i) {
    lines += std::to_string(i) + "\n";
    expected += std::to_string(i) + "\r\n";
  }
  std::string appended = "x";
  AppendInsertingCR(appended, lines);
  EXPECT_EQ(appended, "x" + expected);
}

// Every byte across the reader's blocks; a directory, which opens as a stream
// here, gives a failed read instead of an exception.
TEST(TextFile, WholeStreamReadKeepsEveryByteAndReportsAFailedRead) {
  std::string bytes;
  // A period of 251 does not divide power-of-two block sizes, so a dropped or repeated block would
  // shift the pattern.
  for (int i = 0; i < 40000; ++i)
    bytes.push_back(static_cast<char>(i % 251));
  {
    std::ofstream out("platform_whole.bin", std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::ifstream file("platform_whole.bin", std::ios::binary);
  std::string text = "old";
  EXPECT_TRUE(ReadAllText(file, text));
  EXPECT_EQ(text, bytes);
  std::remove("platform_whole.bin");

  std::filesystem::create_directory("platform_whole_dir");
  std::ifstream directory("platform_whole_dir", std::ios::binary);
  ASSERT_TRUE(directory.is_open());
  EXPECT_FALSE(ReadAllText(directory, text));
  // The text still held the 40000 bytes of the first read, so a failed read must clear it.
  EXPECT_EQ(text, "");
  std::filesystem::remove("platform_whole_dir");
}

TEST(FileKind, DirectoriesByTheirProgramPath) {
  std::filesystem::create_directories("platform_kind/sub");
  std::ofstream("platform_kind/file.lib") << "x";
  EXPECT_TRUE(NamesDirectory("platform_kind"));
  // On POSIX a backslash is an ordinary name character, so this holds only if the path is
  // converted first.
  EXPECT_TRUE(NamesDirectory("platform_kind\\sub"));
  EXPECT_FALSE(NamesDirectory("platform_kind\\file.lib"));
  EXPECT_FALSE(NamesDirectory("platform_kind\\missing.lib"));
  EXPECT_FALSE(NamesDirectory(""));
  std::filesystem::remove_all("platform_kind");
}

} // namespace
