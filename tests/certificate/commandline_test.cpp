/*
 * Calls the command-line helpers directly on literal text, without running the program. Refusal
 * shows in the returned value: a marker text for a missing password, 0 for a text that is no
 * option, false for an ini text with too few lines. The tests share no state, so they can run in
 * any order; the exit codes that follow from a refusal are not looked at here.
 */
#include "commandline.h"

#include <sstream>

#include "records.h"
#include "gtest/gtest.h"

using namespace qorgen;

TEST(QorgenCommandLine, PasswordArgument) {
  struct Case {
    const char *argument;
    bool present;
    const char *password;
  } cases[] = {
      {"pps=secret", true, "secret"},
      {"pps=", true, ""},               // present and empty
      {"pps", false, ""},               // "pps" without "="
      {"x=1pps=two", true, "1pps=two"}, // the first "=" of the argument
      {"PPS=upper", false, ""},         // lower case only
      {"proxy:pps=a=b", true, "a=b"},
      {"plain", false, ""},
  };
  for (const Case &c : cases) {
    const std::string result = getpps(c.argument);
    // The marker, and not an empty result, means that no password was given: "pps=" gives "" and
    // still counts as present.
    EXPECT_EQ(result != NoPassword(), c.present) << c.argument;
    if (c.present) {
      EXPECT_EQ(result, c.password) << c.argument;
    }
  }
  // Pins the marker's own bytes, since the comparisons above would still pass if NoPassword()
  // changed to another unusual text.
  EXPECT_EQ(NoPassword(), std::string(4, '\xF1'));
}

TEST(QorgenCommandLine, OptionLetters) {
  // The accepted form is a slash and one known character, returned in upper case; 0 stands for
  // anything else, so "/FF" and a lone "/" give 0.
  const std::pair<const char *, char> cases[] = {{"/F", 'F'}, {"/f", 'F'}, {"/i", 'I'}, {"/V", 'V'},
                                                 {"/x", 'X'}, {"/?", '?'}, {"F", 0},    {"-F", 0},
                                                 {"/FF", 0},  {"/", 0},    {"/W", 0},   {"", 0}};
  for (const auto &[option, letter] : cases)
    EXPECT_EQ(OptionLetter(option), letter) << option;
}

TEST(QorgenCommandLine, IniLines) {
  struct Case {
    const char *text;
    bool ok;
    const char *install, *input, *log;
  } cases[] = {
      {"inst\\\r\nin_qor.inp\r\nlog\\\r\n", true, "inst\\", "in_qor.inp", "log\\"},
      {"inst\\\nin_qor.inp\n", true, "inst\\", "in_qor.inp", "inst\\"}, // two lines
      {"inst\\\nin_qor.inp\n\n", true, "inst\\", "in_qor.inp", ""},     // empty third line
      {"a\nb\nc\nd\ne\n", true, "a", "b", "c"},                         // later lines ignored
      {" a \nb", true, " a ", "b", " a "},                              // verbatim, no line end
      {"only one\n", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case &c : cases) {
    std::istringstream in(c.text);
    IniLines lines;
    ASSERT_EQ(ReadIniLines(in, lines), c.ok) << c.text;
    // After a refused text the fields are not compared, so the blanks in those rows promise
    // nothing about what ReadIniLines leaves in them.
    if (!c.ok)
      continue;
    EXPECT_EQ(lines.installDirectory, c.install);
    EXPECT_EQ(lines.inputFile, c.input);
    EXPECT_EQ(lines.logDirectory, c.log);
  }
}

TEST(QorgenCommandLine, DerivedNames) {
  EXPECT_FALSE(HasExtension("a.i"));
  EXPECT_TRUE(HasExtension(".inp"));
  EXPECT_EQ(DerivedName("dir\\case_qor.inp", "_inpkey.txt"), "dir\\case_qor_inpkey.txt");
  EXPECT_EQ(DerivedName("m.xml", ".inp"), "m.inp");
}

// Lines 2 to 13 padded to 70, the examples to 74, 75, 74 and 74; this
// platform's command names and paths, and no promise of a PDF no run writes.
TEST(QorgenCommandLine, UsageTextLayout) {
  const std::string text = show_help();
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // An ASSERT, because the checks below index up to lines[24] and must not run on a shorter list.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].size(), 70u);
  EXPECT_EQ(lines[2].rfind("QORgen /?|/F|/I|/V|/X source [RRN]", 0), 0u);
  EXPECT_EQ(lines[3], "");
  for (int i = 4; i <= 14; ++i)
    EXPECT_EQ(lines[i].size(), 70u) << i;
  EXPECT_EQ(lines[8].rfind("  /V      To check that the xml message specified as the second", 0),
            0u);
  EXPECT_EQ(lines[15], "");
  const std::size_t widths[] = {74, 75, 74, 74};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(lines[16 + i].size(), widths[i]);
  EXPECT_EQ(lines[16].rfind("   e.g. QORgen /F inp/test_qor.inp ", 0), 0u);
  EXPECT_EQ(lines[19].rfind("   e.g. QORgen /X inp/000000.Project_Name.xml 0000-", 0), 0u);
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "QORgen v5.6.a.0");
  EXPECT_EQ(lines[23].size(), 70u);
  // std::getline adds no element for the final line end, so an empty last line here means that the
  // text closes with two line ends in a row.
  EXPECT_EQ(lines[24], "");
  for (const char *absent : {".exe", "\\", "watermark", "speficied"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST(QorgenCommandLine, Md5ready) {
  // A carriage return goes before each line feed even where one already stands, so "\r\n" becomes
  // "\r\r\n", while a lone "\r" stays. The row with a zero byte gives its lengths, 4 and 5,
  // because a plain literal would end at that byte.
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb", "a\r\nb"},
      {"a\r\nb", "a\r\r\nb"},
      {"\n\n", "\r\n\r\n"},
      {"a\rb", "a\rb"},
      {std::string("a\0\nb", 4), std::string("a\0\r\nb", 5)},
      {"", ""},
  };
  for (const auto &[in, out] : cases)
    EXPECT_EQ(PROJECTObject::md5ready(in), out);
}
