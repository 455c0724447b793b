/*
 * Checks the string side of the command line: recognising an option, reading and rewriting the ini
 * text, and deriving output names from the input's name. The tests mostly walk a table of cases
 * and stream the row's text into the failure message. None prepares a file or relies on another
 * test.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "driver/korval_commandline.h"

namespace {

// A match needs exactly two characters: "/" alone and "/FF" both give -1, as does a dash in place
// of the slash.
TEST(KorvalOption, OnlyASlashAndOneOfTheFourLettersInEitherCase) {
  const struct {
    const char *option;
    int index;
  } cases[] = {
      {"/?", kOptionHelp},
      {"/F", kOptionFile},
      {"/f", kOptionFile},
      {"/I", kOptionIni},
      {"/i", kOptionIni},
      {"/W", kOptionWrite},
      {"/w", kOptionWrite},
      {"/X", -1},
      {"F", -1},
      {"/FF", -1},
      {"-F", -1},
      {"/", -1},
      {"", -1},
      {"//", -1},
      {"F/", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(OptionIndex(c.option), c.index) << '"' << c.option << '"';
}

// The second line decides success: a bare line end after the first line is accepted as an empty
// input name, but a text that stops after the first line fails. A missing third line takes the
// first line's value, so the log goes to the installation directory.
TEST(KorvalIniFile, ThreeTwoOrFewerLines) {
  const struct {
    const char *text;
    bool ok;
    const char *library;
    const char *input;
    const char *log;
  } cases[] = {
      {"C:\\lib\\\r\nhouse.inp\r\nC:\\log\\\r\n", true, "C:\\lib\\", "house.inp", "C:\\log\\"},
      {"lib\\\nhouse.inp\nlog\\\nignored\n", true, "lib\\", "house.inp", "log\\"},
      {"lib\\\nhouse.inp\n", true, "lib\\", "house.inp", "lib\\"},
      {"lib\\\nhouse.inp", true, "lib\\", "house.inp", "lib\\"},
      {"lib\\\n\n", true, "lib\\", "", "lib\\"},
      {"lib\\\n", false, "", "", ""},
      {"lib\\", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const auto &c : cases) {
    std::istringstream in(c.text);
    // Fresh for each row, so a failed read must leave all three fields empty, even when a first
    // line was there.
    IniLines lines;
    EXPECT_EQ(ReadIniLines(in, lines), c.ok) << c.text;
    EXPECT_EQ(lines.installDirectory, c.library) << c.text;
    EXPECT_EQ(lines.inputFile, c.input) << c.text;
    EXPECT_EQ(lines.logDirectory, c.log) << c.text;
  }
}

TEST(KorvalIniFile, RewriteJoinsTheDirectoryAndTheNameAsTyped) {
  EXPECT_EQ(IniRewriteText("C:\\runs", "house.inp"),
            "C:\\runs\\\r\nC:\\runs\\house.inp\r\nC:\\runs\\\r\n");
  EXPECT_EQ(IniRewriteText("/tmp/run", "inp\\house.inp"),
            "/tmp/run\\\r\n/tmp/run\\inp\\house.inp\r\n/tmp/run\\\r\n");
}

// Only a file of the form a "/F" run writes is one the next "/F" run replaces;
// every other text is the user's own ini file.
TEST(KorvalIniFile, OnlyTheRewrittenFormIsReplaced) {
  const struct {
    const char *text;
    bool rewritten;
  } cases[] = {
      {"C:\\runs\\\r\nC:\\runs\\house.inp\r\nC:\\runs\\\r\n", true},
      {"/tmp/run\\\r\n/tmp/run\\inp\\house.inp\r\n/tmp/run\\\r\n", true},
      {"old line\n", false},
      {"", false},
      // An ini file a user writes: the installation, the input, the log folder.
      {"/opt/install/\r\nhouse.inp\r\n\r\n", false},
      {"D\\\r\nE\\house.inp\r\nD\\\r\n", false},         // input in another folder
      {"D\\\r\nD\\house.inp\r\nE\\\r\n", false},         // log elsewhere
      {"D\\\r\nD\\\r\nD\\\r\n", false},                  // no input name
      {"D\\\r\nD\\house.inp\r\nD\\\r\nmore\r\n", false}, // a fourth line
      {"D\\\nD\\house.inp\nD\\\n", false},               // not CR LF
      {"D/\r\nD/house.inp\r\nD/\r\n", false},            // no backslash
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsRewrittenIniText(c.text), c.rewritten) << c.text;
  // Writer and recogniser must agree, or a "/F" run would take its own earlier output for the
  // user's ini file.
  EXPECT_TRUE(IsRewrittenIniText(IniRewriteText("/home/a b", "x.inp")));
}

// Four characters are cut without looking for a dot: "a.b.inp" keeps "a.b", while "abcd" is used
// up and leaves the bare suffix.
TEST(KorvalDerivedNames, ReplaceTheLastFourCharactersWhateverTheExtension) {
  const struct {
    const char *input;
    const char *suffix;
    const char *name;
  } cases[] = {
      {"house.inp", "_BDL.inp", "house_BDL.inp"},       {"house.inp", "_ref.inp", "house_ref.inp"},
      {"house.inp", "_tolvek.inp", "house_tolvek.inp"}, {"house.inp", "_not.inp", "house_not.inp"},
      {"house.inp", "_qor.inp", "house_qor.inp"},       {"house.txt", "_not.inp", "house_not.inp"},
      {"inp\\a.b.inp", "_qor.inp", "inp\\a.b_qor.inp"}, {"abcd", "_not.inp", "_not.inp"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DerivedFileName(c.input, c.suffix), c.name) << c.input;
  // Four characters pass without a dot and three do not, matching the four that are cut.
  EXPECT_TRUE(HasExtension("abcd"));
  EXPECT_FALSE(HasExtension("abc"));
  EXPECT_FALSE(HasExtension(""));
}

} // namespace
