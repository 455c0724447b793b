// "/X" through the driver: a message whose certificate input blob holds a
// fixture input, re-created and run with a report reference number.
#include "qorgen_fixture.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "PROJECT.h"
#include "common/base64text.h"
#include "files/textfile.h"
#include "qorgen.h"
#include "records.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

using namespace qorgen_test;

namespace {

// A message with only a certificate input blob and a closing digest made with
// the message key, as the message writer closes it.
std::string MessageAround(const std::string &input) {
  std::string body = "<LodgeReport>\n<Report>\n\t<Unstructured-Data>\n  \t<Data-Blob>\n"
                     "         <File-Location>in.inp</File-Location>\n"
                     "         <File-Type>inp</File-Type>\n         <Data>\n" +
                     EncodeBase64Text(input) +
                     "\n\n         </Data>\n  \t</Data-Blob>\n"
                     "\t</Unstructured-Data>\n</Report>\n</LodgeReport>\n";
  ZULKEYS keys;
  keys.Init_QORgen();
  const std::string onDisk = qorgen::PROJECTObject::md5ready(body);
  return onDisk + "<!-- Removing this line, QOR message secure hash: " +
         ZULD5::keyhash(keys.keysQORgen[1], onDisk) + " -->";
}

// In a child process: the driver's "/X" run in the directory; exit code 0
// when RRN-QOR and RRN-ADV hold the report number as typed.
void ExtractAndRun(const std::string &dir, const std::string &reference) {
  if (chdir(dir.c_str()) != 0)
    std::exit(99);
  std::vector<std::string> arguments = {"QORgen", "/X", "m.xml", reference};
  std::vector<char *> argv;
  for (std::string &argument : arguments)
    argv.push_back(argument.data());
  const qorgen::RunSettings run = qorgen::ReadCommandLine(4, argv.data());
  qorgen::PROJECT project;
  qorgen::Run(run, project);
  const int g = project.general_index;
  std::exit(project.store.Vtext(g, "RRN-QOR") == reference &&
                    project.store.Vtext(g, "RRN-ADV") == reference
                ? 0
                : 3);
}

} // namespace

TEST(XmlExtractDeathTest, RunsOnTheRecreatedInput) {
  const std::string dir = WorkDir();
  for (const char *part : {"LUMBALib", "csv"})
    std::filesystem::copy(Install() + part, dir + part, std::filesystem::copy_options::recursive);
  const std::string input = FixtureText({});
  WriteFileText(dir + "m.xml", MessageAround(input));
  WriteFileText(dir + "m.inp", "stale\r\n");
  EXPECT_EXIT(ExtractAndRun(dir, "9999-0000-1111-2222-3333"), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFileText(dir + "m.inp"), InsertCR(input));
  EXPECT_TRUE(std::filesystem::exists(dir + "m.csv"));
  int messages = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    messages += entry.path().extension() == ".xml";
  EXPECT_EQ(messages, 1); // m.xml alone: a run with a report number writes no message
}

TEST(XmlExtractDeathTest, NoInputRecreated) {
  const std::string dir = WorkDir();
  // a valid message without a certificate input blob
  std::string body = "<LodgeReport>\n</LodgeReport>\n";
  ZULKEYS keys;
  keys.Init_QORgen();
  const std::string onDisk = qorgen::PROJECTObject::md5ready(body);
  WriteFileText(dir + "n.xml", onDisk + "<!-- Removing this line, QOR message secure hash: " +
                                   ZULD5::keyhash(keys.keysQORgen[1], onDisk) + " -->");
  WriteFileText(dir + "n.inp", "stale\r\n");
  const auto run = [&](const char *message) {
    if (chdir(dir.c_str()) != 0 || std::freopen("out.txt", "w", stdout) == nullptr)
      std::exit(99);
    std::vector<std::string> arguments = {"QORgen", "/X", message, "1111-2222-3333-4444-5555"};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
      argv.push_back(argument.data());
    qorgen::ReadCommandLine(4, argv.data());
    std::exit(0);
  };
  EXPECT_EXIT(run("n.xml"), ::testing::ExitedWithCode(1), "");
  EXPECT_NE(ReadFileText(dir + "out.txt")
                .find("  ERROR: No input file could be re-created from the xml message n.xml: it "
                      "holds no certificate input blob\n"),
            std::string::npos);
  EXPECT_EQ(ReadFileText(dir + "n.inp"), "stale\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "QORgen.log"));
}
