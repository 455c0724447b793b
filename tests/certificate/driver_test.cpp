// The store headers come before the test framework, whose TEST macro they
// would meet otherwise.
#include "qorgen_fixture.h"

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "qorgen.h"
#include "textformat/filetext.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen_test;

namespace {

// Runs the program with the arguments in the directory, in a child process;
// its exit code.
void RunIn(const std::string &dir, std::vector<std::string> arguments) {
  if (chdir(dir.c_str()) != 0)
    std::exit(99);
  arguments.insert(arguments.begin(), "QORgen");
  std::vector<char *> argv;
  for (std::string &argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::exit(qorgen::QORgen(static_cast<int>(arguments.size()), argv.data()));
}

std::string IniText(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines)
    text += line + "\r\n";
  return text;
}

} // namespace

// Command-line and ini forms: the exit code and whether the log file was
// written (in the run directory, or in the ini file's log directory).
TEST(QorgenDriverDeathTest, CommandLineForms) {
  struct Case {
    const char *name;
    std::vector<std::string> arguments;
    std::vector<std::string> ini; // written as q.ini when not empty
    int exitCode;
    const char *logFile; // relative to the run directory; "" for none
  } cases[] = {
      {"no arguments", {}, {}, 1, ""},
      {"option alone", {"/F"}, {}, 1, ""},
      {"help", {"/?", "x"}, {}, 1, ""},
      {"no slash", {"-F", "case_qor.inp"}, {}, 1, ""},
      {"three characters", {"/FF", "case_qor.inp"}, {}, 1, ""},
      {"other letter", {"/W", "case_qor.inp"}, {}, 1, ""},
      {"verify", {"/V", "m.xml"}, {}, 1, ""},
      {"extract without a verified message", {"/X", "m.xml", "RRN"}, {}, 1, ""},
      {"short input name", {"/F", "a.i"}, {}, 1, ""},
      {"short message name", {"/X", "m.x", "RRN"}, {}, 1, ""},
      {"extract with a fourth argument", {"/X", "m.xml", "RRN", "more"}, {}, 1, ""},
      {"ini missing", {"/I", "none.ini"}, {}, 1, ""},
      {"ini one line", {"/I", "q.ini"}, {"INSTALL"}, 1, ""},
      {"ini two lines: log in the installation directory",
       {"/I", "q.ini"},
       {"INSTALL", "case_qor.inp"},
       0,
       "INSTALLQORgen.log"},
      {"ini with an empty third line: log here",
       {"/i", "q.ini"},
       {"INSTALL", "case_qor.inp", "", "ignored"},
       0,
       "QORgen.log"},
      {"password argument",
       {"/I", "q.ini", "pps=Pr0xyWord"},
       {"INSTALL", "case_qor.inp", "logs/"},
       0,
       "logs/QORgen.log"},
  };
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    // The installation is copied beside the run, so that a log file in the
    // installation directory stays in the test's own directory.
    std::filesystem::copy(Install(), dir + "inst", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir + "logs");
    WriteFixture(dir, FixtureText({}));
    if (!c.ini.empty()) {
      std::vector<std::string> lines = c.ini;
      for (std::string &line : lines)
        if (line == "INSTALL")
          line = dir + "inst/";
      WriteFileText(dir + "q.ini", IniText(lines));
    }
    EXPECT_EXIT(RunIn(dir, c.arguments), ::testing::ExitedWithCode(c.exitCode), "") << c.name;
    std::string logFile = c.logFile;
    if (logFile.rfind("INSTALL", 0) == 0)
      logFile = "inst/" + logFile.substr(7);
    if (logFile.empty()) {
      EXPECT_FALSE(std::filesystem::exists(dir + "QORgen.log")) << c.name;
      continue;
    }
    const std::string log = ReadFileText(dir + logFile);
    EXPECT_NE(log.find("Input file validated? YES, Input file from: KORVALIE\r\n"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(log.substr(log.size() - 4), "OK\r\n") << c.name;
    EXPECT_EQ(log.find("Pr0xyWord"), std::string::npos) << c.name;
  }
}

// A building with every optional keyword left out: the run ends with exit
// code 0, and none of its three reports shows a marker value; the
// supplementary report's shares that the engine did not give read "-".
TEST(QorgenDriverDeathTest, OptionalKeywordsLeftOut) {
  const std::string dir = WorkDir();
  WriteFixture(dir, FixtureText({}));
  WriteFileText(dir + "q.ini", IniText({Install(), "case_qor.inp", ""}));
  EXPECT_EXIT(RunIn(dir, {"/I", "q.ini"}), ::testing::ExitedWithCode(0), "");
  for (const char *report : {"case_qor[qor].pdf", "case_qor[adv].pdf", "case_qor[sadv].pdf"}) {
    const std::string pdf = dir + report;
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf)) << report;
    const std::string text =
        pdf_tools::RunTool("pdftotext -layout " + pdf_tools::Quoted(pdf) + " -").output;
    EXPECT_FALSE(text.empty()) << report;
    for (const char *marker : {"-5555", "-6666", "-1111"})
      EXPECT_EQ(text.find(marker), std::string::npos) << report << " shows " << marker;
  }
  const std::string shares =
      pdf_tools::RunTool("pdftotext -raw " + pdf_tools::Quoted(dir + "case_qor[sadv].pdf") + " -")
          .output;
  for (const char *category : {"HEATING", "COOLING", "HOT-WATER", "LIGHTING", "AUXILIARY"})
    EXPECT_NE(shares.find(std::string(category) + " accounts for - of the CO2 emissions\n"),
              std::string::npos)
        << category;
  EXPECT_EQ(shares.find("CHP plant"), std::string::npos);
}
