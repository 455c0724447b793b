/*
 * Checks the run log's text, its file and the fatal stops that go with it. The fixture empties the
 * shared stream and file name, so a test that needs a log file names one first; WriteLog without
 * one ends the process. Stops run in death-test children, and the parent then reads what the child
 * left on disk.
 */
#include "test_files.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/fatal.h"
#include "runlog.h"

namespace {

using test_files::ReadFile;

class RunLog : public ::testing::Test {
protected:
  void SetUp() override {
    runlog::os.str("");
    runlog::fileLOG.clear();
  }
};

TEST_F(RunLog, SendLogKeepsTextsInOrderAndWriteLogReplacesTheFile) {
  testing::internal::CaptureStdout();
  SendLog("A");
  SendLog("B\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "AB\n");
  EXPECT_EQ(runlog::os.str(), "AB\n");
  SetFileLog("runlog_test.log");
  WriteLog();
  WriteLog();
  // The text in memory ends its lines with LF, the file with CR LF. A second WriteLog that
  // appended would leave AB twice.
  EXPECT_EQ(ReadFile("runlog_test.log"), "AB\r\n");
  std::remove("runlog_test.log");
}

TEST_F(RunLog, AhoraUsesTheClock) {
  // 1767225600 is the start of 2026 in UTC; the other 93835 seconds are one day, 2 h, 3 min and 55
  // s.
  SetFixedClock(1767319435);
  EXPECT_EQ(Ahora(), "Fri Jan 02 02:03:55 2026\n");
  ClearFixedClock();
}

TEST_F(RunLog, WriteLogWithoutFileStopsThroughTheGuard) {
  EXPECT_EXIT(WriteLog(), testing::ExitedWithCode(1), "^Could not open file \n$");
}

TEST_F(RunLog, GuardStopsWithoutTouchingTheLogFile) {
  SetFileLog("runlog_guard.log");
  SendLog("kept\n");
  WriteLog();
  // The child logs "lost" before the stop. Only a guard that exits without writing the log leaves
  // the parent's "kept" alone in the file.
  EXPECT_EXIT(
      {
        SendLog("lost\n");
        std::ifstream in("no/such/file.inp");
        assure(in, "no\\such\\file.inp");
      },
      testing::ExitedWithCode(1), "^Could not open file no\\\\such\\\\file.inp\n$");
  EXPECT_EQ(ReadFile("runlog_guard.log"), "kept\r\n");
  std::remove("runlog_guard.log");
}

// A directory opens as an input stream, but the guard takes it for a file
// that cannot be opened, with the same message and the log file kept.
TEST_F(RunLog, GuardStopsOnADirectoryGivenForAFile) {
  std::filesystem::create_directories("runlog_guard_dir/LUMBALib.lib");
  SetFileLog("runlog_guard_dir.log");
  SendLog("kept\n");
  WriteLog();
  std::ifstream in("runlog_guard_dir/LUMBALib.lib", std::ios::binary);
  EXPECT_TRUE(in.is_open());
  EXPECT_EXIT(
      {
        SendLog("lost\n");
        assure(in, "runlog_guard_dir\\LUMBALib.lib");
      },
      testing::ExitedWithCode(1), "^Could not open file runlog_guard_dir\\\\LUMBALib.lib\n$");
  EXPECT_EQ(ReadFile("runlog_guard_dir.log"), "kept\r\n");
  std::remove("runlog_guard_dir.log");
  std::filesystem::remove_all("runlog_guard_dir");
}

TEST_F(RunLog, WriteErrorIsFatal) {
  // On Linux /dev/full opens normally and fails on writing, so this reaches the write check and
  // not the open check.
  SetFileLog("/dev/full");
  SendLog("x\n");
  EXPECT_EXIT(WriteLog(), testing::ExitedWithCode(1), "Could not write file /dev/full");
}

TEST_F(RunLog, FatalStopSendsMessageAndRewritesLog) {
  SetFileLog("runlog_fatal.log");
  EXPECT_EXIT(FatalStop("ERROR: stop\n", true), testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadFile("runlog_fatal.log"), "ERROR: stop\r\n");
  std::remove("runlog_fatal.log");
}

} // namespace
