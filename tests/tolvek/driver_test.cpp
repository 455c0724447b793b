/*
 * Tests the command-line side of the program on strings and string streams: the usage text, the
 * option argument, the lines of an ini text and the name of the key file. Lines cuts the usage
 * text up so that each line's width can be compared.
 */
#include "tolvek_test_support.h"

#include <sstream>

#include "tolvek.h"

namespace {

// The lines of a text ended by line ends.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last line end is not stored. "a\n\nb\n" gives "a", "" and "b", and start ends
  // at 5, the size of the text; an unended tail leaves start short of it.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line has its line end";
  return lines;
}

} // namespace

TEST(TolvekDriver, TheUsageTextHasItsLinesAndWidths) {
  const std::vector<std::string> lines = Lines(tolvek::show_help());
  // Must stop here on a mismatch: the loop indexes widths by line, and a seventeenth line would
  // read past its 16 entries.
  ASSERT_EQ(lines.size(), 16u);
  // Widths: line 1 as it stands, 3 and 5 to 10 padded to 70, the examples to 67 and 68.
  const std::size_t widths[] = {374, 0, 70, 0, 70, 70, 70, 70, 70, 70, 0, 67, 68, 0, 15, 0};
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].size(), widths[i]) << "line " << i + 1;
  EXPECT_EQ(lines[0].substr(0, 38), "TOLVEK is a computer program that prov");
  EXPECT_NE(lines[0].find("Ireland.  Information"), std::string::npos);
  EXPECT_EQ(lines[2].substr(0, 23), "TOLVEK /?|/F|/I source ");
  EXPECT_EQ(lines[11].substr(0, 38), "   e.g. TOLVEK /F inp/test_tolvek.inp ");
  EXPECT_EQ(lines[12].substr(0, 29), "   e.g. TOLVEK /I TOLVEK.ini ");
  EXPECT_EQ(lines[14], "TOLVEK v5.6.a.0");
}

TEST(TolvekDriver, OnlySlashFAndSlashIInEitherCaseRun) {
  // Letter 0 is the answer expected for an argument that selects no option.
  const struct {
    const char *argument;
    char letter;
  } cases[] = {{"/F", 'F'}, {"/f", 'F'}, {"/I", 'I'}, {"/i", 'I'}, {"/?", 0}, {"-F", 0},
               {"/FF", 0},  {"/", 0},    {"", 0},     {"/W", 0},   {"F/", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(tolvek::OptionLetter(c.argument), c.letter) << c.argument;
}

TEST(TolvekDriver, TheIniFileNamesTheDirectoriesAndTheInput) {
  // Without a third line the log directory falls back to the install directory, as in the third
  // row. Lines after the third are ignored, and one line alone is not enough.
  const struct {
    const char *text;
    bool ok;
    const char *install, *input, *log;
  } cases[] = {
      {"C:\\inst\\\r\nin put.inp\r\nD:\\log\\\r\n", true, "C:\\inst\\", "in put.inp", "D:\\log\\"},
      {"a\\\nb.inp\nc\\\n", true, "a\\", "b.inp", "c\\"},
      {"a\\\r\nb.inp\r\n", true, "a\\", "b.inp", "a\\"},
      {"a\\\r\nb.inp", true, "a\\", "b.inp", "a\\"},
      {"a\\\r\nb.inp\r\nc\\\r\nd\r\ne\r\n", true, "a\\", "b.inp", "c\\"},
      {"\r\nb.inp\r\n\r\n", true, "", "b.inp", ""},
      {"a\\\r\n", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const auto &c : cases) {
    std::istringstream in(c.text);
    IniLines places;
    ASSERT_EQ(ReadIniLines(in, places), c.ok) << c.text;
    if (!c.ok)
      continue;
    EXPECT_EQ(places.installDirectory, c.install) << c.text;
    EXPECT_EQ(places.inputFile, c.input) << c.text;
    EXPECT_EQ(places.logDirectory, c.log) << c.text;
  }
}

TEST(TolvekDriver, TheKeyFileReplacesTheExtension) {
  // Directory and stem stay; only ".inp" gives way to "_inpkey.txt".
  EXPECT_EQ(tolvek::KeyFileName("inp\\b1_tolvek.inp"), "inp\\b1_tolvek_inpkey.txt");
  EXPECT_EQ(tolvek::KeyFileName("a.inp"), "a_inpkey.txt");
  EXPECT_EQ(tolvek::KeyFileName(".inp"), "_inpkey.txt");
}
