// Verification of a register message and the re-creation of its certificate
// input.
#include <filesystem>
#include <string>

#include "common/runlog.h"
#include "message_fixture.h"
#include "platform/clock.h"
#include "register_message/message.h"
#include "gtest/gtest.h"

using namespace qorgen_test;

namespace {

std::string LogSoFar() { return runlog::os.str(); }

// A message of the fixture with its certificate input blob; its file name.
std::string WriteMessage(qorgen::PROJECT &project, const std::string &dir,
                         const std::string &interface = "-5555",
                         const std::string &additional = "-5555",
                         const std::string &engine = "-5555") {
  Fixture f = MessageFixture();
  // The password has one value in the input text and another in the store, set below. The
  // re-creation test searches for the store's value.
  f.generalMore += "  HTTP-PROXY-PASSWORD = \"in-file\"\n";
  LoadMessage(project, dir, f);
  const int g = project.general_index;
  // A path of -5555 stands for a file that is not given, which is how the defaults of this
  // function leave the three optional files out.
  project.store.ModKey(g, "PATH-FILE-INTERFACE", "\"" + interface + "\"");
  project.store.ModKey(g, "PATH-FILE-INT-ADD", "\"" + additional + "\"");
  project.store.ModKey(g, "PATH-FILE-ENGINE", "\"" + engine + "\"");
  project.store.ModKey(g, "PATH-FILE-QORGEN", dir + "case_qor.inp");
  project.store.ModKey(g, "HTTP-PROXY-PASSWORD", "\"s3cret\"");
  project.XML_Report_IR(dir + "case_qor.inp");
  // The name is spelled out here, so reading the file back also tests the name that XML_Report_IR
  // chose, with its ampersand and apostrophe unescaped.
  return dir + "012345.Smith & Sons' Shop.xml";
}

// The log lines of one verification, and its verdict.
std::string Check(const std::string &file, bool &valid) {
  // The log only grows, so its earlier length marks where the lines of this verification begin.
  // Clearing the log in between would break the cut.
  const std::string before = LogSoFar();
  valid = qorgen::XMLcheck(file);
  return LogSoFar().substr(before.size());
}

// The store's model with CR LF line ends and without the password line, cut by hand.
std::string ExpectedInput(const qorgen::PROJECT &project) {
  std::string model = project.store.String_INP_MOD();
  const std::size_t at = model.find("HTTP-PROXY-PASSWORD");
  if (at != std::string::npos) {
    // If the password is on the first line, rfind gives npos and adding 1 wraps to 0, the start of
    // the text. The erased range includes the line feed, so no empty line is left behind.
    const std::size_t begin = model.rfind('\n', at) + 1;
    model.erase(begin, model.find('\n', at) + 1 - begin);
  }
  return InsertCR(model);
}

// The name previous_to_3.4.a is logged when no version can be read from the message. Even the
// valid message below logs it, so the version note does not decide the verdict.
const char *kOtherVersion =
    "\n  Processing XML file..."
    "\n  XML file was created using a different version of QORgen: previous_to_3.4.a"
    "\n  If xml QORgen version is later than 3.3.a and validation fails, "
    "\n  please try again with the right version of QORgen\n";

} // namespace

TEST(XmlVerify, ValidChangedAndConvertedMessages) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  const std::string file = WriteMessage(project, dir);
  const std::string bytes = ReadFileText(file);
  bool valid = false;
  EXPECT_EQ(Check(file, valid), std::string(kOtherVersion) + "\n\n  Validation OK...\n");
  EXPECT_TRUE(valid);

  const std::string invalid = std::string(kOtherVersion) + "\n\n  XML file has not been validated.";
  // The opening tag is 16 characters long, so this is the position of the first digit of 141.01.
  // The change to 241.01 keeps the length and the XML structure intact, and only the content
  // differs.
  const std::size_t digit = bytes.find("<Primary-Energy>141.01<") + 16;
  std::string changed = bytes;
  changed[digit] = '2';
  WriteFileText(dir + "changed.xml", changed);
  EXPECT_EQ(Check(dir + "changed.xml", valid), invalid);
  EXPECT_FALSE(valid);

  // Cuts everything after the last line feed, which removes the unterminated last line of the
  // message.
  WriteFileText(dir + "unclosed.xml", bytes.substr(0, bytes.rfind('\n') + 1));
  EXPECT_EQ(Check(dir + "unclosed.xml", valid), invalid);
  EXPECT_FALSE(valid);

  std::string digest = bytes;
  // A '0' becomes '1' and anything else becomes '0', so the character differs from the original
  // whatever it was.
  digest[digest.size() - 5] = digest[digest.size() - 5] == '0' ? '1' : '0';
  WriteFileText(dir + "digest.xml", digest);
  Check(dir + "digest.xml", valid);
  EXPECT_FALSE(valid);

  // Erasing the carriage return leaves the position on the line feed, from where the search goes
  // on. The message must stay valid, since the kind of line end does not count in the
  // verification.
  std::string lf = bytes;
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
    lf.erase(at, 1);
  WriteFileText(dir + "lf.xml", lf);
  Check(dir + "lf.xml", valid);
  EXPECT_TRUE(valid);
}

TEST(XmlVerify, VersionComment) {
  // A version of 50 characters is still read, while one of 51 counts as unreadable. So does an end
  // mark that stands before the start mark, or a single blank shared by both marks.
  const struct Case {
    const char *comment;
    const char *logged; // after the start text
  } cases[] = {
      {"<!-- QORgen version: v5.6.a.0 End Version -->", "\n  QORgen version OK...   \n"},
      {"<!-- QORgen version: v4.0.b End Version -->",
       "\n  XML file was created using a different version of QORgen: v4.0.b\n"},
      {"<!-- QORgen version: End Version -->", // no blank left before "End"
       "\n  XML file was created using a different version of QORgen: previous_to_3.4.a\n"},
      {"End Version --> <!-- QORgen version: v5.6.a.0 ",
       "\n  XML file was created using a different version of QORgen: previous_to_3.4.a\n"},
      {"<!-- QORgen version: 123456789012345678901234567890123456789012345678901 End Version -->",
       "\n  XML file was created using a different version of QORgen: previous_to_3.4.a\n"},
      {"<!-- QORgen version: 12345678901234567890123456789012345678901234567890 End Version -->",
       "\n  XML file was created using a different version of QORgen: "
       "12345678901234567890123456789012345678901234567890\n"},
  };
  const std::string dir = WorkDir();
  for (const Case &c : cases) {
    WriteFileText(dir + "v.xml", std::string("<x>\n") + c.comment + "\n</x>\n");
    // Starts as true so that the check below proves the verdict was really written.
    bool valid = true;
    const std::string log = Check(dir + "v.xml", valid);
    // The start text is 25 characters long. Only it and the version line are compared; what the
    // log says after them is left open.
    EXPECT_EQ(log.substr(0, 25 + std::string(c.logged).size()),
              "\n  Processing XML file..." + std::string(c.logged))
        << c.comment;
    // A matching version is not enough: these small files fail the verification in every case.
    EXPECT_FALSE(valid);
  }
}

TEST(XmlVerifyDeathTest, MissingMessageStops) {
  const std::string dir = WorkDir();
  // The call ends the process, so the macro runs it in a child process and matches the message
  // against the child's error output. The text is a regular expression, in which the dots of the
  // path match any character.
  EXPECT_EXIT(qorgen::XMLcheck(dir + "none.xml"), ::testing::ExitedWithCode(1),
              "Could not open file " + dir + "none.xml");
}

// Blob 4 is re-created whichever file blobs come before it.
TEST(XmlRecreate, InputAfterAnyFileBlobs) {
  const struct Case {
    bool interface, additional, engine;
  } cases[] = {{false, false, false},
               {true, false, false},
               {true, true, false},
               {true, true, true},
               {false, false, true}};
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    // The interface file holds a File-Type line of its own, which must not be mistaken for the
    // type of a blob.
    WriteFileText(dir + "i.tarno", "<File-Type>not this</File-Type>\n..\n");
    WriteFileText(dir + "a.add", "additional\n");
    WriteFileText(dir + "e.inp", "\"E\" = GENERAL\n  ..\n");
    qorgen::PROJECT project;
    const std::string file =
        WriteMessage(project, dir, c.interface ? dir + "i.tarno" : "-5555",
                     c.additional ? dir + "a.add" : "-5555", c.engine ? dir + "e.inp" : "-5555");
    std::string why;
    ASSERT_TRUE(qorgen::XMLProcess(file, dir + "out.inp", why)) << why;
    const std::string input = ReadFileText(dir + "out.inp");
    // The expected text comes from the store, not from a file, so this compares the whole way
    // through the message: writing, encoding, extracting and cleaning.
    EXPECT_EQ(input, ExpectedInput(project));
    EXPECT_EQ(input.find("s3cret"), std::string::npos);
    EXPECT_EQ(input.substr(input.size() - 4), "..\r\n");
  }
}

TEST(XmlRecreate, NothingToExtract) {
  // An opened blob without its type. The cases add the rest, because a type counts only after a
  // blob has begun, as the second case shows.
  const std::string blob = "<Data-Blob>\n<File-Location>x</File-Location>\n";
  const struct Case {
    const char *name;
    std::string text;
    const char *why;
  } cases[] = {
      {"no blob", "<Report>\n</Report>\n", "it holds no certificate input blob"},
      {"type before any blob", "<File-Type>inp</File-Type>\n" + blob,
       "it holds no certificate input blob"},
      {"no data end", blob + "<File-Type>inp</File-Type>\n<Data>\nQUJD\n",
       "its certificate input blob has no end of data"},
      {"no data start", blob + "<File-Type>inp</File-Type>\nQUJD\n</Data>\n",
       "its certificate input blob has no start of data"},
      {"reversed", blob + "<File-Type>inp</File-Type>\n</Data>\nQUJD\n<Data>\n",
       "its certificate input blob has no start of data"},
      {"touching", blob + "<File-Type>inp</File-Type>\n<Data></Data>\n",
       "its certificate input blob holds no data"},
      {"no base64 character", blob + "<File-Type>inp</File-Type>\n<Data>\n\n !\n</Data>\n",
       "its certificate input blob holds no data"},
  };
  for (const Case &c : cases) {
    // A new folder for each case, so that the check for a missing output file cannot be upset by
    // an earlier case.
    const std::string dir = WorkDir();
    WriteFileText(dir + "m.xml", c.text);
    std::string why;
    EXPECT_FALSE(qorgen::XMLProcess(dir + "m.xml", dir + "m.inp", why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir + "m.inp")) << c.name;
  }
  const std::string dir = WorkDir();
  // A complete blob, whose data is the base64 form of "ABC". It is first extracted to a folder
  // that does not exist, then to one that does.
  WriteFileText(dir + "m.xml", blob + "<File-Type>inp</File-Type>\n<Data>\nQUJD\n</Data>\n");
  std::string why;
  EXPECT_FALSE(qorgen::XMLProcess(dir + "m.xml", dir + "none/m.inp", why));
  EXPECT_EQ(why, "the file " + dir + "none/m.inp could not be written");
  // the text after the data start's line, cut after its last base64 character
  ASSERT_TRUE(qorgen::XMLProcess(dir + "m.xml", dir + "m.inp", why));
  EXPECT_EQ(ReadFileText(dir + "m.inp"), "ABC\r\n\r\n"); // no "..": one line end added
}

TEST(XmlRecreate, InputCleaning) {
  // The text is cut after the last ".." and not the first, so the object "B" survives while the
  // blank and control character behind it go. Line ends become CR LF, and those that already are
  // do not get a second CR. Without any ".." the whole text stays and one more line end follows,
  // so even an empty file ends up with one.
  const struct Case {
    const char *before;
    const char *after;
  } cases[] = {
      {"\"A\" = GENERAL\n   ..\n\n\n", "\"A\" = GENERAL\r\n   ..\r\n"},
      {"\"A\" = GENERAL\r\n   ..\r\nx", "\"A\" = GENERAL\r\n   ..\r\n"},
      {"\"A\" = GENERAL\n   ..\n\"B\" = QOR\n   .. \x01",
       "\"A\" = GENERAL\r\n   ..\r\n\"B\" = QOR\r\n   ..\r\n"},
      {"no end\nof objects", "no end\r\nof objects\r\n\r\n"}, // one line end added
      {"no end\n", "no end\r\n\r\n"},
      {"", "\r\n"},
  };
  const std::string dir = WorkDir();
  for (const Case &c : cases) {
    // The cleaning works in place, so each case overwrites the same file and reads it back.
    WriteFileText(dir + "c.inp", c.before);
    EXPECT_TRUE(qorgen::inpclean(dir + "c.inp"));
    EXPECT_EQ(ReadFileText(dir + "c.inp"), c.after) << c.before;
  }
}
