/*
 * Runs the driver's Init on real ini files and checks the paths it stores, the log it writes and
 * the files fDeleteDevFiles removes. Each test empties a directory of its own, puts an
 * installation and an input there, and only then calls Init through InitFromIni. The log stream
 * and the clock are shared by the whole program, so the test that compares the log sets both
 * first.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The project headers first: they declare TEST members that the test
// framework's macro would otherwise take.
#include "common/runlog.h"
#include "driver/korval.h"
#include "platform/clock.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

// A directory of its own for the running test, emptied first.
std::string DriverTestDirectory() {
  // Set only while a test is running, so call this from a test body. The directory is named after
  // the test without its suite, so test names here must stay distinct.
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/driver_tests/" + info->name() + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs Init on "/I" and an ini file of the given text, with the log kept out
// of the current directory.
void InitFromIni(KORVAL &driver, const std::string &dir, const std::string &text) {
  const std::string ini = dir + "run.ini";
  // Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before Init reads it.
  std::ofstream(ini, std::ios::binary) << text;
  std::vector<std::string> args = {"KORVALIE", "/I", ini};
  std::vector<char *> argv;
  // The pointers refer to the strings in args, so the loop goes by reference and args must stay
  // unchanged until Init returns.
  for (std::string &arg : args)
    argv.push_back(arg.data());
  driver.Init(static_cast<int>(argv.size()), argv.data());
}

// What an ini file's first two lines must name for the run to go on: the
// installation's defaults library under the prefix, and the input.
void MakeInstallationAndInput(const std::string &libraryPrefix, const std::string &input) {
  // The prefix is joined without a separator: "inst/" leads to inst/LUMBALib, but "inst" leads to
  // instLUMBALib beside it.
  const std::string defaults = libraryPrefix + "LUMBALib/LUMBAIElibraryDef.lib";
  std::filesystem::create_directories(std::filesystem::path(defaults).parent_path());
  test_files::WriteFile(defaults, "");
  std::filesystem::create_directories(std::filesystem::path(input).parent_path());
  test_files::WriteFile(input, "");
}

TEST(KorvalInit, IniLinesArePlainPrefixesOfEveryPath) {
  const std::string dir = DriverTestDirectory();
  MakeInstallationAndInput(dir + "inst/", dir + "runs/house.txt");
  KORVAL driver;
  InitFromIni(driver, dir, dir + "inst\\\r\n" + dir + "runs\\house.txt\r\n" + dir + "\r\n");
  EXPECT_EQ(driver.OptionIndex(), 2);
  EXPECT_FALSE(driver.ProcessedModel());
  EXPECT_EQ(driver.LibraryDirectory(), dir + "inst\\");
  EXPECT_EQ(driver.LogDirectory(), dir);
  EXPECT_EQ(driver.DefaultsPath(), dir + "inst\\LUMBALib\\LUMBAIElibraryDef.lib");
  EXPECT_EQ(driver.TablesPath(), dir + "inst\\LUMBALib\\LUMBAIElibraryTab.lib");
  EXPECT_EQ(driver.GuideTablesPath(), dir + "inst\\LUMBALib\\LUMBAIElibraryTabHVG.lib");
  EXPECT_EQ(driver.ActivityPath(), dir + "inst\\LUMBALib\\ACTlibraryTab.lib");
  EXPECT_EQ(driver.DefinitionsPath(), dir + "inst\\csv\\korvalie.csv");
  EXPECT_EQ(driver.InputFile(), dir + "runs\\house.txt");
  // The ".txt" of the input is cut like any last four characters, and the suffix brings its own
  // ".inp".
  EXPECT_EQ(driver.ProcessedModelFile(), dir + "runs\\house_BDL.inp");
  EXPECT_EQ(driver.ReferenceFile(), dir + "runs\\house_ref.inp");
  EXPECT_EQ(driver.ComplianceFile(), dir + "runs\\house_tolvek.inp");
  EXPECT_EQ(driver.NotionalFile(), dir + "runs\\house_not.inp");
  EXPECT_EQ(driver.CertificateFile(), dir + "runs\\house_qor.inp");
  EXPECT_EQ(runlog::fileLOG, dir + "KORVALIE.log");
}

TEST(KorvalInit, ADirectoryWithoutBackslashRunsIntoTheLibraryNames) {
  const std::string dir = DriverTestDirectory();
  // No slash after "inst", so the defaults library is created where the run-together name will
  // point.
  MakeInstallationAndInput(dir + "inst", dir + "house.inp");
  KORVAL driver;
  InitFromIni(driver, dir, dir + "inst\n" + dir + "house.inp\n" + dir + "\n");
  EXPECT_EQ(driver.DefaultsPath(), dir + "instLUMBALib\\LUMBAIElibraryDef.lib");
  EXPECT_EQ(driver.DefinitionsPath(), dir + "instcsv\\korvalie.csv");
}

TEST(KorvalInit, LogFileHoldsTheUsageTheRunLineAndTheFileLine) {
  const std::string dir = DriverTestDirectory();
  // This is 02:03:55 UTC on 2 January 2026, the time in the expected run line. It must be set
  // before Init and cleared afterwards, or later tests would read it too.
  SetFixedClock(1767319435);
  runlog::os.str("");
  // An installation and an input that are there, so that no ini line is reported.
  std::filesystem::create_directories(dir + "LUMBALib");
  test_files::WriteFile(dir + "LUMBALib/LUMBAIElibraryDef.lib", "");
  test_files::WriteFile(dir + "house.inp", "");
  KORVAL driver;
  // With no third line the log directory falls back to the first, which is why the log is found in
  // dir.
  InitFromIni(driver, dir, dir + "\n" + dir + "house.inp\n");
  ClearFixedClock();
  const std::string log = test_files::ReadFile(dir + "KORVALIE.log");
  // The help text is taken from the driver and may change freely; the version is spelled out here
  // and must be kept in step.
  std::string expected = "\n\n" + KORVAL::show_help() +
                         "KORVALIE v5.6.a.0 RUN on: Fri Jan 02 02:03:55 2026\n\nFile: " + dir +
                         "house.inp\n\n";
  std::string crlf;
  // The whole file is compared, so each LF of the expected text becomes CR LF.
  for (const char c : expected) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(log, crlf);
}

TEST(KorvalDevFiles, RemovesTheHandOffFilesListingsAndErrorFilesOnly) {
  const std::string dir = DriverTestDirectory();
  MakeInstallationAndInput(dir, dir + "house.inp");
  KORVAL driver;
  InitFromIni(driver, dir, dir + "\n" + dir + "house.inp\n");
  // Four files each for the "_qor" and "_tolvek" names, and for the input itself just its listing
  // and error file.
  const std::vector<std::string> removed = {"house_qor.inp",    "house_qor_inpkey.txt",
                                            "house_qor.bdl",    "house_qor.err",
                                            "house_tolvek.inp", "house_tolvek_inpkey.txt",
                                            "house_tolvek.bdl", "house_tolvek.err",
                                            "house.bdl",        "house.err"};
  const std::vector<std::string> kept = {"house.inp", "house_not.inp", "house_ref.inp",
                                         "KORVALIE.log", "other_qor.inp"};
  // The kept files are written too, since a file that was never there would fail the check for
  // survival.
  for (const auto &names : {removed, kept})
    for (const std::string &name : names)
      std::ofstream(dir + name) << "x";
  driver.fDeleteDevFiles();
  for (const std::string &name : removed)
    EXPECT_FALSE(std::filesystem::exists(dir + name)) << name;
  for (const std::string &name : kept)
    EXPECT_TRUE(std::filesystem::exists(dir + name)) << name;
}

} // namespace
