#include "test_files.h"
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/fatal.h"
#include "common/runlog.h"
#include "platform/clock.h"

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
  EXPECT_EQ(ReadFile("runlog_test.log"), "AB\r\n");
  std::remove("runlog_test.log");
}

// The console read at the file descriptor, with nothing flushed: a text that
// is not marks is there at once, after the marks held before it.
TEST_F(RunLog, ProgressMarksReachTheConsoleWithTheNextOtherText) {
  std::cout.flush();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const int console = ::dup(STDOUT_FILENO);
  ASSERT_GE(console, 0);
  ASSERT_EQ(::dup2(ends[1], STDOUT_FILENO), STDOUT_FILENO);
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  const auto written = [&] {
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  };
  SendLog("Adding objects");
  const std::string first = written();
  for (int i = 0; i < 5; ++i)
    SendLog(i % 2 == 0 ? "." : "+");
  SendLog(" OK\n");
  const std::string second = written();
  SendLog("Checking");
  const std::string third = written();
  ::dup2(console, STDOUT_FILENO);
  ::close(console);
  ::close(ends[1]);
  ::close(ends[0]);
  EXPECT_EQ(first, "Adding objects");
  EXPECT_EQ(second, ".+.+. OK\n"); // the held marks, then the text after them
  EXPECT_EQ(third, "Checking");
  EXPECT_EQ(runlog::os.str(), "Adding objects.+.+. OK\nChecking");
}

// Between two writes the log grows, is emptied, or its file is removed or
// changed by someone else: each time the file ends up holding the whole log.
TEST_F(RunLog, EveryWriteLeavesTheWholeLogWhateverHappenedToTheFile) {
  const std::string path = "runlog_test_grow.log";
  struct Case {
    const char *what;
    void (*between)(const std::string &path);
    const char *sent;     // sent after the first write, "A\n"
    const char *expected; // the file after the second write
  };
  const Case cases[] = {
      {"log grown", [](const std::string &) {}, "B\n", "A\r\nB\r\n"},
      {"nothing new", [](const std::string &) {}, "", "A\r\n"},
      {"file removed", [](const std::string &p) { std::remove(p.c_str()); }, "B\n", "A\r\nB\r\n"},
      {"file changed",
       [](const std::string &p) { std::ofstream(p, std::ios::binary) << "other text"; }, "B\n",
       "A\r\nB\r\n"},
      {"log emptied", [](const std::string &) { runlog::os.str(""); }, "C\n", "C\r\n"},
  };
  testing::internal::CaptureStdout();
  for (const Case &c : cases) {
    runlog::os.str("");
    std::remove(path.c_str());
    SetFileLog(path);
    SendLog("A\n");
    WriteLog();
    c.between(path);
    SendLog(c.sent);
    WriteLog();
    EXPECT_EQ(ReadFile(path), c.expected) << c.what;
  }
  testing::internal::GetCapturedStdout();
  std::remove(path.c_str());
}

TEST_F(RunLog, AhoraUsesTheClock) {
  SetFixedClock(1767319435);
  EXPECT_EQ(Ahora(), "Fri Jan 02 02:03:55 2026\n");
  ClearFixedClock();
}

TEST_F(RunLog, WriteLogWithoutFileStopsThroughTheGuard) {
  EXPECT_EXIT(WriteLog(), testing::ExitedWithCode(1),
              "^ERROR: : No such file or directory\nCould not open file \n$");
}

// The guard's line goes into the log too, after what was sent before it.
TEST_F(RunLog, GuardStopsWithItsLineInTheLog) {
  SetFileLog("runlog_guard.log");
  SendLog("kept\n");
  WriteLog();
  EXPECT_EXIT(
      {
        SendLog("lost\n");
        std::ifstream in("no/such/file.inp");
        assure(in, "no\\such\\file.inp");
      },
      testing::ExitedWithCode(1), "^Could not open file no\\\\such\\\\file.inp\n$");
  EXPECT_EQ(ReadFile("runlog_guard.log"),
            "kept\r\nlost\r\nCould not open file no\\such\\file.inp\r\n");
  std::remove("runlog_guard.log");
}

// A directory opens as an input stream, but the guard takes it for a file
// that cannot be opened, with the same message, in the log too.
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
  EXPECT_EQ(ReadFile("runlog_guard_dir.log"),
            "kept\r\nlost\r\nCould not open file runlog_guard_dir\\LUMBALib.lib\r\n");
  std::remove("runlog_guard_dir.log");
  std::filesystem::remove_all("runlog_guard_dir");
}

TEST_F(RunLog, WriteErrorIsFatal) {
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
