// A set of files cut by a kill inside its commit, settled by the next
// program in the folder; leftovers of ended processes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/folderrecovery.h"
#include "common/runlog.h"
#include "files/commitrecord.h"
#include "files/dirlock.h"
#include "files/tempname.h"
#include "files/wholefile.h"
#include "test_files.h"

namespace {

using test_files::EndedProcess;
using test_files::Names;
using test_files::ProcessName;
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

// Renames of the files of a set: the one numbered `killAt` ends the process.
int renames = 0;
int killAt = 0;
int KillingRename(int from, const char *fromName, int to, const char *toName) {
  if (++renames == killAt)
    ::raise(SIGKILL);
  return ::renameat(from, fromName, to, toName);
}

// A SIGKILL at each rename of a file comes after the commit record: the
// next program in the folder, wherever the folder now lies, finishes the new
// set. A kill before the record leaves the earlier set and leftovers that
// the next program removes.
TEST(CommitRecovery, AKillAtAnyStepLeavesOneWholeSetWhereverTheFolderMoved) {
  for (int kill = 0; kill <= static_cast<int>(kSet.size()); ++kill) {
    const std::string dir = FreshDir(std::to_string(kill));
    ASSERT_TRUE(CommitSet(dir, "earlier"));
    EXPECT_EXIT(
        {
          if (kill == 0) { // the temporaries written, the record not yet
            WholeFile csv(dir + kSet[0]);
            csv.Write("cut");
            csv.Finish();
            ::raise(SIGKILL);
          }
          renames = 0;
          killAt = kill;
          SetFinalRenameForTesting(KillingRename);
          CommitSet(dir, "new");
          std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_GT(Names(dir).size(), kSet.size()) << "kill " << kill << " left nothing to settle";
    const std::string moved = dir.substr(0, dir.size() - 1) + "_moved/";
    std::filesystem::remove_all(moved);
    ASSERT_EQ(::rename(dir.c_str(), moved.c_str()), 0);
    Recover(moved);
    EXPECT_EQ(SetHolds(moved), kill == 0 ? "earlier" : "new") << "kill " << kill;
    EXPECT_EQ(Names(moved), kSet) << "kill " << kill;
    const std::string log = runlog::os.str();
    EXPECT_NE(log.find(kill == 0 ? "Removed the temporary file " : "Finished the commit "),
              std::string::npos)
        << log;
    for (std::size_t i = 0; kill > 0 && i < kSet.size(); ++i) {
      const char *const done =
          static_cast<int>(i) < kill - 1 ? ": left as it was (already in place)" : ": renamed";
      EXPECT_NE(log.find("  " + kSet[i] + done), std::string::npos) << log;
    }
  }
}

// One forged or foreign record in a folder: what the file holds, its mode,
// and whether it is a folder or a pipe instead.
struct ForgedRecord {
  const char *what;
  std::string name;
  std::string text;
  mode_t mode;
  enum Kind { kFile, kFolder, kPipe, kSparse, kOtherUser } kind;
  const char *reason;
};

std::string Record(pid_t pid, const std::string &host, const std::string &lines) {
  return "KORVAL commit record 2\nhost " + host + "\npid " + std::to_string(pid) + "\n" + lines +
         "end\n";
}

// Records the programs never settle: each is left as it was and named, and
// no file inside or outside the folder changes, though each names a
// temporary of its own beside the folder's file or a file outside it.
TEST(CommitRecovery, RecordsNotOfOneselfOrNotWholeAreLeftAndNamed) {
  const std::string dir = FreshDir("forged");
  const std::string outside = FreshDir("forged_outside");
  const pid_t ended = EndedProcess();
  const std::string host = ThisHost();
  const std::string temp = ProcessName(ended, 1, ".tmp");
  const std::string entry = temp + " -> case.csv\n";
  std::string old = std::string("F\n") + outside + "x.tmp" + '\0' + outside + "precious.txt" +
                    '\0' + '\0' + "end\n";
  std::string undo = old;
  undo[0] = 'U';
  const std::vector<ForgedRecord> cases = {
      {"old finish form", ".~" + std::to_string(ended) + "-7.commit", old, 0600,
       ForgedRecord::kFile, "its name is not of the form"},
      {"old undo form", ".~" + std::to_string(ended) + "-8.commit", undo, 0600, ForgedRecord::kFile,
       "its name is not of the form"},
      {"absolute name", ProcessName(ended, 2, ".commit"),
       Record(ended, host, temp + " -> " + outside + "precious.txt\n"), 0600, ForgedRecord::kFile,
       "is not one the programs write"},
      {"name with ..", ProcessName(ended, 3, ".commit"),
       Record(ended, host, temp + " -> ../forged_outside/precious.txt\n"), 0600,
       ForgedRecord::kFile, "is not one the programs write"},
      {"temporary of another process", ProcessName(ended, 4, ".commit"),
       Record(ended, host, ProcessName(ended + 1, 1, ".tmp") + " -> case.csv\n"), 0600,
       ForgedRecord::kFile, "is not one the programs write"},
      {"final name of the programs' own form", ProcessName(ended, 5, ".commit"),
       Record(ended, host, temp + " -> .~notes.tmp\n"), 0600, ForgedRecord::kFile,
       "is not one the programs write"},
      {"truncated", ProcessName(ended, 6, ".commit"), Record(ended, host, entry).substr(0, 60),
       0600, ForgedRecord::kFile, "not a whole record"},
      {"unreadable and cut", ProcessName(ended, 7, ".commit"), "KORVAL commit", 0000,
       ForgedRecord::kFile, "it "},
      {"another machine", ProcessName(ended, 8, ".commit", "elsewhere"),
       Record(ended, "elsewhere", ProcessName(ended, 1, ".tmp", "elsewhere") + " -> case.csv\n"),
       0600, ForgedRecord::kFile, "written on another machine (elsewhere)"},
      {"writable by others", ProcessName(ended, 9, ".commit"), Record(ended, host, entry), 0666,
       ForgedRecord::kFile, "other users may write it"},
      {"a folder", ProcessName(ended, 10, ".commit"), "", 0700, ForgedRecord::kFolder,
       "it is a folder"},
      {"a pipe", ProcessName(ended, 11, ".commit"), "", 0600, ForgedRecord::kPipe,
       "it is not a plain file"},
      {"a 1 TiB sparse file", ProcessName(ended, 12, ".commit"), "", 0600, ForgedRecord::kSparse,
       "larger than a record can be (1099511627776 bytes)"},
      {"another user's", ProcessName(ended, 13, ".commit"), Record(ended, host, entry), 0600,
       ForgedRecord::kOtherUser, "it belongs to another user (65534)"},
  };
  for (const ForgedRecord &c : cases) {
    if (c.kind == ForgedRecord::kOtherUser && ::geteuid() != 0)
      continue; // only root can give a file away
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteFile(dir + "case.csv", "the folder's own");
    WriteFile(dir + temp, "a stranger's");
    WriteFile(outside + "precious.txt", "outside");
    const std::string path = dir + c.name;
    if (c.kind == ForgedRecord::kFolder) {
      ASSERT_EQ(::mkdir(path.c_str(), c.mode), 0);
    } else if (c.kind == ForgedRecord::kPipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), c.mode), 0);
    } else {
      WriteFile(path, c.text);
    }
    if (c.kind == ForgedRecord::kSparse) {
      ASSERT_EQ(::truncate(path.c_str(), off_t(1) << 40), 0);
    }
    if (c.kind == ForgedRecord::kOtherUser) {
      ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
      ASSERT_EQ(::chown((dir + temp).c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    Recover(dir);
    const std::string log = runlog::os.str();
    EXPECT_NE(log.find("Left the file " + path + " as it was: "), std::string::npos)
        << c.what << ": " << log;
    EXPECT_NE(log.find(c.reason), std::string::npos) << c.what << ": " << log;
    EXPECT_NE(log.find("remove it by hand"), std::string::npos) << c.what;
    EXPECT_EQ(ReadFile(dir + "case.csv"), "the folder's own") << c.what;
    EXPECT_EQ(ReadFile(outside + "precious.txt"), "outside") << c.what;
    EXPECT_EQ(Names(outside), std::vector<std::string>{"precious.txt"}) << c.what;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path))) << c.what;
  }
}

// A record of one's own ended run settles the set even when one of its
// files is in place already, and names what it did with each.
TEST(CommitRecovery, AnOwnRecordIsFinishedFileByFile) {
  const std::string dir = FreshDir("own");
  const pid_t ended = EndedProcess();
  WriteFile(dir + "a.csv", "earlier");
  WriteFile(dir + "b.pdf", "new b");
  WriteFile(dir + ProcessName(ended, 1, ".tmp"), "new a");
  ASSERT_EQ(::chmod((dir + ProcessName(ended, 1, ".tmp")).c_str(), 0600), 0);
  const std::string name = ProcessName(ended, 3, ".commit");
  WriteFile(dir + name, Record(ended, ThisHost(),
                               ProcessName(ended, 1, ".tmp") + " -> a.csv\n" +
                                   ProcessName(ended, 2, ".tmp") + " -> b.pdf\n"));
  ASSERT_EQ(::chmod((dir + name).c_str(), 0600), 0);
  Recover(dir);
  EXPECT_EQ(ReadFile(dir + "a.csv"), "new a");
  EXPECT_EQ(ReadFile(dir + "b.pdf"), "new b");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "b.pdf"}));
  EXPECT_NE(runlog::os.str().find("Finished the commit that an ended run left in " + dir + " (" +
                                  name + "):\n  a.csv: renamed\n  b.pdf: left as it was"),
            std::string::npos)
      << runlog::os.str();
}

// Temporaries of the programs' exact form whose process ended on this host
// go, with those of this process's own number that it does not hold;
// every other file of a like name stays.
TEST(CommitRecovery, OnlyTheTemporariesOfEndedProcessesGo) {
  const std::string dir = FreshDir("leftovers");
  const pid_t ended = EndedProcess();
  const std::string dead = ProcessName(ended, 4, ".tmp");
  const std::string ownNumber = ProcessName(::getpid(), 999999, ".tmp");
  const std::vector<std::string> kept = {ProcessName(::getppid(), 4, ".tmp"),
                                         ProcessName(ended, 5, ".tmp", "elsewhere"),
                                         ".~" + std::to_string(ended) + "-4.tmp",
                                         ".~notes.tmp",
                                         ".~x-1.tmp",
                                         "case.csv"};
  for (const std::string &name : kept)
    WriteFile(dir + name, "");
  for (const std::string &name : {dead, ownNumber}) {
    WriteFile(dir + name, "");
    ASSERT_EQ(::chmod((dir + name).c_str(), 0600), 0);
  }
  ASSERT_EQ(::symlink("case.csv", (dir + ProcessName(ended, 6, ".tmp")).c_str()), 0);
  WholeFile open(dir + "open.csv"); // this process's own, pending
  Recover(dir);
  std::vector<std::string> left = kept;
  left.push_back(ProcessName(ended, 6, ".tmp"));
  std::vector<std::string> names = Names(dir);
  EXPECT_EQ(names.size(), left.size() + 1) << "the pending temporary went";
  for (const std::string &name : left)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const std::string &name : {dead, ownNumber})
    EXPECT_NE(runlog::os.str().find("Removed the temporary file " + dir + name), std::string::npos)
        << runlog::os.str();
  open.Abandon();
}

// A run in another process-number space (a container sharing the folder)
// names its temporary by a number that means no live process here: while its
// writer lives the temporary stays, since the writer holds it; once the
// writer is gone it is removed.
TEST(CommitRecovery, ATemporaryItsWriterStillHoldsStays) {
  const std::string dir = FreshDir("writer_alive");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    WholeFile file(dir + "case.csv");
    file.Write("being written");
    if (::write(ready[1], "x", 1) != 1)
      std::_Exit(2);
    ::pause();
    std::_Exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  const std::vector<std::string> made = Names(dir);
  ASSERT_EQ(made.size(), 1u);
  // The name as it looks from here: a process that has ended.
  const std::string seen = ProcessName(EndedProcess(), 1, ".tmp");
  ASSERT_EQ(::rename((dir + made.front()).c_str(), (dir + seen).c_str()), 0);
  Recover(dir);
  EXPECT_EQ(Names(dir), std::vector<std::string>{seen}) << runlog::os.str();
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  Recover(dir);
  EXPECT_TRUE(Names(dir).empty());
  EXPECT_NE(runlog::os.str().find("Removed the temporary file " + dir + seen), std::string::npos)
      << runlog::os.str();
}

// A hundred leftovers under the next names of this process's own number: a
// new file skips them.
TEST(CommitRecovery, TakenNamesOfOnesOwnNumberAreSkipped) {
  const std::string dir = FreshDir("taken");
  const std::string next = ProcessFileName(".tmp");
  const int n = std::stoi(next.substr(next.find('-') + 1));
  for (int i = 1; i <= 100; ++i)
    WriteFile(dir + ProcessName(::getpid(), n + i, ".tmp"), "leftover");
  WholeFile file(dir + "case.csv");
  file.Write("new");
  EXPECT_TRUE(file.Commit()) << file.Error();
  EXPECT_EQ(ReadFile(dir + "case.csv"), "new");
  EXPECT_EQ(Names(dir).size(), 101u);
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
