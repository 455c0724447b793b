// A set of files cut by a kill inside its commit, settled by the next
// program in the folder; leftovers of ended processes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/folderrecovery.h"
#include "common/runlog.h"
#include "platform/commitrecord.h"
#include "platform/dirlock.h"
#include "platform/wholefile.h"
#include "test_files.h"

namespace {

using test_files::Names;
using test_files::ReadFile;
using test_files::WriteFile;

std::string FreshDir(const std::string &name) {
  return test_files::FreshDir("commit_recovery_" + name);
}

const std::vector<std::string> kSet = {"case.csv", "case.pdf", "case_key.txt"};

// Commits the three files of kSet with "<text> <name>" in each.
bool CommitSet(const std::string &dir, const std::string &text) {
  WholeFile csv(dir + kSet[0]);
  WholeFile pdf(dir + kSet[1]);
  WholeFile key(dir + kSet[2]);
  for (WholeFile *file : {&csv, &pdf, &key})
    file->Write(text + " " + file->Path().substr(dir.size()));
  return CommitAll({&csv, &pdf, &key}) == nullptr;
}

// "earlier", "new", or "mixed" for what the set holds; "none" when no file
// of it is there.
std::string SetHolds(const std::string &dir) {
  std::string holds;
  for (const std::string &name : kSet) {
    const std::string text = ReadFile(dir + name);
    const std::string run = text.substr(0, text.find(' '));
    if (text != run + " " + name)
      return "mixed";
    holds = holds.empty() || holds == run ? run : "mixed";
  }
  return holds.empty() ? "none" : holds;
}

void Recover(const std::string &dir) {
  runlog::os.str("");
  RecoverFolderOf(dir + kSet[0]);
}

// A SIGKILL on entering each rename of the commit (the record's, then each
// file's): the next program in the folder leaves the earlier set or the new
// one, whole, and nothing of the commit beside it.
TEST(CommitRecovery, AKillAtEachRenameLeavesOneWholeSet) {
  const std::vector<std::string> expected = {"earlier", "new", "new", "new"};
  for (std::size_t kill = 1; kill <= expected.size(); ++kill) {
    const std::string dir = FreshDir(std::to_string(kill));
    ASSERT_TRUE(CommitSet(dir, "earlier"));
    EXPECT_EXIT(
        {
          ::setenv("KORVAL_TEST_KILL_AT_RENAME", std::to_string(kill).c_str(), 1);
          ResetCommitRenamesForTesting();
          CommitSet(dir, "new");
          std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_GT(Names(dir).size(), kSet.size()) << "kill " << kill << " left nothing to settle";
    Recover(dir);
    EXPECT_EQ(SetHolds(dir), expected[kill - 1]) << "kill " << kill;
    EXPECT_EQ(Names(dir), kSet) << "kill " << kill;
    const std::string log = runlog::os.str();
    EXPECT_NE(log.find(kill == 1 ? "Removed the temporary file " : "Finished the commit "),
              std::string::npos)
        << log;
  }
}

// A record that asks for its commit to be undone, found after a kill in the
// undo: every final name holds again what it held before, an earlier file or
// nothing.
TEST(CommitRecovery, AnUndoRecordPutsTheEarlierFilesBack) {
  const std::string dir = FreshDir("undo");
  const std::string abs = std::filesystem::absolute(dir).string();
  WriteFile(dir + "old.txt", "old");
  WriteFile(dir + ".~1-1.tmp", "new old");
  WriteFile(dir + ".~1-2.tmp", "new fresh");
  ASSERT_EQ(::link((dir + "old.txt").c_str(), (dir + ".~1-3.tmp").c_str()), 0);
  const std::vector<CommitEntry> entries = {{abs + ".~1-1.tmp", abs + "old.txt", abs + ".~1-3.tmp"},
                                            {abs + ".~1-2.tmp", abs + "fresh.txt", ""}};
  CommitRecord record;
  ASSERT_TRUE(record.Write(dir, entries));
  // Both renames made, then the undo marked and cut.
  ASSERT_EQ(::rename((dir + ".~1-1.tmp").c_str(), (dir + "old.txt").c_str()), 0);
  ASSERT_EQ(::rename((dir + ".~1-2.tmp").c_str(), (dir + "fresh.txt").c_str()), 0);
  ASSERT_TRUE(record.MarkUndo());
  Recover(dir);
  EXPECT_EQ(ReadFile(dir + "old.txt"), "old");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"old.txt"});
  EXPECT_NE(runlog::os.str().find("Undid the commit "), std::string::npos);
}

// Temporaries of a process that has ended go; those of a live one stay.
TEST(CommitRecovery, OnlyTheTemporariesOfEndedProcessesGo) {
  const std::string dir = FreshDir("leftovers");
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0)
    std::_Exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::string dead = ".~" + std::to_string(ended) + "-4.tmp";
  const std::string live = ".~" + std::to_string(::getpid()) + "-4.tmp";
  for (const std::string &name : {dead, live, std::string("case.csv"), std::string(".~x-1.tmp")})
    WriteFile(dir + name, "");
  Recover(dir);
  std::vector<std::string> left = {live, ".~x-1.tmp", "case.csv"};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Names(dir), left);
  EXPECT_NE(runlog::os.str().find("Removed the temporary file " + dir + dead), std::string::npos);
}

// SIGTERM at any moment of a file's making never leaves its temporary.
TEST(WholeFileSignals, ATemporaryNeverOutlivesATermination) {
  const std::string dir = FreshDir("terminated");
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        WholeFile file(dir + "out.csv");
        file.Abandon();
      }
    }
    ::usleep(2000 + 500 * round);
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    ASSERT_EQ(Names(dir), std::vector<std::string>{}) << "round " << round;
  }
}

} // namespace
