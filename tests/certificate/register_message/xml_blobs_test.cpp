// The data blobs of the register message, checked with base64, gunzip and
// md5sum.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runlog.h"
#include "message_fixture.h"
#include "gtest/gtest.h"

using namespace qorgen_test;

namespace {

int Shell(const std::string &command) { return std::system(command.c_str()); }

// The Data texts of the section's blobs, in order.
std::vector<std::string> DataTexts(const std::string &section) {
  // Stays empty when the section holds no Data element. Each text runs from after the opening line
  // up to the closing one, so it includes the newlines written after the base64 text.
  std::vector<std::string> texts;
  const std::string start = "         <Data>\n";
  for (std::size_t at = section.find(start); at != std::string::npos;
       at = section.find(start, at + 1)) {
    const std::size_t end = section.find("         </Data>\n", at);
    texts.push_back(section.substr(at + start.size(), end - at - start.size()));
  }
  return texts;
}

// The bytes that `base64 -d` (then `gunzip -c`, when asked) gives for a blob text.
std::string Decoded(const std::string &dir, const std::string &text, bool gunzip) {
  WriteFileText(dir + "blob.b64", text);
  const std::string command = "base64 -d '" + dir + "blob.b64'" + (gunzip ? " | gunzip -c" : "") +
                              " > '" + dir + "blob.out'";
  EXPECT_EQ(Shell(command), 0) << command;
  return ReadFileText(dir + "blob.out");
}

// The log buffer still holds what earlier steps wrote, so the tests take its length first and
// compare only what was added.
std::string LogSoFar() { return runlog::os.str(); }

struct Blobs {
  qorgen::PROJECT project;
  std::string dir;
  void Path(const char *keyword, const std::string &path) {
    project.store.ModKey(project.general_index, keyword, "\"" + path + "\"");
  }
};

// Starts each test from one state: a loaded message, three blobs reported as not available and the
// certificate input set. The value -5555 acts as no path given: it yields neither the wrong path
// note nor a progress mark. A test then sets just the paths it is about.
void Prepare(Blobs &b, const std::string &dir, Fixture f = MessageFixture()) {
  b.dir = dir;
  LoadMessage(b.project, dir, f);
  for (const char *keyword : {"PATH-FILE-INTERFACE", "PATH-FILE-INT-ADD", "PATH-FILE-ENGINE"})
    b.Path(keyword, "-5555");
  b.Path("PATH-FILE-QORGEN", dir + "case_qor.inp");
  b.project.original_hash = "0123456789abcdef0123456789abcdef";
}

} // namespace

TEST(XmlBlobs, OnlyTheCertificateInput) {
  Blobs b;
  Prepare(b, WorkDir());
  const std::string before = LogSoFar();
  const std::string section = b.project.XML_Report_QOR_BLOB();
  // Only the path that is set gets a progress mark; the three unset ones add nothing.
  EXPECT_EQ(LogSoFar().substr(before.size()), "+");
  const std::string head = "\t<Unstructured-Data>\n"
                           "  \t<!-- The Interface Input Data is not available. -->\n"
                           "  \t<!-- The Interface Additional File is not available. -->\n"
                           "  \t<!-- The Calculation Engine Input Data is not available. -->\n"
                           "  \t<!-- The QORgen Input Data encoded in base64. -->\n"
                           "  \t<Data-Blob>\n"
                           "         <File-Location>" +
                           b.dir +
                           "case_qor.inp</File-Location>\n"
                           "         <File-Type>inp</File-Type>\n"
                           "         <Data>\n";
  ASSERT_EQ(section.substr(0, head.size()), head);
  const std::size_t tail = section.find("         </Data>\n");
  ASSERT_NE(tail, std::string::npos);
  const std::string after = section.substr(tail);
  const std::string original = "         </Data>\n"
                               "  \t      <!-- original secure hash: "
                               "0123456789abcdef0123456789abcdef -->\n";
  EXPECT_EQ(after.substr(0, original.size()), original);
  EXPECT_NE(after.find("  \t      <!-- qorgen updated secure hash: "), std::string::npos);
  // The last 38 characters are the closing lines of Data-Blob (16) and Unstructured-Data (22),
  // with their white space and newlines.
  EXPECT_EQ(after.substr(after.size() - 38), "  \t</Data-Blob>\n\t</Unstructured-Data>\n");
  EXPECT_EQ(DataTexts(section).size(), 1u);
}

TEST(XmlBlobs, ModelWithoutPasswordAndItsDigest) {
  Blobs b;
  Fixture f = MessageFixture();
  f.generalMore += "  HTTP-PROXY-PASSWORD = \"in-file\"\n";
  Prepare(b, WorkDir(), f);
  qorgen::PROJECT &project = b.project;
  // The value is changed after loading, so the stored password differs from the one in the input
  // file, and the searches below look for the stored one.
  project.store.ModKey(project.general_index, "HTTP-PROXY-PASSWORD", "\"s3cret-proxy\"");
  const std::string section = project.XML_Report_QOR_BLOB();
  const std::vector<std::string> data = DataTexts(section);
  ASSERT_EQ(data.size(), 1u);
  // the base64 text ends with an empty line
  ASSERT_GE(data[0].size(), 2u);
  EXPECT_EQ(data[0].substr(data[0].size() - 2), "\n\n");
  const std::string model = Decoded(b.dir, data[0], false);

  // the store's model with the password line cut out by hand
  std::string expected = project.store.String_INP_MOD();
  // The cut runs from after the newline before the keyword up to and including the newline that
  // ends its line, so no empty line is left in the expected model.
  const std::size_t line = expected.find("HTTP-PROXY-PASSWORD");
  ASSERT_NE(line, std::string::npos);
  const std::size_t begin = expected.rfind('\n', line) + 1;
  expected.erase(begin, expected.find('\n', line) + 1 - begin);
  EXPECT_EQ(model, expected);
  EXPECT_EQ(model.find("s3cret-proxy"), std::string::npos);
  EXPECT_EQ(section.find("s3cret-proxy"), std::string::npos);
  EXPECT_EQ(model.find("HTTP-PROXY-PASSWORD"), std::string::npos);

  // U: md5sum of the key at CENGINE-VAL's code id (KORVALIE: 2) and the model
  WriteFileText(b.dir + "keyed", project.keys.keysQORgen[2] + model);
  // The digest covers the model without the password line, with the key in front. cut keeps the 32
  // hex digits of md5sum's output and drops the file name.
  ASSERT_EQ(Shell("md5sum '" + b.dir + "keyed' | cut -c1-32 > '" + b.dir + "md5'"), 0);
  std::string digest = ReadFileText(b.dir + "md5");
  // cut ends its output with a newline, which is not part of the digest.
  digest.pop_back();
  EXPECT_NE(section.find("<!-- qorgen updated secure hash: " + digest + " -->"), std::string::npos);
}

TEST(XmlBlobs, WrongPathsAndAnEmptyFile) {
  Blobs b;
  Prepare(b, WorkDir());
  WriteFileText(b.dir + "empty.inp", "");
  std::filesystem::create_directories(b.dir + "folder");
  // Three kinds of path: a missing file gets the wrong path note, a folder is reported as not
  // available without that note, and an empty file still makes a blob, whose Data holds one empty
  // line.
  b.Path("PATH-FILE-INTERFACE", b.dir + "missing.tarno");
  b.Path("PATH-FILE-INT-ADD", b.dir + "folder");
  b.Path("PATH-FILE-ENGINE", b.dir + "empty.inp");
  const std::string before = LogSoFar();
  std::string section = b.project.XML_Report_QOR_BLOB();
  // One mark for each of the four paths that are set, whether or not a blob came of it.
  EXPECT_EQ(LogSoFar().substr(before.size()), "++++");
  EXPECT_NE(section.find("\t<Unstructured-Data>\n"
                         "  \t<!-- The Interface Input Data is not available. (Wrong path) -->\n"
                         "  \t<!-- The Interface Additional File is not available. -->\n"
                         "  \t<!-- The Calculation Engine Input Data encoded in base64. -->\n"
                         "  \t<Data-Blob>\n"
                         "         <File-Location>" +
                         b.dir +
                         "empty.inp</File-Location>\n"
                         "         <Data>\n\n         </Data>\n  \t</Data-Blob>\n"),
            std::string::npos);

  b.Path("PATH-FILE-ENGINE", b.dir + "missing.inp");
  section = b.project.XML_Report_QOR_BLOB();
  EXPECT_NE(section.find(
                "  \t<!-- The Calculation Engine Input Data is not available. (Wrong path) -->\n"),
            std::string::npos);
}

TEST(XmlBlobs, InterfaceDatabaseAndEscapedLocation) {
  Blobs b;
  Prepare(b, WorkDir());
  WriteFileText(b.dir + "tarnoproject.mdb", "database bytes\n");
  b.project.interface_database_path = b.dir + "tarnoproject.mdb";
  b.Path("PATH-FILE-INTERFACE", b.dir + "R&D.tarno");
  // With this INTERFACE value the data come from interface_database_path, while File-Location
  // still shows PATH-FILE-INTERFACE, escaped for XML. The test writes no R&D.tarno, so the bytes
  // decoded below are those of the database.
  b.project.store.ModKey(b.project.general_index, "INTERFACE", "\"iKORVALie 3.1\"");
  const std::string section = b.project.XML_Report_QOR_BLOB();
  EXPECT_NE(section.find("  \t<!-- The Interface Input Data encoded in base64. -->\n"
                         "  \t<Data-Blob>\n         <File-Location>" +
                         b.dir + "R&amp;D.tarno</File-Location>\n"),
            std::string::npos);
  EXPECT_EQ(Decoded(b.dir, DataTexts(section).at(0), false), "database bytes\n");

  // another interface reads its own path, which is missing here
  b.project.store.ModKey(b.project.general_index, "INTERFACE", "\"TARNO\"");
  EXPECT_NE(b.project.XML_Report_QOR_BLOB().find("Interface Input Data is not available. "
                                                 "(Wrong path)"),
            std::string::npos);
}

TEST(XmlBlobs, CompressedFileBlobs) {
  Blobs b;
  const std::string dir = WorkDir() + "in/";
  std::filesystem::create_directories(dir);
  Prepare(b, dir);
  std::string engine;
  for (int i = 0; i < 300; ++i)
    engine += "\"Zone " + std::to_string(i) + "\" = ZONE\n  AREA = " + std::to_string(i) + "\n..\n";
  // The length is given because the text begins with a zero byte, which would end a plain C string
  // at once. The carriage return and newline show that line ends pass through unchanged.
  const std::string binary("\x00\x01\xff\x1f\x8b\r\n", 7);
  WriteFileText(dir + "a.tarno", binary);
  WriteFileText(dir + "b.add", "");
  WriteFileText(dir + "c.inp", engine);
  b.Path("PATH-FILE-INTERFACE", dir + "a.tarno");
  b.Path("PATH-FILE-INT-ADD", dir + "b.add");
  b.Path("PATH-FILE-ENGINE", dir + "c.inp");
  b.project.store.ModKey(b.project.general_index, "COMPRESS-XML-MESSAGES", "YES");
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = listing();
  const std::string section = b.project.XML_Report_QOR_BLOB();
  // Compression must leave no extra file beside the inputs. This comparison has to come before the
  // Decoded calls, which write their own files into the same directory.
  EXPECT_EQ(listing(), before);
  for (const char *name : {"a.tarno", "b.add", "c.inp"})
    EXPECT_NE(section.find("<File-Location>" + dir + name + ".zip</File-Location>"),
              std::string::npos)
        << name;
  EXPECT_NE(section.find("<File-Location>" + dir + "case_qor.inp</File-Location>"),
            std::string::npos);
  const std::vector<std::string> data = DataTexts(section);
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(Decoded(b.dir, data[0], true), binary);
  EXPECT_EQ(Decoded(b.dir, data[1], true), "");
  EXPECT_EQ(Decoded(b.dir, data[2], true), engine);
  // Base64 adds a third to the size, so staying under half means that the compressed stream itself
  // is below three eighths of the input.
  EXPECT_LT(data[2].size(), engine.size() / 2); // compressed indeed
  // the certificate input stays plain
  EXPECT_EQ(Decoded(b.dir, data[3], false).substr(0, 1), "$");
}

TEST(XmlBlobsDeathTest, EngineCodeWithoutKeyStops) {
  const std::string dir = WorkDir();
  // The definitions are changed so that FUTURE is a known engine with code id 9, for which there
  // is no key. The assertion on Vcodid below makes sure that the run starts with that id.
  const std::string definitions = DefinitionsWithCode(dir, "W,3,2,KORVALIE,", "W,3,9,FUTURE,");
  ASSERT_FALSE(definitions.empty());
  Fixture f = MessageFixture();
  f.engine = "FUTURE";
  qorgen::PROJECT project;
  project.Reset();
  project.Init(Install() + "LUMBALib\\QORgenlibraryDef.lib",
               Install() + "LUMBALib\\QORgenlibraryTab.lib", definitions,
               WriteFixture(dir, FixtureText(f)), 1);
  ASSERT_EQ(project.store.Vcodid(project.general_index, "CENGINE-VAL"), 9);
  project.store.ModKey(project.general_index, "PATH-FILE-QORGEN", dir + "case_qor.inp");
  const std::string log = dir + "QORgen.log";
  // EXPECT_EXIT runs this in a child process. Setting the log file there lets the parent read the
  // reason from disk after the child has stopped.
  const auto blobs = [&] {
    SetFileLog(log);
    project.XML_Report_QOR_BLOB();
  };
  EXPECT_EXIT(blobs(), ::testing::ExitedWithCode(1), "");
  EXPECT_NE(ReadFileText(log).find("CENGINE-VAL code id 9 names no key"), std::string::npos);
}

// A file blob whose file is there but cannot be opened is never taken as a
// wrong path: the run stops, naming the file and the cause. A pipe (which
// the programs never read), a file above the input limit in size, and, as
// root, a file that the user nobody may not read, read as that user.
TEST(XmlBlobsDeathTest, AFileThereThatCannotBeOpenedStops) {
  const std::string dir = WorkDir();
  const struct {
    const char *what;
    std::string name;
    const char *cause;
    bool asNobody;
  } cases[] = {
      {"a pipe", "engine.fifo", "a pipe, socket or block device", false},
      {"a file too large", "large.inp", "larger than 256 MiB", false},
      {"no read right", "closed.inp", "Permission denied", true},
  };
  // A plain open of a pipe for reading waits for a writer, and none comes here, so a program that
  // tried it would hang the test.
  ASSERT_EQ(::mkfifo((dir + "engine.fifo").c_str(), 0600), 0);
  {
    std::ofstream large(dir + "large.inp", std::ios::binary);
    // Seeking past the end and writing one byte sets the size without writing the gap: 268435456 +
    // 1 + 1 bytes, two more than 256 MiB.
    large.seekp((std::streamoff{256} << 20) + 1);
    large.put('\n');
  }
  WriteFileText(dir + "closed.inp", "engine input\n");
  ASSERT_EQ(::chmod((dir + "closed.inp").c_str(), 0600), 0);
  for (const auto &c : cases) {
    // Only root can change to another user, and mode 0600 does not stop the file's own owner, so
    // this case is left out for other users.
    if (c.asNobody && ::geteuid() != 0)
      continue;
    Blobs b;
    Prepare(b, dir);
    b.Path("PATH-FILE-ENGINE", dir + c.name);
    // The death test matches standard error only, so standard output is joined to it. Exit code 0
    // at the end means that the run went on, which fails the expectation.
    const auto blobs = [&] {
      ::dup2(STDERR_FILENO, STDOUT_FILENO);
      // The group goes first: once the user is no longer root, changing it would fail. Code 3
      // tells a failed change from the expected stop with code 1.
      if (c.asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        std::_Exit(3);
      b.project.XML_Report_QOR_BLOB();
      std::_Exit(0);
    };
    // The text is matched as a regular expression. The .* lets more follow the cause, and after a
    // newline the file must be named again.
    EXPECT_EXIT(blobs(), ::testing::ExitedWithCode(1),
                "ERROR: " + dir + c.name + ": " + c.cause + ".*\nCould not open file " + dir +
                    c.name)
        << c.what;
  }
  std::filesystem::remove(dir + "large.inp");
}
