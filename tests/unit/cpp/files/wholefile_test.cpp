#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/filestop.h"
#include "common/runlog.h"
#include "files/wholefile.h"
#include "test_files.h"
#include "textformat/filetext.h"

namespace {

namespace fs = std::filesystem;
using test_files::LimitFileSize;
using test_files::Names;
using test_files::ReadFile;
using test_files::WriteFile;

std::string FreshDir(const std::string &name) { return test_files::FreshDir("wholefile_" + name); }

TEST(WholeFile, CommitReplacesTheFileWithTheWholeTextAndLeavesNoTemporary) {
  const std::string dir = FreshDir("commit");
  WriteFile(dir + "out.txt", "an earlier and longer text");
  WholeFile file(dir + "out.txt");
  EXPECT_TRUE(file.Write("new "));
  EXPECT_TRUE(file.Write(std::string("te\0xt", 5)));
  // Until the commit, the final name holds the earlier file.
  EXPECT_EQ(ReadFile(dir + "out.txt"), "an earlier and longer text");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(ReadFile(dir + "out.txt"), std::string("new te\0xt", 9));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"out.txt"});
}

// Program paths keep their backslashes; the file goes where the native path
// says.
TEST(WholeFile, ProgramPathWithBackslashes) {
  const std::string dir = FreshDir("backslash");
  // The folder's name, then a backslash where the native path has a slash.
  WriteFileText(dir.substr(0, dir.size() - 1) + "\\a.txt", "x\r\n");
  EXPECT_EQ(ReadFile(dir + "a.txt"), "x\r\n");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"a.txt"});
}

// A write that fails part way, as on a full disk: no file under the final
// name (an earlier one stays as it was), no temporary, and the fault is a
// write fault.
TEST(WholeFile, FailedWriteLeavesTheFinalNameAsItWas) {
  const std::string dir = FreshDir("full");
  WriteFile(dir + "kept.txt", "earlier");
  EXPECT_EXIT(
      {
        LimitFileSize(8192);
        WholeFile file(dir + "kept.txt");
        WholeFile fresh(dir + "fresh.txt");
        const std::string text(20000, 'a');
        file.Write(text);
        fresh.Write(text);
        const bool committed = file.Commit() || fresh.Commit();
        std::exit(!committed && file.Fault() == FileFault::kWrite && file.Error() == EFBIG &&
                          fresh.Fault() == FileFault::kWrite
                      ? 0
                      : 2);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(dir + "kept.txt"), "earlier");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"kept.txt"});
}

// A program that ends while the file is being written leaves neither the
// file nor its temporary.
TEST(WholeFile, StopBeforeTheCommitLeavesNothing) {
  const std::string dir = FreshDir("stop");
  EXPECT_EXIT(
      {
        WholeFile file(dir + "out.txt");
        file.Write("part of it");
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_TRUE(Names(dir).empty());
}

TEST(WholeFile, NamesThatCannotBeTakenAreOpenFaults) {
  const std::string dir = FreshDir("open");
  fs::create_directories(dir + "taken.pdf");
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {dir + "taken.pdf", EISDIR},
      {dir + "no/such/dir/out.txt", ENOENT},
      {dir + std::string(300, 'n') + ".txt", ENAMETOOLONG}, // the rename refuses it
  };
  for (const auto &c : cases) {
    WholeFile file(c.path);
    file.Write("text");
    EXPECT_FALSE(file.Commit()) << c.path;
    EXPECT_EQ(file.Fault(), FileFault::kOpen) << c.path;
    EXPECT_EQ(file.Error(), c.error) << c.path;
  }
  EXPECT_TRUE(fs::is_directory(dir + "taken.pdf"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"taken.pdf"});
}

// A file and its key file: when the second cannot take its name, the first
// does not keep its own.
TEST(WholeFile, CommitAllIsAllOrNone) {
  const std::string dir = FreshDir("pair");
  const std::string longName = dir + std::string(300, 'k') + ".txt";
  WholeFile file(dir + "report.pdf");
  WholeFile key(longName);
  file.Write("report");
  key.Write("key");
  EXPECT_EQ(CommitAll({&file, &key}), &key);
  EXPECT_TRUE(Names(dir).empty());

  WholeFile second(dir + "report.pdf");
  WholeFile secondKey(dir + "report_key.txt");
  second.Write("report");
  secondKey.Write("key");
  EXPECT_EQ(CommitAll({&second, &secondKey}), nullptr);
  EXPECT_EQ(ReadFile(dir + "report.pdf"), "report");
  EXPECT_EQ(ReadFile(dir + "report_key.txt"), "key");
}

// The stop of a failed file reaches the log too, where one is open.
TEST(WholeFile, FailedCommitStopsWithItsMessageOnTheErrorStreamAndInTheLog) {
  const std::string dir = FreshDir("stopmessage");
  runlog::os.str("");
  SetFileLog(dir + "run.log");
  SendLog("before\n");
  WriteLog();
  EXPECT_EXIT(
      {
        LimitFileSize(4096);
        WriteFileText(dir + "big.txt", std::string(10000, 'b'));
      },
      testing::ExitedWithCode(1),
      "^ERROR: " + dir + "big.txt: File too large\nCould not write file " + dir + "big.txt\n$");
  EXPECT_EQ(ReadFile(dir + "run.log"), "before\r\nERROR: " + dir +
                                           "big.txt: File too large\r\nCould not write file " +
                                           dir + "big.txt\r\n");
  EXPECT_EXIT(WriteFilePair(dir + "a.inp", "a", dir + "sub/a_key.txt", "k"),
              testing::ExitedWithCode(1),
              "^ERROR: " + dir + "sub/a_key.txt: No such file or directory\nCould not open file " +
                  dir + "sub/a_key.txt\n$");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"run.log"});
  SetFileLog("");
}

} // namespace
