// Writing the two hand-off files and their key files: the banner, CR LF on
// disk, the key file against md5sum, the keyword field of every class, and
// the stops on files that cannot be written and on unsafe texts.
#include <filesystem>
#include <sstream>
#include <string>

#include "envelope_test_support.h"
#include "handoff/handoff_file.h"
#include "handoff/handoff_object.h"
#include "platform/clock.h"

namespace {

using envelope_test::EnvelopeTest;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;
using project_test::ReadFile;
using project_test::WriteFile;

constexpr std::time_t kFixedClock = 1767319435; // Fri Jan 02 02:03:55 2026 in UTC

// md5sum of the key followed by the file's bytes.
std::string KeyedMd5sum(const std::string &key, const std::string &file, const std::string &tmp) {
  // The key goes in front of the bytes as they are on disk, CR LF included; hashing the text
  // before its line ends are converted would give another sum. tmp is overwritten.
  WriteFile(tmp, key + ReadFile(file));
  return test_files::Md5sum(tmp);
}

// True when every LF of the text has a CR before it and no CR stands alone.
bool AllLinesEndCrLf(const std::string &text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Catches "a\n", and an LF as the very first character, where there is no previous character
    // to look at.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      return false;
    // Catches "a\rb\r\n", and a CR as the very last character, where there is no next one to look
    // at.
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
      return false;
  }
  // An empty text fails, so a file that was never filled cannot pass, and the last line has to be
  // ended as well.
  return !text.empty() && text.back() == '\n';
}

class HandoffFilesTest : public EnvelopeTest {
protected:
  void SetUp() override {
    // The base class comes first, since the lines below already use what it provides.
    EnvelopeTest::SetUp();
    dir = TestFile("_dir/");
    // Files left by an earlier run would make the checks that a file does not exist meaningless.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string input =
        Object("Site", "GENERAL",
               "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
        Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NEW-BUILDING\n");
    project.ruvo.Init(WriteInput(input), definitions);
    // These indices follow the order of the two objects in the input above: Site is 0, Checks is
    // 1. Swapping them there means changing the positions set here and the ModKey calls.
    project.generalIndex = 0;
    project.complianceIndex = 1;
    project.zulkeys.Init();
    // The separate record used for the compliance file needs the same two positions, because it is
    // handed project.ruvo as its store.
    record.pos[kObject] = 1;
    record.pos[kGeneral] = 0;
    record.keys.Init();
    // No calculation runs in these tests, so the results are put in by hand.
    for (const char *keyword : {"AREA", "KG-CO2", "KWH-PRIM-IR"})
      project.ruvo.ModKey(0, keyword, "10");
    project.ruvo.ModKey(0, "PATH-FILE-ENGINE", "case.inp");
  }
  // Without an audit text the file ends after its own objects, which is enough for the tests that
  // expect a stop.
  void WriteCertificate(const std::string &file, const std::string &audit = std::string()) {
    project.fWriteQORgenFile(defaults, tables, project.ruvo, file, audit);
  }

  std::string dir;
  PROJECT project;
  COMPLIANCE record;
};

TEST_F(HandoffFilesTest, CertificateFileAndKeyFile) {
  SetFixedClock(kFixedClock);
  // A key file is already there, and the new one must replace it: appending to these 21 characters
  // would break the length of 32 checked below.
  WriteFile(dir + "case_qor_inpkey.txt", "an earlier run's key\n");
  WriteCertificate(dir + "case_qor.inp", "\"ACTUAL\" = BUILDING-DATA\n  ..\n");
  ClearFixedClock();
  const std::string file = ReadFile(dir + "case_qor.inp");
  // rfind with position 0 only tries the start of the text, so a result of 0 means that the file
  // begins with this banner and head.
  EXPECT_EQ(file.rfind("$ \r\n$ QORgen input file for Republic of Ireland\r\n"
                       "$ Created on Fri Jan 02 02:03:55 2026\r\n$ \r\n"
                       "\"QOR-PROJECT\" = GENERAL\r\n",
                       0),
            0u);
  // The audit text follows the last object unchanged.
  const std::string tail = "  ..\r\n\"ACTUAL\" = BUILDING-DATA\r\n  ..\r\n";
  // The audit text was passed with plain LF and is expected here with CR LF, so the conversion
  // covers it like the rest of the file.
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  EXPECT_TRUE(AllLinesEndCrLf(file));
  const std::string key = ReadFile(dir + "case_qor_inpkey.txt");
  // Exactly the 32 hex digits of the sum, with no line end behind them.
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key, KeyedMd5sum(QorgenKey(2), dir + "case_qor.inp", dir + "keyed.bin"));
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(HandoffFilesTest, ComplianceFileAndKeyFile) {
  // The renewable energy items that CHECK6 hands on: a line without a value
  // would not read back.
  project.ruvo.ModKey(1, "RER-ITEMS-KWH-IR", "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0000 }");
  SetFixedClock(kFixedClock);
  // The two audit texts must come out in the order they are passed, ACTUAL before REFERENCE, as
  // the end of the file is checked for both.
  record.fWriteInputFile_IR(defaults, tables, project.ruvo, dir + "case_tolvek.inp",
                            "\"ACTUAL\" = BUILDING-DATA\n  ..\n",
                            "\"REFERENCE\" = BUILDING-DATA\n  ..\n");
  ClearFixedClock();
  const std::string file = ReadFile(dir + "case_tolvek.inp");
  EXPECT_EQ(file.rfind("$ \r\n$ Compliance input file for BR Republic of Ireland PART L\r\n"
                       "$ Created on Fri Jan 02 02:03:55 2026\r\n$ \r\n"
                       "\"TOLVEK-PROJECT\" = GENERAL\r\n",
                       0),
            0u);
  // CHECK4 and CHECK5 have no lines in this store, yet their head and end lines are still written,
  // and CHECK6 follows directly.
  EXPECT_NE(file.find("  ..\r\n\"CHECK4\" = CHECK4\r\n  ..\r\n\"CHECK5\" = CHECK5\r\n  ..\r\n"
                      "\"CHECK6\" = CHECK6\r\n"),
            std::string::npos);
  const std::string tail = "  ..\r\n\"ACTUAL\" = BUILDING-DATA\r\n  ..\r\n"
                           "\"REFERENCE\" = BUILDING-DATA\r\n  ..\r\n";
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  EXPECT_TRUE(AllLinesEndCrLf(file));
  EXPECT_EQ(ReadFile(dir + "case_tolvek_inpkey.txt"),
            KeyedMd5sum(TolvekKey(2), dir + "case_tolvek.inp", dir + "keyed.bin"));
}

// The "=" of every keyword line in the column of its class.
TEST(HandoffObject, KeywordFieldOfEveryClass) {
  struct Case {
    HandoffFile file;
    const char *classWord;
    // Counted from 1, while find and substr count from 0; hence the column - 1 below. A column of
    // 22 means two blanks, a field of 19 and then the "=".
    int column;
  } const cases[] = {
      {HandoffFile::Certificate, "GENERAL", 28},
      {HandoffFile::Certificate, "QOR", 24},
      {HandoffFile::Certificate, "REC-PROJECT", 30},
      {HandoffFile::Certificate, "RECOMMENDATION", 24},
      {HandoffFile::Certificate, "BUILDING-DATA", 30},
      {HandoffFile::Certificate, "HVAC-SYSTEM-DATA", 30},
      {HandoffFile::Compliance, "GENERAL", 22},
      {HandoffFile::Compliance, "COMPLIANCE", 22},
      {HandoffFile::Compliance, "CHECK1", 22},
      {HandoffFile::Compliance, "CHECK4", 22},
      {HandoffFile::Compliance, "CHECK5", 22},
      {HandoffFile::Compliance, "CHECK6", 22},
      {HandoffFile::Compliance, "CHECK2", 22},
      {HandoffFile::Compliance, "CHECK2-HVAC", 23},
      {HandoffFile::Compliance, "CHECK2-DHW", 23},
      {HandoffFile::Compliance, "CHECK2-CHP", 23},
      {HandoffFile::Compliance, "CHECK2-ZONE", 23},
      {HandoffFile::Compliance, "CHECK3", 25},
      {HandoffFile::Compliance, "BUILDING-DATA", 30},
      {HandoffFile::Compliance, "HVAC-SYSTEM-DATA", 30},
  };
  for (const Case &c : cases) {
    HandoffObject object(c.file, "X", c.classWord);
    object.Text("KEY", "v");
    object.Number("NUMBER", 0.5);
    // End closes the object and returns its whole text, read here as four lines: the head, the two
    // keyword lines and the end.
    std::istringstream in(object.End());
    std::string head, text, number, end;
    std::getline(in, head);
    std::getline(in, text);
    std::getline(in, number);
    std::getline(in, end);
    EXPECT_EQ(head, std::string("\"X\" = ") + c.classWord);
    EXPECT_EQ(text.find('='), static_cast<std::size_t>(c.column - 1)) << c.classWord;
    EXPECT_EQ(text.substr(static_cast<std::size_t>(c.column - 1)), "= v") << c.classWord;
    EXPECT_EQ(number.substr(static_cast<std::size_t>(c.column - 1)), "= 0.5") << c.classWord;
    EXPECT_EQ(end, "  ..");
  }
  // A class that the file does not have gets the width 0: QOR belongs to the certificate file.
  EXPECT_EQ(HandoffFieldWidth(HandoffFile::Compliance, "QOR"), 0);
  // The compliance file's CHECK2 object: no blank before its "=".
  EXPECT_EQ(HandoffObject(HandoffFile::Compliance, "CHECK2", "CHECK2", HeadLine::Glued).End(),
            "\"CHECK2\"= CHECK2\n  ..\n");
}

// The keyword has exactly 19 characters, so it fills its field and leaves no blank before the "=";
// 18 would be the longest that fits. The second part covers a line end inside a quoted value,
// which would split the line in two.
TEST(HandoffObjectDeathTest, AKeywordAsWideAsItsFieldIsRefused) {
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        HandoffObject object(HandoffFile::Compliance, "CHECK1", "CHECK1");
        object.Text("NINETEEN-CHARACTERS", "1"); // "KEY=" would not read back
      },
      testing::ExitedWithCode(1),
      Literal("[CHECK1] NINETEEN-CHARACTERS does not fit its keyword field of 19 characters"));
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        HandoffObject object(HandoffFile::Certificate, "QOR-PROJECT", "GENERAL");
        object.Text("P-NAME", "\"two\nlines\"");
      },
      testing::ExitedWithCode(1), Literal("[QOR-PROJECT] P-NAME holds a line end"));
}

TEST(HandoffObjectDeathTest, AListHoldingANumberThatIsNotFiniteIsRefused) {
  // Both kinds of bracket, upper and lower case, a sign, and a single value outside a list.
  for (const char *list : {"{ 1, -nan, 2 }", "{ inf }", "( 3, -INF )", "-nan"}) {
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          HandoffObject object(HandoffFile::Compliance, "Compliance", "COMPLIANCE");
          object.Text("RER-ITEMS-KWH", list);
        },
        testing::ExitedWithCode(1),
        Literal("[Compliance] RER-ITEMS-KWH holds a number that is not finite: " +
                std::string(list)));
  }
}

// The other side of the check above: quotes, a longer word that merely starts with "Inf", and an
// object name passed through Name must not be taken for numbers.
TEST(HandoffObject, WordsAndQuotedTextsHoldingNanOrInfAreTexts) {
  HandoffObject object(HandoffFile::Compliance, "GENERAL", "GENERAL");
  object.Text("P-NAME", "\"nan\"");
  object.Text("B-CITY", "Infirmary-Road");
  object.Name("WALL-MAX", "inf");
  // KeywordLines returns the lines without the head and the end line.
  EXPECT_EQ(object.KeywordLines(), "  P-NAME             = \"nan\"\n"
                                   "  B-CITY             = Infirmary-Road\n"
                                   "  WALL-MAX           = inf\n");
}

using HandoffFilesDeathTest = HandoffFilesTest;

TEST_F(HandoffFilesDeathTest, AFileThatCannotBeWrittenStopsTheRun) {
  EXPECT_EXIT(WriteCertificate(dir + "missing/case_qor.inp"), testing::ExitedWithCode(1),
              Literal("Could not open file " + dir + "missing/case_qor.inp\n"));
  // The child process shares the disk with the test, so a directory created on the way to the
  // failure would show up here.
  EXPECT_FALSE(std::filesystem::exists(dir + "missing"));
  // A device that takes no bytes: the write fails, never reported as written.
  EXPECT_EXIT(WriteHandoffFiles("/dev/full", "text\n", "key"), testing::ExitedWithCode(1),
              Literal("Could not write file /dev/full"));
}

TEST_F(HandoffFilesDeathTest, AnEngineFileNameThatWouldBreakTheFileStops) {
  // A quote would end the quoted text early and a CR or LF would break the line. All three are
  // expected to stop with the same message.
  for (const char *name : {"a\"b.inp", "a\rb.inp", "a\nb.inp"}) {
    project.ruvo.ModKey(0, "PATH-FILE-ENGINE", name);
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          WriteCertificate(dir + "case_qor.inp");
        },
        testing::ExitedWithCode(1), Literal("[Site] PATH-FILE-ENGINE holds a double quote"));
    // The stop has to come before the file is opened. The directory was emptied in SetUp, so a
    // file found here could only come from this test.
    EXPECT_FALSE(std::filesystem::exists(dir + "case_qor.inp"));
  }
}

} // namespace
